/*
 * Drives the boss list and the two preview popups through a started game, checking which bosses
 * open, what each preview shows and which battle a tap sets up. Tests write progress into the
 * profile, open or refresh a popup so that it reads those values, then look at its widgets. A
 * battle start is seen in two places: the GlobalData fields that describe it and the move event
 * counted by the fixture. Popups and ads need game time, so the driver runs between an action and
 * the checks that depend on it. The last test measures the mode preview's layout instead of its
 * behaviour.
 */
#include "tests/home/HomeFixture.h"

#include "home/bosses/CellReview.h"
#include "home/bosses/PopupOpenReview.h"
#include "home/bosses/PopupReviewReward.h"
#include "home/bosses/PopupSelectBoss.h"
#include "home/bosses/PopupSelectBossSwipe.h"
#include "home/bosses/SlectBossCellView.h"

#include "battle/GlobalData.h"
#include "profile/tables/LevelBossSetUp.h"
#include "profile/tables/LevelConfig.h"
#include "profile/tables/RewardBossTableData.h"

#include "framework/GameEvent.h"

#include "engine/sdk/Services.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using hometest::HomeTest;

// Scene path of the swipe list; the cards are found under its Content child by name.
constexpr const char* kList = "PopupManager/PopupSelectBoss/Panel/List";

// Opens the boss list, finds its cards and counts moves into battle, so a test can tell a started
// fight from a refused one.
class BossTest : public HomeTest {
protected:
    PopupSelectBossSwipe* OpenBosses() {
        popups().OpenPopup(PopupID::PopupSelectBoss);
        driver.RunSeconds(1);
        return Find<PopupSelectBossSwipe>(kList);
    }
    SlectBossCellView* Card(const std::string& name) {
        return Find<SlectBossCellView>(std::string(kList) + "/Content/" + name);
    }
    // Closes the list fully before opening it again, because the cards take up changed profile
    // values on opening. Tests keep using card pointers found before the call, so they rely on the
    // popup's objects outliving a close.
    void Reopen() {
        popups().OnClosePopup(PopupID::PopupSelectBoss);
        driver.RunSeconds(1);
        OpenBosses();
    }
    int moves = 0;
    void SetUp() override {
        HomeTest::SetUp();
        // Added after the base set-up, so a move raised while the game starts is not counted and
        // each test begins at 0.
        GameEvent::OnMoveToPlay.AddListener([this] { ++moves; });
    }
};

// A boss opens once the reached level is past its unlock level and the boss before it is beaten;
// first seen open, its state goes from 0 to 1, and a beaten boss stays at 2.
TEST_F(BossTest, BossStatesAndLocks) {
    ASSERT_NE(OpenBosses(), nullptr);
    SlectBossCellView* train = Card("Boss_Train");
    SlectBossCellView* toilet = Card("Boss_Toilet");
    ASSERT_NE(train, nullptr);
    ASSERT_NE(toilet, nullptr);
    EXPECT_TRUE(train->isUnlocked);
    EXPECT_EQ(user().Item(ItemID::boss_train), 1);
    EXPECT_FALSE(toilet->isUnlocked);
    EXPECT_TRUE(toilet->imgBgLook->gameObject().activeSelf());
    // A locked boss may be drawn as a skeleton or as a plain image, so grey on either one is
    // enough.
    EXPECT_TRUE(toilet->SkeletonGraphic->material().grayscale || toilet->imgNoFigure->material().grayscale);
    EXPECT_EQ(user().Item(ItemID::boss_toilet), 0);

    struct Case {
        std::int32_t reached;
        std::int32_t trainState;
        std::int32_t toiletBefore;
        bool open;
        std::int32_t toiletAfter;
    };
    // Each of the first two rows fails one condition: at 4 the level is too low though the train
    // is beaten, at 5 with state 1 the train is not beaten yet. The third meets both, so the
    // toilet's state goes from 0 to 1. The last starts at 2 and must not be set back to 1.
    for (const Case c :
         {Case{4, 2, 0, false, 0}, Case{5, 1, 0, false, 0}, Case{5, 2, 0, true, 1}, Case{9, 2, 2, true, 2}}) {
        user().Item(ItemID::PlayingLevel) = c.reached;
        user().Item(ItemID::boss_train) = c.trainState;
        user().Item(ItemID::boss_toilet) = c.toiletBefore;
        Reopen();
        EXPECT_EQ(toilet->isUnlocked, c.open) << c.reached << " " << c.trainState;
        EXPECT_EQ(toilet->imgBgLook->gameObject().activeSelf(), !c.open);
        EXPECT_EQ(user().Item(ItemID::boss_toilet), c.toiletAfter);
    }
}

