#include "battle/popups/BoosterPanel.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterButton.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/boosters/BoosterUnchangedButton.h"
#include "battle/boosters/TryBoosterButton.h"
#include "battle/car/TrainManager.h"
#include "battle/hud/PlayingPanelController.h"
#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"

#include "home/quests/QuestManager.h"

#include "support/StartedGame.h"

#include "engine/core/Time.h"

#include <functional>

namespace {

// A battle of the full game past its first-run tutorial, at a campaign level from which the
// set-up offers the trial hero and the booster panel.
class BoosterBattle : public railfort::testing::StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        user().Item(ItemID::PlayingLevel) = 1;
        user().Item(ItemID::TutGamePlay) = 1;
        GlobalData::gameMode = GameMode::Normal;
        engine::SceneManager::LoadScene("GameScene");
        driver.StepFrames(2);
        ASSERT_NE(GameManager::Instance(), nullptr);
    }

    static GameManager& director() { return *GameManager::Instance(); }
    static BoosterManager& boosters() { return *BoosterManager::instance; }
    static BoosterPanel* Panel() { return Popup<BoosterPanel>(PopupID::PopupBooster); }

    bool StepUntil(const std::function<bool()>& test, double seconds) {
        return driver.RunUntil(test, static_cast<int>(seconds * 60.0));
    }

    // The cards under one of the panel's holders that are not on their way out.
    static std::vector<BoosterButton*> Cards(const engine::Ref<engine::Transform>& holder) {
        std::vector<BoosterButton*> cards;
        for (engine::Transform* child : holder->children())
            if (!child->gameObject().isDestroyPending())
                cards.push_back(child->gameObject().GetComponent<BoosterButton>());
        return cards;
    }

    // Past the trial popup (closed without its card) to the open booster panel.
    void ToThePanel() {
        ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupTryHero); }, 4.0));
        Tap("PopupManager/PopupTryHero/Panel/btnClose");
        ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupBooster); }, 3.0));
    }
};

// From level 2 the set-up offers the trial hero, then the booster panel: two drawn cards and the
// extra card with its ad badge. The panel does not pause the battle and blocks the aim pointer;
// taking a card closes it, puts the card in force and lets the set-up go on to its banner.
TEST_F(BoosterBattle, TheSetUpOffersTheTrialAndThePanelAndGoesOnAfterACard) {
    ToThePanel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_TRUE(director().isBlockPointer);
    EXPECT_FALSE(director().isSelectBooster);
    const auto drawn = Cards(Panel()->parentBooster);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0]->booster.booster, drawn[1]->booster.booster);
    const auto extra = Cards(Panel()->extraParent);
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_TRUE(extra[0]->isExtra);
    EXPECT_TRUE(extra[0]->iconADS->activeSelf());
    EXPECT_FALSE(drawn[0]->iconADS->activeSelf());
    EXPECT_TRUE(Panel()->btnResetBooster->gameObject().activeSelf());
    driver.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(drawn[0]->transform().localScale().x, 1.f) << "the cards grow in while the panel is up";

    const NameBooster first = drawn[0]->booster.booster;
    Tap("PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0");
    EXPECT_TRUE(director().isSelectBooster);
    EXPECT_FALSE(director().isBlockPointer);
    ASSERT_EQ(boosters().boostersSelected.size(), 1u);
    EXPECT_EQ(boosters().boostersSelected[0].booster, first);
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupStageNormal); }, 3.0));
    EXPECT_FALSE(IsOpen(PopupID::PopupBooster));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->gameState == GameState::Playing; }, 2.0));
}

// The reroll talent's second panel opens once the first has fully closed and offers fresh cards,
// the one just taken left out.
TEST_F(BoosterBattle, TheRerollTalentOffersASecondPanel) {
    ToThePanel();
    director().isRerollTalent = true;
    const NameBooster first = Cards(Panel()->parentBooster)[0]->booster.booster;
    Cards(Panel()->parentBooster)[0]->Select();
    ASSERT_TRUE(StepUntil([] { return !IsOpen(PopupID::PopupBooster); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupBooster); }, 1.0)) << "the second panel";
    EXPECT_TRUE(director().isUsedReroll);
    EXPECT_FALSE(director().isSelectBooster);
    for (BoosterButton* card : Cards(Panel()->parentBooster))
        EXPECT_TRUE(card->booster.booster != first || first == NameBooster::PercentDamage10 ||
                    first == NameBooster::PercentHealth20 || first == NameBooster::PercentHealth50);
    Cards(Panel()->parentBooster)[1]->Select();
    EXPECT_EQ(boosters().boostersSelected.size(), 2u);
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupStageNormal); }, 3.0));
}

