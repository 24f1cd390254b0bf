/*
 * Tracks which daily reward comes next and whether its countdown is over, from two saved day
 * records and one schedule task. Init fetches the task and the records, ClaimReward advances one
 * of the records and starts the task, and RefreshData carries the second record over into the
 * first once the task has run out. StateOf works out a day's state from these on each call, so no
 * stored state has to be kept in step.
 */
#include "home/DailyRewardManager.h"

#include "framework/DataPersistent.h"
#include "profile/User.h"
#include "profile/schedule/ScheduleTask.h"
#include "profile/schedule/TimeSchedule.h"
#include "profile/tables/TableJson.h"

#include <algorithm>

DailyRewardState DailyRewardData::state() const {
    // With no manager instance, every day reads as not achieved.
    DailyRewardManager* manager = DailyRewardManager::Instance();
    return manager ? manager->StateOf(day) : DailyRewardState::NotAchieve;
}

std::vector<DailyRewardData> DailyRewardManager::ReadTable(const char* resourcePath) {
    std::vector<DailyRewardData> table;
    for (const auto& entry : TableJson::Array(TableJson::LoadResource(resourcePath), "datas")) {
        DailyRewardData& data = table.emplace_back();
        TableJson::Read(entry, "day", data.day);
        for (const auto& reward : TableJson::Array(entry, "itemValues")) {
            ItemValue& value = data.itemValues.emplace_back();
            TableJson::Read(reward, "item", value.item);
            TableJson::Read(reward, "value", value.value);
        }
    }
    return table;
}

void DailyRewardManager::Awake() {
    Singleton::Awake();
    // Rows that are already present are kept; the resource fills only an empty table.
    if (datas.empty())
        datas = ReadTable(kResourcePath);
}

void DailyRewardManager::Init() {
    if (TimeSchedule* schedule = TimeSchedule::Instance())
        scheduleTask = schedule->GetScheduleTask(ScheduleID::DailyReward);
    dailyRewardPersistentData =
        DataPersistent::ReadDataExist<DailyRewardPersistentData>(DailyRewardPersistentDataPath);
    dailyRewardPersistentDataNew =
        DataPersistent::ReadDataExist<DailyRewardPersistentData>(DailyRewardPersistentDataPathNew);
    // Noted before EnsureRecords fills the gaps; afterwards both pointers are set and the need for
    // a first save could not be seen.
    const bool missing = !dailyRewardPersistentData || !dailyRewardPersistentDataNew;
    EnsureRecords();
    if (missing)
        Save();
    RefreshData();
}

void DailyRewardManager::EnsureRecords() {
    if (!dailyRewardPersistentData)
        dailyRewardPersistentData = std::make_shared<DailyRewardPersistentData>();
    if (!dailyRewardPersistentDataNew)
        dailyRewardPersistentDataNew = std::make_shared<DailyRewardPersistentData>();
}

bool DailyRewardManager::TaskRanOut() const {
    // No task counts as not run out, so RefreshData then leaves the records alone.
    return scheduleTask && scheduleTask->remainSeconds() <= 0;
}

void DailyRewardManager::RefreshData() {
    if (!TaskRanOut())
        return;
    EnsureRecords();
    // A claim made with today false sits in the second record until this point: with Day 2 and
    // DayNew 3, Day now becomes 3.
    if (DayNew() > Day())
        dailyRewardPersistentData->Day = DayNew();
    // Either record reaching LastDay ends the cycle, and both are replaced together so that no old
    // day carries into the next one.
    if (DayNew() >= LastDay || Day() >= LastDay) {
        dailyRewardPersistentData = std::make_shared<DailyRewardPersistentData>();
        dailyRewardPersistentDataNew = std::make_shared<DailyRewardPersistentData>();
        Save();
    }
    User::Instance().Item(ItemID::AdsCollectMode) = 0;
}

void DailyRewardManager::ClaimReward(bool today) {
    EnsureRecords();
    // With Day 2, next is 3. Storing it in the first record makes day 3 current at once; storing
    // it in the second marks day 2 as claimed but leaves day 3 not achieved until RefreshData.
    const std::int32_t next = Day() + 1;
    if (today)
        dailyRewardPersistentData->Day = next;
    else
        dailyRewardPersistentDataNew->Day = next;
    Save();
    if (Day() == LastDay) {
        // Clear removes the saved data only. The records in memory stay at LastDay until
        // RefreshData replaces them, and the finish test reads the task before Start is called on
        // it.
        Clear();
        if (IsFinished())
            RefreshData();
    }
    if (scheduleTask)
        scheduleTask->Start();
    // Invoked last, so listeners see the new records and the started task.
    OnRefeshDaily.Invoke();
}

void DailyRewardManager::Save() {
    DataPersistent::SaveData(DailyRewardPersistentDataPath, dailyRewardPersistentData);
    DataPersistent::SaveData(DailyRewardPersistentDataPathNew, dailyRewardPersistentDataNew);
}

void DailyRewardManager::Clear() {
    DataPersistent::ClearData(DailyRewardPersistentDataPath);
    DataPersistent::ClearData(DailyRewardPersistentDataPathNew);
}

std::vector<DailyRewardData> DailyRewardManager::GetRewardDatas() const {
    // A negative LastDay is raised to 0 before the cast; as an unsigned number it would be huge
    // and let the whole table through.
    const auto count = std::min<std::size_t>(datas.size(), static_cast<std::size_t>(std::max(LastDay, 0)));
    return {datas.begin(), datas.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool DailyRewardManager::HasAchievedReward() const {
    return std::ranges::any_of(GetRewardDatas(), [this](const DailyRewardData& data) {
        return StateOf(data.day) == DailyRewardState::Achieved;
    });
}

bool DailyRewardManager::IsFinished() const {
    return scheduleTask && scheduleTask->IsFinished();
}

std::string DailyRewardManager::GetRemainTime() const {
    return TimeSchedule::GetStringTime(scheduleTask ? scheduleTask->remainSeconds() : 0.0);
}

std::int32_t DailyRewardManager::Day() const {
    return dailyRewardPersistentData ? dailyRewardPersistentData->Day : 0;
}

void DailyRewardManager::Day(std::int32_t value) {
    // Save hands over both records, so the other one must exist as well as the one being set.
    EnsureRecords();
    dailyRewardPersistentData->Day = value;
    Save();
}

std::int32_t DailyRewardManager::DayNew() const {
    return dailyRewardPersistentDataNew ? dailyRewardPersistentDataNew->Day : 0;
}

void DailyRewardManager::DayNew(std::int32_t value) {
    EnsureRecords();
    dailyRewardPersistentDataNew->Day = value;
    Save();
}

// The order of the checks matters. With Day 2 and DayNew 3, day 2 is still the current day but has
// been claimed, so the DayNew check has to come before the comparison with Day.
DailyRewardState DailyRewardManager::StateOf(std::int32_t day) const {
    if (day < Day())
        return DailyRewardState::Claimed;
    if (DayNew() != 0 && DayNew() == day + 1)
        return DailyRewardState::Claimed;
    if (day == Day())
        return IsFinished() ? DailyRewardState::Achieved : DailyRewardState::CountDown;
    return DailyRewardState::NotAchieve;
}

bool DailyRewardManager::IsClaimable(std::int32_t day) const {
    const DailyRewardState state = StateOf(day);
    // Only the current, unclaimed day passes, whether or not its countdown is over; callers that
    // need the difference must ask StateOf.
    return state == DailyRewardState::Achieved || state == DailyRewardState::CountDown;
}
