/*
 * Builds a yard with rails, camera, HUD, dummy and fire box, then plays one car through it. The
 * scene lambda adds the managers before the CarTrial component, since Start reads GameManager and
 * the car's Awake picks up the booster manager. Start emits the car, seats the hero and launches
 * Blows, which strikes on a timer, while Update keeps the dummy and the fire box placed relative
 * to the car. Update and Blows both look the car up through its reference and stop if it is gone.
 */
#include "battle/car/CarTrial.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/CameraFollow.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/states/CarHitState.h"
#include "battle/states/CarStartRunState.h"

#include "enemies/EnemyBase.h"

#include "framework/UILayer.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <string>

namespace {

using engine::GameObject;

constexpr int kRailTiles = 12;
constexpr float kRailLength = 20.f;
constexpr float kHealingTalent = 10.f;

} // namespace

void CarTrial::Start() {
    // Set before SpawnPlayer, which puts the hero straight on the seat unless the mode is Home.
    GlobalData::gameMode = GameMode::Normal;
    GameManager* director = GameManager::Instance();
    director->gameState = GameState::Playing;
    // IEHealing adds this flat amount at its 5 second tick, beside the share from the Healing
    // booster.
    director->healingTalent = kHealingTalent;
    // A failed emit also casts to null. The trial then ends here with `car` empty, which Update
    // accepts.
    auto* emitted = dynamic_cast<TrainManager*>(Talven::GameCore::ContentPoolable::Emit(ItemID::car_1));
    if (!emitted)
        return;
    car = emitted;
    director->trainManager = emitted;
    if (CameraFollow* cam = director->cam.get())
        cam->Target = &emitted->gameObject();
    emitted->SpawnPlayer(false);
    // SpawnPlayer makes the hero a child of botPos[3], so the search starts at that seat.
    if (auto* hero =
            emitted->botPos[3] ? emitted->botPos[3]->GetComponentInChildren<CharacterAnim>() : nullptr)
        hero->PlayAnim(AnimID::idle, true, 1.f, false);
    // IEFindTarget walks listEnemy, so the dummy has to be entered there to be found.
    if (EnemyBase* target = dummy.get())
        director->listEnemy.push_back(target);
    emitted->ChangeState<CarStartRunState>();
    StartCoroutine(Blows());
}

void CarTrial::Update() {
    TrainManager* c = car.get();
    if (!c)
        return;
    if (EnemyBase* target = dummy.get()) {
        engine::Vector3 at = c->transform().position();
        // Ten units away is well inside the car's target range of 30.
        target->transform().SetPosition({at.x + kDummyBehind, at.y, 0.f});
    }
    if (GameObject* box = fireBox.get())
        box->transform().SetPosition(c->transform().position() + engine::Vector3(0.f, 2.f, 0.f));
}

engine::Routine CarTrial::Blows() {
    co_await engine::WaitForSeconds(kFirstBlow);
    while (true) {
        TrainManager* c = car.get();
        if (!c)
            co_return;
        // As an enemy does: a car already reeling from a blow is left alone.
        if (c->carState != CarState::Hit) {
            // The damage is put in place before the state change, which may apply it at once.
            c->damageGiven = kBlowDamage;
            c->ChangeState<CarHitState>();
            ++blows;
        }
        // The box is checked on the beat of the blows. If the clock starts with the scene, beats
        // fall near 24 and 27 s, so the 26 s mark takes effect at about 27.
        if (GameObject* box = fireBox.get(); box && !box->activeSelf() && engine::Time::time >= kFireBoxAt)
            box->SetActive(true);
        co_await engine::WaitForSeconds(kBlowEvery);
    }
}

std::string CarTrial::DumpInfo() const {
    return "trial blows " + std::to_string(blows);
}

namespace {

engine::SceneRegistration trialScene("CarTrial", [](engine::Scene& scene) {
    // The scene can be opened by itself, so the profile is loaded here if needed; the car's record
    // and the hero both come from it.
    if (!User::Instance().userData)
        User::Instance().Init();
    GameObject* root = GameObject::Create("CarTrial");
    scene.SetController(root);

    GameObject* camera = GameObject::Create("GameCamera");
    camera->setTag("MainCamera");
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(7.f);
    cam->SetBackgroundColor(*engine::Color::FromHex("#98c1d9"));
    camera->transform().SetPosition({0.f, 3.f, -10.f});
    auto* follow = camera->AddComponent<CameraFollow>();
    follow->Offset = {0.f, 3.f, -10.f};

    auto* director = root->AddComponent<GameManager>();
    director->cam = follow;
    root->AddComponent<BoosterManager>()->listBoost.push_back(NameBooster::Healing);
    engine::Templates::Build("ContentPoolable");

    for (int i = 0; i < kRailTiles; ++i) {
        GameObject* rail = GameObject::Create("Rail");
        // The twelve tiles run from x = 40 down to x = -180 in steps of 20.
        rail->transform().SetPosition({kRailLength * 2.f - kRailLength * static_cast<float>(i), -0.05f, 0.f});
        auto* r = rail->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::SpriteLibrary::Get("Art/Car/rail"));
        r->SetSortingLayerName("BackGround");
    }

    GameObject* target = GameObject::Create("Dummy");
    target->setTag("Enemy");
    auto* enemy = target->AddComponent<EnemyBase>();
    enemy->enemyState = EnemyState::FollowCar;
    GameObject* look = GameObject::Create("Look", &target->transform());
    look->transform().SetLocalPosition({0.f, 1.02f, 0.f});
    look->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::SpriteLibrary::Get("Art/Heroes/dummy"));

    GameObject* box = GameObject::Create("BoxFire");
    box->setTag("BoxFire");
    auto* fire = box->AddComponent<engine::BoxCollider2D>();
    fire->SetIsTrigger(true);
    fire->SetSize({2.f, 2.f});
    // Inactive until Blows switches it on. Update moves it meanwhile, so it appears right on the
    // car.
    box->SetActive(false);

    GameObject* ui = GameObject::Create("Canvas");
    UILayer::Build(*ui);
    engine::Templates::Build("PlayingPanelController", &ui->transform());

    auto* trial = root->AddComponent<CarTrial>();
    trial->dummy = enemy;
    trial->fireBox = box;
});

} // namespace
