#include "tests/shop/ShopFixture.h"

#include "battle/popups/PopupClaimItem.h"
#include "home/shop/IconShopInven.h"
#include "home/shop/OpenShop.h"
#include "home/shop/PopupShop.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupNotice.h"

#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using shoptest::ShopTest;

constexpr const char* kCells = "PopupManager/PopupShop/Panel/parentCell/";

// Which steps of the open free tab are taken (ticked), and which one is buyable.
struct Ladder {
    std::vector<bool> taken;
    std::vector<bool> buyable;
};

Ladder ReadLadder(PopupShop& shop) {
    Ladder ladder;
    for (engine::Transform* child : shop.parentCell->children()) {
        auto* cell = child->gameObject().GetComponent<IconShopInven>();
        ladder.taken.push_back(cell->Tick->activeSelf());
        ladder.buyable.push_back(cell->buttonBuy->interactable());
    }
    return ladder;
}

void OpenOn(OpenShop::Tab tab) {
    engine::GameObject* host = engine::GameObject::Create("OpenShopButton");
    auto* opener = host->AddComponent<OpenShop>();
    opener->tabOpen = tab;
    opener->Open();
}

} // namespace

// A new profile offers step 1 alone; each ad pays its hammers and moves the step on, and the
// fifth wraps the ladder back to step 1. The claim popup shows the hammers without X2 or no-thanks.
TEST_F(ShopTest, TheFreeHammerLadderWalksFiveStepsAndWraps) {
    OpenOn(OpenShop::Tab::Hammer_Free);
    driver.RunSeconds(1);
    PopupShop* shop = Popup<PopupShop>(PopupID::PopupShop);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->TypeProduct, TypeShop::ShopHammer);
    std::vector<int> heard;
    GameEvent::OnBuyShopAds.AddListener([&heard](std::int32_t k) { heard.push_back(k); });

    const std::vector<int> rewards{2, 3, 5, 8, 10};
    int hammers = user().Item(ItemID::thorAmount);
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const Ladder before = ReadLadder(*shop);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(before.taken[i], i < step) << i;
            EXPECT_EQ(before.buyable[i], i == step) << i;
        }
        Tap(std::string(kCells) + "step" + std::to_string(step + 1) + "/buttonBuy");
        driver.RunSeconds(4);
        hammers += rewards[step];
        EXPECT_EQ(user().Item(ItemID::thorAmount), hammers);
        EXPECT_EQ(user().Item(ItemID::adsShopHammerWatched), (step + 1) % 5);
        auto* claim = Popup<PopupClaimItem>(PopupID::PopupClaimItem);
        ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupClaimItem));
        EXPECT_EQ(claim->itemValue.item, ItemID::thorAmount);
        EXPECT_FALSE(claim->btnX2->gameObject().activeSelf());
        Tap("PopupManager/PopupClaimItem/Panel/OkCollect");
        driver.RunSeconds(1);
    }
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 4, 0}));
    const Ladder wrapped = ReadLadder(*shop);
    EXPECT_EQ(wrapped.taken, std::vector<bool>(5, false));
    EXPECT_EQ(wrapped.buyable, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(user().Item(ItemID::adsShopGoldWatched), 0);

    // The cells of a tab left behind are gone from the bus: this test's listener and the five new
    // pack cells remain.
    shop->ButtonGoldIAP();
    EXPECT_EQ(GameEvent::OnBuyShopAds.GetListenerCount(), 1u + 5u);
}

// A refused ad pays nothing, keeps the step and raises nothing; the gate tells why.
TEST_F(ShopTest, AFailedAdKeepsTheLadderWhereItWas) {
    user().Item(ItemID::adsShopGoldWatched) = 2;
    OpenOn(OpenShop::Tab::Gold_Free);
    driver.RunSeconds(1);
    int events = 0;
    GameEvent::OnBuyShopAds.AddListener([&events](std::int32_t) { ++events; });
    const int gold = user().Item(ItemID::Gold);
    engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false});

    Tap(std::string(kCells) + "step3/buttonBuy");
    driver.RunSeconds(4);
    EXPECT_EQ(user().Item(ItemID::Gold), gold);
    EXPECT_EQ(user().Item(ItemID::adsShopGoldWatched), 2);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(popups().IsPopupActive(PopupID::PopupClaimItem));
    auto* notice = Popup<PopupNotice>(PopupID::PopupNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->txtTitle->text(), "ADS NOT READY!");
    EXPECT_EQ(notice->description->text(), "Please check your internet connection!");
}

