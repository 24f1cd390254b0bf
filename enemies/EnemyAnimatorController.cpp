/*
 * Turns calls from animation events into boolean flags on the referenced animator. Spawn, run and
 * attack clear each other's flags, so no two of them stay on together.
 */
#include "enemies/EnemyAnimatorController.h"

void EnemyAnimatorController::SpawnAnimation() {
    if (engine::Animator* a = anim.get()) {
        a->SetBool("spawn", true);
        a->SetBool("run", false);
        a->SetBool("attack", false);
    }
}

void EnemyAnimatorController::IdleAnimation() {
    if (engine::Animator* a = anim.get()) {
        a->SetBool("idle", true);
        a->SetBool("attack", false);
    }
}

// Raises its flag on top of the current ones, so run or attack keep their values.
void EnemyAnimatorController::GetHitAnimation() {
    if (engine::Animator* a = anim.get())
        a->SetBool("getHit", true);
}

void EnemyAnimatorController::RunAnimation() {
    if (engine::Animator* a = anim.get()) {
        a->SetBool("run", true);
        a->SetBool("attack", false);
        a->SetBool("spawn", false);
    }
}

void EnemyAnimatorController::AttackAnimation() {
    if (engine::Animator* a = anim.get()) {
        a->SetBool("attack", true);
        a->SetBool("run", false);
        a->SetBool("spawn", false);
    }
}
