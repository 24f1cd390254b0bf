// The enemy figures of the waves, one template per content id: a skeleton dressed in its kind's
// look, the body collider the bullets meet, the health bar, and the kind's template values.
#include "enemies/EnemyBasicController.h"
#include "enemies/HealthBarController.h"

#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::GameObject;

struct EnemyKind {
    ItemID id;
    const char* name;
    TypeEnemy type;
    const char* skin;
    float scale;
    float speedBase;
    float distanceAttack;
    bool isDog;
};

// Walkers grow tougher in look by band; the later variants keep their kind for placement and
// targeting, and chase and strike like the walkers until their own controllers take over.
constexpr EnemyKind kKinds[] = {
    {ItemID::enemy_1_1, "enemy_1_1", TypeEnemy::Enemy_Basic, "walker_1", 1.6f, 2.f, 3.f, false},
    {ItemID::enemy_1_2, "enemy_1_2", TypeEnemy::Enemy_Basic, "walker_1", 1.6f, 2.2f, 3.f, false},
    {ItemID::enemy_1_3, "enemy_1_3", TypeEnemy::Enemy_Basic, "walker_1", 1.7f, 2.f, 3.f, false},
    {ItemID::enemy_1_4, "enemy_1_4", TypeEnemy::Enemy_Basic, "walker_1", 1.7f, 2.4f, 3.f, false},
    {ItemID::enemy_1_5, "enemy_1_5", TypeEnemy::Enemy_Basic, "walker_1", 1.8f, 2.f, 3.f, false},
    {ItemID::enemy_2_1, "enemy_2_1", TypeEnemy::Enemy_Basic, "walker_2", 1.6f, 2.2f, 3.f, false},
    {ItemID::enemy_2_2, "enemy_2_2", TypeEnemy::Enemy_Basic, "walker_2", 1.7f, 2.2f, 3.f, false},
    {ItemID::enemy_2_3, "enemy_2_3", TypeEnemy::Enemy_Basic, "walker_2", 1.7f, 2.4f, 3.f, false},
    {ItemID::enemy_2_4, "enemy_2_4", TypeEnemy::Enemy_Basic, "walker_2", 1.8f, 2.2f, 3.f, false},
    {ItemID::enemy_2_5, "enemy_2_5", TypeEnemy::Enemy_Basic, "walker_2", 1.8f, 2.4f, 3.f, false},
    {ItemID::enemy_3_1, "enemy_3_1", TypeEnemy::Enemy_Basic, "walker_3", 1.6f, 2.4f, 3.f, false},
    {ItemID::enemy_3_2, "enemy_3_2", TypeEnemy::Enemy_Basic, "walker_3", 1.7f, 2.4f, 3.f, false},
    {ItemID::enemy_3_3, "enemy_3_3", TypeEnemy::Enemy_Basic, "walker_3", 1.7f, 2.6f, 3.f, false},
    {ItemID::enemy_3_4, "enemy_3_4", TypeEnemy::Enemy_Basic, "walker_3", 1.8f, 2.4f, 3.f, false},
    {ItemID::enemy_3_5, "enemy_3_5", TypeEnemy::Enemy_Basic, "walker_3", 1.8f, 2.6f, 3.f, false},
    {ItemID::enemy_4_1, "enemy_4_1", TypeEnemy::Enemy_Basic, "walker_4", 1.6f, 2.6f, 3.f, false},
    {ItemID::enemy_4_2, "enemy_4_2", TypeEnemy::Enemy_Basic, "walker_4", 1.7f, 2.6f, 3.f, false},
    {ItemID::enemy_4_3, "enemy_4_3", TypeEnemy::Enemy_Basic, "walker_4", 1.7f, 2.8f, 3.f, false},
    {ItemID::enemy_4_4, "enemy_4_4", TypeEnemy::Enemy_Basic, "walker_4", 1.8f, 2.6f, 3.f, false},
    {ItemID::enemy_4_5, "enemy_4_5", TypeEnemy::Enemy_Basic, "walker_4", 1.8f, 2.8f, 3.f, false},
    {ItemID::enemy_bomb_1, "enemy_bomb_1", TypeEnemy::Enemy_Basic, "bomb", 1.5f, 3.f, 2.f, false},
    {ItemID::enemy_bomb_2, "enemy_bomb_2", TypeEnemy::Enemy_Basic, "bomb", 1.5f, 3.f, 2.f, false},
    {ItemID::enemy_bomb_3, "enemy_bomb_3", TypeEnemy::Enemy_Basic, "bomb", 1.6f, 3.2f, 2.f, false},
    {ItemID::enemy_bomb_4, "enemy_bomb_4", TypeEnemy::Enemy_Basic, "bomb", 1.6f, 3.2f, 2.f, false},
    {ItemID::enemy_bomb_5, "enemy_bomb_5", TypeEnemy::Enemy_Basic, "bomb", 1.7f, 3.4f, 2.f, false},
    {ItemID::enemy_dog_1, "enemy_Dog_1", TypeEnemy::Enemy_Basic, "dog", 1.2f, 4.f, 4.f, true},
    {ItemID::enemy_dog_2, "enemy_Dog_2", TypeEnemy::Enemy_Basic, "dog", 1.3f, 4.2f, 4.f, true},
    {ItemID::enemy_tank_1, "enemy_tank_1", TypeEnemy::Enemy_Tank, "tank", 2.3f, 1.5f, 4.f, false},
    {ItemID::enemy_tank_2, "enemy_tank_2", TypeEnemy::Enemy_Tank, "tank", 2.4f, 1.5f, 4.f, false},
    {ItemID::enemy_tank_3, "enemy_tank_3", TypeEnemy::Enemy_Tank, "tank", 2.4f, 1.6f, 4.f, false},
    {ItemID::enemy_tank_4, "enemy_tank_4", TypeEnemy::Enemy_Tank, "tank", 2.5f, 1.6f, 4.f, false},
    {ItemID::enemy_tank_5, "enemy_tank_5", TypeEnemy::Enemy_Tank, "tank", 2.6f, 1.7f, 4.f, false},
    {ItemID::enemy_motobike_1, "enemy_motobike_1", TypeEnemy::Enemy_Motobike, "rider", 1.7f, 4.f, 8.f, false},
    {ItemID::enemy_mud_1, "enemy_mud_1", TypeEnemy::Enemy_Basic, "thrower", 1.7f, 2.f, 3.f, false},
    {ItemID::enemy_mud_2, "enemy_mud_2", TypeEnemy::Enemy_Basic, "thrower", 1.8f, 2.f, 3.f, false},
    {ItemID::enemy_poison_1, "enemy_poison_1", TypeEnemy::Enemy_Basic, "thrower", 1.6f, 2.f, 3.f, false},
    {ItemID::enemy_poison_2, "enemy_poison_2", TypeEnemy::Enemy_Basic, "thrower", 1.6f, 2.f, 3.f, false},
    {ItemID::enemy_poison_3, "enemy_poison_3", TypeEnemy::Enemy_Basic, "thrower", 1.7f, 2.f, 3.f, false},
    {ItemID::enemy_poison_4, "enemy_poison_4", TypeEnemy::Enemy_Basic, "thrower", 1.7f, 2.f, 3.f, false},
    {ItemID::enemy_poison_5, "enemy_poison_5", TypeEnemy::Enemy_Basic, "thrower", 1.8f, 2.f, 3.f, false},
    {ItemID::enemy_fly_far_1, "enemy_fly_far_1", TypeEnemy::Enemy_Fly, "flyer", 1.5f, 3.f, 3.f, false},
    {ItemID::enemy_fly_far_2, "enemy_fly_far_2", TypeEnemy::Enemy_Fly, "flyer", 1.6f, 3.f, 3.f, false},
    {ItemID::enemy_fly_near_1, "enemy_fly_near_1", TypeEnemy::Enemy_Fly, "flyer", 1.5f, 3.f, 3.f, false},
    {ItemID::enemy_fly_near_2, "enemy_fly_near_2", TypeEnemy::Enemy_Fly, "flyer", 1.6f, 3.f, 3.f, false},
    {ItemID::enemy_mini_train, "enemy_mini_train", TypeEnemy::Enemy_Basic, "train", 1.6f, 4.f, 3.f, false},
    {ItemID::enemy_gold_1, "enemy_gold_1", TypeEnemy::Enemy_Basic, "gold", 1.6f, 2.f, 3.f, false},
};

