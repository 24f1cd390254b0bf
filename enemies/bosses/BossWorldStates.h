/*
 * Turns member-function pointers of the boss into state types at compile time. ChangeState takes
 * one of these and calls EnterState, and Update then steps it until the next change calls
 * ExitState. The hooks are virtual, and a call through a member pointer still picks the override,
 * so a subclass of BossWorldBase changes behaviour without new state types.
 */
#pragma once

#include "enemies/bosses/BossWorldBase.h"

#include "battle/states/IState.h"

// The world boss's state objects: each forwards its three calls to one hook trio of its boss.
template <void (BossWorldBase::*Enter)(), void (BossWorldBase::*Step)(), void (BossWorldBase::*Exit)()>
class BossHookState final : public IState {
public:
    explicit BossHookState(BossWorldBase& owner) : boss(owner) {}
    void EnterState() override { (boss.*Enter)(); }
    // The hook may call ChangeState, which can drop the last reference to this object, so nothing
    // after the call may touch its members.
    void UpdateState() override { (boss.*Step)(); }
    void ExitState() override { (boss.*Exit)(); }

    // Not owned; the boss holds the state through currentState and has to outlive it.
    BossWorldBase& boss;
};

using BossSpawnState =
    BossHookState<&BossWorldBase::EnterSpawn, &BossWorldBase::UpdateSpawn, &BossWorldBase::ExitSpawn>;
using BossFreeState =
    BossHookState<&BossWorldBase::EnterFree, &BossWorldBase::UpdateFree, &BossWorldBase::ExitFree>;
using BossAttackState =
    BossHookState<&BossWorldBase::EnterAttack, &BossWorldBase::UpdateAttack, &BossWorldBase::ExitAttack>;
using BossAttack100HealthState =
    BossHookState<&BossWorldBase::EnterAttack100, &BossWorldBase::UpdateAttack100,
                  &BossWorldBase::ExitAttack100>;
using BossAttack50HealthState = BossHookState<&BossWorldBase::EnterAttack50, &BossWorldBase::UpdateAttack50,
                                              &BossWorldBase::ExitAttack50>;
using BossGetHitState =
    BossHookState<&BossWorldBase::EnterGetHit, &BossWorldBase::UpdateGetHit, &BossWorldBase::ExitGetHit>;
using BossJumpToPlayerState =
    BossHookState<&BossWorldBase::EnterJumpToPlayer, &BossWorldBase::UpdateJumpToPlayer,
                  &BossWorldBase::ExitJumpToPlayer>;
using BossJumpBackState = BossHookState<&BossWorldBase::EnterJumpBack, &BossWorldBase::UpdateJumpBack,
                                        &BossWorldBase::ExitJumpBack>;
using BossDieState =
    BossHookState<&BossWorldBase::EnterDie, &BossWorldBase::UpdateDie, &BossWorldBase::ExitDie>;
using BossWinState =
    BossHookState<&BossWorldBase::EnterWin, &BossWorldBase::UpdateWin, &BossWorldBase::ExitWin>;
