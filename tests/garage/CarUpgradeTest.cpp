#include "GarageFixture.h"

#include "home/carupgrade/ItemStats.h"
#include "home/shop/PopupShop.h"

#include "profile/tables/CarLevelData.h"

#include "battle/GameManager.h"
#include "battle/car/TrainManager.h"

#include "framework/GameEvent.h"

#include "engine/ui/Slider.h"

#include <string>
#include <vector>

namespace garagetest {
namespace {

struct PriceCase {
    float price;
    int gold;
    bool upgrades;
    int goldAfter;
};

// An equal price is paid, a fraction short opens the shop on its gold packs, and what is paid is
// the price without its fraction.
TEST_F(GarageTest, UpgradePaysAnEqualPriceAndSendsShortPlayersToTheGoldShop) {
    const std::vector<PriceCase> cases{
        {150.f, 150, true, 0}, {150.7f, 150, false, 150}, {150.7f, 151, true, 1}};
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " with " + std::to_string(c.gold));
        user().Car(std::make_shared<UserCar>(*CarLevelData::Load().carLevelDatas[0]));
        user().Car()->gold = c.price;
        Reopen();
        user().Item(ItemID::Gold) = c.gold;
        garage->Upgrade();
        driver.RunSeconds(0.5);
        EXPECT_EQ(user().Item(ItemID::Gold), c.goldAfter);
        EXPECT_EQ(user().Car()->level, c.upgrades ? 1 : 0);
        EXPECT_EQ(IsOpen(PopupID::PopupShop), !c.upgrades);
        if (!c.upgrades) {
            EXPECT_EQ(Popup<PopupShop>(PopupID::PopupShop)->TypeProduct, TypeShop::ShopGold_IAP);
            popups().OnClosePopup(PopupID::PopupShop);
            driver.RunSeconds(1);
        }
    }
}

// The profile's car is its own copy: changing it leaves the table's row as it was, and the top
// row refuses an upgrade even when the button is pressed anyway.
TEST_F(GarageTest, TheProfileCarIsACopyAndTheTopRowRefusesAnUpgrade) {
    const auto& rows = CarLevelData::Load().carLevelDatas;
    user().Item(ItemID::Gold) = 100000;
    garage->Upgrade();
    ASSERT_EQ(user().Car()->level, 1);
    EXPECT_NE(user().Car().get(), rows[1].get());
    const float tableDamage = rows[1]->damage;
    user().Car()->damage += 1000.f;
    EXPECT_EQ(rows[1]->damage, tableDamage);

    user().Car(std::make_shared<UserCar>(*rows.back()));
    Reopen();
    EXPECT_FALSE(garage->upgradeCarBtn->gameObject().activeSelf());
    EXPECT_TRUE(garage->maxCar->activeSelf());
    const int gold = user().Item(ItemID::Gold);
    garage->Upgrade();
    EXPECT_EQ(user().Car()->level, rows.back()->level);
    EXPECT_EQ(user().Item(ItemID::Gold), gold);
}

// The skin progress gains 100 an upgrade and starts again when it meets its row's threshold.
TEST_F(GarageTest, SkinProgressStartsAgainAtItsThreshold) {
    user().Item(ItemID::Gold) = 1000000;
    user().Item(ItemID::expCarCurrent) = 0;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        user().Car()->expNeedToNewSkin = 300.f;
        garage->Upgrade();
        seen.push_back(user().Item(ItemID::expCarCurrent));
    }
    EXPECT_EQ(seen, (std::vector<int>{100, 200, 0}));
}

// Reaching a slot level opens the slot with the first hero of its list, announces the slot before
// the level-up, and the car on the home face takes the new bot aboard.
TEST_F(GarageTest, ASlotLevelOpensTheSlotBeforeTheLevelUpIsAnnounced) {
    const CarLevelData& table = CarLevelData::Load();
    user().Car(std::make_shared<UserCar>(*table.carLevelDatas[static_cast<size_t>(table.levelSlot2 - 1)]));
    user().Car()->gold = 10.f;
    user().Item(ItemID::Gold) = 10;
    Reopen();
    struct Recorder {
        std::vector<std::string> events;
        void Slot() {
            const auto& first = User::Instance().UserBots2().front();
            events.push_back(std::string("slot:") + (User::Instance().UserBot2Using() == first &&
                                                             first->isUnlock && first->isUsing &&
                                                             User::Instance().Car()->slot == 2
                                                         ? "equipped"
                                                         : "not yet"));
        }
        void Level() { events.push_back("level"); }
    } recorder;
    GameEvent::OnCarUnlockSlot.AddListener(&recorder, &Recorder::Slot);
    GameEvent::OnCarLevelUp.AddListener(&recorder, &Recorder::Level);
    TrainManager* car = GameManager::Instance()->trainManager.get();
    ASSERT_NE(car, nullptr);
    const size_t seated = car->botPos[1]->children().size();
    const int upgrades = user().Item(ItemID::UpgradeTheCarOnce);

    garage->Upgrade();
    GameEvent::OnCarUnlockSlot.RemoveListener(&recorder, &Recorder::Slot);
    GameEvent::OnCarLevelUp.RemoveListener(&recorder, &Recorder::Level);

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"slot:equipped", "level"}));
    EXPECT_EQ(user().Item(ItemID::UpgradeTheCarOnce), upgrades + 1);
    EXPECT_EQ(car->botPos[1]->children().size(), seated + 1);
    auto* levelBar = Find<engine::Slider>("PopupManager/PopupCarUpgrade/Panel/groupStatsCar/Level/slider");
    ASSERT_NE(levelBar, nullptr);
    EXPECT_EQ(levelBar->maxValue(), ItemStats::kLevelBarMax);
    ASSERT_TRUE(Tab().unlockPop);
    EXPECT_TRUE(Tab().unlockPop->gameObject().activeSelf());
    EXPECT_TRUE(Tab().unlockPop->slotUp->activeSelf());
    Reload();
    EXPECT_EQ(user().UserBot2Using(), user().UserBots2().front());
    EXPECT_TRUE(user().UserBot2Using()->isUsing);
}

} // namespace
} // namespace garagetest
