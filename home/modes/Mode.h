#pragma once

#include "home/modes/NameMode.h"

#include <cstdint>

// The mode record of the mode cells, the boss cards and the previews.
struct Mode {
    NameMode nameMode = NameMode::CampaignMode;
    std::int32_t levelUnlock = 0;
    bool isAds = false;
};
