/*
 * Timed tasks are tested against a clock that stands still until a test moves it, so elapsed
 * seconds can be compared exactly. A definition holds its period as text; initialising it turns
 * the text into seconds, and the schedule makes one task for each definition or takes up the saved
 * one. Tasks work out their run and remaining time from the clock when asked, so moving the clock
 * is enough and no frames are stepped. Restarts are imitated by dropping the tasks and loading
 * them again from what was saved. The tests of texts, periods and weekends need no schedule
 * object.
 */
#include "profile/schedule/TimeSchedule.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/DataPersistent.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using railfort::testing::TempDataDir;

// Builds a definition whose period is still plain text; the second counts stay unset until
// ScheduleData::Init parses it. Other options, such as timeUpCount or onlyOnline, are set by the
// test afterwards.
ScheduleData Definition(ScheduleID id, std::string period, bool autoStart = true, bool newDay = false) {
    ScheduleData data;
    data.id = id;
    data.strPeriod = std::move(period);
    data.autoStart = autoStart;
    data.isFinishWhenNewDay = newDay;
    return data;
}

class TimeScheduleTest : public ::testing::Test {
protected:
    // The data folder is set before any schedule exists, so that saved tasks land in this test's
    // own folder. The clock is fixed because the expected seconds are compared exactly.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.path());
        engine::SceneManager::ActiveOrDefault();
        engine::Clock::SetFixed(DateTime(2026, 3, 10, 12, 0, 0));
    }

    TimeSchedule& Make(std::vector<ScheduleData> definitions) {
        auto* schedule = engine::GameObject::Create("TimeSchedule")->AddComponent<TimeSchedule>();
        // The definitions have to be in place before Init, which creates the tasks from them and
        // reads any file already in the folder.
        schedule->scheduleDatas = std::move(definitions);
        schedule->Init();
        return *schedule;
    }

    // A fresh run: the saved tasks are read again and the flags that are not saved start over.
    void Restart(TimeSchedule& schedule) {
        schedule.scheduleTasks.clear();
        schedule.Load();
    }

    TempDataDir dir;
};

