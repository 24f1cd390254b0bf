/*
 * Looks for the skeleton's .json before trying the swap, then sets the skin and resets the slots,
 * so their attachments are taken from the new skin.
 */
#include "home/bosses/BossFigure.h"

#include "profile/tables/LevelBossSetUp.h"

#include "engine/core/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"

bool BossFigure::Load(const LevelBossSetUp& boss, engine::SkeletonGraphic& figure) {
    if (boss.newSkeletonData.empty() ||
        !engine::Resources::Locate("Skeleton/" + boss.newSkeletonData, ".json"))
        return false;
    if (!boss.ChangeSkeletonDataAsset(figure))
        return false;
    figure.skeleton().SetSkin(boss.skin);
    figure.skeleton().SetSlotsToSetupPose();
    return true;
}
