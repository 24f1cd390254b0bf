#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/banners/PopupStage.h"
#include "battle/boosters/BoosterButton.h"
#include "battle/car/TrainManager.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/popups/BoosterPanel.h"
#include "battle/scenery/BackGroundItem.h"
#include "battle/scenery/BackgroundMover.h"
#include "battle/scenery/ParallaxLayerMap.h"
#include "battle/scenery/TramDungControl.h"
#include "battle/scenery/WaterMoving.h"
#include "battle/states/CarStartRunState.h"
#include "battle/states/CarStartState.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "profile/ItemType.h"
#include "profile/User.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Takes the first drawn card of the open booster panel.
void TakeFirstCard() {
    auto* panel = PopupManager::Instance()->GetPopup(PopupID::PopupBooster)->GetComponent<BoosterPanel>();
    panel->parentBooster->children().front()->gameObject().GetComponent<BoosterButton>()->Select();
}

// The whole game, headless, from the start-up scene: a fresh profile lands in the first battle.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 9, 0, 0));
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        ASSERT_TRUE(StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 20.0));
        start = engine::Time::time;
        director = GameManager::Instance();
    }

    // The aiming hint of the first battle slows time until a touch; these tests skip it.
    static void SkipAimingHint() { User::Instance().Item(ItemID::TutGamePlay) = 1; }

    // Steps frames until the test holds; false when it has not within that many seconds.
    bool StepUntil(const std::function<bool()>& test, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (test())
                return true;
            driver.StepFrames(1);
        }
        return test();
    }

    // A returning player's collection battle, its director and car in place.
    bool EnterCollectionBattle() {
        User::Instance().Item(ItemID::TutPlay) = 4;
        GlobalData::gameMode = GameMode::CollectFuel;
        engine::SceneManager::LoadScene("GameScene");
        const bool ready = StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 2.0);
        director = GameManager::Instance();
        return ready;
    }

    float Since() const { return engine::Time::time - start; }

    // One wave per entry, each of that many walkers.
    void Waves(std::initializer_list<int> counts) {
        auto level = std::make_shared<LevelSetUp>();
        for (int n : counts) {
            WaveSetup wave;
            wave.enemyAmount = n;
            wave.enemyID.assign(static_cast<size_t>(n), ItemID::enemy_1_1);
            level->waveSetups.push_back(wave);
        }
        director->levelPlaying = level;
    }

    void KillAll() {
        for (const auto& e : std::vector(director->listEnemy))
            if (EnemyBase* enemy = e.get())
                enemy->TakeDamage(1e6f);
    }

    int Alive() const {
        return static_cast<int>(
            std::ranges::count_if(director->listEnemy, [](const auto& e) { return e.get(); }));
    }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
    GameManager* director = nullptr;
    float start = 0.f;
};

// The first level from a fresh start: no trial hero or booster, the banner 3.5 s after the
// director's start, Playing at 4.0 s, the first walker 4 s later plus its 0.5-1 s spacing.
TEST_F(BattleTest, CampaignSetUpTimeline) {
    EXPECT_EQ(GlobalData::gameMode, GameMode::Normal);
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupStageNormal); }, 6.0));
    EXPECT_NEAR(Since(), 3.5f, 2 * kFrame);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupActive(PopupID::PopupTryHero));
    EXPECT_FALSE(PopupManager::Instance()->IsPopupActive(PopupID::PopupBooster));
    auto* banner = PopupManager::Instance()->GetPopup(PopupID::PopupStageNormal)->GetComponent<PopupStage>();
    EXPECT_EQ(banner->txtStageLevel->text(), "STAGE 1");
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 2.0));
    EXPECT_NEAR(Since(), 4.0f, 2 * kFrame);
    EXPECT_EQ(director->totalEnemyInLevel, 7);
    // The banner slides in, holds and slides out: gone 1.5 s after it opened.
    ASSERT_TRUE(
        StepUntil([] { return !PopupManager::Instance()->IsPopupActive(PopupID::PopupStageNormal); }, 2.0));
    EXPECT_NEAR(Since(), 5.0f, 3 * kFrame);
    ASSERT_TRUE(StepUntil([&] { return !director->listEnemy.empty(); }, 6.0));
    EXPECT_GE(Since(), 8.5f);
    EXPECT_LE(Since(), 9.0f + 2 * kFrame);
    EXPECT_EQ(director->enemiesCurrentAmount, 1);
}

