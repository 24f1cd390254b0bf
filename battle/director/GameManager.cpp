/*
 * Sets up and runs a battle or the home scene. Start subscribes to game events, loads the reward
 * and drop tables and branches on GlobalData::gameMode to place tiles and the car. In a battle, a
 * coroutine then leads through the popups, waiting on flags such as isSelectTryHero that are set
 * from outside it, switches gameState to Playing and starts the enemies. Update lays new tiles
 * ahead of the car in any state, but runs the clock only while Playing. trainManager and
 * _currentMap link the steps: SpawnCar and PlaceTile fill them, and later steps read them.
 */
#include "battle/GameManager.h"

#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/CameraFollow.h"
#include "battle/car/TrainManager.h"
#include "battle/gun/RotateAndDragOnMouseClick.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/popups/BoosterPanel.h"
#include "battle/scenery/BackGroundItem.h"
#include "battle/states/CarStartRunState.h"
#include "battle/states/CarStartState.h"
#include "battle/states/ReadyFollowEnemyState.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupManager.h"

#include "home/HomePanelController.h"

#include "profile/ItemType.h"
#include "profile/User.h"
#include "profile/tables/LevelConfig.h"
#include "profile/tables/PercentDropSetup.h"
#include "profile/tables/RewardBossTableData.h"
#include "profile/tables/RewardEndLess.h"
#include "profile/tables/RewardStageTableData.h"

#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdio>

namespace {

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play(name);
}

void StopSound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Stop(name);
}

using engine::GameObject;

void OpenPopup(PopupID id) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(id);
}

// From here on the touches over the battle aim the car's gun.
void HandToAimPointer(TrainManager* car) {
    if (GameScene* scene = GameScene::main(); car && scene)
        if (RotateAndDragOnMouseClick* checker = scene->checker.get())
            checker->SetData(*car);
}

} // namespace

void GameManager::Start() {
    User& user = User::Instance();
    // The start-up scene loads the profile and "GameScene" holds the battle; a trial scene or a
    // scene opened without a profile has no battle of its own to run.
    if (!user.userData || !GameScene::main())
        return;
    // Changes the scenery every five levels: PlayingLevel 0 to 4 gives 0, 5 to 9 gives 1, and 10
    // to 14 gives 0 again.
    mapNumber = (user.Item(ItemID::PlayingLevel) / 5) & 1;
    GameEvent::OnSetMap.Invoke(mapNumber);
    GameEvent::OnSetupMap.Invoke();

    // A lambda cannot be found again by object and method, so its token is kept for OnDestroy.
    dieToken_ = GameEvent::OnEnemyDie.AddListener([this](EnemyBase* e) { OnEnemyDie(e); });
    // Removing before adding keeps a single subscription should Start run more than once.
    GameEvent::OnPlayerLose.RemoveListener(this, &GameManager::PlayerDie);
    GameEvent::OnPlayerLose.AddListener(this, &GameManager::PlayerDie);
    GameEvent::OnRevive.RemoveListener(this, &GameManager::OnRevive);
    GameEvent::OnRevive.AddListener(this, &GameManager::OnRevive);
    GameEvent::OnCloseRevive.RemoveListener(this, &GameManager::LoseGame);
    GameEvent::OnCloseRevive.AddListener(this, &GameManager::LoseGame);
    GameEvent::OnUnlockTalent.RemoveListener(this, &GameManager::CaculateTalent);
    GameEvent::OnUnlockTalent.AddListener(this, &GameManager::CaculateTalent);

    goldReward = ticketReward = waveOver = 0;
    rewardStage = &RewardStageTableData::Load();
    rewardBoss = &RewardBossTableData::Load();
    rewardEndless = &RewardEndLess::Load();
    dropSetupNormal = &PercentDropSetup::LoadNormal();
    dropSetupCollectMode = &PercentDropSetup::LoadCollect();
    // Runs before the mode starts, because the start routines ask isRerollTalent for a second
    // booster offer.
    CaculateTalent();

    // While TutPlay is 3 or less the requested mode is overruled; the global value itself changes,
    // so later readers see Normal too.
    if (user.Item(ItemID::TutPlay) <= 3)
        GlobalData::gameMode = GameMode::Normal;

    switch (GlobalData::gameMode) {
    case GameMode::Home:
        StartHome();
        break;
    case GameMode::Normal:
        StartNormal();
        break;
    case GameMode::Endless:
        StartEndless();
        break;
    case GameMode::CollectFuel:
        StartCollectFuel();
        break;
    case GameMode::BossWorld:
        StartBossMode();
        break;
    default:
        StartHome();
        break;
    }
    dropSetUp = GlobalData::gameMode == GameMode::CollectFuel ? dropSetupCollectMode : dropSetupNormal;

    if (AudioManager* audio = AudioManager::instance.get()) {
        // The setting counts as on when it is exactly 1; other values mute.
        audio->MuteAdio(user.Item(ItemID::Music) != 1, "Music");
        audio->MuteAdio(user.Item(ItemID::Sound) != 1, "Sound");
    }
}

