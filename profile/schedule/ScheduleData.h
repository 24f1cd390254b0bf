#pragma once

#include "profile/schedule/ScheduleID.h"

#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

// The definition of one task: its period and how it runs. Set with the data, derived by Init.
struct ScheduleData {
    ScheduleID id = ScheduleID::None;
    // Days, hours, minutes and seconds joined by ":".
    std::string strPeriod;
    engine::TimeSpan totalPeriod;
    std::int32_t timeUpCount = 1;
    bool forceFinishFirstTime = false;
    bool autoStart = false;
    bool isFinishWhenNewDay = false;
    bool onlyOnline = false;

    double totalPeriodSeconds = 0;
    double onePeriodSeconds = 0;

    // Reads the period text; a part that is not a number counts as 0, and so does a missing part
    // (logged). A sub-period count below 1 counts as one sub-period, so nothing divides by zero.
    void Init();
};
