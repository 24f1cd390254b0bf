/*
 * Works out how long a task has run and what is left from its stored start time and the current
 * clock, so nothing has to tick between calls. Length and rules come from the definition with the
 * same id, looked up whenever they are needed. Start and Reset both go through Restart, which also
 * writes the timer file.
 */
#include "profile/schedule/ScheduleTask.h"

#include "profile/schedule/ScheduleData.h"
#include "profile/schedule/TimeSchedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400.0;

} // namespace

const ScheduleData* ScheduleTask::data() const {
    TimeSchedule* schedule = TimeSchedule::Instance();
    return schedule ? schedule->GetScheduleData(id) : nullptr;
}

engine::DateTime ScheduleTask::StartDateTime() const {
    // startTime is a public field that loading fills directly, so the cached date is checked
    // against it and rebuilt when the ticks differ.
    if (!startCache || startCache->Ticks() != startTime)
        startCache = engine::DateTime::FromTicks(startTime);
    return *startCache;
}

void ScheduleTask::SetStartTime(engine::DateTime time) {
    startTime = time.Ticks();
    startCache = time;
}

double ScheduleTask::runSeconds() const {
    if (!started)
        return 0;
    const ScheduleData* definition = data();
    const double total = definition ? definition->totalPeriodSeconds : 0;
    return std::min((TimeSchedule::GetTime() - StartDateTime()).TotalSeconds(), total);
}

double ScheduleTask::remainSeconds() const {
    if (forceFinish)
        return 0;
    const ScheduleData* definition = data();
    const double total = definition ? definition->totalPeriodSeconds : 0;
    if (!started)
        return total;
    if (!definition || !definition->isFinishWhenNewDay)
        return std::max(total - runSeconds(), 0.0);
    const engine::DateTime now = TimeSchedule::GetTime();
    const engine::DateTime start = StartDateTime();
    if (start.Year() < now.Year())
        return 0;
    if (start.DayOfYear() < now.DayOfYear())
        return 0;
    // Started today, such a task ends at local midnight whatever its period: at 18:00, 86400 -
    // 64800 = 21600 seconds remain.
    return kSecondsPerDay - now.TimeOfDay().TotalSeconds();
}

bool ScheduleTask::IsFinished() const {
    return !started || remainSeconds() <= 0;
}

int ScheduleTask::achievedPeriodCount() const {
    const ScheduleData* definition = data();
    if (!definition || definition->onePeriodSeconds <= 0)
        return 0;
    const double periods = std::trunc(runSeconds() / definition->onePeriodSeconds);
    // Casting a double outside the int range is undefined, so the count is clamped first. 250 run
    // seconds with sub-periods of 100 give 2.
    return static_cast<int>(std::clamp(periods, -2147483648.0, 2147483647.0));
}

void ScheduleTask::Restart(bool running) {
    SetStartTime(TimeSchedule::GetTime());
    started = running;
    usedPeriodCount = 0;
    // A first-time finish ends with the first restart; kept, it would let the task be claimed
    // again and again until the game restarts.
    forceFinish = false;
    if (TimeSchedule* schedule = TimeSchedule::Instance())
        schedule->Save();
}

void ScheduleTask::Start() {
    Restart(true);
}

void ScheduleTask::Reset() {
    const ScheduleData* definition = data();
    Restart(definition && definition->autoStart);
}