// A free offer of some other item takes its ad and pays nothing: no step, no event.
TEST_F(ShopTest, AFreeOfferOfAnotherItemPaysNothing) {
    OpenOn(OpenShop::Tab::Gold_Free);
    driver.RunSeconds(1);
    auto* cell = Find<IconShopInven>(std::string(kCells) + "step1");
    ASSERT_NE(cell, nullptr);
    cell->SetUp({ItemID::Ads, {ItemID::ticket, 5}, "Art/Home/Shop/Gold1", false, 0}, TypeShop::ShopGold);
    int events = 0;
    GameEvent::OnBuyShopAds.AddListener([&events](std::int32_t) { ++events; });
    const int quests = user().Item(ItemID::Watch10Ads);
    const int tickets = user().Item(ItemID::ticket);

    Tap(std::string(kCells) + "step1/buttonBuy");
    driver.RunSeconds(4);
    EXPECT_EQ(user().Item(ItemID::Watch10Ads), quests + 1) << "the ad was shown and paid for";
    EXPECT_EQ(user().Item(ItemID::ticket), tickets);
    EXPECT_EQ(user().Item(ItemID::adsShopGoldWatched), 0);
    EXPECT_EQ(events, 0);
}

// Opened with no tab chosen, the shop shows the gold packs rather than nothing.
TEST_F(ShopTest, OpenedWithoutATabTheShopShowsTheGoldPacks) {
    popups().OpenPopup(PopupID::PopupShop);
    driver.RunSeconds(1);
    PopupShop* shop = Popup<PopupShop>(PopupID::PopupShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->TypeProduct, TypeShop::ShopGold_IAP);
    ASSERT_EQ(shop->parentCell->children().size(), 5u);
    auto* first = Find<IconShopInven>(std::string(kCells) + "pack_coin199");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txtPrice->text(), "1.99$");
    EXPECT_EQ(first->IconCollect->text(), "10000");
    EXPECT_TRUE(first->buttonBuy->interactable());
    EXPECT_FALSE(first->IconAds->activeSelf());
    EXPECT_EQ(shop->btnGoldIAP->GetComponent<engine::Image>()->sprite(), shop->btnOn);
    EXPECT_EQ(shop->btnHammerIAP->GetComponent<engine::Image>()->sprite(), shop->btnOff);
}

// A hammer pack of 500: the gate grants the pack, the cell adds the hammers once, and the
// purchase, its count and the weekly ad quests are all recorded.
TEST_F(ShopTest, AHammerPackGrantsItsHammersAndReportsThePurchase) {
    OpenOn(OpenShop::Tab::Hammer_IAP);
    driver.RunSeconds(1);
    const int hammers = user().Item(ItemID::thorAmount);
    Tap(std::string(kCells) + "pack_hammer499/buttonBuy");
    driver.RunSeconds(2);

    EXPECT_EQ(user().Item(ItemID::thorAmount), hammers + 500);
    EXPECT_EQ(user().Item(ItemID::IAP_Count), 1);
    EXPECT_EQ(user().Item(ItemID::pack_hammer499), 0) << "the pack itself is spent on the hammers";
    EXPECT_EQ(user().Item(ItemID::Watch30Ads), 1);
    auto* claim = Popup<PopupClaimItem>(PopupID::PopupClaimItem);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupClaimItem));
    EXPECT_EQ(claim->textVale->text(), "+500");
    EXPECT_FALSE(claim->btnX2->gameObject().activeSelf());

    std::ifstream in(dir.path() / "analytics.jsonl");
    std::stringstream lines;
    lines << in.rdbuf();
    const std::string analytics = lines.str();
    EXPECT_NE(analytics.find("\"iapPurchased\""), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("\"pack_hammer499\""), std::string::npos) << analytics;
}

namespace {

// Every tab's name fits between the tab's rounded ends (18 px each, in a 330 px tab).
TEST_F(ShopTest, TheTabNamesFitTheirTabs) {
    popups().OpenPopup(PopupID::PopupShop);
    driver.RunSeconds(1);
    PopupShop* shop = Popup<PopupShop>(PopupID::PopupShop);
    ASSERT_NE(shop, nullptr);
    for (engine::Button* tab : {shop->btnGoldIAP.get(), shop->btnHammerIAP.get(), shop->btnGoldADS.get(),
                                shop->btnHammerADS.get()}) {
        auto* label = tab->gameObject().GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->preferredWidth(), 330.f - 2.f * 20.f) << label->text();
    }
}

} // namespace
