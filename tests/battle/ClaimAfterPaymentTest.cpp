/*
 * Runs one sale for each way of paying and follows it from the payment gate through the callback
 * to the claim popup and its collect button. The cases share one profile, so balances and counters
 * carry over from one to the next.
 */
#include "tests/battle/ClaimFixture.h"

#include <vector>

namespace {

using claimtest::ClaimTest;

// A screen's sale as the home screens make it: pay through the gate, and only on success write
// the reward and announce it in the claim popup.
TEST_F(ClaimTest, PaymentsOfEveryKindEndInTheClaimPopup) {
    struct Case {
        const char* what;
        ItemValueFloat price;
        ItemValue reward;
        ItemID paid;
        int paidBefore;
        int paidAfter;
    };
    // The ad case goes from 0 to -1, one unit per ad; gold falls from 1000 by 250 to 750; the pack
    // leaves its own item at 0.
    const std::vector<Case> cases{
        {"by rewarded ad", {ItemID::Ads, 1}, {ItemID::Gold, 300}, ItemID::Ads, 0, -1},
        {"by counts", {ItemID::Gold, 250}, {ItemID::thorAmount, 20}, ItemID::Gold, 1000, 750},
        {"by a pack", {ItemID::pack_coin499, 1}, {ItemID::Gold, 5000}, ItemID::pack_coin499, 0, 0},
    };
    int quests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user().Item(c.paid) = c.paidBefore;
        // Read after the paid item is set, and compared as a difference, because gold is the price
        // in one case and the reward in others.
        const int before = user().Item(c.reward.item);
        // Captured by reference and counted, so a second answer within the wait below would fail
        // the test.
        int answers = 0;
        const ItemValue reward = c.reward;
        BuyManager::Instance()->Buy(
            {c.price}, nullptr,
            [&answers, reward](bool ok) {
                ++answers;
                if (!ok)
                    return;
                User::Instance().Item(reward.item, AdLocation::ShopPack) += reward.value;
                PopupManager::Instance()->OpenPopup<PopupClaimItem>(
                    PopupID::PopupClaimItem,
                    [reward](PopupClaimItem& popup) { popup.SetData(reward, true); });
            },
            AdLocation::ShopPack);
        driver.RunSeconds(4);

        EXPECT_EQ(answers, 1);
        EXPECT_EQ(user().Item(c.paid), c.paidAfter);
        EXPECT_EQ(user().Item(c.reward.item), before + c.reward.value);
        // Fatal, because the next checks dereference Claim().
        ASSERT_TRUE(ClaimOpen());
        EXPECT_EQ(Claim()->itemValue.item, c.reward.item);
        EXPECT_EQ(Claim()->textVale->text(), std::string("+").append(std::to_string(c.reward.value)));
        // Rises with each case, whatever the payment: 1, 2, 3.
        EXPECT_EQ(user().Item(ItemID::Watch50Ads), ++quests);

        Tap(kCollect);
        driver.RunSeconds(1);
        EXPECT_FALSE(ClaimOpen());
    }
    // Only the pack counts as a purchase here, so three sales give 1.
    EXPECT_EQ(user().Item(ItemID::IAP_Count), 1);
}

} // namespace
