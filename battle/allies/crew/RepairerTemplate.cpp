// The repair crew "repairer_blue", "repairer_red" and "repairer_green": one figure in three
// colours, each with its repair sparks and its waving spot beside the home station.
#include "battle/allies/crew/RepairerControl.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

namespace {

// What differs between the three members; the rest of the figure is shared in BuildRepairer.
struct CrewMember {
    ItemID id;
    NameRepairer name;
    const char* skin;
    engine::Vector3 posWaving;
};

// The sparks fly from the wrench's end, in front of the figure.
engine::GameObject* EffectFix(engine::GameObject& root) {
    // As a child of the root the sparks take on its scale: at 0.6 the offset of 1.05 by 1.35
    // becomes 0.63 by 0.81, and it mirrors along with the figure.
    engine::GameObject* fx = engine::GameObject::Create("effectFix", &root.transform());
    fx->transform().SetLocalPosition({1.05f, 1.35f, 0.f});
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    ps->SetLoop(true);
    ps->SetPlayOnAwake(true);
    ps->SetStartColor(*engine::Color::FromHex("#f4c542"));
    ps->SetStartLifetime(0.35f);
    ps->SetStartSpeed(3.5f);
    ps->SetStartSize(0.1f);
    ps->SetRateOverTime(28.f);
    ps->SetConeAngle(70.f);
    ps->SetGravityModifier(0.6f);
    ps->SetSortingLayerName("Foreground");
    // Starts hidden; entering the repair state switches it on.
    fx->SetActive(false);
    return fx;
}

void BuildRepairer(engine::GameObject& root, const CrewMember& member) {
    constexpr float kScale = 0.6f;
    // Must match kFigureScale in RepairerControl.cpp: getting off and waving overwrite the scale
    // with that value, so a difference would show as a jump in size.
    root.transform().SetLocalScale({kScale, kScale, kScale});
    engine::GameObject* figure = engine::GameObject::Create("Skeleton", &root.transform());
    auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
    anim->initialSkinName = member.skin;
    anim->startingAnimation = "idle";
    anim->SetSkeletonData("Repairer");
    auto* render = figure->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    render->SetSortingOrder(5);
    auto* skin = figure->AddComponent<CharacterSkin>();
    skin->id = member.id;
    skin->anim = anim;
    skin->render = render;
    // The figure table is optional: without the file or its "figure" entry the skin is left
    // without one and the build goes on.
    if (const nlohmann::json* data = engine::Resources::LoadJson("Skeleton/Repairer");
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* characterAnim = root.AddComponent<CharacterAnim>();
    characterAnim->skin = skin;
    characterAnim->render = render;

    // The controller sits on the root, so moving or mirroring it carries the skeleton and the
    // sparks along. posFix is not set here, and a walk begun without it goes straight to
    // repairing.
    auto* repairer = root.AddComponent<RepairerControl>();
    repairer->id = member.id;
    repairer->anim = characterAnim;
    repairer->repairerName = member.name;
    repairer->posWaving = member.posWaving;
    repairer->effectFix = EffectFix(root);
}

// Waving spots: in a row ahead of the home station's car, where it leaves for the battle.
engine::TemplateRegistration blue("repairer_blue", [](engine::GameObject& root) {
    // The waving spots share one height and step 2.5 units along x, at -47, -49.5 and -52, so the
    // figures do not stand on one another.
    BuildRepairer(root, {ItemID::repairer_blue, NameRepairer::RepairerBlue, "blue", {-47.f, -4.f, 0.f}});
});
// The template name, item id, crew name and skin must be changed together; the crew name is what
// DumpInfo prints.
engine::TemplateRegistration red("repairer_red", [](engine::GameObject& root) {
    BuildRepairer(root, {ItemID::repairer_red, NameRepairer::RepairerRed, "red", {-49.5f, -4.f, 0.f}});
});
engine::TemplateRegistration green("repairer_green", [](engine::GameObject& root) {
    BuildRepairer(root, {ItemID::repairer_green, NameRepairer::RepairerGreen, "green", {-52.f, -4.f, 0.f}});
});

} // namespace
