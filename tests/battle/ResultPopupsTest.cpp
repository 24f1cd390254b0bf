#include "tests/battle/ResultsFixture.h"

#include "battle/hud/PausePanelController.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/hud/RevivePopup.h"
#include "battle/popups/CoinFollower.h"
#include "battle/popups/ItemDropUI.h"
#include "battle/popups/PopUpGameDefect.h"
#include "battle/popups/PopUpGameWin.h"
#include "battle/popups/PopupDefeat2.h"
#include "battle/popups/PopupEndGame.h"

#include "framework/GameScene.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using resultstest::ResultsTest;

// The cell under the arrow at the cells' edges, with the sweep from 0 to 500 over five cells.
TEST(MultiplierSweep, TheCellUnderTheArrow) {
    MultiplierSweep sweep;
    sweep.muls = {2, 3, 5, 3, 2};
    sweep.pointLeft = 0.f;
    sweep.pointRight = 500.f;
    for (auto [x, cell] : {std::pair{99.99f, 0}, std::pair{100.f, 1}, std::pair{499.f, 4},
                           std::pair{500.f, 4}, std::pair{900.f, 4}, std::pair{-2.f, 0}})
        EXPECT_EQ(sweep.CellIndex(x), cell) << x;
    // A sweep that does not start at 0 divides its own span.
    sweep.pointLeft = -500.f;
    sweep.pointRight = 500.f;
    EXPECT_EQ(sweep.CellIndex(-300.01f), 0);
    EXPECT_EQ(sweep.CellIndex(-300.f), 1);
    EXPECT_EQ(sweep.CellIndex(0.f), 2);
    EXPECT_EQ(MultiplierSweep::ParseMul("x2"), 2);
    EXPECT_EQ(MultiplierSweep::ParseMul("x10"), 10);
    EXPECT_EQ(MultiplierSweep::ParseMul("five"), 1);
}

// From its left end the arrow speeds up to the middle, slows toward the right end and turns there.
TEST(MultiplierSweep, SpeedsUpThenSlowsAndTurns) {
    MultiplierSweep sweep;
    sweep.muls = {2, 3, 5, 3, 2};
    sweep.pointRight = 500.f;
    sweep.Reset();
    EXPECT_EQ(sweep.spinIdx(), 0);
    EXPECT_EQ(sweep.multiplier(), 2);
    float top = 0.f;
    bool turned = false;
    for (int frame = 0; frame < 600 && !turned; ++frame) {
        sweep.Step(1.f / 60.f);
        top = std::max(top, sweep.speedCurrent);
        turned = sweep.vectorMove < 0.f;
    }
    EXPECT_TRUE(turned);
    EXPECT_GT(top, MultiplierSweep::kSpeed + 200.f);
    EXPECT_LE(sweep.speedCurrent, MultiplierSweep::kSpeed + MultiplierSweep::kSpeedChange / 60.f);
    EXPECT_EQ(sweep.spinIdx(), 4);
}

class ResultPopupsTest : public ResultsTest {
protected:
    void Hold(int gold, int material, int tickets, int hammers) {
        GameManager& d = Director();
        d.goldReward = gold;
        d.itemDotPha = material;
        d.ticketReward = tickets;
        d.bua = hammers;
    }

    template <class T> T* Show(PopupID id) {
        popups().OpenPopup(id);
        driver.StepFrames(1);
        return Popup<T>(id);
    }

    int Gold() const { return user().Item(ItemID::Gold); }
};

