#pragma once

#include "battle/allies/drone/DroneState.h"
#include "battle/heroes/EnemyTarget.h"
#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

// The drone ally of the Drone card: it hovers above the car, drifts between three hover points,
// takes enemies at a middle distance and fires a fast stream of bot bullets at them. `liveTime`
// counts the seconds of play it has lived; the car sets it back to 0 when the card is taken again.
class DroneController final : public Mirel_Game::Item {
public:
    static constexpr float kShotInterval = 0.2f;
    static constexpr float kSpawnSeconds = 1.f;
    static constexpr float kLifeSeconds = 36000.f;
    // Enemies nearer than the range less this are passed over.
    static constexpr float kNearGap = 20.f;
    static constexpr float kMaxTargetHeight = 8.f;
    static constexpr float kDipDistance = 18.f;

    std::shared_ptr<IState> currentState;
    DroneState droneState = DroneState::Spawn;
    // Time in state; in Attack also the shot timer.
    float timeInState = 0.f;
    engine::Ref<engine::Transform> posBullet;
    EnemyTarget target;
    float droDetectRange = 30.f;
    // Hover points in the car's local space.
    std::vector<engine::Vector3> posList;
    bool isMovingToDown = false;
    // What each of the drone's bullets deals, set at every launch.
    float bulletDamage = 5.f;

    // Resets the time in state, exits the current state, enters the new one.
    void ChangeState(std::shared_ptr<IState> state);
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }

    // State actions.
    void Spawn();
    void FindingZombie();
    void StopFinding();
    void Attack();
    void UpdateAttack();
    void ExitAttack();
    void Free();
    void Die();

    // Whether the enemy is one the drone takes from where it hovers.
    bool IsTargetFor(const EnemyBase& enemy) const;

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnKill() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    engine::Routine Roaming();
    engine::Routine Finding(int round);
    void MoveTo(engine::Vector3 point);
    void Shoot(EnemyBase& enemy);
    void ExitCurrent();
    void OnWin();
    void OnLose();
    void OnRevive();

    // Each entry to the finding state starts a search of its own; an older one ends.
    int findingRound_ = 0;
};