// Only the centred card's fight button answers; fighting an open boss sets up the boss battle
// and starts the move into battle, which closes the list.
TEST_F(BossTest, TheCentredOpenBossIsFought) {
    PopupSelectBossSwipe* swipe = OpenBosses();
    ASSERT_NE(swipe, nullptr);
    ASSERT_EQ(swipe->btnCellBoss.size(), LevelConfig::instance->levelBossSetUps.size());
    EXPECT_TRUE(Card("Boss_Train")->clickBoss->interactable());
    EXPECT_FALSE(Card("Boss_Toilet")->clickBoss->interactable());
    // ResetScroll moves the list and OnCenterSnap then hands the fight button to the new centre
    // card. The test calls both itself, so no frames have to run between the checks.
    swipe->scrollSnap->ResetScroll(1);
    swipe->OnCenterSnap();
    EXPECT_FALSE(Card("Boss_Train")->clickBoss->interactable());
    EXPECT_TRUE(Card("Boss_Toilet")->clickBoss->interactable());
    // Back to the first card, since the tap below needs the train's button to be interactable.
    swipe->scrollSnap->ResetScroll(0);
    swipe->OnCenterSnap();

    Tap(std::string(kList) + "/Content/Boss_Train/clickBoss");
    EXPECT_EQ(GlobalData::gameMode, GameMode::BossWorld);
    EXPECT_EQ(GlobalData::levelToPlay, 1);
    EXPECT_EQ(GlobalData::bossToFight, ItemID::boss_train);
    ASSERT_NE(GlobalData::LevelBossSetUp, nullptr);
    EXPECT_EQ(GlobalData::LevelBossSetUp->bossId, ItemID::boss_train);
    EXPECT_EQ(GlobalData::levelUnlockNextBoss, 0);
    // The move is counted within the tap itself; the list needs the further second to close.
    EXPECT_EQ(moves, 1);
    driver.RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupID::PopupSelectBoss));
}

