#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Clip switches of an enemy figure for animation events and editor bindings: each loops its clip
// on track 1.
class EnemyAnim final : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> anim;

    void Start() override;

    void Attack1Anim() { Play("attack"); }
    void Attack2Anim() { Play("attack2"); }
    void DieAnim() { Play("die"); }
    void HitAnim() { Play("hit"); }
    void IdleAnim() { Play("idle"); }
    void RunAnim() { Play("run"); }
    void SpawnAnim() { Play("spawn"); }

private:
    void Play(const char* clip);
};