// The level count reaching 0 wins once; later deaths, a pause and a resume keep the win.
TEST_F(BattleTest, TheLevelCountReachingZeroWinsOnce) {
    SkipAimingHint();
    Waves({2});
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 6.0));
    int wins = 0;
    auto token = GameEvent::OnPlayerWin.AddListener([&] { ++wins; });
    ASSERT_TRUE(StepUntil([&] { return director->enemiesCurrentAmount == 2; }, 8.0));
    KillAll();
    driver.StepFrames(2);
    EXPECT_EQ(director->totalEnemyInLevel, 0);
    EXPECT_EQ(director->gameState, GameState::Win);
    GameEvent::OnEnemyDie.Invoke(nullptr);
    director->PauseGame();
    director->ResumeGame();
    EXPECT_EQ(director->gameState, GameState::Win);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(director->winCount(), 1);
    GameEvent::OnPlayerWin.RemoveListener(token);
}

// After every third campaign wave the car drives to a rest stop, and the next wave waits for the
// car to stop there and for a booster to be taken, then 1 s more.
TEST_F(BattleTest, ARestStopFollowsTheThirdWave) {
    SkipAimingHint();
    Waves({1, 1, 1, 1});
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 6.0));
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(StepUntil([&] { return Alive() == 1; }, 12.0)) << wave;
        EXPECT_FALSE(director->isGoingToStation) << wave;
        KillAll();
        driver.StepFrames(1);
    }
    ASSERT_TRUE(StepUntil([&] { return director->isGoingToStation; }, 2.0));
    EXPECT_EQ(director->trainManager->carState, CarState::MovingToStation);
    ASSERT_TRUE(director->upgradePlace);
    ASSERT_TRUE(StepUntil([&] { return director->isWaitingForUpgrade; }, 30.0));
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupBooster); }, 2.0));
    EXPECT_EQ(Alive(), 0);
    driver.RunSeconds(3.0);
    EXPECT_EQ(Alive(), 0) << "the wave waits for the booster";
    TakeFirstCard();
    const float taken = engine::Time::time;
    ASSERT_TRUE(StepUntil([&] { return Alive() == 1; }, 3.0));
    EXPECT_GE(engine::Time::time - taken, 1.5f - 2 * kFrame);
    EXPECT_LE(engine::Time::time - taken, 2.0f + 2 * kFrame);
    EXPECT_EQ(director->waveOver, 3);
}

// The endless table: 6-9 basic enemies, a boss every fifth wave, 11-14 and 16-19 enemies, then 20.
TEST(EndlessWaves, GrowAndBringABossEveryFifthWave) {
    const auto waves = GameManager::BuildEndlessWaves();
    ASSERT_EQ(waves.size(), 9999u);
    const auto& basic = ItemType::EnemiesBasic();
    const auto& any = ItemType::Enemies();
    const auto& bosses = ItemType::BossNormal();
    for (size_t k = 0; k < waves.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const WaveSetup& w = waves[k];
        const int expected = i % 5 == 0 ? 1 : i < 16 ? i + 5 : 20;
        ASSERT_EQ(w.enemyAmount, expected) << i;
        ASSERT_EQ(static_cast<int>(w.enemyID.size()), expected) << i;
        const auto& from = i % 5 == 0 ? bosses : i < 5 ? basic : any;
        for (ItemID id : w.enemyID)
            ASSERT_NE(std::ranges::find(from, id), from.end()) << i;
    }
}

// Where a campaign or endless enemy appears relative to the car at x 0.
TEST_F(BattleTest, SpawnPositionsByKind) {
    struct Case {
        TypeEnemy type;
        const char* name;
        float xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        {TypeEnemy::Enemy_Basic, "Walker", 10, 17, -5, -1},
        {TypeEnemy::Enemy_Tank, "Tank", 10, 17, -5, -1},
        {TypeEnemy::Enemy_Basic, "enemy_Dog_1", 33, 40, -5, -1},
        {TypeEnemy::Enemy_Motobike, "Bike", 33, 40, -5, -1},
        {TypeEnemy::Boss_Normal, "Boss", 35, 42, -5, -1},
        {TypeEnemy::Enemy_Fly, "Fly", 25, 29, 10, 14},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create(c.name);
        auto* enemy = go->AddComponent<EnemyBase>();
        enemy->typeEnemy = c.type;
        for (int n = 0; n < 50; ++n) {
            engine::Vector3 at = GameManager::SpawnPosition(*enemy, 0.f);
            EXPECT_GE(at.x, c.xMin) << c.name;
            EXPECT_LE(at.x, c.xMax) << c.name;
            EXPECT_GE(at.y, c.yMin) << c.name;
            EXPECT_LE(at.y, c.yMax) << c.name;
            EXPECT_EQ(at.x, std::floor(at.x)) << c.name;
        }
    }
}

