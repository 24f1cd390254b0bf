#include "home/carupgrade/GunSkinControl.h"

#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"

// Subscribed on every enable rather than once: the event bus drops its listeners at every scene
// change, and the garage outlives scenes.
void GunSkinControl::OnEnable() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &GunSkinControl::SetSkinGun);
    GameEvent::OnCarLevelUp.AddListener(this, &GunSkinControl::SetSkinGun);
}

void GunSkinControl::OnDisable() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &GunSkinControl::SetSkinGun);
}

void GunSkinControl::Start() {
    SetSkinGun();
}

void GunSkinControl::SetSkinGun() {
    User& user = User::Instance();
    engine::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!user.userData || !user.Car() || !figure || !figure->valid())
        return;
    figure->skeleton().SetSkin(ToString(user.Car()->gun));
    figure->skeleton().SetSlotsToSetupPose();
}
