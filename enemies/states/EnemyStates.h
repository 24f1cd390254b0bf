/*
 * Gives each enemy state its own type by filling one template with three hooks of EnemyBase. A
 * state object holds nothing but a reference to its enemy, so timers and flags that must last
 * belong in the enemy. The same alias serves different variants: BossTVManController asks for
 * FreeState and its own EnterFree runs, which calls the base version first.
 */
#pragma once

#include "enemies/EnemyBase.h"

#include "battle/states/IState.h"

// The enemy state objects: each forwards its three calls to one hook trio of its enemy, so a
// variant changes behaviour by overriding hooks, never by replacing states.
template <void (EnemyBase::*Enter)(), void (EnemyBase::*Step)(), void (EnemyBase::*Exit)()>
class EnemyHookState final : public IState {
public:
    // Explicit, so an enemy is never turned into a state by an implicit conversion; the enemy must
    // outlive the state.
    explicit EnemyHookState(EnemyBase& owner) : enemy(owner) {}
    // Entering may itself ask for another state, as BossTVManController::EnterAttack does when it
    // moves straight on to Attack100HealthState, so keep this call the last thing done here.
    void EnterState() override { (enemy.*Enter)(); }
    void UpdateState() override { (enemy.*Step)(); }
    void ExitState() override { (enemy.*Exit)(); }

    EnemyBase& enemy;
};

using SpawnState = EnemyHookState<&EnemyBase::EnterSpawn, &EnemyBase::UpdateSpawn, &EnemyBase::ExitSpawn>;
using FollowCar =
    EnemyHookState<&EnemyBase::EnterFollowCar, &EnemyBase::UpdateFollowCar, &EnemyBase::ExitFollowCar>;
using AttackState = EnemyHookState<&EnemyBase::EnterAttack, &EnemyBase::UpdateAttack, &EnemyBase::ExitAttack>;
using FollowCarSlowdown = EnemyHookState<&EnemyBase::EnterFollowCarSlow, &EnemyBase::UpdateFollowCarSlow,
                                         &EnemyBase::ExitFollowCarSlow>;
using FlyRandomState =
    EnemyHookState<&EnemyBase::EnterFlyRandom, &EnemyBase::UpdateFlyRandom, &EnemyBase::ExitFlyRandom>;
using FlyToHitCar =
    EnemyHookState<&EnemyBase::EnterFlyHitCar, &EnemyBase::UpdateFlyHitCar, &EnemyBase::ExitFlyHitCar>;
using Attack100HealthState =
    EnemyHookState<&EnemyBase::EnterAttack100, &EnemyBase::UpdateAttack100, &EnemyBase::ExitAttack100>;
using Attack50HealthState =
    EnemyHookState<&EnemyBase::EnterAttack50, &EnemyBase::UpdateAttack50, &EnemyBase::ExitAttack50>;
using FreeState = EnemyHookState<&EnemyBase::EnterFree, &EnemyBase::UpdateFree, &EnemyBase::ExitFree>;
using LeaveTheCarState =
    EnemyHookState<&EnemyBase::EnterLeaveTheCar, &EnemyBase::UpdateLeaveTheCar, &EnemyBase::ExitLeaveTheCar>;
using BossPowerUpState =
    EnemyHookState<&EnemyBase::EnterPowerUp, &EnemyBase::UpdatePowerUp, &EnemyBase::ExitPowerUp>;
using DieState = EnemyHookState<&EnemyBase::EnterDie, &EnemyBase::UpdateDie, &EnemyBase::ExitDie>;
using EnemyVictoryState = EnemyHookState<&EnemyBase::EnterWin, &EnemyBase::UpdateWin, &EnemyBase::ExitWin>;
using AttackSkillState =
    EnemyHookState<&EnemyBase::EnterAttackSkill, &EnemyBase::UpdateAttackSkill, &EnemyBase::ExitAttackSkill>;
