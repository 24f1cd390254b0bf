// The witch "WitchChar": her figure on a broom, the point her skeleton aims at, and her two beam
// objects, one at her staff's crystal and one at the orb in her other hand.
#include "battle/allies/lasers/LightFlicker.h"
#include "battle/allies/lasers/Zolt_DemoLasers.h"
#include "battle/allies/witch/WitchController.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/render/Light2D.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

namespace {

// Builds one beam under the witch's root and ties it to a bone of the figure, so it moves with her
// animation. The figure must already have its SkeletonAnimation, since the follower takes it by
// reference.
engine::GameObject* Beam(engine::GameObject& root, const char* name, engine::SkeletonAnimation& figure,
                         const char* bone) {
    engine::GameObject* beam = engine::GameObject::Create(name, &root.transform());
    beam->AddComponent<engine::BoneFollower>()->SetTarget(figure, bone);
    engine::GameObject* firePoint = engine::GameObject::Create("FirePoint", &beam->transform());
    auto* laser = beam->AddComponent<Zolt_DemoLasers>();
    laser->FirePoint = firePoint;
    laser->Prefabs = {"Laser/WitchBeam"};
    // Index into Prefabs, which holds a single entry, so 0 is the one valid value here.
    laser->Prefab = 0;
    laser->isWitch = true;
    // Switched off last, once the laser is fully set up, so a newly built witch has no beam
    // burning.
    beam->SetActive(false);
    return beam;
}

// The staff's crystal glows and wavers, whatever she does.
void CrystalGlow(engine::GameObject& root, engine::SkeletonAnimation& figure) {
    engine::GameObject* glow = engine::GameObject::Create("CrystalGlow", &root.transform());
    glow->AddComponent<engine::BoneFollower>()->SetTarget(figure, "staff_tip");
    auto* light = glow->AddComponent<engine::Light2D>();
    light->SetColor(*engine::Color::FromHex("#8e6bbf"));
    light->SetIntensity(1.f);
    light->SetRange(0.6f);
    light->SetSortingLayerName("Character");
    // One above the figure's order of 8 on the same layer, so the glow is sorted in front of her.
    light->SetSortingOrder(9);
    glow->AddComponent<LightFlicker>()->flickerIntensity = 0.6f;
}

engine::TemplateRegistration witchTemplate("WitchChar", [](engine::GameObject& root) {
    // The figure comes first because the beams and the glow at the end follow its bones.
    engine::GameObject* figure = engine::GameObject::Create("Skeleton", &root.transform());
    auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
    anim->startingAnimation = "idle";
    anim->SetSkeletonData("Witch");
    auto* render = figure->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    render->SetSortingOrder(8);
    auto* skin = figure->AddComponent<CharacterSkin>();
    skin->id = ItemID::WitchChar;
    skin->anim = anim;
    skin->render = render;
    // The skin table is optional: a missing file or a file without "figure" leaves the skin with
    // no loaded table. The contains check is needed because operator[] on a const json must not be
    // given an absent key.
    if (const nlohmann::json* data = engine::Resources::LoadJson("Skeleton/Witch");
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* characterAnim = root.AddComponent<CharacterAnim>();
    characterAnim->skin = skin;
    characterAnim->render = render;

    auto* witch = root.AddComponent<WitchController>();
    witch->id = ItemID::WitchChar;
    witch->anim = characterAnim;
    engine::GameObject* aim = engine::GameObject::Create("posAimZombie", &root.transform());
    // A starting place in her own space, 8 to the side and 2 down, held until something moves the
    // aim point.
    aim->transform().SetLocalPosition({8.f, -2.f, 0.f});
    witch->posAimZombie = aim;
    // The array order is fixed here: index 0 is the beam at the staff, index 1 the one at the
    // other hand.
    witch->lazer[0] = Beam(root, "Lazer0", *anim, "staff_tip");
    witch->lazer[1] = Beam(root, "Lazer1", *anim, "hand_back");
    CrystalGlow(root, *anim);
});

} // namespace
