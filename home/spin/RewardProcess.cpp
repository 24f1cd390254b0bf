/*
 * Switches one milestone marker between its reached look, with tick, lightning and looping yellow
 * glow, and its unreached look, with the glow looping blue.
 */
#include "home/spin/RewardProcess.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"

void RewardProcess::SetStatus(bool on) {
    if (tick)
        tick->SetActive(on);
    if (lightning)
        lightning->SetActive(on);
    if (engine::SkeletonGraphic* figure = BgrColorl.get(); figure && figure->valid()) {
        // Clears the pose left by the previous animation.
        figure->skeleton().SetToSetupPose();
        figure->animationState().SetAnimation(0, on ? "0_yellow" : "0_blue", true);
    }
}
