#include "tests/battle/ResultsFixture.h"

#include "battle/hud/RevivePopup.h"

#include "framework/GameEvent.h"

#include "profile/tables/LevelBossReward.h"
#include "profile/tables/PercentDropSetup.h"
#include "profile/tables/RewardBossTableData.h"
#include "profile/tables/RewardEndLess.h"
#include "profile/tables/RewardStageTableData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using resultstest::ResultsTest;

int StarsOf(int level) {
    for (const auto& s : User::Instance().ListStarLevel())
        if (s && s->level == level)
            return s->starAmount;
    return -1;
}

void ResetProgress(int reached, std::vector<StarLevel> stars) {
    User& user = User::Instance();
    user.Item(ItemID::PlayingLevel) = reached;
    user.ListStarLevel().clear();
    for (const StarLevel& s : stars)
        user.ListStarLevel().push_back(std::make_shared<StarLevel>(s));
}

// One star for the win, one for 120 s or less, one for ending above half health; the reached
// level opens the next at once.
TEST_F(ResultsTest, StarsOfACampaignWin) {
    const struct {
        float seconds;
        float health;
        int stars;
    } cases[] = {{100.f, 0.9f, 3}, {130.f, 0.4f, 1}, {120.f, 0.5f, 2}, {120.01f, 0.51f, 2}};
    bool first = true;
    int played = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        if (!std::exchange(first, false))
            Replay();
        ResetProgress(0, {{0, 0}});
        GlobalData::levelToPlay = 0;
        Director().timeInGame = c.seconds;
        Car().health = c.health * Car().healthBase;
        Director().WinGame();
        EXPECT_EQ(Director().gameState, GameState::Win);
        EXPECT_EQ(Director().starAmount, c.stars);
        EXPECT_EQ(StarsOf(0), c.stars);
        EXPECT_EQ(StarsOf(1), 0) << "the next level opens";
        EXPECT_EQ(user().Item(ItemID::PlayingLevel), 1);
        EXPECT_EQ(user().Item(ItemID::PlayTheCampaignModeOnce), ++played);
    }
}

// A replayed level keeps its better stars, gains more, and the reached level stays.
TEST_F(ResultsTest, AReplayedLevelsStarsOnlyRise) {
    for (auto [seconds, stars] : {std::pair{200.f, 2}, std::pair{60.f, 3}}) {
        SCOPED_TRACE(stars);
        if (stars == 3)
            Replay();
        ResetProgress(3, {{0, 3}, {1, 2}, {2, 1}, {3, 0}});
        GlobalData::levelToPlay = 1;
        Director().timeInGame = seconds;
        Car().health = Car().healthBase;
        Director().WinGame();
        EXPECT_EQ(StarsOf(1), stars);
        EXPECT_EQ(user().Item(ItemID::PlayingLevel), 3);
        EXPECT_EQ(user().ListStarLevel().size(), 4u);
    }
}

// The home tutorial's step is raised by the first win, straight to 2 with 1000 gold or more, and
// a later win with less gold never lowers it.
TEST_F(ResultsTest, TheFirstWinRaisesTheTutorialStepOnly) {
    for (auto [before, gold, after] : {std::tuple{0, 999, 1}, std::tuple{0, 1000, 2}, std::tuple{2, 0, 2}}) {
        SCOPED_TRACE(before * 10000 + gold);
        if (before != 0 || gold != 999)
            Replay();
        user().IndexBtnTutData(before);
        user().Item(ItemID::TutBooster) = 0;
        user().Item(ItemID::Gold) = gold;
        Director().WinGame();
        EXPECT_EQ(user().IndexBtnTutData(), after);
        EXPECT_EQ(user().Item(ItemID::TutBooster), before == 0 ? 1 : 0);
    }
}

// Campaign levels never end and the tables do: a level past the last row reads the last row; the
// boss row of the first level is row 0; the endless rows follow the waves survived, five a row.
TEST_F(ResultsTest, RewardRowsAreClampedToTheTables) {
    RewardStageTableData stage;
    stage.goldNormalMode = {300, 600, 900};
    stage.dotPhaMin = {1, 2, 3};
    stage.dotPhaMax = {2, 3, 4};
    RewardBossTableData boss;
    boss.rewardConfig = {{1000, 5, ItemID::None}, {2000, 8, ItemID::None}};
    RewardEndLess endless;
    for (int r = 0; r < 6; ++r)
        endless.waveRewardEndlesses.push_back({r * 10, r * 10 + 1, r});
    GameManager& director = Director();
    director.rewardStage = &stage;
    director.rewardBoss = &boss;
    director.rewardEndless = &endless;

    EXPECT_EQ(director.StageGold(2), 900);
    EXPECT_EQ(director.StageGold(500), 900);
    EXPECT_EQ(director.StageGold(-1), 300);
    GlobalData::levelToPlay = 0;
    ASSERT_NE(director.BossRow(), nullptr);
    EXPECT_EQ(director.BossRow()->gold, 1000);
    GlobalData::levelToPlay = 40;
    EXPECT_EQ(director.BossRow()->gold, 2000);
    for (auto [wave, row] : {std::pair{0, 0}, std::pair{12, 2}, std::pair{29, 5}, std::pair{40, 5}}) {
        director.waveOver = wave;
        EXPECT_EQ(director.EndlessRow()->bua, row) << wave;
    }

    // A campaign win far past the table pays its last row.
    GlobalData::levelToPlay = 77;
    ResetProgress(80, {{77, 0}});
    director.WinGame();
    EXPECT_EQ(director.goldReward, 900);
    EXPECT_EQ(director.itemDotPha, 3);
    // Empty tables pay nothing rather than read past their end.
    RewardStageTableData empty;
    director.rewardStage = &empty;
    EXPECT_EQ(director.StageGold(3), 0);
}