// Takes back the subscriptions made in Start, as their callbacks hold a pointer to this object.
void GameManager::OnDestroy() {
    GameEvent::OnEnemyDie.RemoveListener(dieToken_);
    GameEvent::OnPlayerLose.RemoveListener(this, &GameManager::PlayerDie);
    GameEvent::OnRevive.RemoveListener(this, &GameManager::OnRevive);
    GameEvent::OnCloseRevive.RemoveListener(this, &GameManager::LoseGame);
    GameEvent::OnUnlockTalent.RemoveListener(this, &GameManager::CaculateTalent);
    Singleton<GameManager>::OnDestroy();
}

// Puts the global mode back to Home, and saves only when a profile was loaded.
void GameManager::OnApplicationQuit() {
    GlobalData::gameMode = GameMode::Home;
    if (User::Instance().userData)
        User::Instance().Save();
}

// Starts from zero on every call, because OnUnlockTalent calls it again: damage talents of 5 and
// 10 give 15 each time, not 30 after the second run.
void GameManager::CaculateTalent() {
    damageTalent = hpTalent = healingTalent = percentATKTalent = coinTalent = 0.f;
    isRerollTalent = false;
    User& user = User::Instance();
    if (!user.userData || !GameScene::main())
        return;
    for (const auto& talent : user.UserTalents()) {
        if (!talent)
            continue;
        switch (talent->talentType) {
        case TalentType::Damage:
            damageTalent += talent->amountUp;
            break;
        case TalentType::HP:
            hpTalent += talent->amountUp;
            break;
        case TalentType::Healing:
            healingTalent += talent->amountUp;
            break;
        case TalentType::ATK:
            percentATKTalent += talent->amountUp;
            break;
        case TalentType::ReRoll:
            isRerollTalent = true;
            break;
        case TalentType::Coin:
            coinTalent += talent->amountUp;
            break;
        }
    }
}

// Every mode but the home face opens on two tiles, the second at the end of the first.
void GameManager::SpawnFirstTiles() {
    if (GameObject* p = Parallax.get())
        p->SetActive(true);
    // SpawnMap records the tile in _currentMap, which gives the second tile its start; a tile
    // without an EndPoint puts it at x 0.
    SpawnMap({0.f, 0.f, 0.f});
    if (BackGroundItem* tile = _currentMap.get())
        SpawnMap({tile->EndPoint ? tile->EndPoint->position().x : 0.f, 0.f, 0.f});
}

// The campaign and endless car: set off at once, its crew and gun aboard.
void GameManager::SpawnRunningCar(engine::Vector3 at) {
    // SpawnCar fills trainManager, so it has to come first.
    SpawnCar(at);
    if (TrainManager* car = trainManager.get()) {
        car->ChangeState<CarStartRunState>();
        car->SpawnBot(false);
        car->SpawnPlayer(false);
        car->SpawnGun(false);
    }
}

void GameManager::HideHomePanel() {
    if (GameScene* scene = GameScene::main())
        if (HomePanelController* home = scene->homePanel.get())
            home->gameObject().SetActive(false);
}

