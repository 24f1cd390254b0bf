#pragma once

#include <cstdint>

enum class NameMode : std::int32_t { CampaignMode = 0, EndlessMode = 1, CollectionMode = 2, BossMode = 3 };

// The mode record of the mode cells, the boss cards and the previews.
struct Mode {
    NameMode nameMode = NameMode::CampaignMode;
    std::int32_t levelUnlock = 0;
    bool isAds = false;
};
