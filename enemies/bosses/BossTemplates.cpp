// The boss figures, one template per content id: the normal bosses of the campaign and the boss
// mode, the stationary bosses and the dragons. Each is its figure dressed in its skin, the body the
// bullets meet, the bar above it and the controller with its template values, plus what its
// attack needs: drop points, a fireball muzzle, a sound-wave mouth, beams or the fire breath.
#include "enemies/bosses/BossDragonController.h"
#include "enemies/bosses/BossFigure.h"
#include "enemies/bosses/BossHumanFishController.h"
#include "enemies/bosses/BossNormalController.h"
#include "enemies/bosses/BossSkibidiToiletController.h"
#include "enemies/bosses/BossStats.h"
#include "enemies/bosses/BossTVManController.h"

#include "battle/allies/lasers/Zolt_DemoLasers.h"
#include "battle/characters/CharacterAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using BossFigure::Look;
using engine::GameObject;

// Picks the flag and the extra attack points BuildNormal gives a figure; Blue and Banban get a
// flag only.
enum class Kind { Train, Door, Blue, Banban, Fly };

struct NormalBoss {
    ItemID id;
    Kind kind;
    Look look;
    float distanceAttack;
    float distanceNear;
};

// The registered builders keep references to these rows, so the table must have static storage. A
// new row is registered without further code, while a new Kind also needs its flag in BuildNormal.
constexpr NormalBoss kNormal[] = {
    {ItemID::boss_2, Kind::Blue, {"boss_2", "default", 1.2f, {2.6f, 5.f}, 2.6f, 6.7f}, 4.f, 9.f},
    {ItemID::boss_train, Kind::Train, {"boss_train", "default", 1.f, {6.f, 3.4f}, 1.9f, 5.6f}, 6.f, 10.f},
    {ItemID::boss_doorfigure,
     Kind::Door,
     {"boss_doorfigure", "default", 1.1f, {2.4f, 4.6f}, 2.5f, 5.4f},
     7.f,
     9.f},
    {ItemID::boss_banban_red,
     Kind::Banban,
     {"boss_banban_red", "red", 1.2f, {2.6f, 5.2f}, 2.7f, 7.1f},
     4.f,
     6.f},
    {ItemID::boss_fly, Kind::Fly, {"boss_fly", "default", 1.3f, {2.6f, 2.f}, 0.f, 2.1f}, 9.f, 10.f},
};

void Common(EnemyBase& boss, ItemID id, TypeEnemy type) {
    boss.id = id;
    boss.typeEnemy = type;
    // Points at the static table inside BossStats::Get, which lives until the program ends; the
    // boss borrows it and must not free it.
    boss.enemyStatsNormal = &BossStats::Get();
    boss.enemyStatsEndless = {1500.f, 20.f};
    boss.distanceAttackSkill = 12.f;
}

// Builds in a fixed order: Figure fills skeleton, which OnBone needs, then the controller gets its
// values and points, and Body comes last because it takes both the controller and the animation.
void BuildNormal(GameObject& root, const NormalBoss& b) {
    engine::SkeletonAnimation* skeleton = nullptr;
    CharacterAnim& anim = BossFigure::Figure(root, b.look, b.id, skeleton);
    auto* boss = root.AddComponent<BossNormalController>();
    Common(*boss, b.id, TypeEnemy::Boss_Normal);
    boss->distanceAttack = b.distanceAttack;
    boss->distanceAttackNearModeBoss = b.distanceNear;
    boss->isBossTrain = b.kind == Kind::Train;
    boss->isBossDoor = b.kind == Kind::Door;
    boss->isBossBlue = b.kind == Kind::Blue;
    boss->isBossBanban = b.kind == Kind::Banban;
    boss->isBossFly = b.kind == Kind::Fly;
    if (boss->isBossTrain)
        for (const char* bone : {"mini_1", "mini_2"})
            boss->posMiniTrain.emplace_back(
                &BossFigure::OnBone(root, *skeleton, bone, std::string("posMiniTrain_") + bone));
    // The door and the fly share posFireBall but hang it on different bones; the other kinds leave
    // it unset here.
    if (boss->isBossDoor)
        boss->posFireBall = &BossFigure::OnBone(root, *skeleton, "mouth", "posFireBall");
    if (boss->isBossFly)
        boss->posFireBall = &BossFigure::OnBone(root, *skeleton, "muzzle", "posFireBall");
    BossFigure::Body(root, *boss, anim, b.look);
}

