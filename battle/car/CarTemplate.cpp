// The car "Car/car_1": its figure, its seats and points, and the effects of its damage phases.
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

namespace {

using engine::GameObject;
using engine::Vector3;

// Makes an empty child that serves as a marker. Being a child, it moves with the car, and `at` is
// measured from the parent's origin.
engine::Transform* Point(const char* name, GameObject& parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(at);
    return &go->transform();
}

// Like Point, but with a sprite. `order` decides what is drawn in front within one sorting layer,
// so the fire at 2 covers the smoke at 1.
GameObject* Picture(const char* name, GameObject& parent, const char* sprite, Vector3 at, const char* layer,
                    int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(at);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return go;
}

// A column of puffs or sparks rising from the car while it is damaged.
void Sparks(GameObject& go, engine::Color color, float rate, float size) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    ps->SetLoop(true);
    ps->SetPlayOnAwake(true);
    ps->SetStartColor(color);
    ps->SetStartLifetime(1.2f);
    ps->SetStartSpeed(1.6f);
    ps->SetStartSize(size);
    ps->SetRateOverTime(rate);
    ps->SetConeAngle(25.f);
    // The negative value turns gravity into lift, which keeps the puffs rising.
    ps->SetGravityModifier(-0.2f);
    ps->SetSortingLayerName("Foreground");
}

// Phase 2 smokes at the stack; phase 3 adds sparks at the roof; phase 4 burns.
GameObject* PhaseEffect(const char* name, GameObject& car, int phase) {
    GameObject* root = GameObject::Create(name, &car.transform());
    GameObject* smoke = Picture("Smoke", *root, "Art/Effects/smoke", {-3.4f, 5.6f, 0.f}, "Foreground", 1);
    // Smoke thickens with the phase: the rate is 6 for phase 2, 12 for phase 3 and 18 for phase 4.
    Sparks(*smoke, *engine::Color::FromHex("#9aa5b1"), 6.f + 6.f * static_cast<float>(phase - 2), 0.35f);
    // The tests are cumulative: phase 4 passes this one and the next, so it has smoke, sparks and
    // fire together.
    if (phase >= 3) {
        GameObject* sparks = GameObject::Create("Sparks", &root->transform());
        sparks->transform().SetLocalPosition({1.8f, 4.2f, 0.f});
        Sparks(*sparks, *engine::Color::FromHex("#f4c542"), 10.f, 0.15f);
    }
    if (phase >= 4) {
        Picture("Fire", *root, "Art/Effects/fire", {1.4f, 4.6f, 0.f}, "Foreground", 2);
        Picture("Fire", *root, "Art/Effects/fire", {-1.8f, 3.4f, 0.f}, "Foreground", 2);
    }
    // Effects start hidden; TrainManager::SetFXPhase shows the one that fits the car's health.
    root->SetActive(false);
    return root;
}

