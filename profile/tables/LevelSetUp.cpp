/*
 * Builds a level from its JSON object by running both wave lists through one helper; a list that
 * is absent or no array comes out empty.
 */
#include "profile/tables/LevelSetUp.h"

#include "profile/tables/TableJson.h"

namespace {

std::vector<WaveSetup> ReadWaves(const nlohmann::json& level, const char* key) {
    std::vector<WaveSetup> waves;
    for (const auto& wave : TableJson::Array(level, key)) {
        waves.push_back(WaveSetup::FromJson(wave));
    }
    return waves;
}

} // namespace

LevelSetUp LevelSetUp::FromJson(const nlohmann::json& level) {
    return LevelSetUp{ReadWaves(level, "waveSetups"), ReadWaves(level, "listEndlessWave")};
}