// The claim's gold and the multiplier the gold icon follows are right from the first frame; a
// claim paid by an ad multiplies the gold and the gun pieces, not the material and tickets, and
// 3 s later the game goes home.
TEST_F(ResultPopupsTest, TheWinPopupPaysTheCellUnderTheArrow) {
    Hold(100, 4, 2, 0);
    Director().listItemDrop = {{ItemID::Manh_LoXo, 3}};
    const int gold = Gold();
    const int material = user().Item(ItemID::itemDotPha);
    const int tickets = user().Item(ItemID::ticket);
    const int pieces = user().Item(ItemID::Manh_LoXo);
    engine::Ref<GameManager> battle(GameManager::Instance());
    auto* win = Show<PopUpGameWin>(PopupID::PopupGameWin);
    ASSERT_NE(win, nullptr);
    const int m = win->sweep.multiplier();
    EXPECT_EQ(win->mulReward, 100 * m);
    EXPECT_EQ(Director().numberMul, m);
    EXPECT_EQ(win->txtReward->text(), std::to_string(100 * m));
    win->OnClaimClick();
    EXPECT_FALSE(win->btnClaim->interactable());
    ASSERT_TRUE(StepUntil([&] { return win->paid(); }, 10.0));
    EXPECT_EQ(Gold(), gold + 100 * m);
    EXPECT_EQ(user().Item(ItemID::itemDotPha), material + 4);
    EXPECT_EQ(user().Item(ItemID::ticket), tickets + 2);
    EXPECT_EQ(user().Item(ItemID::Manh_LoXo), pieces + 3 * m);
    EXPECT_EQ(user().Item(ItemID::TutPlay), 4);
    EXPECT_FALSE(win->btnNoThanks->gameObject().activeSelf()) << "a claim within 2 s leaves no-thanks hidden";
    ASSERT_TRUE(StepUntil([] { return GlobalData::gameMode == GameMode::Home; }, 4.0));
    ASSERT_TRUE(
        StepUntil([&] { return !battle && GameManager::HasInstance() && Director().trainManager; }, 5.0));
    EXPECT_FALSE(IsOpen(PopupID::PopupGameWin));
    EXPECT_EQ(Gold(), gold + 100 * m) << "paid once";

    // The popup is reused by the next battle: nothing of this showing carries over.
    Hold(300, 0, 0, 0);
    win = Show<PopUpGameWin>(PopupID::PopupGameWin);
    EXPECT_FALSE(win->paid());
    EXPECT_EQ(win->mulReward, 300 * win->sweep.multiplier());
    EXPECT_TRUE(win->btnClaim->interactable());
    EXPECT_FALSE(win->btnNoThanks->gameObject().activeSelf());
}

// A failed ad pays nothing and the sweep resumes; declining pays the base gold and each piece once.
TEST_F(ResultPopupsTest, TheWinPopupAfterAFailedAdAndADecline) {
    Hold(100, 0, 0, 0);
    Director().listItemDrop = {{ItemID::Manh_LoXo, 3}};
    const int gold = Gold();
    const int pieces = user().Item(ItemID::Manh_LoXo);
    auto* win = Show<PopUpGameWin>(PopupID::PopupGameWin);
    FailNextAd();
    win->OnClaimClick();
    driver.RunSeconds(1.0);
    EXPECT_FALSE(win->paid());
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(win->sweep.stopArow);
    EXPECT_TRUE(win->btnClaim->interactable());
    popups().CloseCurrentPopup(); // the notice
    ASSERT_TRUE(StepUntil([&] { return win->btnNoThanks->gameObject().activeSelf(); }, 3.0));
    win->OnNoThanks();
    EXPECT_TRUE(win->paid());
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(user().Item(ItemID::Manh_LoXo), pieces + 3);
    win->OnNoThanks();
    win->OnClaimClick();
    EXPECT_EQ(Gold(), gold + 100);
}

// An endless defeat with 300 gold, 4 material and 2 hammers: claimed by ad over the cell under the
// arrow, or declined, which pays the base and leads on to the second popup.
TEST_F(ResultPopupsTest, TheDefeatPopupsPayOnce) {
    for (bool claim : {true, false}) {
        SCOPED_TRACE(claim);
        if (!claim)
            Replay();
        Hold(300, 4, 0, 2);
        const int gold = Gold();
        const int material = user().Item(ItemID::itemDotPha);
        const int hammers = user().Item(ItemID::thorAmount);
        auto* defeat = Show<PopUpGameDefect>(PopupID::PopupGameDefeact);
        const int m = defeat->sweep.multiplier();
        EXPECT_EQ(defeat->mulReward, 300 * m);
        if (claim) {
            defeat->OnClaimClick();
            ASSERT_TRUE(StepUntil([&] { return defeat->paid(); }, 10.0));
        } else {
            ASSERT_TRUE(StepUntil([&] { return defeat->btnNoThanks->gameObject().activeSelf(); }, 3.0));
            defeat->OnNoThanks();
        }
        EXPECT_EQ(Gold(), gold + (claim ? 300 * m : 300));
        EXPECT_EQ(user().Item(ItemID::itemDotPha), material + 4);
        EXPECT_EQ(user().Item(ItemID::thorAmount), hammers + 2);
        if (!claim) {
            ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupDefeat2); }, 1.0));
            EXPECT_TRUE(StepUntil([] { return !IsOpen(PopupID::PopupGameDefeact); }, 1.0));
            auto* second = Popup<PopupDefeat2>(PopupID::PopupDefeat2);
            ItemDropUI* coin = second->groupItemDrop->GetComponentInChildren<ItemDropUI>();
            ASSERT_NE(coin, nullptr);
            EXPECT_EQ(coin->amountItem->text(), "300");
        }
    }
}