TEST(BattleClock, ShowsMinutesAndSeconds) {
    EXPECT_EQ(GameManager::ClockText(75.4f), "01:15");
    EXPECT_EQ(GameManager::ClockText(60.f), "01:00");
    EXPECT_EQ(GameManager::ClockText(59.9f), "00:59");
    EXPECT_EQ(GameManager::ClockText(0.f), "00:00");
}

} // namespace

namespace {

// The collection battle, entered as a returning player: its clock starts at 60 s, enemies appear
// ahead of the car and run from it, never more than six alive at once, and the clock's end wins.
TEST_F(BattleTest, ACollectionBattleRunsOnItsClock) {
    ASSERT_TRUE(EnterCollectionBattle());
    ASSERT_TRUE(director->levelPlaying);
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupTryHero); }, 3.0));
    PopupManager::Instance()->GetPopup(PopupID::PopupTryHero)->Close();
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupBooster); }, 3.0));
    TakeFirstCard();
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 2.0));
    EXPECT_FLOAT_EQ(director->timeInGame, 60.f);
    int most = 0;
    for (int i = 0; i < 50 * 60 && director->gameState == GameState::Playing; ++i) {
        driver.StepFrames(1);
        most = std::max(most, director->enemiesCurrentAmount);
        for (const auto& e : director->listEnemy) {
            if (EnemyBase* enemy = e.get(); enemy && enemy->enemyState == EnemyState::LeaveTheCar) {
                EXPECT_GT(enemy->transform().position().x, director->trainManager->transform().position().x);
            }
        }
    }
    EXPECT_EQ(most, 6);
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Win; }, 15.0));
    EXPECT_FLOAT_EQ(director->timeInGame, 0.f);
    EXPECT_EQ(director->winCount(), 1);
    GlobalData::gameMode = GameMode::Home;
}

// The boss warning closes itself 1.5 s of game time after it opened.
TEST_F(BattleTest, TheBossWarningClosesItself) {
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 6.0));
    PopupManager::Instance()->OpenPopup(PopupID::PopupWarning);
    driver.StepFrames(1);
    ASSERT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupWarning));
    driver.RunSeconds(1.4);
    EXPECT_TRUE(PopupManager::Instance()->IsPopupActive(PopupID::PopupWarning));
    driver.RunSeconds(0.2);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupActive(PopupID::PopupWarning));
}

} // namespace