TEST(TimeScheduleText, CountdownTexts) {
    struct Case {
        double seconds;
        const char* text;
        const char* text1;
    };
    const std::vector<Case> cases{
        {86390, "23:59:50", "23:59:50"},
        {90000, "1 days 1 hours", "1 days 1 hours"},
        {125, "2m 5s", "00:02:05"},
        {59, "59s", "00:00:59"},
        {3725, "01:02:05", "01:02:05"},
        {0, "0s", "00:00:00"},
        {97200 + 0.4, "1 days 3 hours", "1 days 3 hours"},
        {59.9996, "1m 0s", "00:01:00"}, // rounded to the millisecond first
        {3600, "01:00:00", "01:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSchedule::GetStringTime(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(TimeSchedule::GetStringTime1(c.seconds), c.text1) << c.seconds;
    }
}

// NaN has a fixed text, while for the huge values any text will do; the point is that converting
// them to whole numbers must not bring the program down.
TEST(TimeScheduleText, OutOfRangeSecondsGiveATextNotACrash) {
    EXPECT_EQ(TimeSchedule::GetStringTime(std::nan("")), "0s");
    EXPECT_FALSE(TimeSchedule::GetStringTime(1e300).empty());
    EXPECT_FALSE(TimeSchedule::GetStringTime1(-1e300).empty());
}

// The parts are days, hours, minutes and seconds, and onePeriodSeconds is the total divided by
// timeUpCount, with a count below 1 taken as 1. "0:0:30:0" with 3 sub-periods gives 1800 and 600.
// In "x:1:y:5" the unreadable parts count as 0, leaving 3600 + 5, and spaces around a number do no
// harm.
TEST(ScheduleDataTest, PeriodTexts) {
    struct Case {
        const char* period;
        int timeUpCount;
        double total;
        double onePeriod;
    };
    const std::vector<Case> cases{
        {"1:0:0:0", 1, 86400, 86400},
        {"0:0:30:0", 3, 1800, 600},
        {"0:8:0:0", 0, 28800, 28800}, // no sub-periods counts as one
        {"0:0:1:0", -2, 60, 60},
        {"x:1:y:5", 1, 3605, 3605}, // a part that is no number counts as 0
        {" 0 : 1 : 0 : 2 ", 2, 3602, 1801},
        {"0:0:2", 1, 120, 120}, // a missing seconds part counts as 0
        {"", 1, 0, 0},
        {"0:0:0:10:99", 1, 10, 10},     // extra parts are ignored
        {"99999999999:0:0:0", 1, 0, 0}, // out of the integer range
    };
    for (const Case& c : cases) {
        ScheduleData data = Definition(ScheduleID::DailyReward, c.period);
        data.timeUpCount = c.timeUpCount;
        data.Init();
        EXPECT_DOUBLE_EQ(data.totalPeriodSeconds, c.total) << c.period;
        EXPECT_DOUBLE_EQ(data.onePeriodSeconds, c.onePeriod) << c.period;
        // The period is kept twice, as seconds and as a TimeSpan, and the two must agree.
        EXPECT_DOUBLE_EQ(data.totalPeriod.TotalSeconds(), c.total) << c.period;
    }
}

// Two billion days still fits a 32-bit integer, so parsing accepts it, but it comes to about
// 1.7e14 seconds. The total must stay large and the tick count positive; an overflow could turn it
// negative and make the task finished from the start.
TEST(ScheduleDataTest, HugePeriodIsCappedInsteadOfOverflowing) {
    ScheduleData data = Definition(ScheduleID::DailyReward, "2000000000:0:0:0");
    data.Init();
    EXPECT_GT(data.totalPeriodSeconds, 1e11);
    EXPECT_GT(data.totalPeriod.ticks, 0);
}

TEST_F(TimeScheduleTest, PeriodTaskCountsDownAndReportsSubPeriods) {
    std::vector<ScheduleData> definitions{Definition(ScheduleID::FreeSpinDeLay, "1:0:0:0")};
    // A day in four parts makes each sub-period 21600 seconds, or six hours.
    definitions[0].timeUpCount = 4;
    TimeSchedule& schedule = Make(definitions);
    auto task = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay);
    ASSERT_NE(task, nullptr);

    engine::Clock::Advance(TimeSpan::FromSeconds(10));
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 86390);
    EXPECT_EQ(TimeSchedule::GetStringTime(task->remainSeconds()), "23:59:50");
    EXPECT_FALSE(task->IsFinished());
    EXPECT_EQ(task->achievedPeriodCount(), 0);

    // The run time is now 21610 seconds, ten past the first sub-period, so exactly one is
    // complete.
    engine::Clock::Advance(TimeSpan::FromSeconds(6 * 3600));
    EXPECT_EQ(task->achievedPeriodCount(), 1);

    engine::Clock::Advance(TimeSpan::FromDays(2));
    EXPECT_DOUBLE_EQ(task->runSeconds(), 86400); // capped at the period
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 0);
    EXPECT_TRUE(task->IsFinished());
    EXPECT_EQ(task->achievedPeriodCount(), 4);

    // Starting again counts from the current clock time, so the two days that have gone by are not
    // carried over.
    task->Start();
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 86400);
    EXPECT_FALSE(task->IsFinished());
}

// Run time is capped at the period but not held at zero from below. With the clock a day back it
// is -86400, and the remaining time grows to 3600 + 86400 = 90000 seconds. Code that shows or
// divides these values must expect a negative run time.
TEST_F(TimeScheduleTest, ClockSetBackLeavesAPeriodTaskLongerThanItsPeriod) {
    TimeSchedule& schedule = Make({Definition(ScheduleID::FreeSpinDeLay, "0:1:0:0")});
    auto task = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay);
    engine::Clock::SetFixed(DateTime(2026, 3, 9, 12, 0, 0));
    EXPECT_DOUBLE_EQ(task->runSeconds(), -86400);
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 3600 + 86400);
    EXPECT_FALSE(task->IsFinished());
}