void GameManager::CountEnemiesInLevel() {
    // Adds up the enemy ids of the waves: waves of 3 and 5 give 8. Without a level the total stays
    // 0.
    totalEnemyInLevel = 0;
    if (levelPlaying)
        for (const WaveSetup& wave : levelPlaying->waveSetups)
            totalEnemyInLevel += static_cast<std::int32_t>(wave.enemyID.size());
}

void GameManager::StartHome() {
    if (GameObject* p = Parallax.get())
        p->SetActive(true);
    SpawnMap({0.f, 0.f, 0.f});
    if (BackGroundItem* tile = _currentMap.get())
        SpawnGasStation({tile->EndPoint ? tile->EndPoint->position().x : 0.f, 0.f, 0.f});
    SpawnCar({-38.5f, -3.4f, 0.f});
    // The home station stands around the car's stop, its lift under the car.
    engine::Templates::Build("HomeStation").transform().SetPosition({-38.5f, -3.4f, 0.f});
    if (TrainManager* car = trainManager.get())
        car->ChangeState<CarStartState>();
    TrainManager::SetCameraOffset({0.4f, 4.f, 0.f});
    PlaySound("trainRunning");
    if (AudioManager* audio = AudioManager::instance.get())
        audio->VolumBySlider(1.f, 1.f);
    // One tune at a time: the battle's music gives way to the home's again.
    StopSound("gameplay");
    PlaySound("Home");
}

// Does not start the battle routine itself: StartGameDelay passes control to the home panel.
// levelPlaying is picked before that, since the battle reads it, and stays as it was when there is
// no LevelConfig.
void GameManager::StartNormal() {
    SpawnFirstTiles();
    SpawnRunningCar({-38.5f, -4.f, 0.f});
    TrainManager::SetCameraOffset({9.f, 4.f, 0.f});
    if (LevelConfig* config = LevelConfig::instance.get())
        levelPlaying =
            config->CampaignSetUp(User::Instance().Item(ItemID::PlayingLevel), GlobalData::levelToPlay);
    StartGameDelay();
    StopSound("trainRunning");
    StopSound("Home");
    PlaySound("gameplay");
}

void GameManager::StartEndless() {
    SpawnFirstTiles();
    SpawnRunningCar({-35.f, -4.f, 0.f});
    TrainManager::SetCameraOffset({0.f, 4.f, 0.f});
    HideHomePanel();
    ShowHud();
    // The waves are built here instead of taken from LevelConfig, and before the coroutine that
    // leads to the spawning is started.
    levelPlaying = std::make_shared<LevelSetUp>();
    levelPlaying->listEndlessWave = BuildEndlessWaves();
    StopSound("trainRunning");
    StopSound("Home");
    PlaySound("gameplay");
    if (AudioManager* audio = AudioManager::instance.get())
        audio->VolumBySlider(1.f, 1.f);
    StartCoroutine(StartEndlessGame());
}

void GameManager::StartCollectFuel() {
    if (LevelConfig* config = LevelConfig::instance.get(); config && !config->levelSetUpsCollect.empty())
        levelPlaying = config->levelSetUpsCollect.front();
    SpawnFirstTiles();
    // The car starts at a positive x, unlike in the other modes, and tiles run on toward +x here.
    SpawnCar({40.f, -4.f, 0.f});
    if (TrainManager* car = trainManager.get()) {
        car->ChangeState<ReadyFollowEnemyState>();
        car->SpawnBot(true);
        car->SpawnPlayer(true);
    }
    TrainManager::SetCameraOffset({5.6f, 4.f, 0.f});
    HideHomePanel();
    ShowHud();
    StopSound("trainRunning");
    StopSound("Home");
    PlaySound("gameplay");
    StartCoroutine(StartCollect());
    // Still in time although the routine has started: its first step is a two-second wait.
    CountEnemiesInLevel();
}

