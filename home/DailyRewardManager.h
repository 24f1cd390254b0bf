#pragma once

#include "home/calendar/DailyRewardData.h"
#include "home/calendar/DailyRewardPersistentData.h"
#include "home/calendar/DailyRewardState.h"

#include "framework/Singleton.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ScheduleTask;

// The seven-day reward calendar. Two records, each in its own file: the main one counts the days
// claimed in order (Day), the second marks a day claimed early through an ad (DayNew = index + 1).
// The next day opens when the daily task has run out; every claim restarts it. Main thread only.
class DailyRewardManager final : public Singleton<DailyRewardManager> {
public:
    static constexpr const char* kResourcePath = "Manager/DailyReward";
    static constexpr const char* DailyRewardPersistentDataPath = "DailyRewardPersistentDataPath";
    static constexpr const char* DailyRewardPersistentDataPathNew = "DailyRewardPersistentDataPathOld";
    static inline std::int32_t LastDay = 7;

    std::shared_ptr<DailyRewardPersistentData> dailyRewardPersistentData;
    std::shared_ptr<DailyRewardPersistentData> dailyRewardPersistentDataNew;
    // Raised after every claim.
    engine::Event<> OnRefeshDaily;
    // The reward table, from the data.
    std::vector<DailyRewardData> datas;
    std::shared_ptr<ScheduleTask> scheduleTask;

    void Awake() override;

    // At start-up, after the task timers: reads both records (a missing or unreadable one starts a
    // new week), then refreshes.
    void Init();
    // Once the task has run out: counts an early claim in, starts a new week after the seventh
    // day, and gives back the day's collection plays.
    void RefreshData();
    void ClaimReward(bool today);
    void Save();
    void Clear();

    std::vector<DailyRewardData> GetRewardDatas() const;
    bool HasAchievedReward() const;
    bool IsFinished() const;
    std::string GetRemainTime() const;

    std::int32_t Day() const;
    void Day(std::int32_t value);
    std::int32_t DayNew() const;
    void DayNew(std::int32_t value);

    DailyRewardState StateOf(std::int32_t day) const;
    // A day can be paid only while it is open to a claim, so a second tap or a late automatic
    // claim of a day already paid does nothing.
    bool IsClaimable(std::int32_t day) const;

    // Reads the reward table of a data file: {"datas": [{"day": 0, "itemValues": [...]}]}.
    static std::vector<DailyRewardData> ReadTable(const char* resourcePath);

private:
    bool TaskRanOut() const;
    void EnsureRecords();
};
