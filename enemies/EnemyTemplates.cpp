// The enemy figures of the waves, one template per content id: a skeleton of its kind dressed in
// its band's look, the body collider the bullets meet, the health bar, the kind's controller with
// its template values, and the muzzles, aim marker and exhaust of the shooting kinds.
#include "enemies/EnemyBasicController.h"
#include "enemies/EnemyBombController.h"
#include "enemies/EnemyFlyController.h"
#include "enemies/EnemyFlyNearController.h"
#include "enemies/EnemyMotobikeController.h"
#include "enemies/EnemyMudController.h"
#include "enemies/EnemyPoisonController.h"
#include "enemies/HealthBarController.h"

#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::GameObject;
using engine::Vector2;

// Picks the controller class in AddController and is separate from TypeEnemy: a bomb has type
// Enemy_Basic but variant Bomb. A new value needs its own case there, since Build uses the
// returned controller at once.
enum class Variant { Basic, Bomb, Fly, FlyNear, Motobike, Mud, Poison };

// The figure's body in its own units (before the kind's scale): the collider and the bar above it.
struct Figure {
    // Used twice by Build: as the skeleton's data name and, after "Skeleton/", as the path of the
    // JSON that may hold the skin table.
    const char* skeleton;
    // Width and height of the capsule. For a walker at scale 1.6, 0.8 by 1.6 becomes 1.28 by 2.56.
    Vector2 body;
    // Height of the body's centre above the root. It places both the collider and the hit point,
    // so the two stay together.
    float bodyY;
    // Height of the health bar above the root. It has to clear the top of the body, which is bodyY
    // plus half the body height: 1.6 for a walker, with the bar at 2.1.
    float barY;
};

// Shared by the four walker bands, the mini train and the gold enemy, which differ only in skin
// and numbers.
constexpr Figure kWalker{"Enemy", {0.8f, 1.6f}, 0.8f, 2.1f};
// The body reaches from the ground to 1.9, so the bar at 2 sits just above it.
constexpr Figure kTank{"EnemyTank", {1.f, 1.9f}, 0.95f, 2.f};
// Wider than it is tall, and lifted so that the capsule starts 0.2 above the ground.
constexpr Figure kDog{"EnemyDog", {1.1f, 0.7f}, 0.55f, 1.2f};
constexpr Figure kBomb{"EnemyBomb", {0.8f, 0.8f}, 0.45f, 1.3f};
constexpr Figure kFly{"EnemyFly", {0.8f, 0.7f}, 0.5f, 1.2f};
constexpr Figure kFlyNear{"EnemyFlyNear", {0.9f, 0.5f}, 0.5f, 1.1f};
constexpr Figure kBike{"EnemyMotobike", {1.2f, 1.4f}, 0.7f, 2.f};
constexpr Figure kMud{"EnemyMud", {0.8f, 1.6f}, 0.8f, 2.1f};
constexpr Figure kPoison{"EnemyPoison", {0.8f, 1.6f}, 0.8f, 2.2f};

// One row of the table below. Build copies these values onto the new object, so a change to a row
// affects enemies built after it and needs no change in the controllers.
struct EnemyKind {
    ItemID id;
    // The key the template is registered under. It isn't always spelled like the id: the dogs have
    // "enemy_Dog_1" against enemy_dog_1.
    const char* name;
    // EnemyBasicController reads this to tell tanks from walkers, so tank rows share the Basic
    // variant and differ here.
    TypeEnemy type;
    Variant variant;
    const Figure* figure;
    const char* skin;
    // Multiplies each measure of the figure, and the exhaust's offset for the rider. Depth stays
    // at 1.
    float scale;
    // The speed from which several attacks take a share: 0.6 for bombs, half for the rider and
    // both throwers.
    float speedBase;
    // Ranges from 2 for bombs, which must touch the car, to 8 for the rider, the poison throwers
    // and the near flyers.
    float distanceAttack;
    // Passed on only for the Basic variant; the other controllers have no such field.
    bool isDog;
    // Emitted by the flyers and the rider when they die. The other kinds carry kNoFx.
    ItemID fxDie;
};

constexpr ItemID kNoFx = ItemID::None;
constexpr ItemID kPuff = ItemID::smoke_2;
constexpr ItemID kWreck = ItemID::smoke_3;

