/*
 * Looks up the daily reward's schedule task when the timer is enabled, then rewrites the label
 * each frame from the seconds that task has left.
 */
#include "home/calendar/TimeCoutDownDaily.h"

#include "profile/schedule/ScheduleTask.h"
#include "profile/schedule/TimeSchedule.h"

#include "engine/ui/Text.h"

void TimeCoutDownDaily::OnEnable() {
    if (TimeSchedule* schedule = TimeSchedule::Instance())
        scheduleTask = schedule->GetScheduleTask(ScheduleID::DailyReward);
}

void TimeCoutDownDaily::Update() {
    if (textTime && scheduleTask)
        textTime->SetText(TimeSchedule::GetStringTime1(scheduleTask->remainSeconds()));
}
