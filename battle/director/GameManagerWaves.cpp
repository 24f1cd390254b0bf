// The director's waves: the campaign and endless spawning routine, rest stops and the counters.
#include "battle/GameManager.h"

#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/TrainManager.h"
#include "battle/popups/BoosterPanel.h"
#include "battle/scenery/BackGroundItem.h"
#include "battle/states/CarMovingToUpgradeState.h"

#include "enemies/EnemyBase.h"
#include "enemies/states/EnemyStates.h"

#include "framework/content/ContentPoolable.h"
#include "framework/utils/CollectionUtil.h"

#include "profile/ItemType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <cmath>
#include <string>

namespace {

// A rest comes before each wave whose zero-based index is a nonzero multiple of this, so the
// campaign stops before indices 3, 6, 9 and so on.
constexpr std::int32_t kRestEveryCampaign = 3;
constexpr std::int32_t kRestEveryEndless = 5;
// Dead slots are squeezed out of the enemy list once they outnumber the living.
constexpr std::size_t kCompactAbove = 16;
// Collect mode holds its next spawn until fewer than this many enemies are alive.
constexpr std::int32_t kCollectAlive = 6;

} // namespace

// Draws the whole endless run up front, numbering waves from 1: every fifth wave is a single
// random boss, the others a crowd drawn with repeats. Each list is filled to exactly its
// enemyAmount, which SpawnEnemies takes as the endless wave's count.
std::vector<WaveSetup> GameManager::BuildEndlessWaves() {
    std::vector<WaveSetup> waves;
    waves.reserve(kEndlessWaves);
    for (std::int32_t i = 1; i <= kEndlessWaves; ++i) {
        WaveSetup wave;
        if (i % 5 == 0) {
            wave.enemyAmount = 1;
            wave.enemyID.push_back(CollectionUtil::GetRandom(ItemType::BossNormal()));
        } else {
            // The crowd grows by one a wave up to 20: wave 1 has 6 enemies, wave 14 has 19, wave
            // 15 is a boss and wave 16 has 20.
            wave.enemyAmount = i < 16 ? i + 5 : 20;
            // Waves 1 to 4 draw from the basic pool; the full pool opens after the first boss, at
            // wave 6.
            const std::vector<ItemID>& pool = i < 5 ? ItemType::EnemiesBasic() : ItemType::Enemies();
            for (std::int32_t k = 0; k < wave.enemyAmount; ++k)
                wave.enemyID.push_back(CollectionUtil::GetRandom(pool));
        }
        waves.push_back(std::move(wave));
    }
    return waves;
}

// Ground types shift a common base x0, drawn between 20 and 28 units ahead of the car, so a boss
// lands between 35 and 43 ahead. Flyers ignore that base and draw their own distance and height. A
// type without a case keeps the base unchanged.
engine::Vector3 GameManager::SpawnPosition(const EnemyBase& enemy, float carX) {
    float x0 = carX + static_cast<float>(engine::Random::Range(20, 28));
    float y0 = static_cast<float>(engine::Random::Range(-5, 0));
    switch (enemy.typeEnemy) {
    case TypeEnemy::Boss_Normal:
    case TypeEnemy::Boss_World:
        return {x0 + 15.f, y0, 0.f};
    case TypeEnemy::Enemy_Fly:
        return {carX + static_cast<float>(engine::Random::Range(25, 30)),
                static_cast<float>(engine::Random::Range(10, 15)), 0.f};
    case TypeEnemy::Enemy_Basic:
    case TypeEnemy::Enemy_Tank:
        // The object's name decides here, case included: renaming such an enemy moves its spawn
        // from 13 units beyond the base to 10 units short of it, 23 units nearer the car.
        if (enemy.gameObject().name().find("Dog") != std::string::npos)
            return {x0 + 13.f, y0, 0.f};
        return {x0 - 10.f, y0, 0.f};
    case TypeEnemy::Enemy_Motobike:
        return {x0 + 13.f, y0, 0.f};
    }
    return {x0, y0, 0.f};
}

// Collect mode uses one distance band for every type; a flyer only adds 5 to 8 to the ground
// height, so it appears between 0 and 8.
engine::Vector3 GameManager::CollectSpawnPosition(const EnemyBase& enemy, float carX) {
    float x = carX + static_cast<float>(engine::Random::Range(30, 35));
    float y = static_cast<float>(engine::Random::Range(-5, 0));
    if (enemy.typeEnemy == TypeEnemy::Enemy_Fly)
        y += static_cast<float>(engine::Random::Range(5, 8));
    return {x, y, 0.f};
}