// The second popup replays the same mode, or goes home with the car upgrade to open.
TEST_F(ResultPopupsTest, TheSecondDefeatPopupReplaysOrGoesToTheUpgrade) {
    auto* second = Show<PopupDefeat2>(PopupID::PopupDefeat2);
    user().Item(ItemID::TutPlay) = 4; // past the first battle, which a new player always replays
    GlobalData::gameMode = GameMode::Endless;
    second->Retry();
    driver.RunSeconds(1.0);
    EXPECT_EQ(GlobalData::gameMode, GameMode::Endless);
    GlobalData::gameMode = GameMode::Normal;
    ASSERT_TRUE(
        StepUntil([] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 5.0));
    second = Show<PopupDefeat2>(PopupID::PopupDefeat2);
    second->ClickUpgrade();
    EXPECT_TRUE(GlobalData::isOpenUpgrade);
    EXPECT_EQ(GlobalData::gameMode, GameMode::Home);
}

// The plain end-game popup halves the gold of a loss; a claim over "x2" pays twice that.
TEST_F(ResultPopupsTest, TheEndGamePopupHalvesALoss) {
    popups().OpenPopup<PopupEndGame>(PopupID::PopupEndGame,
                                     [](PopupEndGame& p) { p.SetData(false, 301, 0); });
    driver.StepFrames(1);
    auto* end = Popup<PopupEndGame>(PopupID::PopupEndGame);
    EXPECT_EQ(end->rewardGold, 150);
    ASSERT_EQ(end->sweep.multiplier(), 2);
    const int gold = Gold();
    end->OnClaimClick();
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_FALSE(end->btnClaim->interactable());
}

// The back key never closes a result popup or the revive: each would leave the player on the
// battlefield, paid or not.
TEST_F(ResultPopupsTest, TheBackKeyLeavesResultPopupsOpen) {
    for (PopupID id :
         {PopupID::PopupRevive, PopupID::PopupGameDefeact, PopupID::PopupGameWin, PopupID::PopupEndGame}) {
        SCOPED_TRACE(PopupIDName(id));
        popups().OpenPopup(id);
        driver.StepFrames(30);
        ASSERT_TRUE(IsOpen(id));
        driver.Back();
        driver.StepFrames(30);
        EXPECT_TRUE(IsOpen(id));
    }
}

// The HUD and the pause panel show the stage being played; pausing opens the gameplay settings,
// and closing them resumes the battle.
TEST_F(ResultPopupsTest, PauseAndTheStageShown) {
    PlayingPanelController* hud = GameScene::main()->popupPlaying.get();
    EXPECT_EQ(hud->levelPlaying->text(), "1");
    EXPECT_FALSE(hud->PauseButton->gameObject().activeSelf()) << "not before the tutorial is over";
    GlobalData::levelToPlay = 6;
    user().Item(ItemID::PlayingLevel) = 9;
    EXPECT_EQ(PausePanelController::StageText(), "STAGE 7");
    EXPECT_EQ(PlayingPanelController::StageText(), "7");
    GlobalData::levelToPlay = 0;

    hud->Pause();
    driver.StepFrames(30);
    EXPECT_EQ(Director().gameState, GameState::Pausing);
    EXPECT_TRUE(IsOpen(PopupID::PopupSetingGameplay));
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    popups().CloseCurrentPopup();
    driver.StepFrames(60);
    EXPECT_FALSE(IsOpen(PopupID::PopupSetingGameplay));
    EXPECT_EQ(Director().gameState, GameState::Playing);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

// A dropped coin flies at three times the car's speed (as if 10 when it stands), at most 40 units a
// second, and goes back to its pool once it reaches the car.
TEST_F(ResultPopupsTest, ACoinFliesToTheCar) {
    auto* coin = dynamic_cast<CoinFollower*>(Talven::GameCore::ContentPoolable::Emit(ItemID::coin_follow_1));
    ASSERT_NE(coin, nullptr);
    coin->transform().SetPosition(Car().transform().position() + engine::Vector3{80.f, 2.f, 0.f});
    driver.StepFrames(1);
    const engine::Vector3 coinFrom = coin->transform().position();
    const engine::Vector3 carFrom = Car().transform().position();
    driver.RunSeconds(0.5);
    const float carSpeed = (Car().transform().position() - carFrom).magnitude() / 0.5f;
    const float expected = std::min(3.f * (carSpeed < 0.1f ? 10.f : carSpeed), 40.f);
    EXPECT_NEAR((coin->transform().position() - coinFrom).magnitude() / 0.5f, expected, 1.f);
    EXPECT_TRUE(StepUntil([&] { return !coin->gameObject().activeSelf(); }, 8.0));
}

} // namespace
