/*
 * Holds the campaign, collect and boss level tables and picks the campaign level to play. Awake
 * publishes the instance and loads the resource only if all three tables are still empty, so
 * tables set beforehand are kept. Past the last authored level, CampaignSetUp reuses two late rows
 * and draws new enemies into them on each call.
 */
#include "profile/tables/LevelConfig.h"

#include "engine/core/Random.h"
#include "profile/ItemType.h"
#include "profile/tables/TableJson.h"

#include <algorithm>

namespace {

std::vector<std::shared_ptr<LevelSetUp>> ReadLevels(const nlohmann::json& tables, const char* key) {
    std::vector<std::shared_ptr<LevelSetUp>> levels;
    for (const auto& level : TableJson::Array(tables, key)) {
        levels.push_back(std::make_shared<LevelSetUp>(LevelSetUp::FromJson(level)));
    }
    return levels;
}

ItemID RandomOf(const std::vector<ItemID>& ids) {
    // The list must not be empty, since there would be no element to index.
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

} // namespace

void LevelConfig::Awake() {
    instance = this;
    if (levelSetUps.empty() && levelBossSetUps.empty() && levelSetUpsCollect.empty()) {
        SetUp(TableJson::LoadResource(kResourcePath));
    }
}

void LevelConfig::SetUp(const nlohmann::json& tables) {
    levelSetUps = ReadLevels(tables, "levelSetUps");
    levelSetUpsCollect = ReadLevels(tables, "levelSetUpsCollect");
    levelBossSetUps.clear();
    for (const auto& boss : TableJson::Array(tables, "levelBossSetUps")) {
        levelBossSetUps.push_back(std::make_shared<LevelBossSetUp>(LevelBossSetUp::FromJson(boss)));
    }
}

std::shared_ptr<LevelSetUp> LevelConfig::CampaignSetUp(std::int32_t playingLevel,
                                                       std::int32_t levelToPlay) const {
    const bool pastAuthored = playingLevel > kLastAuthoredLevel;
    // Past the authored levels playingLevel only selects between two rows: a number ending in 4 or
    // 9 takes kLastAuthoredLevel, the others the row before it. Up to there levelToPlay is the row
    // itself, counted from 0.
    const std::int32_t row =
        pastAuthored ? (playingLevel % 5 == 4 ? kLastAuthoredLevel : kLastAuthoredLevel - 1) : levelToPlay;
    if (row < 0 || static_cast<std::size_t>(row) >= levelSetUps.size()) {
        return nullptr;
    }
    const auto& level = levelSetUps[static_cast<std::size_t>(row)];
    if (!level) {
        return nullptr;
    }
    if (pastAuthored) {
        // The redraw writes into the shared row, so whoever holds this level sees the new ids, and
        // the former ones are gone until SetUp reads the tables again.
        RedrawWaves(*level);
    }
    return level;
}

void LevelConfig::RedrawWaves(LevelSetUp& level) {
    for (WaveSetup& wave : level.waveSetups) {
        if (wave.enemyAmount == 1 && !wave.enemyID.empty()) {
            wave.enemyID[0] = RandomOf(ItemType::BossNormal());
        } else if (wave.enemyAmount > 1) {
            // The smaller count keeps the writes inside the list: an amount of 5 with 3 ids
            // redraws 3, and ids beyond the amount stay as they are.
            const auto count = std::min(static_cast<std::size_t>(wave.enemyAmount), wave.enemyID.size());
            for (std::size_t k = 0; k < count; ++k) {
                wave.enemyID[k] = RandomOf(ItemType::Enemies());
            }
        }
    }
}