// With isFinishWhenNewDay the task ends at midnight and its period plays no part: started at 23:00
// and read at 23:30, it has 1800 seconds left, where the one-day period would leave 84600. Full
// dates must be compared, since 31 December is day 366 in 2024 and day 365 in 2025. With the clock
// set back a day, the time left runs to the end of the clock's present day, six hours from 18:00.
TEST_F(TimeScheduleTest, FinishAtNewDay) {
    struct Case {
        DateTime start;
        DateTime now;
        double remain;
    };
    const std::vector<Case> cases{
        {DateTime(2026, 3, 10, 23, 0, 0), DateTime(2026, 3, 10, 23, 30, 0), 1800},
        {DateTime(2026, 3, 10, 23, 0, 0), DateTime(2026, 3, 11, 0, 0, 5), 0},
        {DateTime(2025, 12, 31, 8, 0, 0), DateTime(2026, 1, 1, 0, 0, 1), 0},
        {DateTime(2024, 12, 31, 23, 59, 59), DateTime(2025, 12, 31, 23, 0, 0),
         0}, // a year on, later day of year
        {DateTime(2026, 3, 10, 12, 0, 0), DateTime(2026, 3, 9, 18, 0, 0), 6 * 3600}, // clock set back a day
        {DateTime(2026, 3, 10, 0, 0, 0), DateTime(2026, 3, 10, 0, 0, 0), 86400},
    };
    TimeSchedule& schedule = Make({Definition(ScheduleID::DailyReward, "1:0:0:0", true, true)});
    auto task = schedule.GetScheduleTask(ScheduleID::DailyReward);
    for (const Case& c : cases) {
        // One task serves all rows, so each row sets both the start and the clock before it reads
        // anything.
        task->SetStartTime(c.start);
        engine::Clock::SetFixed(c.now);
        EXPECT_DOUBLE_EQ(task->remainSeconds(), c.remain) << c.start.ToString() << " -> " << c.now.ToString();
        EXPECT_EQ(task->IsFinished(), c.remain <= 0) << c.start.ToString() << " -> " << c.now.ToString();
    }
}

// A task that is not running counts as finished although its remaining time is the whole 1800
// seconds. To learn whether something can be claimed, callers need IsFinished, not a test for zero
// seconds left.
TEST_F(TimeScheduleTest, TaskThatIsNotStartedIsFinishedAndShowsItsWholePeriod) {
    TimeSchedule& schedule = Make({Definition(ScheduleID::FreeSpinDeLay, "0:0:30:0", false)});
    auto task = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay);
    EXPECT_FALSE(task->started);
    EXPECT_DOUBLE_EQ(task->runSeconds(), 0);
    EXPECT_DOUBLE_EQ(task->remainSeconds(), 1800);
    EXPECT_TRUE(task->IsFinished());

    task->Reset(); // not started by itself
    EXPECT_FALSE(task->started);
    task->Start();
    EXPECT_TRUE(task->started);
    EXPECT_FALSE(task->IsFinished());
}

// forceFinishFirstTime makes a newly created task finished at once, with 0 seconds left, even
// though it has started. The flag behind this is not saved, so after a restart the real start time
// counts again: 3600 - 600 = 3000 seconds. The idle task stays finished, because it was never
// started.
TEST_F(TimeScheduleTest, FirstTimeFinishHoldsUntilARestartOrTheNextStart) {
    std::vector<ScheduleData> definitions{Definition(ScheduleID::DailyReward, "0:1:0:0"),
                                          Definition(ScheduleID::FreeSpinDeLay, "0:1:0:0", false)};
    for (ScheduleData& d : definitions)
        d.forceFinishFirstTime = true;
    TimeSchedule& schedule = Make(definitions);
    auto running = schedule.GetScheduleTask(ScheduleID::DailyReward);
    auto idle = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay);
    EXPECT_DOUBLE_EQ(running->remainSeconds(), 0);
    EXPECT_TRUE(running->IsFinished());

    engine::Clock::Advance(TimeSpan::FromSeconds(600));
    Restart(schedule);
    // Restart dropped the old task objects, so both pointers are fetched again; the earlier ones
    // would still describe the old run.
    running = schedule.GetScheduleTask(ScheduleID::DailyReward);
    idle = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay);
    EXPECT_DOUBLE_EQ(running->remainSeconds(), 3000); // counts from its creation
    EXPECT_TRUE(idle->IsFinished());

    // Claiming a first-time finish restarts the task for real.
    running->forceFinish = true;
    // Start has to clear forceFinish as well as set the start time, or the task would stay
    // finished and could be claimed again at once.
    running->Start();
    EXPECT_DOUBLE_EQ(running->remainSeconds(), 3600);
}

