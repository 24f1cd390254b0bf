/*
 * Assembles a boss's objects and components in code. Figure comes first: it creates the skeleton
 * and returns the CharacterAnim that Body wires into EnemyBase, and it hands out the skeleton that
 * OnBone follows. The scale is applied to the Skeleton child and not to the root, so Body
 * multiplies the sizes and heights from Look by look.scale itself to keep collider, hit point and
 * bar in line with the drawing.
 */
#include "enemies/bosses/BossFigure.h"

#include "enemies/EnemyBase.h"
#include "enemies/HealthBarController.h"

#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

namespace BossFigure {

namespace {

engine::GameObject* BarPart(const char* name, engine::GameObject& parent, const char* sprite,
                            const char* color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent.transform());
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    // `color` must be a hex string that FromHex can parse, because its result is dereferenced
    // directly.
    r->SetColor(*engine::Color::FromHex(color));
    r->SetSortingLayerName("Foreground");
    r->SetSortingOrder(order);
    return go;
}

} // namespace

// Returns the animation component, which sits on the root, and passes the skeleton out through the
// reference parameter for later OnBone calls.
CharacterAnim& Figure(engine::GameObject& root, const Look& look, ItemID id,
                      engine::SkeletonAnimation*& skeleton) {
    engine::GameObject* figure = engine::GameObject::Create("Skeleton", &root.transform());
    figure->transform().SetLocalScale({look.scale, look.scale, 1.f});
    skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    skeleton->initialSkinName = look.skin;
    skeleton->startingAnimation = "idle";
    skeleton->SetSkeletonData(look.skeleton);
    auto* render = figure->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    auto* skin = figure->AddComponent<CharacterSkin>();
    skin->id = id;
    skin->anim = skeleton;
    skin->render = render;
    // The figure table is optional: if the JSON or its "figure" entry is missing, the skin is
    // still set up, just without a loaded table.
    if (const nlohmann::json* data = engine::Resources::LoadJson(std::string("Skeleton/") + look.skeleton);
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* anim = root.AddComponent<CharacterAnim>();
    anim->skin = skin;
    anim->render = render;
    return *anim;
}

// `y` is used as given, so the caller scales it beforehand. `width` stretches the whole bar: at
// width 3, a red part set to 0.5 has an overall x scale of 1.5.
engine::GameObject& Bar(engine::GameObject& root, float y, float width) {
    engine::GameObject* bar = engine::GameObject::Create("HealthBar", &root.transform());
    bar->transform().SetLocalPosition({0.f, y, 0.f});
    bar->transform().SetLocalScale({width, 1.6f, 1.f});
    BarPart("Frame", *bar, "Art/Enemies/bar_frame", "#ffffff", 0);
    // White is drawn above the frame and below red, so it shows just where it is still longer than
    // red, as the trail of lost health.
    engine::GameObject* white = BarPart("white", *bar, "Art/Enemies/bar", "#e0fbfc", 1);
    engine::GameObject* red = BarPart("red", *bar, "Art/Enemies/bar", "#ee6c4d", 2);
    auto* health = bar->AddComponent<HealthBarController>();
    health->white = white;
    health->red = red;
    // The bar starts hidden, after its parts are wired, and has to be activated before it can be
    // seen.
    bar->SetActive(false);
    return *bar;
}

void Body(engine::GameObject& root, EnemyBase& boss, CharacterAnim& anim, const Look& look) {
    root.setTag("Enemy");
    root.setLayer(engine::LayerMask::NameToLayer("Enemy"));
    boss.anim = &anim;
    boss.meshRenderer = anim.render;
    auto* body = root.AddComponent<engine::CapsuleCollider2D>();
    body->SetIsTrigger(true);
    // With a body width of 2 and a scale of 1.5, the capsule is 3 wide, matching the scaled
    // skeleton.
    body->SetSize({look.body.x * look.scale, look.body.y * look.scale});
    body->SetOffset({0.f, look.bodyY * look.scale});
    boss.capsuleCollider2D = body;
    engine::GameObject* hit = engine::GameObject::Create("hitPos", &root.transform());
    hit->transform().SetLocalPosition({0.f, look.bodyY * look.scale, 0.f});
    boss.hitPos = &hit->transform();
    boss.healthBar = Bar(root, look.barY * look.scale, 3.f).GetComponent<HealthBarController>();
}

// The new object is a child of the root, and its BoneFollower ties it to the bone, so the returned
// transform can serve as a moving attachment point.
engine::Transform& OnBone(engine::GameObject& root, engine::SkeletonAnimation& skeleton, const char* bone,
                          const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, &root.transform());
    go->AddComponent<engine::BoneFollower>()->SetTarget(skeleton, bone);
    return go->transform();
}

} // namespace BossFigure