namespace {

// Levels 5-9 play the second map theme: every tile is the second theme's, and so are the parallax
// layers and the rest stop's look.
TEST_F(BattleTest, TheSecondThemeEveryFiveLevels) {
    User::Instance().Item(ItemID::PlayingLevel) = 5;
    engine::SceneManager::LoadScene("GameScene");
    ASSERT_TRUE(
        StepUntil([] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 2.0));
    director = GameManager::Instance();
    EXPECT_EQ(director->mapNumber, 1);
    ASSERT_TRUE(director->_currentMap);
    EXPECT_EQ(director->_currentMap->id, ItemID::map_2_1);
    for (auto* layer : engine::FindObjectsOfType<ParallaxLayerMap>())
        EXPECT_EQ(layer->render->sprite()->name, layer->sprites[1]);
    director->SpawnTramDungNghi({0.f, 0.f, 0.f});
    auto* looks = director->upgradePlace->GetComponent<TramDungControl>();
    ASSERT_NE(looks, nullptr);
    EXPECT_FALSE(looks->tramdungSo[0]->activeSelf());
    EXPECT_TRUE(looks->tramdungSo[1]->activeSelf());
}

// The car stops at a rest stop in sight of it: the building stands by the stopped car, inside the
// view, in the campaign and in the collection mode, whose car drives the other way.
TEST_F(BattleTest, TheCarStopsInSightOfTheRestStop) {
    for (GameMode mode : {GameMode::Normal, GameMode::CollectFuel}) {
        SCOPED_TRACE(static_cast<int>(mode));
        User::Instance().Item(ItemID::TutPlay) = 4;
        GlobalData::gameMode = mode;
        engine::SceneManager::LoadScene("GameScene");
        ASSERT_TRUE(StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 2.0));
        director = GameManager::Instance();
        TrainManager* car = director->trainManager.get();
        // Through the set-up: the trial hero declined, the first card taken.
        ASSERT_TRUE(StepUntil(
            [&] {
                PopupManager* popups = PopupManager::Instance();
                if (popups->IsPopupActive(PopupID::PopupTryHero))
                    popups->GetPopup(PopupID::PopupTryHero)->Close();
                else if (popups->IsPopupActive(PopupID::PopupBooster) && !director->isSelectBooster)
                    TakeFirstCard();
                return director->gameState == GameState::Playing;
            },
            30.0));
        driver.RunSeconds(2.0);
        director->WinGame();
        ASSERT_TRUE(StepUntil([&] { return car->carState == CarState::Upgrading; }, 30.0));
        driver.RunSeconds(1.0);
        auto* looks = director->upgradePlace->GetComponent<TramDungControl>();
        ASSERT_NE(looks, nullptr);
        const engine::GameObject* building = nullptr;
        for (const auto& look : looks->tramdungSo)
            if (look->activeSelf())
                building = look.get();
        ASSERT_NE(building, nullptr);
        const engine::Camera* camera = director->GameCamera.get();
        ASSERT_NE(camera, nullptr);
        const float halfView = camera->orthographicSize() * camera->aspect();
        const float x = building->transform().position().x;
        const float cx = camera->transform().position().x;
        EXPECT_LT(std::fabs(x - cx), halfView) << "building at " << x << ", view centred at " << cx
                                               << ", car at " << car->transform().position().x;
    }
    GlobalData::gameMode = GameMode::Home;
}

// A tile more than 60 units behind the camera goes back to its pool, whole; one at 59 stays.
TEST_F(BattleTest, TilesFarBehindTheCameraReturnToTheirPool) {
    BackGroundItem* tile = director->_currentMap.get();
    ASSERT_NE(tile, nullptr);
    engine::Ref<BackGroundItem> kept(tile);
    director->_currentMap = nullptr;
    auto* camera = GameScene::main()->GameCamera.get();
    tile->transform().SetPosition({camera->transform().position().x + 59.f, 0.f, 0.f});
    driver.StepFrames(1);
    tile->transform().SetPosition({camera->transform().position().x + 59.f, 0.f, 0.f});
    driver.StepFrames(1);
    EXPECT_TRUE(tile->gameObject().activeSelf());
    tile->transform().SetPosition({camera->transform().position().x + 61.f, 0.f, 0.f});
    driver.StepFrames(1);
    ASSERT_TRUE(kept) << "pooled, not destroyed";
    EXPECT_FALSE(tile->gameObject().activeSelf());
}

} // namespace

namespace {

// The scenery's scroll steps run only while the car drives and time runs.
TEST_F(BattleTest, SceneryScrollsOnlyWhileTheCarDrivesAndTimeRuns) {
    BackGroundItem* tile = director->_currentMap.get();
    ASSERT_NE(tile, nullptr);
    TrainManager* car = director->trainManager.get();
    ASSERT_TRUE(StepUntil([&] { return car->IsMoving; }, 6.0));
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(tile->MoveNear, tile->_movingNearSpeed * engine::Time::fixedDeltaTime);
    EXPECT_GT(tile->MoveFar, 0.f);
    engine::Time::timeScale = 0.f;
    driver.StepFrames(2);
    EXPECT_FLOAT_EQ(tile->MoveNear, 0.f);
    engine::Time::timeScale = 1.f;
    // Held still: its driving state would set it moving again.
    car->SetEnabled(false);
    car->IsMoving = false;
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(tile->MoveMid, 0.f);
}

// A collection wave whose amount passes its list spawns what the list holds and goes on.
TEST_F(BattleTest, ACollectionWaveSpawnsNoMoreThanItsList) {
    ASSERT_TRUE(EnterCollectionBattle());
    auto level = std::make_shared<LevelSetUp>();
    for (int ids : {2, 1}) {
        WaveSetup wave;
        wave.enemyAmount = 4;
        wave.enemyID.assign(static_cast<size_t>(ids), ItemID::enemy_1_1);
        level->waveSetups.push_back(wave);
    }
    director->levelPlaying = level;
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupTryHero); }, 3.0));
    PopupManager::Instance()->GetPopup(PopupID::PopupTryHero)->Close();
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupBooster); }, 3.0));
    TakeFirstCard();
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 2.0));
    driver.RunSeconds(15.0);
    EXPECT_EQ(director->enemiesCurrentAmount, 3);
    GlobalData::gameMode = GameMode::Home;
}

