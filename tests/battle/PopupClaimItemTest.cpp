/*
 * Drives the reward popup through its three ways out: the doubling ad, collecting, and the late
 * no-thanks button. The popup shows a reward that its caller has already granted, so balances are
 * set up front and only a successful ad may raise them. Time is advanced by frames and seconds to
 * land on either side of the button's 3 s mark. One popup object serves several openings, so state
 * left from an earlier showing is checked too.
 */
#include "tests/battle/ClaimFixture.h"

#include "framework/utils/SpriteManager.h"

#include "engine/ui/Image.h"

#include <vector>

namespace {

using claimtest::ClaimTest;

TEST_F(ClaimTest, ShowsTheRewardAndTheX2AdAddsGoldOnceMore) {
    user().Item(ItemID::Gold) = 1000 + 500; // the caller has granted the reward already
    Open({ItemID::Gold, 500});
    driver.StepFrames(30);
    PopupClaimItem* popup = Claim();
    ASSERT_TRUE(ClaimOpen());
    EXPECT_EQ(PopupClaimItem::Instane.get(), popup);
    EXPECT_EQ(popup->textVale->text(), "+500");
    EXPECT_EQ(popup->Value(), 500);
    EXPECT_TRUE(popup->btnX2->interactable());

    Tap(kX2);
    driver.RunSeconds(5);
    // 1500 plus one more 500. A total of 2500 would mean the popup had also paid the reward its
    // caller granted.
    EXPECT_EQ(user().Item(ItemID::Gold), 2000);
    EXPECT_FALSE(ClaimOpen());
    EXPECT_EQ(user().Item(ItemID::Watch10Ads), 1);
}

// The ad runs and closes the popup as it does for gold, but the balance stays at 8 and does not
// become 13.
TEST_F(ClaimTest, TheX2AdAddsNothingForAGunPiece) {
    user().Item(ItemID::Manh_VoDan) = 8;
    Open({ItemID::Manh_VoDan, 5});
    driver.StepFrames(30);
    Tap(kX2);
    driver.RunSeconds(5);
    EXPECT_EQ(user().Item(ItemID::Manh_VoDan), 8);
    EXPECT_FALSE(ClaimOpen());
}

TEST_F(ClaimTest, AFailedX2AdChangesNothing) {
    // Queues an unfilled result for the next rewarded ad, so it must be in place before the tap.
    engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false});
    const int gold = user().Item(ItemID::Gold);
    Open({ItemID::Gold, 500});
    driver.StepFrames(30);
    Tap(kX2);
    driver.RunSeconds(5);
    EXPECT_EQ(user().Item(ItemID::Gold), gold);
    // The claim stays open beneath the notice, which is the popup Showing() reports.
    EXPECT_TRUE(ClaimOpen());
    EXPECT_EQ(Showing(), PopupID::PopupNotice);
    EXPECT_EQ(NoticeTitle(), "ADS NOT READY!");
}

TEST_F(ClaimTest, NoThanksShowsAfterThreeSecondsAndCloses) {
    Open({ItemID::Gold, 100});
    // 60 frames are about 1 s, so the checks below fall at about 2.5 s and 3.1 s, on either side
    // of the mark.
    driver.StepFrames(60);
    PopupClaimItem* popup = Claim();
    // Not bound before the halo's turn, not shown before 3 s.
    popup->btnNothanks->onClick.Invoke();
    EXPECT_TRUE(ClaimOpen());
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    driver.RunSeconds(1.5);
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    driver.RunSeconds(0.6);
    ASSERT_TRUE(popup->btnNothanks->gameObject().activeSelf());

    Tap(kNoThanks);
    driver.RunSeconds(1);
    EXPECT_FALSE(ClaimOpen());
    // Closing also resets the buttons; the next opening has to enable the ad button again and hide
    // no-thanks until its own wait ends.
    EXPECT_FALSE(popup->btnX2->interactable());
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());

    // Every opening runs the wait again.
    Open({ItemID::thorAmount, 15});
    driver.RunSeconds(2.5);
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    EXPECT_TRUE(popup->btnX2->interactable());
    driver.RunSeconds(1);
    EXPECT_TRUE(popup->btnNothanks->gameObject().activeSelf());
    Tap(kCollect);
    driver.RunSeconds(1);
    EXPECT_FALSE(ClaimOpen());
}

// Collected just before the 3-s mark, the popup is still on screen for its close animation when
// the mark passes: the button must stay hidden then, and on the next opening until its own 3 s.
TEST_F(ClaimTest, NoThanksCollectedJustBeforeItsMarkStaysHiddenOnTheNextOpening) {
    Open({ItemID::Gold, 100});
    driver.RunSeconds(2.8);
    PopupClaimItem* popup = Claim();
    ASSERT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    Tap(kCollect);
    // 2.8 + 0.3 = 3.1 s, so the mark passes while the close animation still runs.
    driver.RunSeconds(0.3);
    ASSERT_TRUE(ClaimOpen()) << "still closing";
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    driver.RunSeconds(1);
    ASSERT_FALSE(ClaimOpen());

    Open({ItemID::Gold, 100});
    driver.StepFrames(2);
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    // About 2.5 s into the second showing. A wait carried over from the first would have revealed
    // the button by now.
    driver.RunSeconds(2.5);
    EXPECT_FALSE(popup->btnNothanks->gameObject().activeSelf());
    driver.RunSeconds(1);
    EXPECT_TRUE(popup->btnNothanks->gameObject().activeSelf());
}

// Currencies and items are drawn at scale 2, gun pieces and skins at 0.3, and the hammer alone
// takes sprite 1. SetData is called again on the open popup, so each row must fully overwrite the
// icon, scale and text of the one before.
TEST_F(ClaimTest, IconsBySortOfReward) {
    struct Case {
        ItemID item;
        int spriteIndex;
        float scale;
    };
    const std::vector<Case> cases{
        {ItemID::Gold, 0, 2.f},       {ItemID::thorAmount, 1, 2.f},  {ItemID::ticket, 0, 2.f},
        {ItemID::itemDotPha, 0, 2.f}, {ItemID::Manh_VoDan, 0, 0.3f}, {ItemID::SkinFree, 0, 0.3f},
    };
    Open({ItemID::Gold, 1});
    driver.StepFrames(2);
    PopupClaimItem* popup = Claim();
    for (const Case& c : cases) {
        popup->SetData({c.item, 7}, false);
        EXPECT_EQ(popup->imgIcon->sprite(), SpriteManager::GetSprite(c.item, c.spriteIndex))
            << ToString(c.item);
        // Needed beside the comparison above, which would also hold if both sprites were null.
        EXPECT_NE(popup->imgIcon->sprite(), nullptr) << ToString(c.item);
        EXPECT_FLOAT_EQ(popup->imgIcon->transform().localScale().x, c.scale) << ToString(c.item);
        EXPECT_EQ(popup->textVale->text(), "+7");
    }
}

} // namespace