// The preview of a fresh boss shows its full reward, a beaten one a tenth of the gold and no
// tickets; a locked card's tap offers the fight for an ad, which leaves the card locked.
TEST_F(BossTest, PreviewsAndTheFightForAnAd) {
    ASSERT_NE(OpenBosses(), nullptr);
    // The expected amounts come from the reward table, so the test keeps holding when the table's
    // numbers change. Row 0 belongs to the train.
    const auto& rows = RewardBossTableData::Load().rewardConfig;
    ASSERT_GE(rows.size(), 2u);
    SlectBossCellView* train = Card("Boss_Train");
    train->OnClickReview();
    driver.RunSeconds(1);
    auto* review = Popup<PopupOpenReview>(PopupID::PopupReviewBoss);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->txtGold->text(), "+" + std::to_string(rows[0].gold));
    EXPECT_EQ(review->txtTiket->text(), "+" + std::to_string(rows[0].ticket));
    EXPECT_EQ(review->txtReview->text(), "Kill Boss to receive items");
    EXPECT_FALSE(review->playByAds->activeSelf());
    review->Close();
    driver.RunSeconds(1);

    // The state is changed with the list still open: OnClickReview has to read the profile at the
    // click, not what the card held when the list opened.
    user().Item(ItemID::boss_train) = 2;
    train->OnClickReview();
    driver.RunSeconds(1);
    EXPECT_EQ(review->txtGold->text(), "+" + std::to_string(rows[0].gold / 10));
    EXPECT_EQ(review->txtTiket->text(), "+ 0");
    EXPECT_FALSE(review->reward[0]->activeSelf());
    EXPECT_TRUE(review->reward[1]->activeSelf());
    review->Close();
    driver.RunSeconds(1);

    SlectBossCellView* toilet = Card("Boss_Toilet");
    ASSERT_FALSE(toilet->isUnlocked);
    // Called directly, because the toilet is not the centred card and its fight button does not
    // answer a tap.
    toilet->OnClickBoss();
    driver.RunSeconds(1);
    EXPECT_TRUE(review->playByAds->activeSelf());
    EXPECT_EQ(review->txtReview->text(), "Clear Stage 5 to unlock");
    EXPECT_FALSE(review->reward[0]->activeSelf());
    EXPECT_EQ(moves, 0);

    // Queues one ad show that goes unfilled. It is used up by the first tap, so the second tap
    // gets an ad that plays and starts the fight.
    engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false});
    Tap("PopupManager/PopupReviewBoss/Panel/playByAds");
    driver.RunSeconds(4);
    EXPECT_EQ(moves, 0) << "a refused ad starts nothing";
    EXPECT_TRUE(IsOpen(PopupID::PopupNotice));
    popups().OnClosePopup(PopupID::PopupNotice);
    driver.RunSeconds(1);
    Tap("PopupManager/PopupReviewBoss/Panel/playByAds");
    driver.RunSeconds(4);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(GlobalData::gameMode, GameMode::BossWorld);
    EXPECT_EQ(GlobalData::bossToFight, ItemID::boss_toilet);
    EXPECT_EQ(GlobalData::levelToPlay, 2);
    EXPECT_FALSE(IsOpen(PopupID::PopupReviewBoss));
    // The fight was started, yet neither the stored state nor the unlock rule changed: the ad pays
    // for one fight only.
    EXPECT_EQ(user().Item(ItemID::boss_toilet), 0);
    EXPECT_FALSE(SlectBossCellView::IsUnlocked(*toilet->LevelBos));
}

// The mode preview shows each mode's rewards and plays the mode it shows: endless with no ad,
// collection for an ad within its daily ten, and whatever mode its opener had set.
TEST_F(BossTest, ModePreviewPlaysTheModeItShows) {
    // The callback hands the popup its mode as part of opening, before anything is checked.
    popups().OpenPopup<PopupReviewReward>(PopupID::PopupReviewReward,
                                          [](PopupReviewReward& p) { p.SetData({NameMode::EndlessMode}); });
    driver.RunSeconds(1);
    auto* preview = Popup<PopupReviewReward>(PopupID::PopupReviewReward);
    ASSERT_NE(preview, nullptr);
    // Writes the preview's visible parts as one string: 1 or 0 for each reward cell, then P or -
    // for each mode picture. "0101P--" means the second and fourth cells and the first picture are
    // shown.
    auto shown = [&] {
        std::string cells;
        for (const auto& cell : preview->Items)
            cells += cell->gameObject().activeSelf() ? '1' : '0';
        for (const auto& picture : preview->iconGameObject)
            cells += picture->activeSelf() ? 'P' : '-';
        return cells;
    };
    EXPECT_EQ(shown(), "0101P--");
    EXPECT_EQ(preview->txtReview->text(), "Kill zombies to receive items");
    preview->SetData({NameMode::BossMode});
    EXPECT_EQ(shown(), "1010--P");
    EXPECT_FALSE(preview->ClickPlay->gameObject().activeSelf());
    user().Item(ItemID::AdsCollectMode) = 10;
    preview->SetData({NameMode::CollectionMode});
    EXPECT_EQ(shown(), "1000-P-");
    EXPECT_EQ(preview->txtPlay->text(), "LOCK");
    // Called directly at the limit of 10: it must log the refusal, show the warning for under a
    // second and start nothing.
    preview->ClickBtnPlay();
    EXPECT_TRUE(engine::Debug::Contains("qua 10 lan choi"));
    EXPECT_TRUE(preview->TxtWarning->activeSelf());
    driver.RunSeconds(1);
    EXPECT_FALSE(preview->TxtWarning->activeSelf());
    EXPECT_EQ(moves, 0);

    // One below the limit, so this is the day's last play: the watched ad raises the count from 9
    // to 10 and the move follows.
    user().Item(ItemID::AdsCollectMode) = 9;
    preview->SetData({NameMode::CollectionMode});
    Tap("PopupManager/PopupReviewReward/Panel/ClickPlay");
    driver.RunSeconds(4);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(user().Item(ItemID::AdsCollectMode), 10);
    EXPECT_EQ(GlobalData::gameMode, GameMode::CollectFuel);
    driver.RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupID::PopupReviewReward));
    EXPECT_FALSE(preview->iconGameObject[1]->activeSelf());

    // Opened without its data, it plays the endless mode it last held, not the mode left set.
    preview->SetData({NameMode::EndlessMode});
    preview->Close();
    driver.RunSeconds(1);
    // Set to a different mode on purpose: if the popup took its mode from here, the tap would
    // start a collection battle and ask for an ad.
    GlobalData::gameMode = GameMode::CollectFuel;
    popups().OpenPopup(PopupID::PopupReviewReward);
    driver.RunSeconds(1);
    Tap("PopupManager/PopupReviewReward/Panel/ClickPlay");
    // Checked with no wait after the tap, which holds only because endless starts here without an
    // ad.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(GlobalData::gameMode, GameMode::Endless);
    EXPECT_EQ(user().Item(ItemID::AdsCollectMode), 10);
}