// A paid redraw puts two new cards and a new extra card in the panel, which stays up and still
// waits for its card.
TEST_F(BoosterBattle, APaidRedrawDealsNewCardsInThePanel) {
    ToThePanel();
    const engine::Ref<BoosterButton> before(Cards(Panel()->parentBooster)[0]);
    Tap("PopupManager/PopupBooster/Panel/btnResetBooster");
    driver.RunSeconds(4.0);
    ASSERT_TRUE(IsOpen(PopupID::PopupBooster));
    EXPECT_FALSE(before) << "the old cards are gone";
    ASSERT_EQ(Cards(Panel()->parentBooster).size(), 2u);
    EXPECT_EQ(Cards(Panel()->extraParent).size(), 1u);
    EXPECT_FALSE(director().isSelectBooster);
    EXPECT_TRUE(boosters().boostersSelected.empty());
}

// With auto-play the panel takes one of its two drawn cards after 1 s, never the paid extra card.
TEST_F(BoosterBattle, AutoPlayTakesADrawnCardAfterASecond) {
    director().isAutoPlay = true;
    ToThePanel();
    const float opened = engine::Time::time;
    const auto drawn = Cards(Panel()->parentBooster);
    const NameBooster first = drawn[0]->booster.booster;
    const NameBooster second = drawn[1]->booster.booster;
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->isSelectBooster; }, 2.0));
    EXPECT_NEAR(engine::Time::time - opened, 1.f, 2.f / 60.f);
    ASSERT_EQ(boosters().boostersSelected.size(), 1u);
    const NameBooster taken = boosters().boostersSelected[0].booster;
    EXPECT_TRUE(taken == first || taken == second);
}

// The extra card asks for its rewarded ad after the tutorial; the ad pays for it.
TEST_F(BoosterBattle, TheExtraCardCostsARewardedAd) {
    ToThePanel();
    BoosterButton* extra = Cards(Panel()->extraParent)[0];
    const NameBooster name = extra->booster.booster;
    extra->Select();
    EXPECT_FALSE(director().isSelectBooster);
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->isSelectBooster; }, 5.0));
    ASSERT_EQ(boosters().boostersSelected.size(), 1u);
    EXPECT_EQ(boosters().boostersSelected[0].booster, name);
}

// The back key closes the panel without a card: the choice is passed on and the set-up goes on.
TEST_F(BoosterBattle, APanelClosedWithoutACardLetsTheBattleGoOn) {
    ToThePanel();
    driver.Back();
    EXPECT_TRUE(director().isSelectBooster);
    EXPECT_TRUE(boosters().boostersSelected.empty());
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupStageNormal); }, 3.0));
}

// Cards of a closed panel hear nothing more: a later collect-all or tutorial hint reaches only the
// cards on screen.
TEST_F(BoosterBattle, CardsOfAClosedPanelStopListening) {
    ToThePanel();
    Cards(Panel()->parentBooster)[0]->Select();
    driver.StepFrames(2);
    const auto listeners = GameEvent::CollectAll.GetListenerCount();
    EXPECT_EQ(listeners, 0u);
    GameEvent::CollectAll.Invoke();
    GameEvent::OnSetTrueTutVip.Invoke(NameBooster::Drone);
    EXPECT_EQ(boosters().boostersSelected.size(), 1u);
}

// Closing the trial popup without its card ends the set-up's wait; its card, paid by an ad,
// brings its ally, sets the quest flag and closes the popup.
TEST_F(BoosterBattle, TheTrialCardIsPaidByAnAd) {
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupTryHero); }, 4.0));
    driver.RunSeconds(0.6);
    Tap("PopupManager/PopupTryHero/Panel/TryBooster/btnTry");
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->isSelectTryHero; }, 5.0));
    ASSERT_EQ(boosters().boostersSelected.size(), 1u);
    EXPECT_EQ(boosters().boostersSelected[0].booster, NameBooster::Strange);
    EXPECT_TRUE(QuestManager::Instance()->isUsingWitch);
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupBooster); }, 3.0));
    EXPECT_FALSE(IsOpen(PopupID::PopupTryHero));
}

