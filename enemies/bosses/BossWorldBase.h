/*
 * Declares a boss whose behaviour lies in virtual hooks, three for each state, while small state
 * objects only decide which trio runs. The hooks share the fields here, chiefly timeInState,
 * health and bossState, because the state objects keep no data but their boss. The bases must be
 * set before OnEnable, which copies them into health and damage and enters the spawn state.
 */
#pragma once

#include "enemies/bosses/BossState.h"

#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

class CharacterAnim;
class HealthBarController;
class TrainManager;

// A world boss that stands on its own: its own state machine, no chase, damage only through Hit.
// No battle code makes one; a scene or a template carries it.
class BossWorldBase : public engine::Behaviour {
public:
    static inline const engine::Vector3 kStand{13.f, -8.f, 0.f};
    static inline const engine::Vector3 kStandBack{20.f, -8.f, 0.f};

    float healthBase = 0.f;
    float health = 0.f;
    float damageBase = 0.f;
    float damage = 0.f;
    // Seconds since the last ChangeState, which resets it; it advances only in the states whose
    // Update hook adds to it.
    float timeInState = 0.f;
    engine::Ref<CharacterAnim> anim;
    engine::Ref<Mirel_Game::Item> pool;
    engine::Ref<HealthBarController> healthBar;
    ItemID hitFx = ItemID::None;
    float damageGiven = 0.f;
    engine::Ref<TrainManager> target;
    // Set by the Enter hooks and read for the object's name and the info dump; the running
    // behaviour is decided by currentState.
    BossState bossState = BossState::Spawn;
    std::shared_ptr<IState> currentState;

    void OnEnable() override;
    void Start() override;
    virtual void ChangeState(std::shared_ptr<IState> state);
    // Builds a fresh state bound to this boss, then goes through the virtual overload, so an
    // override of that one sees these changes too.
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }

    virtual void EnterSpawn();
    virtual void UpdateSpawn();
    virtual void ExitSpawn();
    virtual void EnterFree();
    virtual void UpdateFree();
    virtual void ExitFree() {}
    virtual void EnterAttack();
    virtual void UpdateAttack() {}
    virtual void ExitAttack() {}
    virtual void EnterJumpToPlayer();
    virtual void UpdateJumpToPlayer() {}
    virtual void ExitJumpToPlayer() {}
    virtual void EnterJumpBack();
    virtual void UpdateJumpBack() {}
    virtual void ExitJumpBack() {}
    virtual void EnterAttack100();
    virtual void UpdateAttack100();
    virtual void ExitAttack100() {}
    virtual void EnterAttack50();
    virtual void UpdateAttack50();
    virtual void ExitAttack50() {}
    virtual void EnterGetHit();
    virtual void UpdateGetHit() {}
    virtual void ExitGetHit() {}
    virtual void EnterDie();
    virtual void UpdateDie() {}
    virtual void ExitDie() {}
    virtual void EnterWin();
    virtual void UpdateWin() {}
    virtual void ExitWin() {}

    void OnDisable() override;
    void OnWin();
    void OnLose();
    void PlayerRevive();
    void HandleEvent(const std::string& name);
    void Update() override;
    void OnDestroy() override;
    // Damage from outside; only while the boss has health left.
    void Hit(float amount);

    std::string DumpInfo() const override;

private:
    float PlayingClip(float fallback) const;
    void Rename();
    void Unbind();
};