// Waves run into each other here: nothing waits for the field to empty, and only the cap on living
// enemies slows the flow. The level is read after the first wait, so it has to be set by the time
// the routine resumes.
engine::Routine GameManager::SpawnEnemiesCollectMode() {
    co_await engine::WaitForSeconds(0.f);
    const std::size_t waves = levelPlaying ? levelPlaying->waveSetups.size() : 0;
    for (std::size_t w = 0; w < waves; ++w) {
        isSelectBooster = false;
        for (std::int32_t k = 0; k < levelPlaying->waveSetups[w].enemyAmount; ++k) {
            co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 1.f));
            // The game state is checked after the cap, so a pause that begins while the field is
            // full still holds back the spawn.
            co_await engine::WaitUntil([this] { return enemiesCurrentAmount < kCollectAlive; });
            co_await engine::WaitUntil([this] { return gameState == GameState::Playing; });
            // A wave may name fewer enemies than its amount: it spawns what its list holds.
            const WaveSetup& wave = levelPlaying->waveSetups[w];
            if (static_cast<std::size_t>(k) >= wave.enemyID.size())
                break;
            auto* enemy = dynamic_cast<EnemyBase*>(
                Talven::GameCore::ContentPoolable::Emit(wave.enemyID[static_cast<std::size_t>(k)]));
            // An id that yields no enemy uses up its turn and its delay but leaves the counters
            // and the list untouched.
            if (!enemy)
                continue;
            TrainManager* car = trainManager.get();
            enemy->transform().SetPosition(
                CollectSpawnPosition(*enemy, car ? car->transform().position().x : 0.f));
            enemy->target = car;
            enemiesCurrentAmount += 1;
            // The index is taken before the push, when the list's size equals the slot the enemy
            // is about to get. OnEnemyDie relies on it to find that slot directly.
            enemy->listIndex = listEnemy.size();
            listEnemy.push_back(enemy);
            enemy->ChangeState<LeaveTheCarState>();
        }
    }
}

// Runs the campaign or endless waves one after another, each starting only once the previous one
// is dead. In other modes waveCount stays 0 and the routine ends without spawning.
engine::Routine GameManager::SpawnEnemies() {
    co_await engine::WaitForSeconds(0.f);
    const bool endless = GlobalData::gameMode == GameMode::Endless;
    std::int32_t waveCount = 0;
    if (levelPlaying) {
        if (endless)
            waveCount = static_cast<std::int32_t>(levelPlaying->listEndlessWave.size());
        else if (GlobalData::gameMode == GameMode::Normal)
            waveCount = static_cast<std::int32_t>(levelPlaying->waveSetups.size());
    }
    const std::int32_t restEvery = endless ? kRestEveryEndless : kRestEveryCampaign;
    for (std::int32_t i = 0; i < waveCount; ++i) {
        waveOver = i;
        isSelectBooster = false;
        if (i == 0) {
            co_await engine::WaitForSeconds(endless ? 0.f : 4.f);
        } else {
            // The living count must reach exactly zero, so every counted enemy has to be reported
            // to OnEnemyDie or the next wave never comes.
            co_await engine::WaitUntil([this] { return enemiesCurrentAmount == 0; });
            // In endless, index 5 follows the boss at index 4, so the station is reached right
            // after a boss falls.
            if (i % restEvery == 0) {
                isGoingToStation = true;
                if (TrainManager* car = trainManager.get())
                    car->ChangeState<CarMovingToUpgradeState>();
                if (BackGroundItem* tile = _currentMap.get(); tile && tile->EndPoint)
                    SpawnTramDungNghi({tile->EndPoint->position().x, 0.f, 0.f});
                // The offer waits for the flag that says the car has arrived, so the panel does
                // not open during the drive.
                co_await engine::WaitUntil([this] { return isWaitingForUpgrade; });
                co_await BoosterPanel::Offer();
                BoosterManager* boosters = BoosterManager::instance.get();
                // Checked after the first offer, so a Luckier card picked a moment ago already
                // earns the second one. The flag limits that extra offer to once.
                if (boosters && boosters->Has(NameBooster::Luckier) && !isSelectLuckier) {
                    isSelectLuckier = true;
                    co_await BoosterPanel::Offer();
                }
                co_await engine::WaitForSeconds(1.f);
            }
        }
        // The routine reads the wave afresh at each step: a redraw of the shared row shows.
        const std::vector<WaveSetup>& waves =
            endless ? levelPlaying->listEndlessWave : levelPlaying->waveSetups;
        const std::size_t count =
            endless ? static_cast<std::size_t>(waves[static_cast<std::size_t>(i)].enemyAmount)
                    : waves[static_cast<std::size_t>(i)].enemyID.size();
        for (std::size_t k = 0; k < count; ++k) {
            co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 1.f));
            co_await engine::WaitUntil([this] { return gameState == GameState::Playing; });
            const WaveSetup& wave = (endless ? levelPlaying->listEndlessWave
                                             : levelPlaying->waveSetups)[static_cast<std::size_t>(i)];
            // An endless count comes from enemyAmount, so a list shorter than that passes its
            // missing turns without a spawn.
            if (k < wave.enemyID.size())
                SpawnOne(wave.enemyID[k], i);
        }
    }
}