// Walkers grow tougher in look by band; tanks, dogs, bombs, flyers, riders and throwers each
// have their own figure.
constexpr EnemyKind kKinds[] = {
    {ItemID::enemy_1_1, "enemy_1_1", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_1", 1.6f, 2.f,
     3.f, false, kNoFx},
    {ItemID::enemy_1_2, "enemy_1_2", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_1", 1.6f, 2.2f,
     3.f, false, kNoFx},
    {ItemID::enemy_1_3, "enemy_1_3", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_1", 1.7f, 2.f,
     3.f, false, kNoFx},
    {ItemID::enemy_1_4, "enemy_1_4", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_1", 1.7f, 2.4f,
     3.f, false, kNoFx},
    {ItemID::enemy_1_5, "enemy_1_5", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_1", 1.8f, 2.f,
     3.f, false, kNoFx},
    {ItemID::enemy_2_1, "enemy_2_1", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_2", 1.6f, 2.2f,
     3.f, false, kNoFx},
    {ItemID::enemy_2_2, "enemy_2_2", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_2", 1.7f, 2.2f,
     3.f, false, kNoFx},
    {ItemID::enemy_2_3, "enemy_2_3", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_2", 1.7f, 2.4f,
     3.f, false, kNoFx},
    {ItemID::enemy_2_4, "enemy_2_4", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_2", 1.8f, 2.2f,
     3.f, false, kNoFx},
    {ItemID::enemy_2_5, "enemy_2_5", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_2", 1.8f, 2.4f,
     3.f, false, kNoFx},
    {ItemID::enemy_3_1, "enemy_3_1", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_3", 1.6f, 2.4f,
     3.f, false, kNoFx},
    {ItemID::enemy_3_2, "enemy_3_2", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_3", 1.7f, 2.4f,
     3.f, false, kNoFx},
    {ItemID::enemy_3_3, "enemy_3_3", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_3", 1.7f, 2.6f,
     3.f, false, kNoFx},
    {ItemID::enemy_3_4, "enemy_3_4", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_3", 1.8f, 2.4f,
     3.f, false, kNoFx},
    {ItemID::enemy_3_5, "enemy_3_5", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_3", 1.8f, 2.6f,
     3.f, false, kNoFx},
    {ItemID::enemy_4_1, "enemy_4_1", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_4", 1.6f, 2.6f,
     3.f, false, kNoFx},
    {ItemID::enemy_4_2, "enemy_4_2", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_4", 1.7f, 2.6f,
     3.f, false, kNoFx},
    {ItemID::enemy_4_3, "enemy_4_3", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_4", 1.7f, 2.8f,
     3.f, false, kNoFx},
    {ItemID::enemy_4_4, "enemy_4_4", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_4", 1.8f, 2.6f,
     3.f, false, kNoFx},
    {ItemID::enemy_4_5, "enemy_4_5", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "walker_4", 1.8f, 2.8f,
     3.f, false, kNoFx},
    {ItemID::enemy_bomb_1, "enemy_bomb_1", TypeEnemy::Enemy_Basic, Variant::Bomb, &kBomb, "bomb_1", 1.5f, 3.f,
     2.f, false, kNoFx},
    {ItemID::enemy_bomb_2, "enemy_bomb_2", TypeEnemy::Enemy_Basic, Variant::Bomb, &kBomb, "bomb_1", 1.5f, 3.f,
     2.f, false, kNoFx},
    {ItemID::enemy_bomb_3, "enemy_bomb_3", TypeEnemy::Enemy_Basic, Variant::Bomb, &kBomb, "bomb_2", 1.6f,
     3.2f, 2.f, false, kNoFx},
    {ItemID::enemy_bomb_4, "enemy_bomb_4", TypeEnemy::Enemy_Basic, Variant::Bomb, &kBomb, "bomb_2", 1.6f,
     3.2f, 2.f, false, kNoFx},
    {ItemID::enemy_bomb_5, "enemy_bomb_5", TypeEnemy::Enemy_Basic, Variant::Bomb, &kBomb, "bomb_3", 1.7f,
     3.4f, 2.f, false, kNoFx},
    {ItemID::enemy_dog_1, "enemy_Dog_1", TypeEnemy::Enemy_Basic, Variant::Basic, &kDog, "dog_1", 1.5f, 4.f,
     4.f, true, kNoFx},
    {ItemID::enemy_dog_2, "enemy_Dog_2", TypeEnemy::Enemy_Basic, Variant::Basic, &kDog, "dog_2", 1.6f, 4.2f,
     4.f, true, kNoFx},
    {ItemID::enemy_tank_1, "enemy_tank_1", TypeEnemy::Enemy_Tank, Variant::Basic, &kTank, "tank_1", 1.5f,
     1.5f, 4.f, false, kNoFx},
    {ItemID::enemy_tank_2, "enemy_tank_2", TypeEnemy::Enemy_Tank, Variant::Basic, &kTank, "tank_1", 1.6f,
     1.5f, 4.f, false, kNoFx},
    {ItemID::enemy_tank_3, "enemy_tank_3", TypeEnemy::Enemy_Tank, Variant::Basic, &kTank, "tank_2", 1.6f,
     1.6f, 4.f, false, kNoFx},
    {ItemID::enemy_tank_4, "enemy_tank_4", TypeEnemy::Enemy_Tank, Variant::Basic, &kTank, "tank_2", 1.7f,
     1.6f, 4.f, false, kNoFx},
    {ItemID::enemy_tank_5, "enemy_tank_5", TypeEnemy::Enemy_Tank, Variant::Basic, &kTank, "tank_3", 1.8f,
     1.7f, 4.f, false, kNoFx},
    {ItemID::enemy_motobike_1, "enemy_motobike_1", TypeEnemy::Enemy_Motobike, Variant::Motobike, &kBike,
     "motobike_1", 1.7f, 4.f, 8.f, false, kWreck},
    {ItemID::enemy_mud_1, "enemy_mud_1", TypeEnemy::Enemy_Basic, Variant::Mud, &kMud, "mud_1", 1.7f, 2.f, 7.f,
     false, kNoFx},
    {ItemID::enemy_mud_2, "enemy_mud_2", TypeEnemy::Enemy_Basic, Variant::Mud, &kMud, "mud_2", 1.8f, 2.f, 7.f,
     false, kNoFx},
    {ItemID::enemy_poison_1, "enemy_poison_1", TypeEnemy::Enemy_Basic, Variant::Poison, &kPoison, "poison_1",
     1.6f, 2.f, 8.f, false, kNoFx},
    {ItemID::enemy_poison_2, "enemy_poison_2", TypeEnemy::Enemy_Basic, Variant::Poison, &kPoison, "poison_1",
     1.6f, 2.f, 8.f, false, kNoFx},
    {ItemID::enemy_poison_3, "enemy_poison_3", TypeEnemy::Enemy_Basic, Variant::Poison, &kPoison, "poison_2",
     1.7f, 2.f, 8.f, false, kNoFx},
    {ItemID::enemy_poison_4, "enemy_poison_4", TypeEnemy::Enemy_Basic, Variant::Poison, &kPoison, "poison_2",
     1.7f, 2.f, 8.f, false, kNoFx},
    {ItemID::enemy_poison_5, "enemy_poison_5", TypeEnemy::Enemy_Basic, Variant::Poison, &kPoison, "poison_3",
     1.8f, 2.f, 8.f, false, kNoFx},
    {ItemID::enemy_fly_far_1, "enemy_fly_far_1", TypeEnemy::Enemy_Fly, Variant::Fly, &kFly, "fly_far_1", 1.6f,
     3.f, 6.f, false, kPuff},
    {ItemID::enemy_fly_far_2, "enemy_fly_far_2", TypeEnemy::Enemy_Fly, Variant::Fly, &kFly, "fly_far_2", 1.7f,
     3.f, 6.f, false, kPuff},
    {ItemID::enemy_fly_near_1, "enemy_fly_near_1", TypeEnemy::Enemy_Fly, Variant::FlyNear, &kFlyNear,
     "fly_near_1", 1.6f, 3.f, 8.f, false, kPuff},
    {ItemID::enemy_fly_near_2, "enemy_fly_near_2", TypeEnemy::Enemy_Fly, Variant::FlyNear, &kFlyNear,
     "fly_near_2", 1.7f, 3.f, 8.f, false, kPuff},
    {ItemID::enemy_mini_train, "enemy_mini_train", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "train",
     1.6f, 4.f, 3.f, false, kNoFx},
    {ItemID::enemy_gold_1, "enemy_gold_1", TypeEnemy::Enemy_Basic, Variant::Basic, &kWalker, "gold", 1.6f,
     2.f, 3.f, false, kNoFx},
};