// A beam at one of the toilet's eyes, off until its laser round.
GameObject* Beam(GameObject& root, engine::SkeletonAnimation& skeleton, const char* bone, const char* name) {
    GameObject& beam = BossFigure::OnBone(root, skeleton, bone, name).gameObject();
    // A child of the beam, so it follows the eye bone and is switched off together with it.
    GameObject* firePoint = GameObject::Create("FirePoint", &beam.transform());
    auto* laser = beam.AddComponent<Zolt_DemoLasers>();
    laser->FirePoint = firePoint;
    laser->Prefabs = {"Laser/BossBeam"};
    beam.SetActive(false);
    return &beam;
}

// Adds two eye beams to the usual order of figure, controller and body; the skeleton must be
// filled by Figure before it is dereferenced for Beam.
void BuildToilet(GameObject& root) {
    const Look look{"boss_toilet", "default", 1.2f, {2.8f, 4.f}, 2.f, 6.1f};
    engine::SkeletonAnimation* skeleton = nullptr;
    CharacterAnim& anim = BossFigure::Figure(root, look, ItemID::boss_toilet, skeleton);
    auto* boss = root.AddComponent<BossSkibidiToiletController>();
    Common(*boss, ItemID::boss_toilet, TypeEnemy::Boss_Normal);
    boss->mauNoiTai = 3000.f;
    boss->lazer[0] = Beam(root, *skeleton, "eye_l", "Lazer0");
    boss->lazer[1] = Beam(root, *skeleton, "eye_r", "Lazer1");
    BossFigure::Body(root, *boss, anim, look);
}

void BuildFish(GameObject& root) {
    const Look look{"boss_world_1", "default", 1.2f, {2.8f, 4.4f}, 2.4f, 6.8f};
    engine::SkeletonAnimation* skeleton = nullptr;
    CharacterAnim& anim = BossFigure::Figure(root, look, ItemID::boss_world_1, skeleton);
    auto* boss = root.AddComponent<BossHumanFishController>();
    Common(*boss, ItemID::boss_world_1, TypeEnemy::Boss_World);
    boss->indexBoss = 0;
    boss->mauNoiTai = 3000.f;
    BossFigure::Body(root, *boss, anim, look);
}

void BuildTV(GameObject& root) {
    const Look look{"boss_world_2", "default", 1.2f, {2.4f, 5.f}, 2.6f, 7.1f};
    engine::SkeletonAnimation* skeleton = nullptr;
    CharacterAnim& anim = BossFigure::Figure(root, look, ItemID::boss_world_2, skeleton);
    auto* boss = root.AddComponent<BossTVManController>();
    Common(*boss, ItemID::boss_world_2, TypeEnemy::Boss_World);
    // BossTVManController::OnEnable adds this to healthBase and then fills health from the sum, so
    // it has to be set before the boss is enabled.
    boss->mauNoiTai = 3000.f;
    // Where SpawnSongAm places its wave; without this point the wave would start at the boss's own
    // position.
    boss->posSongAm = &BossFigure::OnBone(root, *skeleton, "screen", "posSongAm");
    BossFigure::Body(root, *boss, anim, look);
}

struct Dragon {
    ItemID id;
    const char* skeleton;
    const char* skin;
    bool green, red, blue;
};

constexpr Dragon kDragons[] = {
    {ItemID::boss_world_dragon_1, "boss_world_dragon_1", "green", true, false, false},
    {ItemID::boss_world_dragon_red, "boss_world_dragon_red", "red", false, true, false},
    {ItemID::boss_world_dragon_blue, "boss_world_dragon_blue", "blue", false, false, true},
};

