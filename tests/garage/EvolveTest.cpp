#include "GarageFixture.h"

#include "home/evolve/EvolveGroupChar.h"
#include "home/shop/PopupShop.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace garagetest {
namespace {

constexpr const char* kPanel = "PopupManager/PopupCarUpgrade/Panel/EvolvePopup/";

class EvolveTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        hero = Hero(TypeBot::Player, ItemID::main);
        hero->goldDotPha = 1000;
        hero->itemCanDeDotPha = 10;
        hero->adsDotPha = 3;
        Pick(0, ItemID::main);
        Tap(std::string(kTab) + "lockButtonLvUp");
        ASSERT_TRUE(Tab().evolvePopup->gameObject().activeSelf());
    }

    EvolvePopup& Panel() { return *Tab().evolvePopup; }

    std::shared_ptr<UserBot> hero;
};

struct Purse {
    int gold;
    int material;
    bool evolves;
    bool shop;
    bool missing;
};

// The gold comes first: short of gold is the shop whatever the material; short of material alone
// is the flash and the missing-item notice; exact amounts evolve and leave nothing.
TEST_F(EvolveTest, GoldIsCheckedBeforeMaterialAndExactAmountsEvolve) {
    EXPECT_EQ(TextOf(Panel().priceGold), "1K");
    EXPECT_EQ(TextOf(Panel().itemDotPha), "0/10");
    const std::vector<Purse> purses{{999, 0, false, true, false},
                                    {999, 10, false, true, false},
                                    {1000, 9, false, false, true},
                                    {1000, 10, true, false, false}};
    for (const Purse& p : purses) {
        SCOPED_TRACE(std::to_string(p.gold) + " gold, " + std::to_string(p.material) + " material");
        user().Item(ItemID::Gold) = p.gold;
        user().Item(ItemID::itemDotPha) = p.material;
        const float damage = hero->damage;
        Tap(std::string(kPanel) + "evolveByGoldBtn");
        driver.RunSeconds(0.2);
        EXPECT_EQ(IsOpen(PopupID::PopupShop), p.shop);
        EXPECT_EQ(IsOpen(PopupID::PopupNotEnoughItem), p.missing);
        if (p.missing) {
            EXPECT_NE(Panel().iconEvolve->color(), engine::Color::white());
        }
        EXPECT_EQ(hero->mucDotPha, p.evolves ? 1 : 0);
        if (p.evolves) {
            EXPECT_EQ(hero->star, 2);
            EXPECT_FLOAT_EQ(hero->damage, damage + hero->damageDotPha1);
            EXPECT_EQ(user().Item(ItemID::Gold), 0);
            EXPECT_EQ(user().Item(ItemID::itemDotPha), 0);
        } else {
            EXPECT_EQ(user().Item(ItemID::Gold), p.gold);
            EXPECT_EQ(user().Item(ItemID::itemDotPha), p.material);
        }
        popups().OnClosePopup(PopupID::PopupShop);
        popups().OnClosePopup(PopupID::PopupNotEnoughItem);
        driver.RunSeconds(1.2);
    }
    // The next stage asks twice as much, and the new view shows the last stage's bonus and cap.
    EXPECT_EQ(TextOf(Panel().priceGold), "2K");
    EXPECT_EQ(TextOf(Panel().itemDotPha), "0/20");
    EXPECT_EQ(TextOf(Panel().groupNewChar->level),
              "Level " + std::to_string(hero->level) + "/" + std::to_string(hero->levelMax3));
    EXPECT_EQ(TextOf(Panel().groupNewChar->textDamageUp), "+30");
}

// The ads are counted toward the evolve across visits; the last one evolves and starts the count
// again, and both the count and the stage are in the file at once.
TEST_F(EvolveTest, TheLastAdEvolvesAndTheCountIsKept) {
    Tap(std::string(kPanel) + "evolveByAdsBtn");
    RunUntilNoAd();
    EXPECT_EQ(TextOf(Panel().amountAds), "1/3");
    Reload();
    hero = Hero(TypeBot::Player, ItemID::main);
    EXPECT_EQ(hero->adsDotPhaDaxem, 1);
    Panel().SetUp(hero);
    for (int i = 0; i < 2; ++i) {
        Tap(std::string(kPanel) + "evolveByAdsBtn");
        RunUntilNoAd();
    }
    EXPECT_EQ(hero->mucDotPha, 1);
    EXPECT_EQ(hero->adsDotPhaDaxem, 0);
    EXPECT_EQ(TextOf(Panel().amountAds), "0/3");
    Reload();
    EXPECT_EQ(user().UserPlayerUsing()->mucDotPha, 1);
    EXPECT_EQ(user().UserPlayerUsing(), Hero(TypeBot::Player, ItemID::main));
}

TEST_F(EvolveTest, TheLastStageShowsOnlyTheFinishedHero) {
    hero->mucDotPha = 2;
    Panel().SetUp(hero);
    EXPECT_TRUE(Panel().groupCharMax->gameObject().activeSelf());
    EXPECT_FALSE(Panel().groupCurrentChar->gameObject().activeSelf());
    EXPECT_FALSE(Panel().groupNewChar->gameObject().activeSelf());
    EXPECT_TRUE(Shown(Panel().maxBtn));
    EXPECT_FALSE(Shown(Panel().evolveByGoldBtn));
    EXPECT_FALSE(Shown(Panel().evolveByAdsBtn));
    EXPECT_FALSE(Panel().sliderPrice->activeSelf());
}

} // namespace
} // namespace garagetest