engine::TemplateRegistration carTemplate("Car/car_1", [](GameObject& root) {
    root.setTag("Player");
    root.setLayer(engine::LayerMask::NameToLayer("Car"));
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity and contacts do not move the car, while its trigger box can still
    // report overlaps such as the fire box.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // With the offset below, the box reaches from -5.2 to 5.2 across and from 0.1 to 4.5 in
    // height, measured from the car's origin.
    box->SetSize({10.4f, 4.4f});
    box->SetOffset({0.f, 2.3f});

    GameObject* figure = GameObject::Create("Skeleton", &root.transform());
    auto* anim = figure->AddComponent<engine::SkeletonAnimation>();
    anim->SetSkeletonData("Car");
    auto* skin = figure->AddComponent<CharacterSkin>();
    skin->id = ItemID::car_1;
    skin->anim = anim;
    skin->render = figure->AddComponent<engine::SkeletonRenderer>();
    // If the file or its "figure" entry is missing, the car is still built, just without the skin
    // table.
    if (const nlohmann::json* data = engine::Resources::LoadJson("Skeleton/Car");
        data && data->contains("figure"))
        skin->LoadTable((*data)["figure"]);

    auto* characterAnim = root.AddComponent<CharacterAnim>();
    // The same skin and renderer are shared with the animator, and TrainManager::SetSkin finds the
    // skin through it. skin->render must therefore be filled before it is copied below.
    characterAnim->skin = skin;
    characterAnim->render = skin->render;

    auto* car = root.AddComponent<TrainManager>();
    car->id = ItemID::car_1;
    car->characterAnim = characterAnim;
    car->effectStart = ItemID::smoke_1;
    car->GunPosition = Point("GunPosition", root, {-0.5f, 6.3f, 0.f});
    car->GunPositionCollectMode = Point("GunPositionCollectMode", root, {-0.5f, 4.8f, 0.f});
    // Seats 0 to 2 belong to the bots and seat 3 to the hero, as SpawnBot and SpawnPlayer use
    // them.
    const float seats[4] = {-2.6f, 1.0f, 2.3f, 3.6f};
    for (int i = 0; i < 4; ++i)
        car->botPos[static_cast<size_t>(i)] =
            Point(("botPos" + std::to_string(i)).c_str(), root, {seats[i], 4.1f, 0.f});
    for (int i = 0; i < 3; ++i) {
        // The bots line up on the ground at x = -1.5, -0.1 and 1.3.
        car->posBotStart[static_cast<size_t>(i)] =
            Point(("posBotStart" + std::to_string(i)).c_str(), root, {-1.5f + 1.4f * i, -0.6f, 0.f});
        // The boarding point lies straight below the bot's own seat, at height 0.
        car->posGetInToTheCar[static_cast<size_t>(i)] =
            Point(("posGetInToTheCar" + std::to_string(i)).c_str(), root, {seats[i], 0.f, 0.f});
    }
    // The crew works at the plow and at both wheel sets, and walks in from behind the station.
    const Vector3 fixSpots[3] = {{-6.6f, -0.7f, 0.f}, {-3.4f, -0.9f, 0.f}, {3.1f, -0.8f, 0.f}};
    // Index k ties a spawn point to a work spot, because SpawnRepairers uses one index for both
    // lists. The spawn points lie at x = -16, -18 and -20, so the crew does not start in one heap.
    for (int k = 0; k < 3; ++k) {
        car->posFix.push_back(Point(("posFix" + std::to_string(k)).c_str(), root, fixSpots[k]));
        car->posSpawnRepairer.push_back(
            Point(("posSpawnRepairer" + std::to_string(k)).c_str(), root, {-16.f - 2.f * k, -0.7f, 0.f}));
    }
    car->posPlayerStart = Point("posPlayerStart", root, {5.8f, -0.6f, 0.f});
    car->playerPosGetInToTheCar = Point("playerPosGetInToTheCar", root, {4.4f, 0.f, 0.f});
    car->posFxStart = Point("posFxStart", root, {-5.6f, 0.4f, 0.f});
    car->carPos = Point("carPos", root, {0.f, 2.4f, 0.f});
    car->posWitch = Point("posWitch", root, {3.f, 7.f, 0.f});
    // This field holds the object and not its transform. IEPlane moves it back before a strike in
    // the collecting mode.
    car->plancePos = &Point("plancePos", root, {-10.f, 10.2f, 0.f})->gameObject();
    GameObject* shield = Picture("shield", root, "Art/Car/shield", {0.f, 2.4f, 0.f}, "Foreground", 0);
    // Hidden until the shield booster is spent in TrainManager::OnSelectBooster.
    shield->SetActive(false);
    car->shield = shield;
    // Phases 2 to 4 go to indices 0 to 2, the same shift SetFXPhase applies. Both sets get equal
    // effects; the game mode decides which set is shown.
    for (int phase = 2; phase <= 4; ++phase) {
        car->fxPhaseRunning[static_cast<size_t>(phase - 2)] =
            PhaseEffect(("fxPhaseRunning" + std::to_string(phase)).c_str(), root, phase);
        car->fxPhaseIdle[static_cast<size_t>(phase - 2)] =
            PhaseEffect(("fxPhaseIdle" + std::to_string(phase)).c_str(), root, phase);
    }
});

} // namespace