// The breath: flames pouring from the mouth toward the car, and the box they burn in.
void Breath(GameObject& root, engine::SkeletonAnimation& skeleton, BossDragonController& dragon,
            float scale) {
    // Flames and fire box are separate objects on the same bone, so the quarter turn given to the
    // flames below doesn't turn the box.
    GameObject& flames = BossFigure::OnBone(root, skeleton, "mouth", "fireDragon").gameObject();
    auto* fire = flames.AddComponent<engine::ParticleSystem>();
    fire->SetLoop(true);
    // Loops once started but doesn't start by itself, just as the box below begins disabled; both
    // are handed to the dragon through fireDragon and boxFire.
    fire->SetPlayOnAwake(false);
    fire->SetRateOverTime(90.f);
    fire->SetStartColor(*engine::Color::FromHex("#ee6c4d"));
    fire->SetStartLifetime(0.45f);
    fire->SetStartSpeed(12.f);
    fire->SetStartSize(0.55f * scale);
    fire->SetConeAngle(16.f);
    // At 90 sparks a second living 0.45 s, about 41 are alive at once, so the cap of 200 isn't
    // reached.
    fire->SetMaxParticles(200);
    fire->SetSortingLayerName("Foreground");
    fire->SetSortingOrder(12);
    // The sparks fly along the object's up axis: turned to the left, toward the car.
    flames.transform().SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    GameObject& box = BossFigure::OnBone(root, skeleton, "mouth", "boxFire").gameObject();
    box.setTag("BoxFire");
    box.setLayer(engine::LayerMask::NameToLayer("EnemyBullet"));
    auto* burn = box.AddComponent<engine::BoxCollider2D>();
    burn->SetIsTrigger(true);
    // At the dragon's scale of 1.3 the box is 10.4 wide and its centre lies 5.2 to the left, so it
    // runs from the mouth to 10.4 leftward; in height it is 2.08, centred 0.26 below the mouth.
    burn->SetSize({8.f * scale, 1.6f * scale});
    burn->SetOffset({-4.f * scale, -0.2f * scale});
    burn->SetEnabled(false);
    dragon.fireDragon = fire;
    dragon.boxFire = burn;
}

void BuildDragon(GameObject& root, const Dragon& d) {
    const Look look{d.skeleton, d.skin, 1.3f, {4.f, 3.f}, 1.8f, 5.3f};
    engine::SkeletonAnimation* skeleton = nullptr;
    CharacterAnim& anim = BossFigure::Figure(root, look, d.id, skeleton);
    auto* dragon = root.AddComponent<BossDragonController>();
    Common(*dragon, d.id, TypeEnemy::Boss_Normal);
    dragon->distanceAttack = 11.f;
    dragon->isDragonGreen = d.green;
    dragon->isDragonRed = d.red;
    dragon->isDragonBlue = d.blue;
    // Needs the skeleton from Figure and the controller; it takes the look's scale so that flames
    // and box grow with the figure.
    Breath(root, *skeleton, *dragon, look.scale);
    BossFigure::Body(root, *dragon, anim, look);
}

// Its constructor runs while the file's statics are initialised, so defining registrations below
// is all it takes to make the templates known.
struct Registrations {
    Registrations() {
        // Each lambda outlives the loop, yet b refers to a row of kNormal, not to a loop copy, so
        // the captured reference stays valid; the dragons work the same way.
        for (const NormalBoss& b : kNormal)
            engine::Templates::Register(ToString(b.id), [&b](GameObject& root) { BuildNormal(root, b); });
        for (const Dragon& d : kDragons)
            engine::Templates::Register(ToString(d.id), [&d](GameObject& root) { BuildDragon(root, d); });
        engine::Templates::Register("boss_toilet", BuildToilet);
        engine::Templates::Register("boss_world_1", BuildFish);
        engine::Templates::Register("boss_world_2", BuildTV);
    }
} registrations;

} // namespace
