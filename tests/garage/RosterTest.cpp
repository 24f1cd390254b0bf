#include "GarageFixture.h"

#include "home/roster/NewSkinUnlockPop.h"
#include "home/shop/PopupShop.h"

#include "home/HomePanelController.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/content/ContentPoolable.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdk/Services.h"

#include <string>
#include <vector>

namespace garagetest {
namespace {

TEST_F(GarageTest, ALevelUpPaysItsPriceAndRaisesTheHero) {
    user().Item(ItemID::TutUpgradeCar) = 1;
    Pick(0, ItemID::main);
    const auto hero = Hero(TypeBot::Player, ItemID::main);
    ASSERT_EQ(hero->goldNeedToUp, 1000);
    const int level = hero->level;
    const float damage = hero->damage;
    const float crit = hero->crit;
    user().Item(ItemID::Gold) = 1000;
    Tap(std::string(kTab) + "levelUp");
    EXPECT_EQ(user().Item(ItemID::Gold), 0);
    EXPECT_EQ(hero->level, level + 1);
    EXPECT_FLOAT_EQ(hero->damage, damage + 3.f);
    EXPECT_FLOAT_EQ(hero->crit, crit + 0.5f);
    EXPECT_EQ(hero->goldNeedToUp, 1150);
    EXPECT_EQ(user().Item(ItemID::TutUpgradeCar), 2);
    EXPECT_FALSE(GameScene::main()->homePanel->tutUpgradeCar->activeSelf());
    EXPECT_EQ(TextOf(Tab().goldNeedToUp), NumberUtils::ToKMB(1150));

    // One short: the gold shop, and nothing changes.
    user().Item(ItemID::Gold) = 1149;
    Tap(std::string(kTab) + "levelUp");
    driver.RunSeconds(0.5);
    EXPECT_TRUE(IsOpen(PopupID::PopupShop));
    EXPECT_EQ(Popup<PopupShop>(PopupID::PopupShop)->TypeProduct, TypeShop::ShopGold_IAP);
    EXPECT_EQ(hero->level, level + 1);
    EXPECT_EQ(user().Item(ItemID::Gold), 1149);
}

// At a stage's cap the level-up goes and the evolve button stays, showing the material owned
// against the stage's need; at the last stage's cap both go.
TEST_F(GarageTest, AtTheCapOnlyTheEvolveButtonShows) {
    const auto hero = Hero(TypeBot::Player, ItemID::main);
    hero->level = hero->levelMax1;
    user().Item(ItemID::itemDotPha) = 3;
    Pick(0, ItemID::main);
    EXPECT_FALSE(Shown(Tab().levelUp));
    EXPECT_TRUE(Shown(Tab().lockButtonLvUp));
    EXPECT_EQ(TextOf(Tab().evolvePrice), "3/10");

    hero->mucDotPha = 1;
    Pick(0, ItemID::main);
    EXPECT_TRUE(Shown(Tab().levelUp));
    EXPECT_EQ(TextOf(Tab().evolvePrice), "3/20");

    hero->mucDotPha = 2;
    hero->level = hero->levelMax3;
    Pick(0, ItemID::main);
    EXPECT_FALSE(Shown(Tab().levelUp));
    EXPECT_FALSE(Shown(Tab().lockButtonLvUp));
}

// A hero priced in ads counts each watched ad (saved at once) and is unlocked, equipped and
// announced at the last; a failed ad counts nothing.
TEST_F(GarageTest, AHeroPricedInAdsUnlocksAtTheLastAd) {
    const auto hero = Hero(TypeBot::Pistol, ItemID::char_cyclops);
    hero->price = 3.f;
    hero->priceType = PriceType::Gem;
    Pick(1, ItemID::char_cyclops);
    EXPECT_TRUE(Shown(Tab().unlockSkin));
    EXPECT_FALSE(Shown(Tab().levelUp));
    EXPECT_EQ(TextOf(Tab().price), "0/3");
    EXPECT_EQ(Tab().iconPrice->sprite(), Tab().spriteIcon[1]);

    engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false});
    Tap(std::string(kTab) + "unlockSkin");
    RunUntilNoAd();
    EXPECT_EQ(hero->adsUnlock, 0);
    EXPECT_EQ(TextOf(Tab().price), "0/3");
    EXPECT_TRUE(IsOpen(PopupID::PopupNotice));
    popups().OnClosePopup(PopupID::PopupNotice);
    driver.RunSeconds(1);

