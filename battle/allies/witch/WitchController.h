#pragma once

#include "battle/allies/witch/WitchState.h"
#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <vector>

class CharacterAnim;
class EnemyBase;

// The witch of the Strange card: floats beside the car between three hover points and burns one
// enemy at a time with her two beams. The car resets her liveTime when the card comes again.
class WitchController : public Mirel_Game::Item {
public:
    // She leaves after this many seconds of a running battle since her spawn or last renewal.
    static constexpr float kLiveSeconds = 36000.f;

    float timeInState = 0.f;
    WitchState witchState = WitchState::Appear;
    std::shared_ptr<IState> currentState;
    engine::Ref<CharacterAnim> anim;
    engine::Ref<EnemyBase> target;
    float botDetectRange = 30.f;
    // The point her skeleton aims at.
    engine::Ref<engine::GameObject> posAimZombie;
    // The two beam objects, each aimed by its Zolt_DemoLasers.
    std::array<engine::Ref<engine::GameObject>, 2> lazer;
    // Hover points in her parent's space.
    std::vector<engine::Vector3> posList;
    // The battle is lost and a revive may come.
    bool isReving = false;
    // She has moved down to hover point 1 for this attack.
    bool isMovingToDown = false;

    // Resets the time in state, exits the current state, enters the new one.
    void ChangeState(std::shared_ptr<IState> state);
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }

    // Whether an enemy may be burnt at all: there, not spawning or dying, and low enough.
    static bool IsTargetable(const EnemyBase* enemy);
    // Height above its origin at which her skeleton aims at the enemy.
    static float SkeletonAimHeight(const EnemyBase& enemy);

    // State hooks.
    void EnterSpawn();
    void UpdateSpawn();
    void EnterFinding();
    void EnterAttack();
    void UpdateAttack();
    void ExitAttack();
    void EnterWait();
    void EnterFlyRandom();

    // Game events.
    void OnPlayerDie();
    void OnPlayerRevive();
    void OnPlayerWin();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnKill() override;
    std::string DumpInfo() const override;

private:
    engine::Routine IEFinding();
    engine::Routine IERoaming();
    engine::Routine IERevive();
    void StartRoaming();
    void SetBeams(bool on);
    void AimArms(bool on);
    void Play(const char* sound);
    void Stop(const char* sound);

    engine::Coroutine roaming_;
    engine::Coroutine finding_;
};
