#pragma once

#include "framework/Singleton.h"

// Named wall-clock tasks kept in their own file.
class TimeSchedule final : public Singleton<TimeSchedule> {
public:
    void Init();
};