TEST_F(TimeScheduleTest, TasksSurviveARestart) {
    std::vector<ScheduleData> definitions{Definition(ScheduleID::DailyReward, "1:0:0:0", true, true),
                                          Definition(ScheduleID::FreeSpinDeLay, "0:8:0:0")};
    TimeSchedule& schedule = Make(definitions);
    ASSERT_TRUE(DataPersistent::Flush());
    ASSERT_TRUE(std::filesystem::exists(dir.path() / TimeSchedule::TimeSchedulePath));
    engine::Clock::Advance(TimeSpan::FromSeconds(3600));
    // This start comes after the Flush above, and the test asks for no other, so the new start
    // time has to reach the saved data through Start itself.
    schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay)->Start();
    const std::int64_t started = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay)->startTime;

    engine::Clock::Advance(TimeSpan::FromSeconds(1800));
    Restart(schedule);
    ASSERT_EQ(schedule.scheduleTasks.size(), 2u);
    auto spin = schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay);
    EXPECT_EQ(spin->startTime, started);
    EXPECT_TRUE(spin->started);
    // Eight hours less the 1800 seconds since the second start. Had the restart brought back the
    // time of creation, another 3600 seconds would be missing.
    EXPECT_DOUBLE_EQ(spin->remainSeconds(), 8 * 3600 - 1800);
}

// The definitions decide which tasks exist: a saved task whose id is no longer defined is dropped,
// and a defined id without a saved task gets a new one. An id known to neither gives a null
// pointer, which callers have to check for.
TEST_F(TimeScheduleTest, LoadDropsTasksWithoutADefinitionAndAddsNewOnes) {
    TimeSchedule& schedule = Make(
        {Definition(ScheduleID::DailyReward, "1:0:0:0"), Definition(ScheduleID::AdsWatchDelay, "0:0:5:0")});
    schedule.scheduleDatas = {Definition(ScheduleID::DailyReward, "1:0:0:0"),
                              Definition(ScheduleID::FreeSpinDeLay, "0:8:0:0")};
    // The list was replaced by hand after the schedule's own Init, so the new period texts have to
    // be parsed here before tasks use them.
    for (ScheduleData& d : schedule.scheduleDatas)
        d.Init();
    Restart(schedule);
    EXPECT_EQ(schedule.GetScheduleTask(ScheduleID::AdsWatchDelay), nullptr);
    EXPECT_NE(schedule.GetScheduleTask(ScheduleID::FreeSpinDeLay), nullptr);
    EXPECT_EQ(schedule.GetScheduleTask(ScheduleID::AdsWatchToday), nullptr);
    EXPECT_EQ(schedule.GetScheduleData(ScheduleID::AdsWatchToday), nullptr);
    EXPECT_EQ(schedule.scheduleTasks.size(), 2u);
}

TEST_F(TimeScheduleTest, UnreadableFileIsRebuiltFromTheDefinitions) {
    {
        // The inner block closes the stream, so the text is on disk before the schedule tries to
        // read it.
        std::ofstream out(dir.path() / TimeSchedule::TimeSchedulePath, std::ios::binary);
        out << "not a record file";
    }
    TimeSchedule& schedule = Make({Definition(ScheduleID::DailyReward, "1:0:0:0")});
    ASSERT_EQ(schedule.scheduleTasks.size(), 1u);
    Restart(schedule);
    EXPECT_EQ(schedule.scheduleTasks.size(), 1u);
    // The clock has not moved, so a rebuilt task that starts now has exactly the clock's ticks as
    // its start time.
    EXPECT_EQ(schedule.GetScheduleTask(ScheduleID::DailyReward)->startTime, engine::Clock::Now().Ticks());
}

