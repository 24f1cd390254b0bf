#include "home/carupgrade/GunSkinControl.h"

#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"

void GunSkinControl::Start() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &GunSkinControl::SetSkinGun);
    GameEvent::OnCarLevelUp.AddListener(this, &GunSkinControl::SetSkinGun);
    SetSkinGun();
}

void GunSkinControl::OnDestroy() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &GunSkinControl::SetSkinGun);
}

void GunSkinControl::SetSkinGun() {
    User& user = User::Instance();
    engine::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!user.userData || !user.Car() || !figure || !figure->valid())
        return;
    figure->skeleton().SetSkin(ToString(user.Car()->gun));
    figure->skeleton().SetSlotsToSetupPose();
}
