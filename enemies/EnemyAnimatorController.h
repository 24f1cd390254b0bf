#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

// The animator parameters of an enemy, for animation events and editor bindings.
class EnemyAnimatorController final : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

    void SpawnAnimation();
    void IdleAnimation();
    void GetHitAnimation();
    void RunAnimation();
    void AttackAnimation();
};