// The two tasks have the same period and differ in onlyOnline, which makes the second the
// yardstick. After 600 seconds in the game and 1200 in the background, the online task has run 600
// and the other 1800. Coming back moves the online task's start time forward by the time away, and
// OnResetStartTime tells its listeners so.
TEST_F(TimeScheduleTest, OnlineOnlyTasksCountOnlyTimeInGame) {
    std::vector<ScheduleData> definitions{Definition(ScheduleID::AdsWatchDelay, "0:1:0:0"),
                                          Definition(ScheduleID::DailyReward, "0:1:0:0")};
    definitions[0].onlyOnline = true;
    TimeSchedule& schedule = Make(definitions);
    ASSERT_EQ(schedule.onlyOnlineTasks.size(), 1u);
    int resets = 0;
    schedule.OnResetStartTime.AddListener([&resets] { ++resets; });
    auto online = schedule.GetScheduleTask(ScheduleID::AdsWatchDelay);
    auto wall = schedule.GetScheduleTask(ScheduleID::DailyReward);

    engine::Clock::Advance(TimeSpan::FromSeconds(600));
    schedule.OnApplicationPause(true);
    engine::Clock::Advance(TimeSpan::FromSeconds(1200)); // in the background
    schedule.OnApplicationPause(false);
    EXPECT_EQ(resets, 1);
    EXPECT_DOUBLE_EQ(online->runSeconds(), 600);
    EXPECT_DOUBLE_EQ(wall->runSeconds(), 1800);

    // With cheatTime on, a pause and return send no reset event. The flag is static, so it has to
    // be switched off again for the steps below and for later tests.
    TimeSchedule::cheatTime = true;
    schedule.OnApplicationPause(true);
    schedule.OnApplicationPause(false);
    EXPECT_EQ(resets, 1);
    TimeSchedule::cheatTime = false;

    // The paused run seconds were saved: the next start goes on from them.
    schedule.OnApplicationPause(true);
    engine::Clock::Advance(TimeSpan::FromSeconds(5000));
    Restart(schedule);
    // The 5000 seconds passed between the pause and the restart, so they count as time away and
    // the run time is still 600.
    EXPECT_DOUBLE_EQ(schedule.GetScheduleTask(ScheduleID::AdsWatchDelay)->runSeconds(), 600);
}

TEST_F(TimeScheduleTest, ShippedDefinitions) {
    const std::vector<ScheduleData> definitions = TimeSchedule::ReadDefinitions(TimeSchedule::kResourcePath);
    // The returned pointer leads into `definitions`, which must stay alive and unchanged while it
    // is used. Make receives a copy, so the pointers remain valid after that call.
    auto find = [&](ScheduleID id) -> const ScheduleData* {
        for (const ScheduleData& d : definitions)
            if (d.id == id)
                return &d;
        return nullptr;
    };
    const ScheduleData* daily = find(ScheduleID::DailyReward);
    const ScheduleData* spin = find(ScheduleID::FreeSpinDeLay);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(daily->isFinishWhenNewDay);
    EXPECT_TRUE(daily->forceFinishFirstTime);
    EXPECT_TRUE(spin->forceFinishFirstTime);

    TimeSchedule& schedule = Make(definitions);
    EXPECT_DOUBLE_EQ(schedule.GetScheduleData(ScheduleID::FreeSpinDeLay)->totalPeriodSeconds, 8 * 3600);
    EXPECT_TRUE(schedule.GetScheduleTask(ScheduleID::DailyReward)->IsFinished()); // the first day is ready
}

// The weekend runs from Saturday to the last second of Sunday, and Monday at midnight is already
// outside it. GetTime returns the same fixed clock, so a test that moves the clock moves both.
TEST(TimeScheduleClock, WeekendFollowsTheLocalDate) {
    engine::Clock::SetFixed(DateTime(2026, 3, 14, 10, 0, 0)); // Saturday
    EXPECT_TRUE(TimeSchedule::IsWeekend());
    engine::Clock::SetFixed(DateTime(2026, 3, 15, 23, 59, 59));
    EXPECT_TRUE(TimeSchedule::IsWeekend());
    engine::Clock::SetFixed(DateTime(2026, 3, 16, 0, 0, 0));
    EXPECT_FALSE(TimeSchedule::IsWeekend());
    EXPECT_EQ(TimeSchedule::GetTime(), DateTime(2026, 3, 16, 0, 0, 0));
}

} // namespace
