/*
 * Requests go through the gate, and the recorded answers, the profile's item counts, the three
 * watch quests and the open notice are then compared with what was asked. What a request contains
 * decides its route: plain counts are checked and paid inside Buy, a pack item is bought from the
 * store without a count check, and ItemID::Ads waits for a rewarded ad. The ad route answers in
 * later frames, so a test that really shows an ad calls StartAds before Buy and RunUntilNoAd
 * before it looks at the result. The profile is shared through User::Instance(), so the quests
 * show how many requests have succeeded in a test.
 */
#include "tests/profile/buy/BuyFixture.h"

#include "profile/ItemType.h"

#include <memory>

namespace {

using buytest::BuyTest;

// The three counts stand in the order Quests() returns them. A successful request raises all of
// them by one, even when no ad was involved, and a failed one raises none.
const std::vector<int> kNoQuest{0, 0, 0};
const std::vector<int> kOneQuest{1, 1, 1};

// With nothing to check or charge, the answer is already recorded when Buy returns, so no frame
// has to be stepped.
TEST_F(BuyTest, EmptyRequirementsSucceedAtOnceAndCountTheQuests) {
    Buy({});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Quests(), kOneQuest);
    EXPECT_EQ(popups->showingPopup(), PopupID::None);
}

// One row of the payment table: `owned` is written to the profile before the request and `after`
// is compared once it has been answered. `notice` is read just for rows that fail.
struct CountCase {
    const char* what;
    std::vector<std::pair<ItemID, int>> owned;
    std::vector<ItemValueFloat> requirements;
    bool success;
    std::vector<std::pair<ItemID, int>> after;
    const char* notice;
};

TEST_F(BuyTest, PaysByCounts) {
    const std::vector<CountCase> cases{
        {"a fraction above the count",
         {{ItemID::Gold, 100}},
         {{ItemID::Gold, 100.5f}},
         false,
         {{ItemID::Gold, 100}},
         "Insufficient  Gold !"},
        {"the fraction is not paid",
         {{ItemID::Gold, 101}},
         {{ItemID::Gold, 100.5f}},
         true,
         {{ItemID::Gold, 1}},
         ""},
        {"a price equal to the count",
         {{ItemID::Gold, 40}},
         {{ItemID::Gold, 40}},
         true,
         {{ItemID::Gold, 0}},
         ""},
        {"the first uncovered one fails, nothing is paid",
         {{ItemID::Gold, 50}, {ItemID::Manh_VoDan, 3}},
         {{ItemID::Gold, 10}, {ItemID::Manh_VoDan, 5}},
         false,
         {{ItemID::Gold, 50}, {ItemID::Manh_VoDan, 3}},
         "Insufficient  Manh VoDan !"},
        {"every requirement is paid",
         {{ItemID::Gold, 50}, {ItemID::thorAmount, 7}},
         {{ItemID::Gold, 10}, {ItemID::thorAmount, 7}},
         true,
         {{ItemID::Gold, 40}, {ItemID::thorAmount, 0}},
         ""},
    };
    User& user = User::Instance();
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one profile, so a success in an earlier row would otherwise still show in
        // the quests of this one.
        for (ItemID id : {ItemID::Watch10Ads, ItemID::Watch30Ads, ItemID::Watch50Ads})
            user.Item(id) = 0;
        for (const auto& [id, count] : c.owned)
            user.Item(id) = count;
        answers.clear();
        // A notice left open by an earlier failing row would keep its old text, since a new
        // failure does not replace it, and a succeeding row expects no popup at all.
        popups->DisableAllPopup();

        Buy(c.requirements);
        EXPECT_EQ(answers, std::vector<bool>{c.success});
        for (const auto& [id, count] : c.after)
            EXPECT_EQ(user.Item(id), count) << ToString(id);
        EXPECT_EQ(Quests(), c.success ? kOneQuest : kNoQuest);
        if (c.success) {
            EXPECT_EQ(popups->showingPopup(), PopupID::None);
        } else {
            EXPECT_EQ(Notice(), std::make_pair(std::string("Notice"), std::string(c.notice)));
        }
        // The gate must hold no requirements once it has answered, whether it paid or refused.
        EXPECT_TRUE(gate->requires_.empty());
    }
    // The log names the item with its underscore, while the notice shows the same name with a
    // space.
    EXPECT_TRUE(engine::Debug::Contains("Not enough Manh_VoDan"));
}

// Both requests are answered false, but the notice still names Gold, the item of the first
// failure, and not the one the second request lacked.
TEST_F(BuyTest, ASecondFailureLeavesTheNoticeShowing) {
    User::Instance().Item(ItemID::Gold) = 0;
    Buy({{ItemID::Gold, 5}});
    Buy({{ItemID::Manh_LoXo, 500}});
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(Notice(), std::make_pair(std::string("Notice"), std::string("Insufficient  Gold !")));
}

