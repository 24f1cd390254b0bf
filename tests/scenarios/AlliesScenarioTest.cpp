#include "support/StartedGame.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/allies/crew/RepairerControl.h"
#include "battle/allies/lasers/Zolt_DemoLasers.h"
#include "battle/allies/lasers/Zolt_LaserDemo.h"
#include "battle/allies/plane/PlaneControler.h"
#include "battle/allies/witch/WitchController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/TrainManager.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/content/ILiveContent.h"

#include <filesystem>
#include <set>

using railfort::testing::StartedGame;

namespace {

// The whole game, drawn off screen so that a run leaves pictures of what it showed.
class AlliesScenario : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        backend = engine::Backend::Create(engine::BackendKind::Offscreen);
    }

    template <class T> static std::vector<T*> Live() {
        std::vector<T*> out;
        for (const auto& live : Talven::GameCore::ILiveContent::all)
            if (auto* t = dynamic_cast<T*>(live.get()))
                out.push_back(t);
        return out;
    }

    // Takes cards as the booster panel's do: into force, announced.
    static void TakeCards(std::initializer_list<NameBooster> cards) {
        for (NameBooster card : cards)
            BoosterManager::instance->listBoost.push_back(card);
        GameEvent::OnSelectBooster.Invoke();
    }

    void Shot(const char* name) {
        const auto result = driver.Screenshot((dir.path() / name).string());
        EXPECT_TRUE(result) << result.error;
    }
};

} // namespace

// An endless battle: the set-up's trial hero is declined and the Strange card taken at the booster
// choice, then auto-play is bought from the HUD; the witch floats in and burns the waves with both
// beams, and a Plane card taken once the enemies have come sends the airstrike over them, twenty
// bombs, after which the plane goes back to its pool.
TEST_F(AlliesScenario, TheWitchAndTheAirstrikeFightAnEndlessBattle) {
    GlobalData::gameMode = GameMode::Endless;
    engine::SceneManager::LoadScene("GameScene");
    ASSERT_TRUE(driver.RunUntil([] { return IsOpen(PopupID::PopupTryHero); }, 600));
    GameManager* director = GameManager::Instance();
    director->isSelectTryHero = true;
    popups().OnClosePopup(PopupID::PopupTryHero);
    ASSERT_TRUE(driver.RunUntil([] { return IsOpen(PopupID::PopupBooster); }, 600));
    TakeCards({NameBooster::Strange});
    director->isSelectBooster = true;
    popups().OnClosePopup(PopupID::PopupBooster);
    ASSERT_TRUE(driver.RunUntil(
        [&] { return director->gameState == GameState::Playing && !IsOpen(PopupID::PopupBooster); }, 600));
    Tap("Canvas/PlayingPanelController/btnAutoPlay");
    ASSERT_TRUE(driver.RunUntil([&] { return director->isAutoPlay; }, 60 * 40))
        << "auto-play is on after its ad";

    int deaths = 0;
    const auto token = GameEvent::OnEnemyDie.AddListener([&deaths](EnemyBase*) { ++deaths; });
    bool burnt = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            for (WitchController* w : Live<WitchController>())
                for (const auto& beam : w->lazer)
                    if (auto* aim =
                            beam && beam->activeSelf() ? beam->GetComponent<Zolt_DemoLasers>() : nullptr)
                        burnt |= aim->LaserScript && aim->LaserScript->hitting();
            return burnt;
        },
        60 * 60))
        << "the witch never burnt an enemy";
    EXPECT_EQ(Live<WitchController>().size(), 1u);
    EXPECT_EQ(Live<WitchController>().front()->witchState, WitchState::Attack);
    driver.RunSeconds(0.5);
    Shot("witch.png");

    ASSERT_TRUE(driver.RunUntil([&] { return director->enemiesCurrentAmount >= 3; }, 60 * 60));
    TakeCards({NameBooster::Plane});
    ASSERT_TRUE(driver.RunUntil([] { return !Live<PlaneControler>().empty(); }, 120));
    PlaneControler* plane = Live<PlaneControler>().front();
    driver.RunSeconds(0.6);
    Shot("airstrike.png");
    ASSERT_TRUE(driver.RunUntil([&] { return !plane->isAlive(); }, 60 * 12));
    EXPECT_EQ(plane->bombsDropped(), 20);
    EXPECT_GT(deaths, 0);
    GameEvent::OnEnemyDie.RemoveListener(token);
}

// The home station's crew repairs the car; when a battle is started from the home face they get
// off and wave it goodbye from their spots.
TEST_F(AlliesScenario, TheRepairCrewWorksAndWavesTheCarOff) {
    user().Item(ItemID::levelHomeStation) = 1;
    GlobalData::gameMode = GameMode::Home;
    engine::SceneManager::LoadScene("GameScene");
    driver.RunSeconds(6.0);
    auto crew = Live<RepairerControl>();
    ASSERT_EQ(crew.size(), 3u);
    for (RepairerControl* r : crew)
        EXPECT_EQ(r->repairerState, RepairerState::Fixing);
    Shot("crew.png");
    GameEvent::OnMoveToPlay.Invoke();
    driver.RunSeconds(3.0);
    std::set<RepairerState> states;
    for (RepairerControl* r : crew)
        states.insert(r->repairerState);
    EXPECT_EQ(states, std::set<RepairerState>{RepairerState::Waving});
    Shot("waving.png");
}
