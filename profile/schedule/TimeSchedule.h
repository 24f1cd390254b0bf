#pragma once

#include "profile/schedule/ScheduleData.h"
#include "profile/schedule/ScheduleID.h"
#include "profile/schedule/ScheduleTask.h"

#include "framework/Singleton.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

// Named wall-clock tasks: definitions set with the data, running tasks kept in their own file.
// All times are the device's local time (engine::Clock). Main thread only.
class TimeSchedule final : public Singleton<TimeSchedule> {
public:
    static constexpr const char* TimeSchedulePath = "TimeSchedulePath";
    // The data the template reads its definitions from.
    static constexpr const char* kResourcePath = "Manager/TimeSchedule";

    std::vector<ScheduleData> scheduleDatas;
    std::vector<std::shared_ptr<ScheduleTask>> scheduleTasks;
    std::vector<std::shared_ptr<ScheduleTask>> onlyOnlineTasks;

    // Raised after a resume moved the online-only tasks' start times.
    engine::Event<> OnResetStartTime;
    // While set the pause hook does nothing.
    static inline bool cheatTime = false;

    // Once, at start-up after the profile: derives every definition, then loads.
    void Init();
    void Load();
    void Save();
    // Deletes the timer file.
    void Clear();

    // Shared, so a screen that keeps its task across frames never holds a dangling one.
    std::shared_ptr<ScheduleTask> GetScheduleTask(ScheduleID id) const;
    ScheduleData* GetScheduleData(ScheduleID id);

    static engine::DateTime GetTime();
    static bool IsWeekend();
    // "59s", "2m 5s", "01:02:05", "1 days 3 hours".
    static std::string GetStringTime(double seconds);
    // "01:02:05", "1 days 3 hours".
    static std::string GetStringTime1(double seconds);

    // On pause the online-only tasks keep their run seconds; on resume they go on from them.
    void OnAppPaused(bool paused);
    void OnApplicationPause(bool paused) override;

    // Reads the definitions of a data file: {"scheduleDatas": [{"id": "DailyReward", ...}]}.
    static std::vector<ScheduleData> ReadDefinitions(const char* resourcePath);

private:
    std::shared_ptr<ScheduleTask> NewTask(const ScheduleData& data) const;

    // Until the first load there is nothing a pause could save but an empty list.
    bool loaded = false;
};
