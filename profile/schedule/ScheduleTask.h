#pragma once

#include "profile/schedule/ScheduleID.h"

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct ScheduleData;

// One running task, saved in the timer file. Its definition is the manager's entry of the same id.
struct ScheduleTask {
    ScheduleID id = ScheduleID::None;
    // Local time in 100 ns ticks since 0001-01-01 00:00.
    std::int64_t startTime = 0;
    bool started = false;
    std::int32_t usedPeriodCount = 0;
    // The run seconds stored when the game was last paused.
    double onlineSeconds = 0;

    // Not saved: false after every load.
    bool forceFinish = false;

    // 0 when not started; may go negative when the clock was set back.
    double runSeconds() const;
    double remainSeconds() const;
    bool IsFinished() const;
    int achievedPeriodCount() const;

    // Restarts the task now, running, and saves the timer file.
    void Start();
    // Restarts the task now, running only when its definition starts by itself, and saves.
    void Reset();
    void SetStartTime(engine::DateTime time);
    engine::DateTime StartDateTime() const;

    static constexpr std::string_view TypeName = "ScheduleTask";
    template <class F> void Describe(F& f) {
        f("id", id);
        f("startTime", startTime);
        f("started", started);
        f("usedPeriodCount", usedPeriodCount);
        f("onlineSeconds", onlineSeconds);
    }

private:
    // Null when the manager or the definition is gone; such a task reads as a zero period.
    const ScheduleData* data() const;
    void Restart(bool running);

    mutable std::optional<engine::DateTime> startCache;
};
