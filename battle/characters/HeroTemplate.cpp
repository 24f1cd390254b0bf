// The player's hero figure "player_1": a skeleton dressed in one of the hero skins, with its clips.
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterBase.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

namespace {

// Splits the hero in two: the skeleton, renderer and CharacterSkin sit on a child, while
// CharacterAnim and CharacterBase sit on the root, where CharacterAnim reaches the figure through
// the skin.
engine::TemplateRegistration heroTemplate("player_1", [](engine::GameObject& root) {
    root.setTag("Bot");
    engine::GameObject* figure = engine::GameObject::Create("Skeleton", &root.transform());
    auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
    anim->initialSkinName = "main";
    anim->startingAnimation = "idle";
    // Must come before LoadTable, which looks up clips in this data and drops variants whose clip
    // it cannot find.
    anim->SetSkeletonData("Hero");
    auto* render = figure->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    auto* skin = figure->AddComponent<CharacterSkin>();
    skin->id = ItemID::player_1;
    skin->anim = anim;
    skin->render = render;
    // Without the file or its "figure" entry the skin keeps an empty table, and PlayAnim by id
    // then returns null.
    if (const nlohmann::json* data = engine::Resources::LoadJson("Skeleton/Hero");
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* characterAnim = root.AddComponent<CharacterAnim>();
    characterAnim->skin = skin;
    characterAnim->render = render;
    auto* hero = root.AddComponent<CharacterBase>();
    hero->id = ItemID::player_1;
});

} // namespace