// One pack item in the list turns the whole request into a store purchase, so the other
// requirements are charged without a check: 2 gold minus 5 leaves -3. The pack's own count goes up
// by one and down again, and IAP_Count records the purchase.
TEST_F(BuyTest, APackIsGrantedWithoutCheckingTheCounts) {
    User& user = User::Instance();
    user.Item(ItemID::Gold) = 2;
    Buy({{ItemID::Gold, 5}, {ItemID::pack_coin199, 1}});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(user.Item(ItemID::Gold), -3);
    EXPECT_EQ(user.Item(ItemID::pack_coin199), 0); // granted, then taken back by the claim
    EXPECT_EQ(user.Item(ItemID::IAP_Count), 1);
    EXPECT_EQ(Quests(), kOneQuest);
    EXPECT_TRUE(engine::Debug::Contains("Purchase Success pack_coin199"));
    EXPECT_FALSE(MyGame::AdsManager::IsSpamAds());
}

// With focus, a pack is answered inside Buy. Without it the answer is held back, here for five
// frames, and arrives within two frames of the focus coming back, with the purchase counted once.
TEST_F(BuyTest, APackWaitsForTheGameToHaveFocus) {
    engine::Runtime::NotifyFocus(false);
    Frames();
    Buy({{ItemID::pack_hammer499, 1}});
    Frames(5);
    EXPECT_TRUE(answers.empty());
    engine::Runtime::NotifyFocus(true);
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(User::Instance().Item(ItemID::IAP_Count), 1);
}

// The reward list is shared between caller and gate, and the claim edits it in place. RemoveAds is
// granted and erased from the list, while Gold and thorAmount stay in their order, unpaid, for the
// caller to show and grant. A caller that paid its original list instead would grant RemoveAds
// twice.
TEST_F(BuyTest, TheClaimGrantsTheNoShowRewardsAndLeavesTheRestToTheCaller) {
    auto rewards = std::make_shared<std::vector<ItemValue>>(
        std::vector<ItemValue>{{ItemID::Gold, 50}, {ItemID::RemoveAds, 1}, {ItemID::thorAmount, 3}});
    int claims = 0;
    User& user = User::Instance();
    const int gold = user.Item(ItemID::Gold);
    Buy({{ItemID::pack_remove_ads, 1}}, AdLocation::RemoveAds, rewards, [&claims] { ++claims; });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(user.Item(ItemID::RemoveAds), 1);
    EXPECT_EQ(user.Item(ItemID::Gold), gold);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0].item, ItemID::Gold);
    EXPECT_EQ((*rewards)[1].item, ItemID::thorAmount);
    // The gate lets go of the shared list after the claim, so a later request cannot pick up these
    // rewards.
    EXPECT_EQ(gate->rewards, nullptr);

    // A failed request never calls its claim callback.
    user.Item(ItemID::Gold) = 0;
    Buy({{ItemID::Gold, 1}}, AdLocation::ShopPack, nullptr, [&claims] { ++claims; });
    EXPECT_EQ(claims, 1);
}

// The scripted show has no ad to fill it. The request fails with the ads notice rather than an
// "Insufficient" one, and neither the quests nor the Ads count moves.
TEST_F(BuyTest, NoAdReadyFailsWithTheAdsNotice) {
    StartAds();
    Settings().rewarded.shows.push_back({.fill = false});
    const int ads0 = User::Instance().Item(ItemID::Ads);
    Buy({{ItemID::Ads, 1}}, AdLocation::Spin);
    RunUntilNoAd();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Notice(), std::make_pair(std::string("ADS NOT READY!"),
                                       std::string("Please check your internet connection!")));
    EXPECT_EQ(Quests(), kNoQuest);
    EXPECT_EQ(User::Instance().Item(ItemID::Ads), ads0);
}

// The ad takes the place of the count check for the entire list: 5 gold minus 10 gives -5, and the
// Ads requirement is charged like any other item, ending at -1. Nothing is answered when Buy
// returns, because the ad has yet to run.
TEST_F(BuyTest, AWatchedAdPaysWithoutCheckingTheCounts) {
    StartAds();
    User& user = User::Instance();
    user.Item(ItemID::Gold) = 5;
    Buy({{ItemID::Gold, 10}, {ItemID::Ads, 1}}, AdLocation::Revive);
    EXPECT_TRUE(answers.empty());
    RunUntilNoAd();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(user.Item(ItemID::Gold), -5);
    EXPECT_EQ(user.Item(ItemID::Ads), -1);
    EXPECT_EQ(Quests(), kOneQuest);
    EXPECT_EQ(popups->showingPopup(), PopupID::None);
}

// With cheatAds set, an ad request needs neither StartAds nor a stepped frame; it is answered true
// on the spot and still counts for the quests.
TEST_F(BuyTest, SkippedAdsSucceedInsideBuy) {
    User::Instance().Item(ItemID::cheatAds) = 1;
    Buy({{ItemID::Ads, 1}}, AdLocation::Spin);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Quests(), kOneQuest);
}