// A booster bought from the list is in force at once: the effects applied on a taken card run
// now, and the cell shows it owned.
TEST_F(BoosterBattle, ABoosterBoughtFromTheListTakesEffectAtOnce) {
    int raised = 0;
    auto token = GameEvent::OnSelectBooster.AddListener([&] { ++raised; });
    Open<Vardo::Core::Popup>(PopupID::PopupBoosterUnchanged);
    auto* cell =
        Find<BoosterUnchangedButton>("PopupManager/PopupBoosterUnchanged/Panel/Cells/cell_PercentSpeed20");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->viewAdsBtn->gameObject().activeSelf());
    Tap("PopupManager/PopupBoosterUnchanged/Panel/Cells/cell_PercentSpeed20/viewAdsBtn");
    driver.RunSeconds(4.0);
    EXPECT_TRUE(boosters().Has(NameBooster::PercentSpeed20));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(cell->viewAdsBtn->gameObject().activeSelf());
    EXPECT_TRUE(cell->tickIcon->activeSelf());
    GameEvent::OnSelectBooster.RemoveListener(token);
}

} // namespace

namespace {

constexpr const char* kVipSlots = "Canvas/PlayingPanelController/parentBooster/slot";

BoosterButton* Vip(int slot) {
    PlayingPanelController* hud = PlayingPanelController::instance.get();
    if (!hud || hud->listPosBooster.size() <= static_cast<size_t>(slot))
        return nullptr;
    engine::Transform* at = hud->listPosBooster[static_cast<size_t>(slot)].get();
    return at && at->childCount() > 0 ? at->children().front()->gameObject().GetComponent<BoosterButton>()
                                      : nullptr;
}

// After the tutorial a VIP button costs a rewarded ad, then cools down for its card's time (3 s for
// the airstrike, 1 s for the drone) before it can be used again; the HUD stays up.
TEST_F(BoosterBattle, AVipButtonCostsAnAdAndCoolsDown) {
    ToThePanel();
    Cards(Panel()->parentBooster)[0]->Select();
    ASSERT_TRUE(StepUntil([] { return Vip(3) != nullptr; }, 20.0)) << "the VIP buttons come with the enemies";
    driver.RunSeconds(0.6);
    EXPECT_EQ(Vip(0)->booster.booster, NameBooster::Drone);
    EXPECT_FALSE(Vip(0)->lockImage->activeSelf());
    struct Case {
        int slot;
        float cooldown;
        bool QuestManager::*quest;
    };
    for (const Case& c :
         {Case{1, 3.f, &QuestManager::isUsingBomb}, Case{0, 1.f, &QuestManager::isUsingDrone}}) {
        SCOPED_TRACE(c.slot);
        BoosterButton* button = Vip(c.slot);
        const NameBooster name = button->booster.booster;
        const std::string path = std::string(kVipSlots) + std::to_string(c.slot) + "/ButtonBoosterVip";
        Tap(path);
        ASSERT_TRUE(StepUntil([&] { return !button->SetCoutDown; }, 5.0)) << "paid by the ad";
        const float paid = engine::Time::time;
        EXPECT_EQ(boosters().boostersSelected.back().booster, name);
        EXPECT_TRUE(QuestManager::Instance()->*c.quest);
        EXPECT_FALSE(button->btnInter->interactable());
        ASSERT_TRUE(StepUntil([&] { return button->SetCoutDown; }, 5.0));
        EXPECT_NEAR(engine::Time::time - paid, c.cooldown, 2.f / 60.f);
        EXPECT_TRUE(button->btnInter->interactable());
        EXPECT_FLOAT_EQ(button->imgCoutdown->fillAmount(), 0.f);
        EXPECT_TRUE(GameScene::main()->popupPlaying->gameObject().activeSelf());
    }
}

// The first battle: after the first touch the game runs at 0.2 once the drone's VIP hint is up,
// the other VIP buttons locked, until the free drone card is taken; then at full speed, with the
// tutorial done.
class FirstBattle : public BoosterBattle {
protected:
    void SetUp() override {
        railfort::testing::StartedGame::SetUp();
        user().Item(ItemID::TutPlay) = 0;
        user().Item(ItemID::TutGamePlay) = 0;
        user().Item(ItemID::PlayingLevel) = 0;
        engine::SceneManager::LoadScene("GameScene");
        driver.StepFrames(2);
    }