engine::Routine GameManager::StartCollect() {
    co_await engine::WaitForSeconds(2.f);
    OpenPopup(PopupID::PopupTryHero);
    // Cleared after the popup opens, so the flag must be set later than that; a choice made inside
    // OpenPopup would be lost and the wait would go on.
    isSelectTryHero = false;
    co_await engine::WaitUntil([this] { return isSelectTryHero; });
    co_await engine::WaitForSeconds(1.f);
    co_await BoosterPanel::Offer();
    // The talent grants one extra offer; isUsedReroll keeps it from being given twice.
    if (isRerollTalent && !isUsedReroll) {
        isUsedReroll = true;
        co_await BoosterPanel::Offer();
    }
    HandToAimPointer(trainManager.get());
    // The countdown must be set before Playing: with 0 on the clock, the next Update would call
    // WinGame at once.
    timeInGame = 60.f;
    gameState = GameState::Playing;
    GameEvent::OnStartGame.Invoke();
    TrainManager::SetCameraOffset({15.f, 4.f, 0.f});
    co_await engine::WaitForSeconds(1.f);
    StartCoroutine(SpawnEnemiesCollectMode());
}

void GameManager::StartGameDelay() {
    if (GameScene* scene = GameScene::main())
        if (HomePanelController* home = scene->homePanel.get())
            home->PlayBySelectLevel();
}

void GameManager::ShowHud() {
    if (GameScene* scene = GameScene::main())
        if (PlayingPanelController* hud = scene->popupPlaying.get())
            hud->gameObject().SetActive(true);
}

namespace {

// Takes a pointer to member, so one function serves different HUD buttons and holds the null
// checks for scene, HUD and button.
void ShowHudButton(engine::Ref<engine::Button> PlayingPanelController::*button, bool show) {
    if (GameScene* scene = GameScene::main())
        if (PlayingPanelController* hud = scene->popupPlaying.get())
            if (engine::Button* b = (hud->*button).get())
                b->gameObject().SetActive(show);
}

} // namespace

// Leads from the chosen level to the first enemies. At PlayingLevel 0 and without the reroll
// talent nothing is offered, and the waits before the HUD appears add up to 2.5 + 1 + 0.5 = 4
// seconds; otherwise the player's own time to choose is added.
engine::Routine GameManager::StartGame() {
    if (BoosterManager* boosters = BoosterManager::instance.get()) {
        // Boosters of an earlier battle are removed before new ones can be offered.
        boosters->listBoost.clear();
        boosters->boostersSelected.clear();
    }
    co_await engine::WaitForSeconds(2.5f);
    const bool offer = User::Instance().Item(ItemID::PlayingLevel) > 0;
    if (offer) {
        OpenPopup(PopupID::PopupTryHero);
        isSelectTryHero = false;
        co_await engine::WaitUntil([this] { return isSelectTryHero; });
        co_await engine::WaitForSeconds(1.f);
        co_await BoosterPanel::Offer();
    } else {
        // No regular offer is made at level 0, so the choice is marked as done.
        isSelectBooster = true;
    }
    if (isRerollTalent && !isUsedReroll) {
        isUsedReroll = true;
        co_await BoosterPanel::Offer();
    }
    co_await engine::WaitForSeconds(1.f);
    OpenPopup(PopupID::PopupStageNormal);
    co_await engine::WaitForSeconds(0.5f);

    ShowHud();
    // Hidden for now; the end of the routine shows it again if IndexBtnTutData is not 0.
    ShowHudButton(&PlayingPanelController::btnAutoPlay, false);
    if (User::Instance().Item(ItemID::TutPlay) <= 3)
        ShowHudButton(&PlayingPanelController::btnOpenBoosterList, false);
    gameState = GameState::Playing;
    if (GameScene* scene = GameScene::main())
        if (PlayingPanelController* hud = scene->popupPlaying.get(); hud && hud->bgTimePlay)
            hud->bgTimePlay->SetActive(true);
    if (User::Instance().Item(ItemID::TutGamePlay) == 0)
        StartCoroutine(ActiveTut());
    HandToAimPointer(trainManager.get());
    GameEvent::OnStartGame.Invoke();
    StartCoroutine(SpawnEnemies());
    CountEnemiesInLevel();
    co_await engine::WaitForSeconds(2.f);
    HideHomePanel();
    // Auto-play is offered once the first battle has been won.
    if (User::Instance().IndexBtnTutData() != 0)
        ShowHudButton(&PlayingPanelController::btnAutoPlay, true);
}