// In every mode the preview's shown reward cells stand apart, clear of its texts and of its play
// button, so no reward hides another and every line stays readable.
TEST_F(BossTest, ModePreviewCellsOverlapNothing) {
    popups().OpenPopup<PopupReviewReward>(
        PopupID::PopupReviewReward, [](PopupReviewReward& p) { p.SetData({NameMode::CollectionMode}); });
    driver.RunSeconds(1);
    auto* preview = Popup<PopupReviewReward>(PopupID::PopupReviewReward);
    ASSERT_NE(preview, nullptr);
    struct Box {
        std::string name;
        float x0, y0, x1, y1;
    };
    // Takes two opposite corners, 0 as the low one and 2 as the high one. The overlap check needs
    // x0 <= x1 and y0 <= y1, which a rotated or mirrored widget would break.
    auto box = [](const std::string& name, const engine::Component& c) {
        const auto corners = static_cast<const engine::RectTransform&>(c.transform()).GetWorldCorners();
        return Box{name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    for (NameMode mode : {NameMode::CollectionMode, NameMode::EndlessMode, NameMode::BossMode}) {
        preview->SetData({mode});
        // One frame lets the popup settle after the mode change before its corners are read.
        driver.StepFrames(1);
        std::vector<Box> boxes;
        // Hidden widgets are left out, as they cover nothing on screen; in boss mode, for one, the
        // play button is off.
        for (const engine::Component* c : std::initializer_list<const engine::Component*>{
                 preview->txtReview.get(), preview->txtboss.get(), preview->ClickPlay.get()})
            if (c->gameObject().activeInHierarchy())
                boxes.push_back(box(c->gameObject().name(), *c));
        int cells = 0;
        for (std::size_t i = 0; i < preview->Items.size(); ++i)
            if (preview->Items[i]->gameObject().activeSelf()) {
                boxes.push_back(box("cell " + std::to_string(i), *preview->Items[i]));
                ++cells;
            }
        // Without a shown cell the pair check below could pass with nothing to compare.
        EXPECT_GT(cells, 0);
        // Starting b after a compares each pair once and no box with itself; five boxes give 10
        // pairs.
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const Box& p = boxes[a];
                const Box& q = boxes[b];
                // Two boxes are apart when one ends before the other begins on at least one axis.
                // The 1e-3 forgives rounding where edges touch: an x1 of 2.0005 against an x0 of 2
                // passes, while 2.01 counts as overlap unless another side separates them.
                const bool apart = p.x1 <= q.x0 + 1e-3f || q.x1 <= p.x0 + 1e-3f || p.y1 <= q.y0 + 1e-3f ||
                                   q.y1 <= p.y0 + 1e-3f;
                EXPECT_TRUE(apart) << p.name << " overlaps " << q.name << " in mode "
                                   << static_cast<int>(mode);
            }
    }
}

} // namespace
