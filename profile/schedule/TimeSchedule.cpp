/*
 * Owns the timer definitions and their tasks, and keeps the two matched by id. The template fills
 * the definitions from data, Init derives their periods, and Load then reads the saved tasks, adds
 * missing ones and drops those without a definition. Online-only tasks leave out time away from
 * the game: a pause stores their run seconds, and a load or resume sets their start time that far
 * before now. They sit in both task lists as the same objects, so a change through either list is
 * seen and saved.
 */
#include "profile/schedule/TimeSchedule.h"

#include "framework/DataPersistent.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Seconds as a span, rounded to the millisecond, as countdowns show them.
engine::TimeSpan SpanOf(double seconds) {
    // NaN would pass through the clamp, and casting it to an integer is undefined.
    if (std::isnan(seconds))
        return {};
    const double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / engine::TimeSpan::TicksPerSecond);
    // The clamp keeps the tick product within 64 bits. Rounding can carry into the next unit:
    // 59.9996 becomes 60000 ms, which GetStringTime shows as "1m 0s".
    const double millis = std::round(std::clamp(seconds, -limit, limit) * 1000.0);
    return {static_cast<std::int64_t>(millis) * (engine::TimeSpan::TicksPerSecond / 1000)};
}

std::string Clock(const engine::TimeSpan& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hours(), t.Minutes(), t.Seconds());
    return text;
}

std::string DaysAndHours(const engine::TimeSpan& t) {
    return std::to_string(t.Days()) + " days " + std::to_string(t.Hours()) + " hours";
}

engine::TemplateRegistration timeScheduleTemplate("TimeSchedule", [](engine::GameObject& root) {
    root.AddComponent<TimeSchedule>()->scheduleDatas =
        TimeSchedule::ReadDefinitions(TimeSchedule::kResourcePath);
});

} // namespace

std::vector<ScheduleData> TimeSchedule::ReadDefinitions(const char* resourcePath) {
    std::vector<ScheduleData> definitions;
    const nlohmann::json* data = engine::Resources::LoadJson(resourcePath);
    if (!data || !data->is_object() || !data->contains("scheduleDatas") ||
        !(*data)["scheduleDatas"].is_array()) {
        engine::Debug::LogWarning(std::string(resourcePath) + ": no timer definitions");
        return definitions;
    }
    for (const auto& entry : (*data)["scheduleDatas"]) {
        if (!entry.is_object())
            continue;
        const auto id = ScheduleIDFromName(entry.value("id", std::string()));
        // An unknown name skips just this entry, so the other timers still load.
        if (!id) {
            engine::Debug::LogWarning(std::string(resourcePath) + ": unknown timer id " +
                                      entry.value("id", std::string()));
            continue;
        }
        ScheduleData& definition = definitions.emplace_back();
        definition.id = *id;
        definition.strPeriod = entry.value("strPeriod", std::string());
        definition.timeUpCount = entry.value("timeUpCount", 1);
        definition.forceFinishFirstTime = entry.value("forceFinishFirstTime", false);
        definition.autoStart = entry.value("autoStart", false);
        definition.isFinishWhenNewDay = entry.value("isFinishWhenNewDay", false);
        definition.onlyOnline = entry.value("onlyOnline", false);
    }
    return definitions;
}

void TimeSchedule::Init() {
    for (ScheduleData& definition : scheduleDatas)
        definition.Init();
    Load();
}

std::shared_ptr<ScheduleTask> TimeSchedule::NewTask(const ScheduleData& data) const {
    auto task = std::make_shared<ScheduleTask>();
    task->id = data.id;
    task->SetStartTime(GetTime());
    task->usedPeriodCount = 0;
    task->onlineSeconds = 0;
    task->started = data.autoStart;
    // The flag makes a new task read as finished at once. Load creates tasks just for definitions
    // with no saved one, so a later run that finds the task in the file does not repeat this.
    task->forceFinish = data.forceFinishFirstTime;
    return task;
}