// Spawns one enemy and registers it in the living count and the list; the wave index is zero-based
// and only matters in endless.
void GameManager::SpawnOne(ItemID id, std::int32_t wave) {
    auto* enemy = dynamic_cast<EnemyBase*>(Talven::GameCore::ContentPoolable::Emit(id));
    if (!enemy)
        return;
    if (GlobalData::gameMode == GameMode::Endless) {
        // Health grows by 1.1 a wave through index 11 and by a further 1.3 for each index from 11
        // on. Index 10 gives 1.1^10, about 2.59 times; index 11 gives 1.1^11 * 1.3, about 3.71
        // times; index 0 is unchanged.
        float hp = enemy->healthBase;
        for (std::int32_t n = 0; n < std::min(wave, 11); ++n)
            hp *= 1.1f;
        for (std::int32_t n = 11; n <= wave; ++n)
            hp *= 1.3f;
        enemy->healthBase = hp;
        enemy->health = hp;
        for (std::int32_t n = 0; n < wave; ++n)
            enemy->damage *= 1.1f;
    }
    TrainManager* car = trainManager.get();
    enemy->transform().SetPosition(SpawnPosition(*enemy, car ? car->transform().position().x : 0.f));
    enemy->target = car;
    enemiesCurrentAmount += 1;
    enemy->listIndex = listEnemy.size();
    listEnemy.push_back(enemy);
}

// Takes one death off the books. Both counters drop on each call, even for a null enemy, so it
// must be called once per death. Readers of listEnemy have to skip empty slots, because a dead
// enemy's slot stays until the next compaction.
void GameManager::OnEnemyDie(EnemyBase* enemy) {
    if (enemy) {
        // Constant time: the slot is emptied in place, so the list keeps its order.
        std::size_t at = enemy->listIndex;
        if (at < listEnemy.size() && listEnemy[at].get() == enemy)
            listEnemy[at] = nullptr;
        else
            for (auto& slot : listEnemy)
                if (slot.get() == enemy)
                    slot = nullptr;
        // The largest index fails the bounds check above, so a stale index can't point at a slot
        // that now belongs to another enemy.
        enemy->listIndex = static_cast<std::size_t>(-1);
    }
    enemiesCurrentAmount -= 1;
    totalEnemyInLevel -= 1;
    // With 17 slots, 8 living enemies trigger the squeeze (16 < 17) and 9 do not (18). Short lists
    // are left alone.
    if (listEnemy.size() > kCompactAbove &&
        static_cast<std::size_t>(enemiesCurrentAmount) * 2 < listEnemy.size()) {
        // Erasing shifts the survivors down, so their stored indices must be renumbered at once.
        // Their order is kept.
        std::erase_if(listEnemy, [](const engine::Ref<EnemyBase>& e) { return !e; });
        for (std::size_t n = 0; n < listEnemy.size(); ++n)
            listEnemy[n]->listIndex = n;
    }
    // Collect mode pays gold for a kill and is not won by kills; the other modes win when the
    // level's total runs out, not when the field is merely empty.
    if (GlobalData::gameMode == GameMode::CollectFuel)
        goldReward += 2;
    else if (totalEnemyInLevel <= 0)
        WinGame();
}