// A boss already passed pays a tenth of its gold and no tickets; the first win pays both, passes
// it and marks the boss beaten.
TEST_F(ResultsTest, BossWinsPayByThePassItem) {
    RewardBossTableData boss;
    boss.rewardConfig = {{1005, 7, ItemID::None}};
    auto setUp = std::make_shared<LevelBossSetUp>();
    setUp->isPass = ItemID::boss1Pass;
    for (int pass : {0, 1}) {
        SCOPED_TRACE(pass);
        if (pass)
            Replay();
        Director().rewardBoss = &boss;
        GlobalData::instance->LevelBossSetUp = setUp;
        GlobalData::instance->bossToFight = ItemID::boss_fly;
        GlobalData::levelToPlay = 1;
        user().Item(setUp->isPass) = pass;
        user().Item(ItemID::boss_fly) = 1;
        GlobalData::gameMode = GameMode::BossWorld;
        Director().WinGame();
        GlobalData::gameMode = GameMode::Normal;
        EXPECT_EQ(Director().starAmount, 3);
        EXPECT_EQ(Director().goldReward, pass ? 100 : 1005);
        EXPECT_EQ(Director().ticketReward, pass ? 0 : 7);
        EXPECT_EQ(user().Item(setUp->isPass), 1);
        EXPECT_EQ(user().Item(ItemID::boss_fly), pass ? 2 : 2);
        EXPECT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupGameWin); }, 2.5));
    }
}

// An endless defeat at wave index 12 pays 120 gold for the waves plus a third of the level's, and
// the material and hammers of row 2; the play-time quests count its seconds.
TEST_F(ResultsTest, AnEndlessDefeatPaysByItsWaves) {
    RewardStageTableData stage;
    stage.goldNormalMode = {90};
    RewardEndLess endless;
    for (int r = 0; r < 6; ++r)
        endless.waveRewardEndlesses.push_back({4, 5, r});
    Director().rewardStage = &stage;
    Director().rewardEndless = &endless;
    Director().waveOver = 12;
    Director().ticketReward = 25;
    Director().timeInGame = 650.f;
    GlobalData::gameMode = GameMode::Endless;
    Director().LoseEndlessMode();
    Director().LoseEndlessMode();
    GlobalData::gameMode = GameMode::Normal;
    EXPECT_EQ(Director().goldReward, 120 + 30) << "a defeat pays once";
    EXPECT_EQ(Director().ticketReward, 2);
    EXPECT_EQ(Director().itemDotPha, 4);
    EXPECT_EQ(Director().bua, 2);
    EXPECT_EQ(user().Item(ItemID::Endless5Min), 1);
    EXPECT_EQ(user().Item(ItemID::Endless10Min), 1);
    EXPECT_EQ(user().Item(ItemID::Endless20Min), 0);
    EXPECT_EQ(user().Item(ItemID::PlayEndless15Min), 650);
    driver.StepFrames(2);
    EXPECT_TRUE(IsOpen(PopupID::PopupGameDefeact));
}

// The rolled gun pieces are paid times the multiplier.
TEST_F(ResultsTest, SaveItemDropPaysEveryPieceTimesTheMultiplier) {
    user().Item(ItemID::Manh_LoXo) = 1;
    Director().listItemDrop = {{ItemID::Manh_LoXo, 4}};
    Director().SaveItemDrop(3);
    EXPECT_EQ(user().Item(ItemID::Manh_LoXo), 13);
    // A loss rolls each piece at a third of its chance: none at 2 %.
    PercentDropSetup drops;
    drops.levelDropPercent.push_back({{{ItemID::Manh_NaoSung, 2}, {ItemID::Manh_VoDan, 100}}, 0});
    Director().dropSetUp = &drops;
    GlobalData::levelToPlay = 9;
    Director().DropItem(false);
    ASSERT_EQ(Director().listItemDrop.size(), 1u);
    EXPECT_EQ(Director().listItemDrop[0].IDManhSung, ItemID::Manh_VoDan);
    EXPECT_GE(Director().listItemDrop[0].amount, 1);
    EXPECT_LE(Director().listItemDrop[0].amount, 5);
}

