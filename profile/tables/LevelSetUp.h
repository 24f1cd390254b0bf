#pragma once

#include "profile/tables/WaveSetup.h"

#include <vector>

// The waves of one campaign or collection level. The endless mode fills `listEndlessWave` of a
// set-up it builds at run time.
struct LevelSetUp {
    std::vector<WaveSetup> waveSetups;
    std::vector<WaveSetup> listEndlessWave;

    static LevelSetUp FromJson(const nlohmann::json& level);
};
