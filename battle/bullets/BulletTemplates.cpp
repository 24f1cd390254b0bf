// The projectiles, one template per content id. Each says its tag, its layer, its body and how it
// ends: player shots are tagged "Bullet" on the "Bullet" layer, enemy shots fly on "EnemyBullet";
// every one carries a trigger circle and a lifetime, so no shot outlives its use.
#include "battle/bullets/BoomPlane.h"
#include "battle/bullets/BulletBot.h"
#include "battle/bullets/BulletEnemy.h"
#include "battle/bullets/BulletEnemyFly.h"
#include "battle/bullets/BulletPlayer.h"
#include "battle/bullets/IceBulletController.h"
#include "battle/bullets/RocketController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace {

using engine::GameObject;
using engine::RigidbodyType2D;

// One row per projectile kind, read by Body(). The builders below choose the component and its
// fields, while look, tag, layer, physics and lifetime come from here.
struct Shot {
    const char* sprite;
    const char* tag;
    const char* layer;
    RigidbodyType2D bodyType;
    // 0 leaves a shot without any pull downward; 1 gives the rocket and the bomb their fall.
    float gravityScale;
    float radius;
    float liveTime;
};

// Adds the parts the shots share to `root` and writes the lifetime into `item`, which is the
// bullet component itself, so callers must add that component first. The body is returned so that
// pushed shots can keep it in bulletRB.
engine::Rigidbody2D* Body(GameObject& root, Mirel_Game::Item& item, const Shot& shot) {
    root.setTag(shot.tag);
    // The rows hold the layer's name and the index is looked up here, so a renamed layer has to be
    // changed in the rows too.
    root.setLayer(engine::LayerMask::NameToLayer(shot.layer));
    auto* look = root.AddComponent<engine::SpriteRenderer>();
    look->SetSprite(engine::SpriteLibrary::Get(shot.sprite));
    look->SetSortingLayerName("Foreground");
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(shot.bodyType);
    body->SetGravityScale(shot.gravityScale);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    // A trigger reports the overlap without a physical knock, so the shot does not shove what it
    // meets.
    circle->SetIsTrigger(true);
    circle->SetRadius(shot.radius);
    item.autoKill = true;
    item.liveTime = shot.liveTime;
    return body;
}

// Player shots end on the enemy they hit, past the camera's reach or after their lifetime.
constexpr Shot kTracer{"Art/Bullets/tracer", "Bullet", "Bullet", RigidbodyType2D::Dynamic, 0.f, 0.12f, 3.f};
constexpr Shot kBotTracer{
    "Art/Bullets/bot_tracer", "Bullet", "Bullet", RigidbodyType2D::Dynamic, 0.f, 0.12f, 3.f};
// Lobbed by the bazooka and dropped by the plane: gravity brings them down to their burst depth.
constexpr Shot kRocket{"Art/Bullets/rocket", "Bullet", "Bullet", RigidbodyType2D::Dynamic, 1.f, 0.2f, 6.f};
constexpr Shot kBomb{"Art/Bullets/bomb", "Bullet", "Bullet", RigidbodyType2D::Dynamic, 1.f, 0.25f, 6.f};
// The enemies' shots: the car's hit or the lifetime ends them; enemies never meet them.
constexpr Shot kIce{
    "Art/Bullets/ice_shard", "Untagged", "EnemyBullet", RigidbodyType2D::Dynamic, 0.f, 0.25f, 6.f};
constexpr Shot kEnemyShot{
    "Art/Bullets/enemy_shot", "Untagged", "EnemyBullet", RigidbodyType2D::Dynamic, 0.f, 0.15f, 4.f};
// Lobbed shots ride a tween on the car: a kinematic body lets them meet the car and the bullets.
constexpr Shot kFlyGlob{
    "Art/Bullets/fly_glob", "Untagged", "EnemyBullet", RigidbodyType2D::Kinematic, 0.f, 0.3f, 8.f};
constexpr Shot kPoisonGlob{
    "Art/Bullets/poison_glob", "Untagged", "EnemyBullet", RigidbodyType2D::Kinematic, 0.f, 0.3f, 8.f};
constexpr Shot kMudGlob{
    "Art/Bullets/mud_glob", "Untagged", "EnemyBullet", RigidbodyType2D::Kinematic, 0.f, 0.35f, 8.f};

// Serves the ten gun bullet ids. They share kTracer and the values below and differ here only in
// `id`.
void GunBullet(GameObject& root, ItemID id) {
    auto* bullet = root.AddComponent<BulletPlayer>();
    bullet->id = id;
    bullet->bulletRB = Body(root, *bullet, kTracer);
    bullet->bulletHealthBase = 30.f;
    bullet->hitEffect = ItemID::enemy_hit_1;
    bullet->isBulletOfPlayer = true;
    // This is a bit mask and not the plain index that setLayer takes: a layer with index 8, for
    // example, gives 256.
    bullet->bounceTargetLayer = engine::LayerMask::GetMask({"Enemy"});
}

