#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "profile/tables/LevelBossSetUp.h"
#include "profile/tables/LevelSetUp.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

// The level tables of the game scene: campaign levels, the boss roster and the collection set-ups.
// Rows are shared objects; the campaign's redraw past the last authored level rewrites them.
class LevelConfig final : public engine::Behaviour {
public:
    static constexpr const char* kResourcePath = "Levels/LevelConfig";
    // Reached levels above this one replay two fixed rows with freshly drawn enemies.
    static constexpr std::int32_t kLastAuthoredLevel = 44;

    static inline engine::Ref<LevelConfig> instance;

    std::vector<std::shared_ptr<LevelSetUp>> levelSetUps;
    std::vector<std::shared_ptr<LevelBossSetUp>> levelBossSetUps;
    std::vector<std::shared_ptr<LevelSetUp>> levelSetUpsCollect;

    // Takes the tables from the data when the scene did not fill them.
    void Awake() override;

    void SetUp(const nlohmann::json& tables);

    // The campaign set-up for a battle: the row of the chosen level while the reached level is at
    // most 44; past it row 44 when reached + 1 is a multiple of 5, else row 43, with every wave
    // redrawn. Null when the table has no such row.
    std::shared_ptr<LevelSetUp> CampaignSetUp(std::int32_t playingLevel, std::int32_t levelToPlay) const;
    // The redraw: a one-enemy wave gets a random stage boss, a larger wave random enemies over its
    // first `enemyAmount` entries.
    static void RedrawWaves(LevelSetUp& level);
};
