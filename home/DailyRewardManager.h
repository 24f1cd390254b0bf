#pragma once

#include "framework/Singleton.h"

// The seven-day reward calendar.
class DailyRewardManager final : public Singleton<DailyRewardManager> {
public:
    void Init();
};