engine::Routine GameManager::StartEndlessGame() {
    if (BoosterManager* boosters = BoosterManager::instance.get()) {
        boosters->listBoost.clear();
        boosters->boostersSelected.clear();
    }
    co_await engine::WaitForSeconds(2.f);
    OpenPopup(PopupID::PopupTryHero);
    isSelectTryHero = false;
    co_await engine::WaitUntil([this] { return isSelectTryHero; });
    co_await engine::WaitForSeconds(1.f);
    ShowHud();
    co_await BoosterPanel::Offer();
    if (isRerollTalent && !isUsedReroll) {
        isUsedReroll = true;
        co_await BoosterPanel::Offer();
    }
    GameEvent::OnStartGame.Invoke();
    TrainManager::SetCameraOffset({9.f, 4.f, 0.f});
    gameState = GameState::Playing;
    HandToAimPointer(trainManager.get());
    // A fixed total is used in place of a count, because CountEnemiesInLevel reads waveSetups
    // while the endless waves are in listEndlessWave.
    totalEnemyInLevel = kEndlessTotal;
    StartCoroutine(SpawnEnemies());
}

// After five seconds, a player at TutPlay 0 gets the hint in slow motion, and the routine waits
// until isTutPlayAtive is cleared elsewhere. If TutPlay is then 1, time slows to 0.2 and the event
// for the Drone booster is raised, with TutBoosterVip set first so that listeners already see it.
engine::Routine GameManager::ActiveTut() {
    co_await engine::WaitForSeconds(5.f);
    if (User::Instance().Item(ItemID::TutPlay) == 0) {
        TimeGameTut();
        if (GameObject* hint = TutGamePlay.get())
            hint->SetActive(true);
        isTutPlayAtive = true;
    }
    co_await engine::WaitWhile([this] { return isTutPlayAtive; });
    if (User::Instance().Item(ItemID::TutPlay) == 1) {
        co_await engine::WaitForSeconds(2.f);
        engine::Time::timeScale = 0.2f;
        User::Instance().Item(ItemID::TutBoosterVip) = 1;
        GameEvent::OnSetTrueTutVip.Invoke(NameBooster::Drone);
    }
}

// A second pause in a row leaves pausedFrom_ untouched; otherwise it would hold Pausing and
// ResumeGame could not leave the pause.
void GameManager::PauseGame() {
    // Resuming gives back the state the pause interrupted: a won or lost battle stays so.
    if (gameState != GameState::Pausing)
        pausedFrom_ = gameState;
    gameState = GameState::Pausing;
    engine::Time::timeScale = 0.f;
}

// Time returns to full speed even when nothing was paused, which also ends a tutorial's slow
// motion.
void GameManager::ResumeGame() {
    if (gameState == GameState::Pausing)
        gameState = pausedFrom_;
    engine::Time::timeScale = 1.f;
}

void GameManager::TimeGameTut() {
    engine::Time::timeScale = 0.1f;
}

void GameManager::EndTut() {
    engine::Time::timeScale = 1.f;
}

void GameManager::TraimStart() {
    if (TrainManager* car = trainManager.get())
        car->ChangeState<CarStartRunState>();
    HandToAimPointer(trainManager.get());
}

void GameManager::SpawnCar(engine::Vector3 at) {
    // The cast gives null for a null result as well as for a wrong type, and trainManager then
    // keeps its former value.
    auto* car = dynamic_cast<TrainManager*>(Talven::GameCore::ContentPoolable::Emit(ItemID::car_1));
    if (!car)
        return;
    car->transform().SetPosition(at);
    car->transform().SetRotation(transform().rotation());
    trainManager = car;
    if (CameraFollow* c = cam.get())
        c->Target = &car->gameObject();
    if (CameraFollow* c = UIcam.get())
        c->Target = &car->gameObject();
}

