// The crew's figures: the player's hero "player_1" and the three bots of the car's slots, each a
// skeleton dressed in a hero skin, with its clips, its weapon's muzzle and its aim point.
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/heroes/BotController.h"
#include "battle/heroes/PlayerCharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::GameObject;

// The parts BuildFigure made, handed back so that the caller can wire them into its controller.
// The pointers don't own anything; the components belong to the game objects.
struct Figure {
    engine::SkeletonAnimation* anim;
    CharacterSkin* skin;
    CharacterAnim* characterAnim;
};

// The figure every crew member shares: the "Bot" tag the ice shot looks for, a body to be hit on,
// the skeleton and its clip table.
Figure BuildFigure(GameObject& root, ItemID id, const std::string& skeleton) {
    root.setTag("Bot");
    root.setLayer(engine::LayerMask::NameToLayer("Character"));
    // Kinematic, because the walk and the jump set the position themselves and physics must not
    // push the figure.
    root.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.7f, 1.4f});
    // Half the height of 1.4, so the box spans 0 to 1.4 above the root and the figure's origin
    // lies at its feet.
    box->SetOffset({0.f, 0.7f});

    // The skeleton sits on a child, while the body, the CharacterAnim and the controller stay on
    // the root.
    GameObject* body = GameObject::Create("Skeleton", &root.transform());
    auto* anim = body->AddComponent<engine::SkeletonAnimation>();
    anim->initialSkinName = "main";
    anim->startingAnimation = "idle";
    anim->SetSkeletonData(skeleton);
    auto* render = body->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    auto* skin = body->AddComponent<CharacterSkin>();
    skin->id = id;
    skin->anim = anim;
    skin->render = render;
    // The clip table is optional: with no such resource, or no "figure" entry in it, the skin
    // simply keeps the table it was created with.
    if (const nlohmann::json* data = engine::Resources::LoadJson("Skeleton/" + skeleton);
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* characterAnim = root.AddComponent<CharacterAnim>();
    characterAnim->skin = skin;
    characterAnim->render = render;
    return {anim, skin, characterAnim};
}

// What sets one bot apart from another. The registrations below fill it by position, so the order
// of the fields matters.
struct BotLook {
    ItemID id;
    const char* skeleton;
    TypeCharacter typeCharacter;
    TypeBot typeBot;
    float botDetectRange;
};

// Builds the shared figure first, since the muzzle and the controller need its parts. The car
// points posMoveToCar and posIntherCar aren't set here, and while posMoveToCar is null WalkToCar
// keeps returning false.
void BuildBot(GameObject& root, const BotLook& look) {
    const Figure figure = BuildFigure(root, look.id, look.skeleton);
    GameObject* muzzle = GameObject::Create("rocketPos", &root.transform());
    // Follows the bone named "muzzle", so rocketPos moves with the weapon through every clip; each
    // bot skeleton needs a bone of that name.
    muzzle->AddComponent<engine::BoneFollower>()->SetTarget(*figure.anim, "muzzle");
    GameObject* aim = GameObject::Create("posAimZombie", &root.transform());
    // A starting point in front of the figure, 6 along x and 1 up, for the aim constraint to turn
    // toward.
    aim->transform().SetLocalPosition({6.f, 1.f, 0.f});

    auto* bot = root.AddComponent<BotController>();
    bot->id = look.id;
    bot->typeCharacter = look.typeCharacter;
    bot->typeBot = look.typeBot;
    bot->botDetectRange = look.botDetectRange;
    bot->anim = figure.characterAnim;
    bot->characterSkin = figure.skin;
    bot->rocketPos = muzzle->transform();
    bot->posAimZombie = aim;
}

// The hero gets no muzzle or aim point: rocketPos and posAimZombie stay null and botDetectRange
// stays 0, so shared code must not count on them.
engine::TemplateRegistration heroTemplate("player_1", [](GameObject& root) {
    const Figure figure = BuildFigure(root, ItemID::player_1, "Hero");
    auto* hero = root.AddComponent<PlayerCharacterController>();
    hero->id = ItemID::player_1;
    hero->typeCharacter = TypeCharacter::PlayerMain;
    hero->anim = figure.characterAnim;
    hero->characterSkin = figure.skin;
});

// The detection range grows with the weapon: 20 for the pistol, 22 for the rifle and 25 for the
// bazooka.
engine::TemplateRegistration pistolBot("bot_pistol_1", [](GameObject& root) {
    BuildBot(root, {ItemID::bot_pistol_1, "BotPistol", TypeCharacter::Piston, TypeBot::Pistol, 20.f});
});
engine::TemplateRegistration rifleBot("bot_ak_1", [](GameObject& root) {
    BuildBot(root, {ItemID::bot_ak_1, "BotRifle", TypeCharacter::AK, TypeBot::Riffle, 22.f});
});
engine::TemplateRegistration bazookaBot("bot_bazoka_1", [](GameObject& root) {
    BuildBot(root, {ItemID::bot_bazoka_1, "BotBazooka", TypeCharacter::Bazoka, TypeBot::Bazoka, 25.f});
});

} // namespace