    std::vector<std::string> labels;
    for (int i = 0; i < 2; ++i) {
        Tap(std::string(kTab) + "unlockSkin");
        RunUntilNoAd();
        labels.push_back(TextOf(Tab().price));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1/3", "2/3"}));
    EXPECT_FALSE(hero->isUnlock);
    Reload();
    EXPECT_EQ(Hero(TypeBot::Pistol, ItemID::char_cyclops)->adsUnlock, 2);
    Pick(1, ItemID::char_cyclops);
    Tap(std::string(kTab) + "unlockSkin");
    RunUntilNoAd();
    const auto saved = Hero(TypeBot::Pistol, ItemID::char_cyclops);
    EXPECT_TRUE(saved->isUnlock);
    EXPECT_TRUE(saved->isUsing);
    EXPECT_EQ(user().UserBot1Using(), saved);
    EXPECT_TRUE(Tab().unlockPop->gameObject().activeSelf());
    EXPECT_FALSE(Tab().unlockPop->slotUp->activeSelf());
}

// Picking an unlocked hero equips it, and the choice is in the file at once; a level-up made
// through the list shows through the equipped hero after a reload, because they are one object.
TEST_F(GarageTest, EquipIsSavedAndALevelUpShowsThroughTheEquippedHeroAfterAReload) {
    const auto second = Hero(TypeBot::Player, ItemID::luffy);
    second->isUnlock = true;
    Pick(0, ItemID::luffy);
    EXPECT_EQ(user().UserPlayerUsing(), second);
    Reload();
    EXPECT_EQ(user().UserPlayerUsing(), Hero(TypeBot::Player, ItemID::luffy));
    EXPECT_TRUE(user().UserPlayerUsing()->isUsing);
    EXPECT_FALSE(Hero(TypeBot::Player, ItemID::main)->isUsing);

    Reopen();
    Pick(0, ItemID::luffy);
    user().Item(ItemID::Gold) = 5000;
    const int level = user().UserPlayerUsing()->level;
    Tap(std::string(kTab) + "levelUp");
    Reload();
    ASSERT_TRUE(user().UserPlayerUsing());
    EXPECT_EQ(user().UserPlayerUsing(), Hero(TypeBot::Player, ItemID::luffy));
    EXPECT_EQ(user().UserPlayerUsing()->level, level + 1);
    user().UserPlayers1()[1]->level += 5;
    EXPECT_EQ(user().UserPlayerUsing()->level, level + 6);
}

// The heroes popup's cells carry no hero: a tap or another cell's pick leaves them alone.
TEST_F(GarageTest, ACellWithNoHeroIsSafeToTap) {
    auto* cell = dynamic_cast<ItemSkin*>(Talven::GameCore::ContentPoolable::Emit(ItemID::itemSkin));
    ASSERT_NE(cell, nullptr);
    cell->Select();
    GameEvent::OnSelectSkin.Invoke(Hero(TypeBot::Player, ItemID::main).get());
    GameEvent::OnSelectSkin.Invoke(nullptr);
    EXPECT_FALSE(cell->imageSelect->gameObject().activeSelf());
    cell->Kill();
}

} // namespace
} // namespace garagetest

namespace garagetest {
namespace {

// The garage outlives the scene, the event bus's listeners do not: after a return to the home
// face the slot icon and the car tab's stats still follow the events.
TEST_F(GarageTest, TheGarageFollowsItsEventsAfterASceneReload) {
    garage->OpenSkinsTab();
    driver.RunSeconds(0.2);
    popups().OnClosePopup(PopupID::PopupCarUpgrade);
    driver.RunSeconds(1);
    engine::SceneManager::LoadScene("GameScene");
    driver.RunSeconds(1);
    popups().OpenPopup(PopupID::PopupCarUpgrade);
    driver.RunSeconds(0.5);
    Hero(TypeBot::Player, ItemID::luffy)->isUnlock = true;
    Pick(0, ItemID::luffy);
    auto* icon = Find<engine::Image>(std::string(kTab) + "PlayerBtn/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite(), engine::SpriteLibrary::Get("Art/IconBot/luffy"));

    garage->OpenCarTab();
    user().Item(ItemID::Gold) = 100000;
    garage->Upgrade();
    driver.RunSeconds(0.2);
    auto* level = Find<engine::Text>("PopupManager/PopupCarUpgrade/Panel/groupStatsCar/Level/maxValue");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "2");
}

} // namespace
} // namespace garagetest
