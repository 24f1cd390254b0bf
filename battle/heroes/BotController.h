#pragma once

#include "battle/heroes/CharacterBase.h"

#include "profile/records/TypeBot.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

class CharacterSkin;
class EnemyBase;
struct UserBot;

// An ally bot of one car slot: finds its own targets among the live enemies and fires bullets
// (pistol, rifle) or rockets (bazooka) on its shooting clip's "shoot" event.
class BotController final : public CharacterBase {
public:
    static constexpr float kMaxTargetHeight = 8.f;
    static constexpr float kSearchInterval = 1.f;
    // The skeleton's constraint that turns the weapon arm toward posAimZombie.
    static constexpr const char* kAimConstraint = "aim";

    engine::Ref<CharacterSkin> characterSkin;
    // The profile slot whose hero this bot shows.
    TypeBot typeBot = TypeBot::Pistol;

    void OnEnable() override;
    void OnDisable() override;

    // Names the object after the state the change ends in.
    void ChangeState(std::shared_ptr<IState> state) override;
    using CharacterBase::ChangeState;

    void Spawn() override {}
    void Free() override;
    void CharStart() override;
    void MovingToCar() override;
    void CharJumpIntoTheCarState() override;
    void OnGetInTheCar() override;
    void Shoot() override;
    void FindingTarget() override;
    void Hit() override {}
    void Die() override;
    void Victory() override;
    void Reload() override;
    void OnWin() override;
    void OnLose() override;

    // The equipped hero of this bot's slot dresses the skeleton.
    void SetSkin();
    void OnShootEvent(const std::string& name);
    // The rocket's launch direction and impulse toward the target.
    engine::Vector3 CaculateDir() const;
    float CaculateForce() const;

    // The first enemy of the director's list this bot may shoot, or null.
    EnemyBase* FindTarget() const;

private:
    engine::Routine FindingTargetRoutine();
    void OnStartGame();
    void OnMoveToPlay();
    void OnReviveGame();
    void OnEquipSkin(UserBot*) { SetSkin(); }
    void Bind();
    void Unbind();

    engine::Coroutine finding_;
};