// The collection car drives toward +x: its tiles are laid ahead of it, so it never leaves the
// ground, and the rest stop of its win lies ahead too.
TEST_F(BattleTest, TheCollectionCarDrivesOnItsTiles) {
    ASSERT_TRUE(EnterCollectionBattle());
    BackGroundItem* first = director->_currentMap.get();
    ASSERT_TRUE(first && first->EndPoint);
    const float length = first->EndPoint->position().x - first->transform().position().x;
    EXPECT_GT(length, 0.f);
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupTryHero); }, 3.0));
    PopupManager::Instance()->GetPopup(PopupID::PopupTryHero)->Close();
    ASSERT_TRUE(
        StepUntil([] { return PopupManager::Instance()->IsPopupActive(PopupID::PopupBooster); }, 3.0));
    TakeFirstCard();
    TrainManager* car = director->trainManager.get();
    for (int second = 0; second < 40; ++second) {
        driver.RunSeconds(1.0);
        const float x = car->transform().position().x;
        bool under = false;
        for (BackGroundItem* tile : engine::FindObjectsOfType<BackGroundItem>())
            under = under || std::fabs(tile->transform().position().x - x) <= length;
        ASSERT_TRUE(under) << "no tile under the car at x " << x << " after " << second + 1 << " s";
    }
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Win; }, 30.0));
    ASSERT_TRUE(director->upgradePlace);
    EXPECT_GT(director->upgradePlace->transform().position().x, car->transform().position().x);
    GlobalData::gameMode = GameMode::Home;
}

bool Playing(const char* name) {
    for (const SoundXinHonSaoundCu& sound : AudioManager::instance->sounds)
        if (sound.name == name)
            return sound.source && sound.source->isPlaying();
    return false;
}

// One tune at a time: the home's music gives way to the battle's and comes back at home.
TEST_F(BattleTest, TheHomeAndTheBattleEachPlayTheirOwnMusicAlone) {
    ASSERT_TRUE(AudioManager::instance);
    EXPECT_TRUE(Playing("gameplay"));
    EXPECT_FALSE(Playing("Home"));
    User::Instance().Item(ItemID::TutPlay) = 4;
    for (GameMode mode : {GameMode::Home, GameMode::Endless, GameMode::Home, GameMode::CollectFuel}) {
        GlobalData::gameMode = mode;
        engine::SceneManager::LoadScene("GameScene");
        driver.RunSeconds(1.0);
        const bool home = mode == GameMode::Home;
        EXPECT_EQ(Playing("Home"), home) << static_cast<int>(mode);
        EXPECT_EQ(Playing("gameplay"), !home) << static_cast<int>(mode);
    }
    GlobalData::gameMode = GameMode::Home;
}

// A tile's texture layer slides by the steps of the layers it follows; water flows with the
// game's clock.
TEST_F(BattleTest, TextureLayersScrollByTheirTilesStepsAndTheClock) {
    BackGroundItem* tile = director->_currentMap.get();
    ASSERT_NE(tile, nullptr);
    engine::GameObject* layer = engine::GameObject::Create("Ground", &tile->transform());
    auto* ground = layer->AddComponent<engine::SpriteRenderer>();
    auto* mover = layer->AddComponent<BackgroundMover>();
    mover->NearTransformer = true;
    mover->FarTransformer = true;
    engine::GameObject* water = engine::GameObject::Create("Water");
    auto* waterRender = water->AddComponent<engine::SpriteRenderer>();
    auto* flow = water->AddComponent<WaterMoving>();
    flow->scrollSpeedY = 0.25f;
    EXPECT_FLOAT_EQ(flow->scrollSpeedX, 0.5f);
    TrainManager* car = director->trainManager.get();
    ASSERT_TRUE(StepUntil([&] { return car->IsMoving; }, 6.0));
    driver.StepFrames(2);
    ASSERT_EQ(mover->backGroundItem.get(), tile);
    float before = mover->offsetX;
    driver.StepFrames(3);
    const float step = (tile->_movingNearSpeed + tile->_movingFarSpeed) * engine::Time::fixedDeltaTime;
    EXPECT_NEAR(mover->offsetX - before, 3 * step, 1e-5f);
    EXPECT_FLOAT_EQ(ground->material().mainTextureOffset.x, mover->offsetX);
    EXPECT_FLOAT_EQ(ground->material().mainTextureOffset.y, 0.f);
    EXPECT_NEAR(waterRender->material().mainTextureOffset.x, engine::Time::time * 0.5f, 1e-4f);
    EXPECT_NEAR(waterRender->material().mainTextureOffset.y, engine::Time::time * 0.25f, 1e-4f);
}

