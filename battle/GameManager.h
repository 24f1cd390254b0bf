#pragma once

#include "battle/GameState.h"

#include "framework/Singleton.h"

#include "profile/ItemID.h"
#include "profile/tables/ItemDrop.h"
#include "profile/tables/LevelSetUp.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

class BackGroundItem;
class CameraFollow;
class EnemyBase;
class TrainManager;
struct PercentDropSetup;
struct RewardBossTableData;
struct RewardEndLess;
struct RewardStageTableData;
struct LevelBossReward;
struct WaveRewardEndless;

// The battle director of "GameScene": the mode's start, map streaming, the battle clock, the
// talent sums, the waves and the counters that waves, enemies and allies share.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr float kStreamDistance = 60.f;
    static constexpr float kTileScale = 2.f;
    static constexpr std::int32_t kEndlessWaves = 9999;
    static constexpr std::int32_t kEndlessTotal = 9999999;

    engine::Ref<engine::GameObject> Parallax;
    engine::Ref<engine::GameObject> bgBossWorldMode;
    engine::Ref<BackGroundItem> _currentMap;
    GameState gameState = GameState::Free;
    engine::Ref<CameraFollow> cam;
    engine::Ref<CameraFollow> UIcam;
    engine::Ref<TrainManager> trainManager;
    std::int32_t mapIndex = 0;
    bool isSelectBooster = false;
    bool isSelectTryHero = false;
    std::int32_t enemiesCurrentAmount = 0;
    std::int32_t totalEnemyInLevel = 0;
    std::shared_ptr<LevelSetUp> levelPlaying;
    bool isWaitingForUpgrade = false;
    bool isGoingToStation = false;
    // The rest stop or gas station the car is driving to; null when none is placed.
    engine::Ref<engine::GameObject> upgradePlace;
    // Live enemies in spawn order; a death takes its entry out, keeping the order.
    std::vector<engine::Ref<EnemyBase>> listEnemy;
    bool isAutoPlay = false;
    bool isBlockPointer = false;
    int starAmount = 0;
    float timeInGame = 0.f;
    engine::Ref<engine::GameObject> TutGamePlay;
    bool isSelectLuckier = false;
    bool isUsedReroll = false;
    float damageTalent = 0.f;
    float hpTalent = 0.f;
    float healingTalent = 0.f;
    bool isRerollTalent = false;
    float percentATKTalent = 0.f;
    float coinTalent = 0.f;
    std::int32_t goldReward = 0;
    std::int32_t ticketReward = 0;
    std::int32_t waveOver = 0;
    // Evolve material and hammers held for the result popups, like the gold and tickets.
    std::int32_t itemDotPha = 0;
    std::int32_t bua = 0;
    // The multiplier under the result popup's arrow; the gold icons show their amount times it.
    std::int32_t numberMul = 1;
    // Gun pieces rolled for the result popups to pay.
    std::vector<ItemDrop> listItemDrop;
    // The reward and drop tables in force; rows past a table's end read its last row.
    const PercentDropSetup* dropSetUp = nullptr;
    const PercentDropSetup* dropSetupNormal = nullptr;
    const PercentDropSetup* dropSetupCollectMode = nullptr;
    const RewardStageTableData* rewardStage = nullptr;
    const RewardBossTableData* rewardBoss = nullptr;
    const RewardEndLess* rewardEndless = nullptr;
    std::int32_t mapNumber = 0;
    bool isTutPlayAtive = false;
    // The off-screen arrow: a target outside the bounds (UI units about the canvas centre) is
    // pointed at from the nearest edge.
    engine::Ref<engine::Camera> GameCamera;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::RectTransform> tempcam;
    float heightScenes = 0.f;
    float widthScenes = 0.f;
    engine::Vector3 posArrowInScenes;
    engine::Ref<engine::RectTransform> arrow;

    // How often this battle was won and lost: a level is won once.
    int winCount() const { return winCount_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The campaign set-up; the home panel runs it on its own object.
    engine::Routine StartGame();
    void StartGameDelay();
    void PauseGame();
    void ResumeGame();
    void TimeGameTut();
    void EndTut();
    void CaculateTalent();
    void TraimStart();

    void CalculationPos(const engine::Transform& target);
    void TurnArrow(const engine::Transform& target);
    void TurnOffArow();

    void SpawnCar(engine::Vector3 at);
    void SpawnMap(engine::Vector3 at);
    void SpawnGasStation(engine::Vector3 at);
    void SpawnTramDungNghi(engine::Vector3 at);
    // The boss battle's one enemy: GlobalData::bossToFight, counted and listed like any enemy.
    void SpawnBoss();

    // Waves.
    engine::Routine SpawnEnemies();
    // The collection mode's spawner: ahead of the car, at most six alive.
    engine::Routine SpawnEnemiesCollectMode();
    void SpawnOne(ItemID id, std::int32_t wave);
    void OnEnemyDie(EnemyBase* enemy);
    // The endless mode's 9,999 waves.
    static std::vector<WaveSetup> BuildEndlessWaves();
    // Where a campaign or endless enemy of that kind appears, from the car's x.
    static engine::Vector3 SpawnPosition(const EnemyBase& enemy, float carX);
    // Where a collection-mode enemy appears, ahead of the car.
    static engine::Vector3 CollectSpawnPosition(const EnemyBase& enemy, float carX);

    // End of battle: the win is taken once, and only while playing.
    void WinGame();
    // The car's health ran out: the revive popup is offered.
    void PlayerDie();
    // The defeat of each mode, and of the current one; a battle is lost once.
    void LoseNormalMode();
    void LoseBossWorldMode();
    void LoseCollectMode();
    void LoseEndlessMode();
    void LoseByMode();
    void LoseGame();
    // A paid revive puts the car back in the fight.
    void OnRevive();
    void Revive();
    // Rolls the gun pieces of a win or a loss into listItemDrop.
    void DropItem(bool win);
    void CaculateDrop(std::size_t slot, bool win);
    // Pays every rolled piece `multiplier` times.
    void SaveItemDrop(std::int32_t multiplier);
    // The tables' rows as the battle reads them, clamped to the rows there are; null for an
    // empty table.
    std::int32_t StageGold(std::int32_t level) const;
    const LevelBossReward* BossRow() const;
    const WaveRewardEndless* EndlessRow() const;
    bool isDefeated() const { return defeated_; }

    // "mm:ss" of the battle clock.
    static std::string ClockText(float seconds);

    std::string DumpInfo() const override;

private:
    void StartNormal();
    void StartHome();
    void StartEndless();
    void StartCollectFuel();
    void StartBossMode();
    engine::Routine StartBossWorld();
    engine::Routine StartCollect();
    engine::Routine StartEndlessGame();
    engine::Routine ActiveTut();
    void PlaceTile(BackGroundItem& tile, engine::Vector3 at);
    void SpawnFirstTiles();
    void SpawnRunningCar(engine::Vector3 at);
    void HideHomePanel();
    void CountEnemiesInLevel();
    void ShowHud();
    bool IsPlaying() const { return gameState == GameState::Playing; }
    void WinCampaign();
    void WinBoss();
    void WinCollect();
    void CountWinQuests();
    void PlaceRestStopAndDriveHome();
    void SaveStars();
    engine::Routine DoRevive();
    engine::Routine DelayShowPopupWin();

    // The state a pause interrupted, given back on resume.
    GameState pausedFrom_ = GameState::Playing;
    int winCount_ = 0;
    bool defeated_ = false;
    std::vector<engine::Event<>::Token> tokens_;
    engine::Event<EnemyBase*>::Token dieToken_{};
};