void TimeSchedule::Load() {
    auto saved = DataPersistent::ReadDataExist<std::vector<std::shared_ptr<ScheduleTask>>>(TimeSchedulePath);
    scheduleTasks = saved ? std::move(*saved) : std::vector<std::shared_ptr<ScheduleTask>>();
    // Null entries go first, as the filter and the loop below read each task's id unchecked.
    std::erase(scheduleTasks, nullptr);
    // When two definitions share an id, the second finds the task of the first and adds none.
    for (const ScheduleData& definition : scheduleDatas)
        if (!GetScheduleTask(definition.id))
            scheduleTasks.push_back(NewTask(definition));
    // After this each remaining task has a definition, which lets the next loop dereference the
    // lookup without a null check.
    std::erase_if(scheduleTasks, [this](const auto& task) { return !GetScheduleData(task->id); });

    onlyOnlineTasks.clear();
    const engine::DateTime now = GetTime();
    for (const auto& task : scheduleTasks) {
        if (!GetScheduleData(task->id)->onlyOnline)
            continue;
        onlyOnlineTasks.push_back(task);
        // With 90 stored seconds the start becomes now minus 90 seconds, so a started task has run
        // 90 seconds however long the game was closed.
        task->SetStartTime(now.AddSeconds(-task->onlineSeconds));
    }
    loaded = true;
    Save();
}

void TimeSchedule::Save() {
    DataPersistent::SaveData(TimeSchedulePath, &scheduleTasks);
}

void TimeSchedule::Clear() {
    DataPersistent::ClearData(TimeSchedulePath);
}

std::shared_ptr<ScheduleTask> TimeSchedule::GetScheduleTask(ScheduleID id) const {
    for (const auto& task : scheduleTasks)
        if (task && task->id == id)
            return task;
    return nullptr;
}

ScheduleData* TimeSchedule::GetScheduleData(ScheduleID id) {
    for (ScheduleData& definition : scheduleDatas)
        if (definition.id == id)
            return &definition;
    return nullptr;
}

engine::DateTime TimeSchedule::GetTime() {
    return engine::Clock::Now();
}

bool TimeSchedule::IsWeekend() {
    const engine::DayOfWeek day = GetTime().DayOfWeek();
    return day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday;
}

std::string TimeSchedule::GetStringTime(double seconds) {
    const engine::TimeSpan t = SpanOf(seconds);
    if (t.Days() == 0 && t.Hours() == 0 && t.Minutes() == 0)
        return std::to_string(t.Seconds()) + "s";
    // From an hour up the form changes: 3725 seconds give "01:02:05", while 93784 give "1 days 2
    // hours", dropping minutes and seconds.
    if (t.Days() != 0 || t.Hours() != 0)
        return t.Days() == 0 ? Clock(t) : DaysAndHours(t);
    return std::to_string(t.Minutes()) + "m " + std::to_string(t.Seconds()) + "s";
}

std::string TimeSchedule::GetStringTime1(double seconds) {
    const engine::TimeSpan t = SpanOf(seconds);
    return t.Days() == 0 ? Clock(t) : DaysAndHours(t);
}

void TimeSchedule::OnAppPaused(bool paused) {
    if (cheatTime)
        return;
    if (paused) {
        // A task that is not started stores 0, and a running one at most its period, as runSeconds
        // caps it.
        for (const auto& task : onlyOnlineTasks)
            task->onlineSeconds = task->runSeconds();
        Save();
        return;
    }
    const engine::DateTime now = GetTime();
    for (const auto& task : onlyOnlineTasks)
        task->SetStartTime(now.AddSeconds(-task->onlineSeconds));
    Save();
    // Listeners run last, so they find the start times already moved and saved.
    OnResetStartTime.Invoke();
}

void TimeSchedule::OnApplicationPause(bool paused) {
    if (loaded)
        OnAppPaused(paused);
}
