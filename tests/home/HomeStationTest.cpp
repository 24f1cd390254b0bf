#include "tests/home/HomeFixture.h"

#include "home/HomePanelController.h"
#include "home/shop/PopupShop.h"
#include "home/station/HomeStation.h"
#include "home/station/StationManager.h"

#include "battle/GameManager.h"
#include "battle/car/CameraFollow.h"
#include "battle/car/TrainManager.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/Loader.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using hometest::HomeFaceTest;

constexpr const char* kHammer = "upgradeHomeStationBtn";

HomePanelController& Panel() {
    return *GameScene::main()->homePanel;
}

} // namespace

// Each level's cost in hammers: three taps leave level 0, the gauge fills to the brim and empties,
// the station tells the car and its decorations; a tap with no hammers opens the hammer shop.
TEST_F(HomeFaceTest, HammersRaiseTheStationAtEachLevelsCost) {
    ASSERT_EQ(StationManager::Instance()->thorToLevelUp.front(), 3);
    user().Item(ItemID::thorAmount) = 3;
    int upgrades = 0;
    const auto token = GameEvent::OnUpgradeGara.AddListener([&upgrades] { ++upgrades; });
    Tap(kHammer);
    Tap(kHammer);
    driver.RunSeconds(1.2);
    EXPECT_EQ(user().Item(ItemID::thorUpgraded), 2);
    EXPECT_EQ(Panel().thorAmountTopUpgrade->text(), "2 / 3");
    EXPECT_NEAR(Panel().thorImage->fillAmount(), 2.f / 3.f, 0.01f);

    Tap(kHammer);
    EXPECT_EQ(user().Item(ItemID::levelHomeStation), 1);
    EXPECT_EQ(user().Item(ItemID::thorUpgraded), 0);
    EXPECT_EQ(user().Item(ItemID::thorAmount), 0);
    EXPECT_EQ(Panel().thorAmountTopUpgrade->text(), "0 / 5");
    driver.RunSeconds(0.9);
    EXPECT_GT(Panel().thorImage->fillAmount(), 0.9f);
    EXPECT_EQ(upgrades, 0);
    driver.RunSeconds(0.3);
    EXPECT_EQ(Panel().thorImage->fillAmount(), 0.f);
    EXPECT_EQ(upgrades, 1);

    Tap(kHammer);
    driver.RunSeconds(1);
    EXPECT_EQ(user().Item(ItemID::thorUpgraded), 0);
    ASSERT_TRUE(IsOpen(PopupID::PopupShop));
    EXPECT_EQ(Popup<PopupShop>(PopupID::PopupShop)->TypeProduct, TypeShop::ShopHammer_IAP);
    GameEvent::OnUpgradeGara.RemoveListener(token);
}

// The cost is reached, not met exactly: hammers spent past a lowered cost still level the station.
// A level the table does not cover spends nothing.
TEST_F(HomeFaceTest, TheStationLevelsAtOrPastItsCostAndRefusesALevelItHasNoCostFor) {
    user().Item(ItemID::levelHomeStation) = 1;
    user().Item(ItemID::thorUpgraded) = 7;
    user().Item(ItemID::thorAmount) = 2;
    Tap(kHammer);
    EXPECT_EQ(user().Item(ItemID::levelHomeStation), 2);
    EXPECT_EQ(user().Item(ItemID::thorUpgraded), 0);

    StationManager::Instance()->thorToLevelUp.resize(2);
    engine::Debug::ClearCaptured();
    Tap(kHammer);
    EXPECT_EQ(user().Item(ItemID::levelHomeStation), 2);
    EXPECT_EQ(user().Item(ItemID::thorAmount), 1);
    EXPECT_TRUE(
        engine::Debug::Contains("The station has no hammer cost for level 2", engine::LogType::Error));
}

// Decorations come with the levels from 2 on; the top level shows all four and hides the hammer.
TEST_F(HomeFaceTest, TheStationShowsOneMoreDecorationEachLevelFromTwo) {
    for (int level : {0, 1, 2, 5}) {
        SCOPED_TRACE(level);
        user().Item(ItemID::levelHomeStation) = level;
        ReturnHome();
        auto* station = engine::FindObjectOfType<HomeStation>();
        ASSERT_NE(station, nullptr);
        int shown = 0;
        for (const auto& decor : station->itemDecor)
            shown += decor->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, level >= 2 ? level - 1 : 0);
        EXPECT_EQ(Panel().upgradeHomeStationBtn->gameObject().activeSelf(), level < 5);
    }
}

// Play on the campaign: the heroes board for 2 s, then the lift takes the car down under the floor,
// and 3.5 s after the start "GameScene" reloads into the battle.
TEST_F(HomeFaceTest, BoardingAndTheLiftLeadToTheBattle) {
    float started = -1.f;
    const auto token = GameEvent::OnMoveToPlay.AddListener([&started] { started = engine::Time::time; });
    Tap("selectModeBtn");
    driver.RunSeconds(1);
    Tap("PopupManager/PopupSelectMode/Panel/btnPlay");
    ASSERT_GE(started, 0.f);
    GameEvent::OnMoveToPlay.RemoveListener(token);
    EXPECT_EQ(Panel().transform().localScale().x, 0.f);

    auto* station = engine::FindObjectOfType<HomeStation>();
    TrainManager* car = GameManager::Instance()->trainManager.get();
    ASSERT_TRUE(station && car);
    const auto since = [started] {
        return engine::Time::time - started;
    };
    ASSERT_TRUE(driver.RunUntil([&] { return since() >= 1.9; }, 600));
    EXPECT_NE(car->transform().parent(), &station->beNangXe->transform());
    EXPECT_EQ(station->nenNha->sortingOrder(), 0);

    ASSERT_TRUE(
        driver.RunUntil([&] { return car->transform().parent() == &station->beNangXe->transform(); }, 60));
    EXPECT_NEAR(since(), 2.0, 0.05);
    EXPECT_FALSE(GameManager::Instance()->cam->enabled());
    EXPECT_EQ(station->nenNha->sortingOrder(), HomeStation::kFloorOverCarOrder);

    auto* loader = Vardo::Core::Loader::Instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return loader->gameObject().activeSelf(); }, 600));
    EXPECT_NEAR(since(), 3.5, 0.05);
    // The lift still has half a second to go as the load begins.
    EXPECT_GT(station->beNangXe->transform().localPosition().y, HomeStation::kLiftDepth);

    ASSERT_TRUE(driver.RunUntil(
        [] { return GameManager::Instance() && GameManager::Instance()->trainManager; }, 600));
    driver.RunSeconds(1);
    EXPECT_EQ(GlobalData::gameMode, GameMode::Normal);
    EXPECT_EQ(engine::FindObjectOfType<HomeStation>(), nullptr);
}