    // What the aim pointer does on the first touch of the first battle.
    static void FirstTouch() {
        GameManager& d = director();
        d.isTutPlayAtive = false;
        if (d.TutGamePlay)
            d.TutGamePlay->SetActive(false);
        d.EndTut();
        User::Instance().Item(ItemID::TutPlay) = 1;
    }
};

TEST_F(FirstBattle, TheGameRunsSlowUntilTheDroneCardIsTaken) {
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->isTutPlayAtive; }, 30.0));
    FirstTouch();
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale == 0.2f; }, 3.0));
    ASSERT_TRUE(StepUntil([] { return Vip(0) && Vip(0)->TamTutVip->activeSelf(); }, 3.0));
    EXPECT_TRUE(GameScene::main()->popupPlaying->panelTut->activeSelf());
    EXPECT_TRUE(Vip(0)->btnInter->interactable());
    EXPECT_TRUE(Vip(1)->lockImage->activeSelf());
    EXPECT_FALSE(Vip(1)->btnInter->interactable());
    driver.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f) << "the slow motion waits for the card";
    Tap(std::string(kVipSlots) + "0/ButtonBoosterVip");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_EQ(user().Item(ItemID::TutPlay), 4);
    ASSERT_FALSE(boosters().boostersSelected.empty());
    EXPECT_EQ(boosters().boostersSelected.back().booster, NameBooster::Drone);
    EXPECT_TRUE(Vip(0)->lockImage->activeSelf()) << "the free card is used up";
    EXPECT_FALSE(Vip(0)->TamTutVip->activeSelf());
    EXPECT_FALSE(GameScene::main()->popupPlaying->panelTut->activeSelf());
    driver.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
}

} // namespace

namespace {

// An endless battle on auto-play: the rest stop after the fifth wave offers the panel, which takes
// a card by itself; with Luckier in force a second panel follows once the first has closed, and
// the car drives on to the next wave.
class EndlessBattle : public BoosterBattle {
protected:
    void SetUp() override {
        railfort::testing::StartedGame::SetUp();
        user().Item(ItemID::TutGamePlay) = 1;
        GlobalData::gameMode = GameMode::Endless;
        engine::SceneManager::LoadScene("GameScene");
        driver.StepFrames(2);
        ASSERT_NE(GameManager::Instance(), nullptr);
    }

    static void KillAll() {
        for (const auto& e : std::vector(director().listEnemy))
            if (EnemyBase* enemy = e.get())
                enemy->TakeDamage(1e6f);
    }
};

TEST_F(EndlessBattle, AutoPlayTakesCardsAtARestStopAndLuckierOffersASecondPanel) {
    director().isAutoPlay = true;
    ToThePanel();
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->gameState == GameState::Playing; }, 4.0));
    ASSERT_EQ(boosters().boostersSelected.size(), 1u) << "the set-up's panel took its card by itself";
    boosters().listBoost.push_back(NameBooster::Luckier);
    for (double t = 0; t < 240.0 && !director().isWaitingForUpgrade; t += 0.5) {
        KillAll();
        driver.RunSeconds(0.5);
    }
    ASSERT_TRUE(director().isWaitingForUpgrade) << "the car stands at the rest stop";
    EXPECT_EQ(director().waveOver, 5);
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupBooster); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return BoosterManager::instance->boostersSelected.size() == 2; }, 2.0));
    ASSERT_TRUE(
        StepUntil([] { return GameManager::Instance()->trainManager->carState == CarState::Running; }, 1.0));
    ASSERT_TRUE(StepUntil([] { return !IsOpen(PopupID::PopupBooster); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return IsOpen(PopupID::PopupBooster); }, 1.0)) << "Luckier's second panel";
    EXPECT_TRUE(director().isSelectLuckier);
    ASSERT_TRUE(StepUntil([] { return BoosterManager::instance->boostersSelected.size() == 3; }, 2.0));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->enemiesCurrentAmount > 0; }, 5.0))
        << "the next wave comes";
}

} // namespace
