/*
 * Finds the figure's skeleton animation at start and loops its attack clip; without a figure,
 * plays are skipped.
 */
#include "enemies/EnemyAnim.h"

#include "engine/core/GameObject.h"

void EnemyAnim::Start() {
    anim = GetComponent<engine::SkeletonAnimation>();
    Attack1Anim();
}

void EnemyAnim::Play(const char* clip) {
    if (engine::SkeletonAnimation* figure = anim.get())
        figure->animationState().SetAnimation(1, clip, true);
}
