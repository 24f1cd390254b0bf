/*
 * Checks each frame whether the owner's target is still worth shooting at, goes back to searching
 * if not, and moves the aim object onto the target.
 */
#include "battle/heroes/states/CharShootState.h"

#include "battle/GlobalData.h"
#include "battle/heroes/states/CharFindingTargetState.h"

#include "enemies/EnemyBase.h"

void CharShootState::UpdateState() {
    const engine::Vector3 at = character.transform().position();
    auto distanceSq = [&](const EnemyBase& e) {
        return (e.transform().position() - at).sqrMagnitude();
    };
    // Distances are compared squared, which spares a square root: a botDetectRange of 20 drops the
    // target from 22 on, tested as 484.
    const float drop = character.botDetectRange + kDropMargin;
    if (EnemyBase* e = character.target.get();
        !e || e->enemyState == EnemyState::Die || distanceSq(*e) >= drop * drop)
        character.ChangeState<CharFindingTargetState>();
    // A range of 30 gives 17 here; at 13 or less the result is not positive, and squaring a
    // negative would make a false limit, hence the close > 0 test.
    const float close = character.botDetectRange - kBazookaTooClose;
    if (EnemyBase* e = character.target.get(); e && character.typeCharacter == TypeCharacter::Bazoka &&
                                               GlobalData::gameMode == GameMode::Normal && close > 0.f &&
                                               distanceSq(*e) < close * close)
        character.ChangeState<CharFindingTargetState>();
    if (EnemyBase* e = character.target.get())
        Aim(*e);
}

void CharShootState::Aim(const EnemyBase& enemy) const {
    engine::GameObject* aim = character.posAimZombie.get();
    if (!aim)
        return;
    engine::Vector3 point = enemy.transform().position();
    if (character.typeCharacter == TypeCharacter::Bazoka) {
        if (enemy.typeEnemy == TypeEnemy::Enemy_Fly)
            point.y += 8.f;
        else if (enemy.typeEnemy == TypeEnemy::Boss_World)
            point.y += 10.f;
        else
            point.y = character.transform().position().y;
    }
    aim->transform().SetPosition(point);
}