// A target on screen hides the arrow; one off screen puts it on the nearest edge of the bounds.
TEST_F(BattleTest, TheOffScreenArrowClampsToItsBounds) {
    ASSERT_NE(director->arrow.get(), nullptr);
    engine::RectTransform& arrow = *director->arrow;
    // Headless frames draw nothing: lay the canvas out against its camera as a drawn frame does.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 view = director->GameCamera->transform().position();
    engine::GameObject* target = engine::GameObject::Create("Target");
    const float halfWidth = director->widthScenes / 2.f;
    const float halfHeight = director->heightScenes / 2.f;
    struct Case {
        float dx, dy;
        bool shown;
        float x, y; // expected edge, 0 where only the sign is checked
    };
    for (const Case& c :
         {Case{1.f, 1.f, false, 0.f, 0.f}, Case{200.f, 0.f, true, halfWidth, 0.f},
          Case{-200.f, 200.f, true, -halfWidth, halfHeight}, Case{0.f, -200.f, true, 0.f, -halfHeight}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        target->transform().SetPosition({view.x + c.dx, view.y + c.dy, 0.f});
        director->TurnArrow(target->transform());
        EXPECT_EQ(arrow.gameObject().activeSelf(), c.shown);
        if (!c.shown)
            continue;
        engine::Vector2 at = arrow.anchoredPosition();
        if (c.x != 0.f) {
            EXPECT_NEAR(at.x, c.x, 0.5f);
        }
        if (c.y != 0.f) {
            EXPECT_NEAR(at.y, c.y, 0.5f);
        }
        EXPECT_LE(std::abs(at.x), halfWidth + 0.5f);
        EXPECT_LE(std::abs(at.y), halfHeight + 0.5f);
    }
    director->TurnOffArow();
    EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(BattleTest, TraimStartSetsTheCarRunning) {
    TrainManager* car = director->trainManager.get();
    car->ChangeState<CarStartState>();
    director->TraimStart();
    EXPECT_NE(dynamic_cast<CarStartRunState*>(car->currentState.get()), nullptr);
}

// The first battle's aiming hint comes 5 s into the battle in slow motion; the first touch ends both.
TEST_F(BattleTest, TheAimingHintWaitsForTheFirstTouch) {
    engine::GameObject* hint = director->TutGamePlay.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 6.0));
    ASSERT_TRUE(StepUntil([&] { return hint->activeSelf(); }, 6.0));
    EXPECT_TRUE(director->isTutPlayAtive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
    driver.StepFrames(30);
    EXPECT_TRUE(hint->activeSelf());
    engine::Input::QueuePointerDown({960.f, 540.f});
    driver.StepFrames(1);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(director->isTutPlayAtive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    engine::Input::QueuePointerUp({960.f, 540.f});
}

// The HUD comes up with auto-play hidden and its clock shown; the booster list stays hidden
// through the first battles.
TEST_F(BattleTest, TheHudHidesItsButtonsForANewPlayer) {
    SkipAimingHint();
    for (int tutPlay : {0, 4}) {
        SCOPED_TRACE(tutPlay);
        if (tutPlay) {
            User::Instance().Item(ItemID::TutPlay) = tutPlay;
            engine::SceneManager::LoadScene("GameScene");
            ASSERT_TRUE(StepUntil(
                [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 2.0));
            director = GameManager::Instance();
        }
        ASSERT_TRUE(StepUntil([&] { return director->gameState == GameState::Playing; }, 8.0));
        PlayingPanelController* hud = GameScene::main()->popupPlaying.get();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->gameObject().activeSelf());
        EXPECT_FALSE(hud->btnAutoPlay->gameObject().activeSelf());
        EXPECT_EQ(hud->btnOpenBoosterList->gameObject().activeSelf(), tutPlay > 3);
        EXPECT_TRUE(hud->bgTimePlay->activeSelf());
    }
    GlobalData::gameMode = GameMode::Home;
}

} // namespace
