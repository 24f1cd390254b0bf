// The car's gun "GunCar", the crosshair "GunPointer" and the drag-to-aim surface
// "RotateAndDragOnMouseClick" over the battle view.
#include "battle/gun/GunItem.h"
#include "battle/gun/RotateAndDragOnMouseClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

// Where the barrel points at first: ahead of the car, where the crosshair starts.
constexpr engine::Vector3 kFirstAim{10.f, 0.f, 0.f};

// Sparks out of the muzzle while the gun fires; the emitter's up is the barrel's direction.
GameObject* Flash(engine::Transform& muzzle) {
    GameObject* flash = GameObject::Create("gunFlash", &muzzle);
    flash->transform().SetLocalEulerAngles({0.f, 0.f, -90.f});
    auto* ps = flash->AddComponent<engine::ParticleSystem>();
    ps->SetLoop(true);
    ps->SetPlayOnAwake(true);
    ps->SetStartColor(*engine::Color::FromHex("#f4c542"));
    ps->SetStartLifetime(0.12f);
    ps->SetStartSpeed(6.f);
    ps->SetStartSize(0.14f);
    ps->SetRateOverTime(40.f);
    ps->SetConeAngle(20.f);
    ps->SetSortingLayerName("Foreground");
    flash->SetActive(false);
    return flash;
}

engine::TemplateRegistration gunTemplate("GunCar", [](GameObject& root) {
    auto* gun = root.AddComponent<GunItem>();
    gun->id = ItemID::GunCar;
    gun->bullet = ItemID::bullet_1;
    gun->speedShootBase = gun->speedShoot = 0.3f;

    GameObject* figure = GameObject::Create("Skeleton", &root.transform());
    auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
    anim->startingAnimation = "idle";
    anim->startingLoop = true;
    anim->SetSkeletonData("Gun");
    figure->AddComponent<engine::SkeletonRenderer>()->SetSortingLayerName("Slot");
    gun->anim = anim;

    GameObject* aim = GameObject::Create("posAimTarget", &root.transform());
    aim->transform().SetLocalPosition(kFirstAim);
    gun->posAimTarget = &aim->transform();
    anim->SetAimTarget("aim", aim);

    GameObject* muzzle = GameObject::Create("muzzleFlash", &root.transform());
    auto* follower = muzzle->AddComponent<engine::BoneFollower>();
    follower->followBoneRotation = true;
    follower->SetTarget(*anim, "muzzle");
    gun->muzzleFlash = &muzzle->transform();
    gun->gunFlash = Flash(muzzle->transform());
});

engine::TemplateRegistration pointerTemplate("GunPointer", [](GameObject& root) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get("Art/UI/crosshair"));
    r->SetSortingLayerName("UI");
    root.SetActive(false);
});

// A clear surface over the whole battle view, under the HUD, so buttons take their touches first.
engine::TemplateRegistration checkerTemplate("RotateAndDragOnMouseClick", [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    root.AddComponent<engine::Image>()->SetColor(engine::Color(0.f, 0.f, 0.f, 0.f));
    root.AddComponent<RotateAndDragOnMouseClick>();
});

} // namespace
