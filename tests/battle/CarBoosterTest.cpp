#include "CarFixture.h"

#include "battle/car/CameraFollow.h"
#include "battle/states/CarRunningState.h"

#include "framework/content/Content.h"

using namespace cartest;

namespace {

// A stand-in airstrike plane, registered with the scene's content registry.
engine::TemplateRegistration planeTemplate("TestPlane", [](engine::GameObject& root) {
    root.AddComponent<Mirel_Game::Item>()->id = ItemID::plane1;
});

void RegisterPlane() {
    auto* registry = Talven::GameCore::Content::main.get();
    registry->cItems.emplace_back(&engine::Templates::Get("TestPlane"));
    registry->Initialize();
}

} // namespace

// A Shield card gives half of full health as shield, shows it and its bar at that maximum; health
// cards add 20 % or 50 % of full health, capped, and are used up.
TEST_F(CarTest, ShieldAndHealthCardsActOnTheCar) {
    TrainManager& t = Car(400.f);
    t.ChangeState<CarRunningState>();
    t.health = 100.f;
    boosters->listBoost = {NameBooster::Shield, NameBooster::PercentHealth20, NameBooster::PercentHealth50,
                           NameBooster::PercentDamage10};
    GameEvent::OnSelectBooster.Invoke();
    EXPECT_FLOAT_EQ(t.healthShield, 200.f);
    EXPECT_TRUE(t.shield->activeSelf());
    EXPECT_TRUE(hud->sliderSheildBar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hud->sliderSheildBar->maxValue(), 200.f);
    EXPECT_FLOAT_EQ(t.health, 380.f);
    EXPECT_EQ(boosters->listBoost, std::vector<NameBooster>{NameBooster::PercentDamage10});
    boosters->listBoost = {NameBooster::PercentHealth50};
    GameEvent::OnSelectBooster.Invoke();
    EXPECT_FLOAT_EQ(t.health, 400.f);
}

// In the collection mode every airstrike starts 40 units behind the authored point, never
// further: the point is worked out afresh from where it was authored.
TEST_F(CarTest, EveryAirstrikeStartsFromTheSamePoint) {
    GlobalData::gameMode = GameMode::CollectFuel;
    RegisterPlane();
    TrainManager& t = Car();
    const engine::Vector3 authored = t.plancePos->transform().localPosition();
    std::vector<float> starts;
    for (int strike = 0; strike < 3; ++strike) {
        boosters->listBoost = {NameBooster::Plane};
        GameEvent::OnSelectBooster.Invoke();
        driver.RunSeconds(1.1);
        starts.push_back(t.plancePos->transform().localPosition().x);
    }
    EXPECT_EQ(starts, std::vector<float>(3, authored.x - 40.f));
    EXPECT_TRUE(boosters->listBoost.empty());
}

// The camera eases toward the car plus its offset after the car has moved, and settles there.
TEST_F(CarTest, TheCameraFollowsTheCarWithItsOffset) {
    TrainManager& t = Car();
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    auto* follow = camera->AddComponent<CameraFollow>();
    follow->Target = &t.gameObject();
    follow->Offset = {9.f, 4.f, -10.f};
    t.transform().SetPosition({-20.f, 0.f, 0.f});
    driver.StepFrames(1);
    const float firstStep = camera->transform().position().x;
    EXPECT_LT(firstStep, 0.f);
    EXPECT_GT(firstStep, -11.f);
    driver.RunSeconds(3.0);
    EXPECT_NEAR(camera->transform().position().x, -11.f, 1e-2f);
    EXPECT_NEAR(camera->transform().position().y, 4.f, 1e-2f);
    follow->Target = nullptr;
    t.transform().SetPosition({50.f, 0.f, 0.f});
    driver.StepFrames(5);
    EXPECT_NEAR(camera->transform().position().x, -11.f, 1e-2f);
}