// The countdown shows 10, 9, 8, then 7 with no-thanks, holds while time stands still, and at 0
// closes itself and ends the battle with the defeat popup.
TEST_F(ResultsTest, TheReviveCountdown) {
    GameEvent::OnPlayerLose.Invoke();
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupRevive); }, 1.0));
    auto* revive = Popup<RevivePopup>(PopupID::PopupRevive);
    EXPECT_EQ(Director().gameState, GameState::Lose);
    EXPECT_EQ(revive->timeText->text(), "10");
    EXPECT_FALSE(revive->nothanks->gameObject().activeSelf());
    engine::Time::timeScale = 0.f;
    driver.RunSeconds(5.0);
    EXPECT_EQ(revive->timeText->text(), "10") << "the count runs on game time";
    engine::Time::timeScale = 1.f;
    const struct {
        double at;
        const char* shown;
        bool noThanks;
    } steps[] = {{1.05, "9", false}, {2.05, "8", false}, {3.05, "7", true}, {9.05, "1", true}};
    double now = 0.0;
    for (const auto& s : steps) {
        driver.RunSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(revive->timeText->text(), s.shown) << s.at;
        EXPECT_EQ(revive->nothanks->gameObject().activeSelf(), s.noThanks) << s.at;
    }
    EXPECT_FALSE(IsOpen(PopupID::PopupGameDefeact));
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupGameDefeact); }, 1.5));
    EXPECT_TRUE(Director().isDefeated());
    driver.RunSeconds(1.0);
    EXPECT_FALSE(IsOpen(PopupID::PopupRevive));
}

// A failed revive ad leaves the countdown running; a paid one revives the car, and 2 s later closes
// only the revive popup, never what the player opened since.
TEST_F(ResultsTest, ARevivePaysByAdAndClosesOnlyItsOwnPopup) {
    GameEvent::OnPlayerLose.Invoke();
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupRevive); }, 1.0));
    auto* revive = Popup<RevivePopup>(PopupID::PopupRevive);
    FailNextAd();
    revive->Revive();
    driver.RunSeconds(1.0);
    EXPECT_FALSE(revive->answered());
    EXPECT_TRUE(revive->revive->interactable());
    // The notice of the failed ad holds the game; once it goes, the countdown runs on.
    EXPECT_EQ(popups().showingPopup(), PopupID::PopupNotice);
    popups().CloseCurrentPopup();
    driver.RunSeconds(2.05);
    EXPECT_EQ(Director().gameState, GameState::Lose);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_LT(revive->timeCount, 10);

    revive->Revive();
    ASSERT_TRUE(StepUntil([] { return Director().gameState == GameState::Playing; }, 10.0));
    EXPECT_FALSE(Director().isDefeated());
    EXPECT_FLOAT_EQ(Car().health, Car().healthBase);
    popups().OpenPopup(PopupID::PopupClaimItem);
    driver.RunSeconds(3.0);
    EXPECT_TRUE(IsOpen(PopupID::PopupClaimItem));
    EXPECT_FALSE(IsOpen(PopupID::PopupRevive));
    EXPECT_FALSE(IsOpen(PopupID::PopupGameDefeact));

    // The next loss of the battle offers the revive afresh.
    popups().CloseCurrentPopup();
    driver.RunSeconds(1.0);
    GameEvent::OnPlayerLose.Invoke();
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupRevive); }, 1.0));
    EXPECT_EQ(revive->timeText->text(), "10");
    EXPECT_FALSE(revive->answered());
    EXPECT_FALSE(revive->nothanks->gameObject().activeSelf());
    EXPECT_TRUE(revive->revive->interactable());
}

// No-thanks ends the battle once: the defeat gold is a third of the level's, paid into the
// director once however often the loss is declined.
TEST_F(ResultsTest, DecliningTheReviveDefeatsOnce) {
    RewardStageTableData stage;
    stage.goldNormalMode = {99};
    Director().rewardStage = &stage;
    GameEvent::OnPlayerLose.Invoke();
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupRevive); }, 1.0));
    auto* revive = Popup<RevivePopup>(PopupID::PopupRevive);
    revive->Nothanks();
    revive->Nothanks();
    GameEvent::OnPlayerLose.Invoke();
    GameEvent::OnCloseRevive.Invoke();
    driver.RunSeconds(1.0);
    EXPECT_EQ(Director().goldReward, 33);
    EXPECT_TRUE(IsOpen(PopupID::PopupGameDefeact));
    EXPECT_FALSE(IsOpen(PopupID::PopupRevive));
}

} // namespace