// Each request is answered once, with its own requirements: a count payment made while an ad is
// on screen neither takes the ad's answer nor is paid with it.
TEST_F(BuyTest, AnAdAnswersOnceEvenWhenANewerRequestWasAnsweredMeanwhile) {
    StartAds();
    const int ads0 = User::Instance().Item(ItemID::Ads);
    std::vector<bool> first;
    // This calls the gate directly, with a list of its own, so the ad's answer can be told apart
    // from the ones the Buy helper puts in `answers`.
    gate->Buy(
        {{ItemID::Ads, 1}}, nullptr, [&first](bool ok) { first.push_back(ok); }, AdLocation::ClaimX2);
    Frames(2);
    User::Instance().Item(ItemID::Gold) = 100;
    Buy({{ItemID::Gold, 10}});
    ASSERT_EQ(answers, std::vector<bool>{true});
    RunUntilNoAd();
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(User::Instance().Item(ItemID::Gold), 90);
    EXPECT_EQ(User::Instance().Item(ItemID::Ads), ads0 - 1);
    // Two requests succeeded, the ad and the gold payment, and each raised every quest by one.
    EXPECT_EQ(Quests(), (std::vector<int>{2, 2, 2}));
}

// Tapping an ad button twice shows one ad and pays once; the second tap is refused quietly.
TEST_F(BuyTest, ASecondAdRequestWhileTheFirstIsShowingIsRefusedWithoutANotice) {
    StartAds();
    std::vector<bool> first;
    gate->Buy(
        {{ItemID::Ads, 1}}, nullptr, [&first](bool ok) { first.push_back(ok); }, AdLocation::ClaimX2);
    // The refusal comes inside Buy and must not disturb the waiting request, whose callback still
    // gets its single true later.
    Buy({{ItemID::Ads, 1}}, AdLocation::ClaimX2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Notice(), std::make_pair(std::string(), std::string()));
    RunUntilNoAd();
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(Quests(), kOneQuest);
    EXPECT_EQ(Notice(), std::make_pair(std::string(), std::string()));
}

// The player saw the ad and closed it early: no reward, and no claim that no ad was ready.
TEST_F(BuyTest, AnAdClosedBeforeItsRewardFailsWithoutTheAdsNotice) {
    StartAds();
    Settings().rewarded.shows.push_back({.order = engine::sdk::RewardOrder::ClosedOnly});
    Buy({{ItemID::Ads, 1}}, AdLocation::Spin);
    // The failure is settled after the wait for a late reward, which RunUntilNoAd steps through;
    // checking right at the close could find no answer yet.
    RunUntilNoAd();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Notice(), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(Quests(), kNoQuest);
}

// A reward the SDK reports just after the close still pays its request, once.
TEST_F(BuyTest, ARewardJustAfterTheClosePaysOnce) {
    StartAds();
    Settings().rewarded.shows.push_back({.order = engine::sdk::RewardOrder::ClosedThenRewarded});
    Buy({{ItemID::Ads, 1}}, AdLocation::Spin);
    RunUntilNoAd();
    // A single true also shows that the close did not answer false before the reward came.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Notice(), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(Quests(), kOneQuest);
}

// The inner request starts while the outer callback is still running. Both are paid, 30 - 10 - 15
// = 5, and `location` ends as the inner one's Spin. If the gate wrote to its request state after
// calling back, it would overwrite the request that had just begun.
TEST_F(BuyTest, TheResultCallbackMayStartTheNextRequest) {
    User::Instance().Item(ItemID::Gold) = 30;
    std::vector<bool> inner;
    gate->Buy(
        {{ItemID::Gold, 10}}, nullptr,
        [this, &inner](bool ok) {
            answers.push_back(ok);
            gate->Buy(
                {{ItemID::Gold, 15}}, nullptr, [&inner](bool ok2) { inner.push_back(ok2); },
                AdLocation::Spin);
        },
        AdLocation::ShopPack);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(inner, std::vector<bool>{true});
    EXPECT_EQ(User::Instance().Item(ItemID::Gold), 5);
    EXPECT_EQ(gate->location, AdLocation::Spin);
}

// The label drops trailing zeros and puts the currency sign last, so 5.f reads "5$" and not
// "5.00$".
TEST(IAPPackTest, PriceLabels) {
    EXPECT_EQ((IAPPack{ItemID::pack_coin199, 1.99f}).DefaultPrice(), "1.99$");
    EXPECT_EQ((IAPPack{ItemID::pack_coin499, 5.f}).DefaultPrice(), "5$");
    EXPECT_EQ((IAPPack{ItemID::pack_coin999, 0.5f}).DefaultPrice(), "0.5$");
}

TEST_F(BuyTest, ShippedPacksHaveTheirPrices) {
    // Walking the list from ItemType means a pack added there without a price makes this test fail
    // and names the pack.
    for (ItemID pack : ItemType::IapPacks())
        EXPECT_FALSE(store->GetPrice(pack).empty()) << ToString(pack);
    EXPECT_EQ(store->GetPrice(ItemID::pack_coin199), "1.99$");
    EXPECT_EQ(store->GetPrice(ItemID::Gold), "");
}

} // namespace