// Makes one sprite layer of the health bar as a child of the bar and returns it, so Build can hand
// the moving layers to the controller.
GameObject* BarPart(const char* name, GameObject& parent, const char* sprite, const char* color, int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    // The parsed colour is used without a check, so the string must be a valid hex colour.
    r->SetColor(*engine::Color::FromHex(color));
    r->SetSortingLayerName("Foreground");
    // Higher orders draw on top: the frame has 0, white 1 and red 2, so white shows only where red
    // has shrunk away.
    r->SetSortingOrder(order);
    return go;
}

// A point that rides on a bone of the figure (a muzzle, a throwing hand).
engine::Transform* OnBone(GameObject& root, engine::SkeletonAnimation& skeleton, const char* bone) {
    // Made under the unscaled root, not under the scaled skeleton object; the follower then keeps
    // it on the bone.
    GameObject* go = GameObject::Create(std::string("bulletPos_") + bone, &root.transform());
    go->AddComponent<engine::BoneFollower>()->SetTarget(skeleton, bone);
    return &go->transform();
}

// The rider's exhaust: grey puffs trailing behind the bike while it rides.
GameObject* Exhaust(GameObject& root, float scale) {
    GameObject* go = GameObject::Create("fxSmokeRun", &root.transform());
    // The parent is unscaled, so the offset is multiplied here: at scale 1.7 it is about 1.33
    // across and 0.77 up.
    go->transform().SetLocalPosition({0.78f * scale, 0.45f * scale, 0.f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetLoop(true);
    ps->SetPlayOnAwake(true);
    ps->SetRateOverTime(14.f);
    ps->SetStartColor(*engine::Color::FromHex("#9aa5b1"));
    ps->SetStartLifetime(0.5f);
    ps->SetStartSpeed(1.5f);
    ps->SetStartSize(0.3f);
    ps->SetConeAngle(30.f);
    ps->SetSortingLayerName("Character");
    // Starts hidden even though the particles play on awake. EnterFollowCar switches it on through
    // ShowSmoke.
    go->SetActive(false);
    return go;
}

// Adds the controller for the variant together with the helper objects only that kind needs.
// Settings shared by all kinds are left to Build, which works through the returned base pointer.
EnemyBase* AddController(GameObject& root, const EnemyKind& kind, engine::SkeletonAnimation& skeleton) {
    switch (kind.variant) {
    case Variant::Basic: {
        auto* e = root.AddComponent<EnemyBasicController>();
        // This is what gives a dog the timed lunge in UpdateAttack; its type is the same as a
        // walker's.
        e->isDogEnemy = kind.isDog;
        return e;
    }
    case Variant::Bomb:
        return root.AddComponent<EnemyBombController>();
    case Variant::Fly: {
        auto* e = root.AddComponent<EnemyFlyController>();
        e->bulletPos = OnBone(root, skeleton, "muzzle");
        return e;
    }
    case Variant::FlyNear:
        // Gets no muzzle although it inherits bulletPos: its HandleEvent goes to EnemyBase and so
        // never reaches Shoot.
        return root.AddComponent<EnemyFlyNearController>();
    case Variant::Motobike: {
        auto* e = root.AddComponent<EnemyMotobikeController>();
        e->bulletPos = OnBone(root, skeleton, "muzzle");
        // Stays where it is created until UpdateAttack moves it onto the car.
        e->posAimCar = GameObject::Create("posAimCar", &root.transform());
        e->fxSmokeRun = Exhaust(root, kind.scale);
        return e;
    }
    case Variant::Mud: {
        auto* e = root.AddComponent<EnemyMudController>();
        e->bulletPos = OnBone(root, skeleton, "hand");
        return e;
    }
    case Variant::Poison: {
        auto* e = root.AddComponent<EnemyPoisonController>();
        e->bulletPos = OnBone(root, skeleton, "hand");
        return e;
    }
    }
    // Reached only by a value that has no case above.
    return nullptr;
}

// Assembles one enemy on an empty root: figure, skin, animation player, controller, collider, hit
// point and health bar. Parts are made before whatever refers to them, so each pointer can be set
// as soon as its owner exists.
void Build(GameObject& root, const EnemyKind& kind) {
    const Figure& figure = *kind.figure;
    root.setTag("Enemy");
    root.setLayer(engine::LayerMask::NameToLayer("Enemy"));
    GameObject* look = GameObject::Create("Skeleton", &root.transform());
    // Only this child is scaled. The root stays at 1, which is why the collider, hit point and bar
    // below multiply their measures by kind.scale themselves.
    look->transform().SetLocalScale({kind.scale, kind.scale, 1.f});
    auto* skeleton = look->AddComponent<engine::SkeletonAnimation>();
    // Skin and first animation are named before the data is set, so they are known when the
    // skeleton is built from it.
    skeleton->initialSkinName = kind.skin;
    skeleton->startingAnimation = "idle";
    skeleton->SetSkeletonData(figure.skeleton);
    auto* render = look->AddComponent<engine::SkeletonRenderer>();
    render->SetSortingLayerName("Character");
    auto* skin = look->AddComponent<CharacterSkin>();
    skin->id = kind.id;
    skin->anim = skeleton;
    skin->render = render;
    // The table is optional: with no file, or no "figure" entry in it, the skin goes without one.
    // It is loaded after the id, skeleton and renderer are set on the skin.
    if (const nlohmann::json* data = engine::Resources::LoadJson(std::string("Skeleton/") + figure.skeleton);
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);
    auto* characterAnim = root.AddComponent<CharacterAnim>();
    characterAnim->skin = skin;
    characterAnim->render = render;
    // The figure's player wakes first, so the enemy's first state can play on it.
    EnemyBase* enemy = AddController(root, kind, *skeleton);
    enemy->id = kind.id;
    enemy->typeEnemy = kind.type;
    enemy->speedBase = kind.speedBase;
    enemy->distanceAttack = kind.distanceAttack;
    enemy->fxDie = kind.fxDie;
    // The same pair for every kind; unlike the other values here, it doesn't come from the table.
    enemy->enemyStatsEndless = {100.f, 10.f};

    enemy->anim = characterAnim;
    enemy->meshRenderer = render;

    auto* body = root.AddComponent<engine::CapsuleCollider2D>();
    // As a trigger it reports contact without pushing the bodies it meets.
    body->SetIsTrigger(true);
    body->SetSize({figure.body.x * kind.scale, figure.body.y * kind.scale});
    // Raises the capsule from the root, which lies at the feet, to the body's centre. A walker at
    // scale 1.6 gets 0.8 x 1.6 = 1.28.
    body->SetOffset({0.f, figure.bodyY * kind.scale});
    enemy->capsuleCollider2D = body;

    // Sits at the same height as the collider's centre, so both follow when bodyY or the scale
    // changes.
    GameObject* hit = GameObject::Create("hitPos", &root.transform());
    hit->transform().SetLocalPosition({0.f, figure.bodyY * kind.scale, 0.f});
    enemy->hitPos = &hit->transform();

    GameObject* bar = GameObject::Create("HealthBar", &root.transform());
    // A walker at scale 1.6 has its bar at 2.1 x 1.6 = 3.36. The parts hang under this object and
    // move with it, but keep the same size for every kind.
    bar->transform().SetLocalPosition({0.f, figure.barY * kind.scale, 0.f});
    BarPart("Frame", *bar, "Art/Enemies/bar_frame", "#ffffff", 0);
    GameObject* white = BarPart("white", *bar, "Art/Enemies/bar", "#e0fbfc", 1);
    GameObject* red = BarPart("red", *bar, "Art/Enemies/bar", "#ee6c4d", 2);
    auto* health = bar->AddComponent<HealthBarController>();
    health->white = white;
    health->red = red;
    enemy->healthBar = health;
    // Hidden only after its parts are wired up, so an enemy starts without a visible bar.
    bar->SetActive(false);
}

// Exists for its constructor, which runs at static initialisation and registers one builder for
// each row. A new row in kKinds is therefore enough to add an enemy. The lambda keeps a reference
// to its row, which stays valid because the table has static storage; rows held in a local
// container would be gone by the time a template is built.
struct Registrations {
    Registrations() {
        for (const EnemyKind& kind : kKinds)
            engine::Templates::Register(kind.name, [&kind](GameObject& root) { Build(root, kind); });
    }
} registrations;

} // namespace