void GameManager::PlaceTile(BackGroundItem& tile, engine::Vector3 at) {
    tile.transform().SetLocalScale({kTileScale, kTileScale, kTileScale});
    tile.transform().SetPosition(at);
    // The next tile starts at this one's end in the car's heading: toward -x, and toward +x in the
    // collection mode, where the car drives the other way. Set, not negated: a pooled tile comes back.
    if (engine::Transform* end = tile.EndPoint.get()) {
        const engine::Vector3 p = end->localPosition();
        // The absolute value makes the result independent of the earlier sign: an end at x -20 or
        // 20 becomes -20 normally and 20 in CollectFuel.
        const float length = std::fabs(p.x);
        end->SetLocalPosition({GlobalData::gameMode == GameMode::CollectFuel ? length : -length, p.y, p.z});
    }
    // Update watches the end of the newest tile, so this must follow the placing.
    _currentMap = &tile;
}

void GameManager::SpawnMap(engine::Vector3 at) {
    const std::vector<ItemID>& tiles = ItemType::Map_1();
    ItemID id = mapNumber == 1 ? ItemID::map_2_1 : tiles[static_cast<std::size_t>(mapIndex)];
    auto* tile = dynamic_cast<BackGroundItem*>(Talven::GameCore::ContentPoolable::Emit(id));
    mapIndex += 1;
    // The index wraps two entries before the list's end, which keeps the last two out of the
    // rotation: with 8 tiles it runs from 0 to 5. It advances even when mapNumber 1 makes map_2_1
    // the tile.
    if (mapIndex >= static_cast<std::int32_t>(tiles.size()) - 2)
        mapIndex = 0;
    if (tile)
        PlaceTile(*tile, at);
}

// Leaves mapIndex alone, so the rotation goes on with the tile that was due.
void GameManager::SpawnGasStation(engine::Vector3 at) {
    if (auto* tile = dynamic_cast<BackGroundItem*>(
            Talven::GameCore::ContentPoolable::Emit(ItemID::map_1_GasStation))) {
        PlaceTile(*tile, at);
        upgradePlace = &tile->gameObject();
    }
}

void GameManager::SpawnTramDungNghi(engine::Vector3 at) {
    if (auto* tile = dynamic_cast<BackGroundItem*>(
            Talven::GameCore::ContentPoolable::Emit(ItemID::map_1_TramDungNghi))) {
        PlaceTile(*tile, at);
        upgradePlace = &tile->gameObject();
    }
}

// Tiles are laid before the Playing check, so the road goes on at home and during the popups. A
// placed tile replaces _currentMap, so the next check measures the distance to the new end.
void GameManager::Update() {
    TrainManager* car = trainManager.get();
    BackGroundItem* tile = _currentMap.get();
    if (car && tile && tile->EndPoint) {
        engine::Vector3 end = tile->EndPoint->position();
        if ((car->transform().position() - end).magnitude() <= kStreamDistance)
            SpawnMap({end.x, 0.f, 0.f});
    }
    if (gameState != GameState::Playing)
        return;
    if (GlobalData::gameMode == GameMode::CollectFuel) {
        timeInGame -= engine::Time::deltaTime;
        if (timeInGame <= 0.f) {
            // The clamp keeps the label at 00:00 instead of a negative time on the last frame.
            timeInGame = 0.f;
            WinGame();
        }
    } else {
        timeInGame += engine::Time::deltaTime;
    }
    if (PlayingPanelController* hud = PlayingPanelController::instance.get())
        if (engine::Text* text = hud->textTime.get())
            text->SetText(ClockText(timeInGame));
}

// Fractions are cut off: 75.9 gives 01:15, and a countdown from 60 shows 00:59 after its first
// step. Minutes are not turned into hours, so 6000 gives 100:00.
std::string GameManager::ClockText(float seconds) {
    int minutes = static_cast<int>(std::floor(seconds / 60.f));
    int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
    return buf;
}

// State and mode appear as their enum numbers, and snprintf cuts the text to fit the buffer.
std::string GameManager::DumpInfo() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "state %d mode %d wave %d alive %d left %d clock %.2f",
                  static_cast<int>(gameState), static_cast<int>(GlobalData::gameMode), waveOver,
                  enemiesCurrentAmount, totalEnemyInLevel, static_cast<double>(timeInGame));
    return buf;
}