GameObject* BarPart(const char* name, GameObject& parent, const char* sprite, const char* color, int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetColor(*engine::Color::FromHex(color));
    r->SetSortingLayerName("Foreground");
    r->SetSortingOrder(order);
    return go;
}

void Build(GameObject& root, const EnemyKind& kind) {
    root.setTag("Enemy");
    root.setLayer(engine::LayerMask::NameToLayer("Enemy"));
    GameObject* figure = GameObject::Create("Skeleton", &root.transform());
    figure->transform().SetLocalScale({kind.scale, kind.scale, 1.f});
    auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
    anim->initialSkinName = kind.skin;
    anim->startingAnimation = "idle";
    anim->SetSkeletonData("Enemy");
    auto* render = figure->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    auto* skin = figure->AddComponent<CharacterSkin>();
    skin->id = kind.id;
    skin->anim = anim;
    skin->render = render;
    if (const nlohmann::json* data = engine::Resources::LoadJson("Skeleton/Enemy");
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* characterAnim = root.AddComponent<CharacterAnim>();
    characterAnim->skin = skin;
    characterAnim->render = render;
    // The figure's player wakes first, so the enemy's first state can play on it.
    auto* enemy = root.AddComponent<EnemyBasicController>();
    enemy->id = kind.id;
    enemy->typeEnemy = kind.type;
    enemy->speedBase = kind.speedBase;
    enemy->distanceAttack = kind.distanceAttack;
    enemy->isDogEnemy = kind.isDog;
    enemy->enemyStatsEndless = {100.f, 10.f};

    enemy->anim = characterAnim;
    enemy->meshRenderer = render;

    auto* body = root.AddComponent<engine::CapsuleCollider2D>();
    body->SetIsTrigger(true);
    body->SetSize({0.8f * kind.scale, 1.6f * kind.scale});
    body->SetOffset({0.f, 0.8f * kind.scale});
    enemy->capsuleCollider2D = body;

    GameObject* hit = GameObject::Create("hitPos", &root.transform());
    hit->transform().SetLocalPosition({0.f, 0.9f * kind.scale, 0.f});
    enemy->hitPos = &hit->transform();

    GameObject* bar = GameObject::Create("HealthBar", &root.transform());
    bar->transform().SetLocalPosition({0.f, 2.1f * kind.scale, 0.f});
    BarPart("Frame", *bar, "Art/Enemies/bar_frame", "#ffffff", 0);
    GameObject* white = BarPart("white", *bar, "Art/Enemies/bar", "#e0fbfc", 1);
    GameObject* red = BarPart("red", *bar, "Art/Enemies/bar", "#ee6c4d", 2);
    auto* health = bar->AddComponent<HealthBarController>();
    health->white = white;
    health->red = red;
    enemy->healthBar = health;
    bar->SetActive(false);
}

struct Registrations {
    Registrations() {
        for (const EnemyKind& kind : kKinds)
            engine::Templates::Register(kind.name, [&kind](GameObject& root) { Build(root, kind); });
    }
} registrations;

} // namespace