// Registers the ten templates in a constructor that runs for the static object below, during
// start-up and without an explicit call.
struct GunBullets {
    GunBullets() {
        constexpr ItemID kIds[] = {ItemID::bullet_1, ItemID::bullet_2, ItemID::bullet_3, ItemID::bullet_4,
                                   ItemID::bullet_5, ItemID::bullet_6, ItemID::bullet_7, ItemID::bullet_8,
                                   ItemID::bullet_9, ItemID::bullet_10};
        // `id` is captured by value because the lambda is kept and run after the loop has ended,
        // when a reference would dangle.
        for (ItemID id : kIds)
            engine::Templates::Register(ToString(id), [id](GameObject& root) { GunBullet(root, id); });
    }
} gunBullets;

// The static object's constructor stores the lambda under this name; nothing is built until the
// template is asked for. The name repeats the id's spelling by hand, where the gun bullets take it
// from ToString.
engine::TemplateRegistration botBullet("bullet_bot_1", [](GameObject& root) {
    auto* bullet = root.AddComponent<BulletBot>();
    bullet->id = ItemID::bullet_bot_1;
    bullet->bulletRB = Body(root, *bullet, kBotTracer);
    bullet->hitEffect = ItemID::enemy_hit_2;
    bullet->isBulletOfPlayer = true;
});

// No launch strength is set here. RocketController pushes with `force`, which starts at 0, so the
// firing side has to set it before AddForce.
engine::TemplateRegistration rocket("rocket_1", [](GameObject& root) {
    auto* bullet = root.AddComponent<RocketController>();
    bullet->id = ItemID::rocket_1;
    bullet->bulletRB = Body(root, *bullet, kRocket);
    bullet->hitEffect = ItemID::enemy_hit_bazoka;
    bullet->isBulletOfPlayer = true;
    bullet->typeBot = TypeBot::Bazoka;
    bullet->isBazoka = true;
});

engine::TemplateRegistration bomb("boom", [](GameObject& root) {
    auto* bullet = root.AddComponent<BoomPlane>();
    bullet->id = ItemID::boom;
    bullet->bulletRB = Body(root, *bullet, kBomb);
    // The bomb gets no launch speed; its fall comes from the gravity scale of 1 in kBomb.
    bullet->bulletSpeed = 0.f;
    bullet->hitEffect = ItemID::enemy_hit_bazoka;
    bullet->isBombPlane = true;
});

engine::TemplateRegistration ice("ice_bullet", [](GameObject& root) {
    auto* bullet = root.AddComponent<IceBulletController>();
    bullet->id = ItemID::ice_bullet;
    bullet->bulletRB = Body(root, *bullet, kIce);
    // The speed is positive here, and IceBulletController::AddForce supplies the -1 that sends the
    // shot backward. No damage is set, since its contact stuns and takes no health.
    bullet->bulletSpeed = 12.f;
    bullet->hitEffect = ItemID::ice_hit;
});

engine::TemplateRegistration enemyShot("bullet_enemy_1", [](GameObject& root) {
    auto* bullet = root.AddComponent<BulletEnemy>();
    bullet->id = ItemID::bullet_enemy_1;
    bullet->bulletRB = Body(root, *bullet, kEnemyShot);
    bullet->bulletSpeed = 25.f;
    // Base and current damage start equal, so the shot carries its 10 even if nothing rescales it.
    bullet->bulletDamageBase = 10.f;
    bullet->bulletCurrentDamage = 10.f;
    bullet->hitEffect = ItemID::car_hit_1;
});

// Shared by the three lobbed shots, which differ in id, row, name, damage and hit effect.
void Glob(GameObject& root, ItemID id, const Shot& shot, const char* name, float damage, ItemID hit) {
    auto* bullet = root.AddComponent<BulletEnemyFly>();
    bullet->id = id;
    // The returned body is not kept, because a tween moves these shots and no push is applied
    // through bulletRB.
    Body(root, *bullet, shot);
    bullet->BulletName = name;
    bullet->bulletDamageBase = damage;
    bullet->bulletCurrentDamage = damage;
    bullet->hitEffect = hit;
}

engine::TemplateRegistration flyGlob("bullet_enemy_fly", [](GameObject& root) {
    Glob(root, ItemID::bullet_enemy_fly, kFlyGlob, "Bullet_Enemy_Fly", 10.f, ItemID::car_hit_1);
});
engine::TemplateRegistration poisonGlob("bullet_enemy_poison", [](GameObject& root) {
    Glob(root, ItemID::bullet_enemy_poison, kPoisonGlob, "Bullet_Enemy_Poison", 8.f, ItemID::enemy_hit_3);
});
// The spelling follows the enumerator bullett_mud_poison; correcting one without the other would
// part the template from its id.
engine::TemplateRegistration mudGlob("bullett_mud_poison", [](GameObject& root) {
    Glob(root, ItemID::bullett_mud_poison, kMudGlob, "Bullet_Enemy_Mud", 8.f, ItemID::enemy_hit_3);
});

} // namespace
