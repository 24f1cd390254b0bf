/*
 * Checks how a remote config fetch runs, lands and changes the values a game reads. The main
 * thread sets defaults, starts a fetch and steps frames until the scripted delay is over; the
 * continuation then runs on a worker thread, activates the values if the fetch succeeded, and
 * reports back through atomic flags. Until activation, readers keep seeing the defaults. The table
 * covers the outcomes a fetch can be scripted to have, and the last tests cover how the text of a
 * value converts to a type.
 */
#include "SdkTest.h"

#include "engine/core/Clock.h"
#include "engine/sdk/RemoteConfig.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace engine::sdk;

namespace {

class RemoteConfigTest : public sdktest::SdkTest {
protected:
    // What a game's continuation does: note where it ran and set flags the main thread polls.
    void Fetch(std::chrono::milliseconds work = {}) {
        // Noted before the fetch starts, because the worker compares its own thread with it.
        mainThread = std::this_thread::get_id();
        RemoteConfig::SetDefaults({{"level_show_inter", 2}, {"time_show_inter", 10}, {"wave", ""}});
        // The continuation captures the fixture and writes its fields from the worker, so a test
        // must not end before it has run.
        RemoteConfig::FetchAsync(engine::TimeSpan{}, [this, work](const FetchTask& task) {
            // Makes the worker as slow as the test wants, to show that its speed does not move the
            // frame in which the fetch lands.
            std::this_thread::sleep_for(work);
            onMainThread = std::this_thread::get_id() == mainThread;
            fromStep = Services::deliveringCallbacks();
            taskStatus = task.status;
            // The task status is not enough to decide this: a pending fetch also ends with a
            // Completed task, yet has nothing to activate. The fetch info tells the two apart.
            if (RemoteConfig::Info().lastFetchStatus == LastFetchStatus::Success) {
                RemoteConfig::Activate();
                isInit = true;
            }
            // Set last, so a main thread that sees it true also sees the other flags and the
            // activated values.
            fetchDone = true;
        });
    }

    std::thread::id mainThread;
    // Both flags start true, the opposite of what the tests expect, so they turn false only if the
    // continuation really ran on a worker outside the step.
    std::atomic<bool> onMainThread{true};
    std::atomic<bool> fromStep{true};
    std::atomic<bool> isInit{false};
    std::atomic<bool> fetchDone{false};
    std::atomic<TaskStatus> taskStatus{TaskStatus::Completed};
};

TEST_F(RemoteConfigTest, TheContinuationRunsOnAWorkerThreadAndItsFlagsReachTheMainThread) {
    UseSettings(R"({"remoteConfig": {"delay": {"frames": 3}, "values": {"level_show_inter": 5}}})");
    Fetch();
    Frames(2);
    // Waiting here rules out a worker that is merely late: if the flag is still false afterwards,
    // the fetch has not landed yet.
    RemoteConfig::WaitForFetch();
    EXPECT_FALSE(fetchDone) << "the delay is three frames";
    // The default of 2 still holds, because nothing has been activated.
    EXPECT_EQ(RemoteConfig::GetValue("level_show_inter").LongValue(), 2);
    Frames(1);
    RemoteConfig::WaitForFetch();
    ASSERT_TRUE(fetchDone);
    EXPECT_FALSE(onMainThread);
    EXPECT_FALSE(fromStep);
    EXPECT_TRUE(isInit);
    EXPECT_EQ(RemoteConfig::GetValue("level_show_inter").LongValue(), 5);
    EXPECT_EQ(RemoteConfig::GetValue("level_show_inter").source(), ValueSource::Remote);
    // The remote values do not name this key, so its default survives the activation.
    EXPECT_EQ(RemoteConfig::GetValue("time_show_inter").LongValue(), 10);
}

// However long the worker takes, the fetch lands in the frame its latency gives: a seeded run
// sees the remote values from the same frame every time.
TEST_F(RemoteConfigTest, TheFetchLandsInTheFrameItsLatencyGivesHoweverSlowTheWorker) {
    UseSettings(R"({"remoteConfig": {"delay": {"frames": 3}, "values": {"level_show_inter": 5}}})");
    Fetch(std::chrono::milliseconds(50));
    Frames(2);
    EXPECT_FALSE(fetchDone);
    // There is no explicit wait here, so the third step itself has to hold until the worker, which
    // sleeps for 50 ms, is done.
    Frames(1);
    EXPECT_TRUE(fetchDone);
    EXPECT_FALSE(RemoteConfig::fetchRunning());
    EXPECT_FALSE(onMainThread);
    EXPECT_EQ(RemoteConfig::GetValue("level_show_inter").LongValue(), 5);
}

// An exception that left the worker's thread function would end the process. It has to be caught
// and logged, and the fetch must still count as finished.
TEST_F(RemoteConfigTest, AContinuationThatThrowsIsLoggedAndTheRunGoesOn) {
    UseSettings(R"({"remoteConfig": {"delay": {"frames": 1}}})");
    RemoteConfig::FetchAsync(engine::TimeSpan{},
                             [](const FetchTask&) { throw std::runtime_error("bad value"); });
    Frames(1);
    EXPECT_FALSE(RemoteConfig::fetchRunning());
    EXPECT_TRUE(engine::Debug::Contains("bad value", engine::LogType::Error));
}

TEST_F(RemoteConfigTest, TheMainThreadMayPollWhileTheWorkerRuns) {
    UseSettings(R"({"remoteConfig": {"delay": {"frames": 0}, "values": {"level_show_inter": 7}}})");
    Fetch();
    int frames = 0;
    // The frame limit turns a fetch that never lands into a failed test instead of an endless
    // loop.
    while (!fetchDone && frames < 10000) {
        Frames(1);
        (void)RemoteConfig::GetValue("level_show_inter").LongValue();
        (void)RemoteConfig::Info();
        ++frames;
    }
    // The flag is set before the continuation has returned, so the worker may still be finishing
    // when the loop ends.
    RemoteConfig::WaitForFetch();
    EXPECT_TRUE(fetchDone);
    EXPECT_EQ(RemoteConfig::GetValue("level_show_inter").LongValue(), 7);
}

// One scripted outcome and what it must leave behind: the task status, the fetch info, and whether
// the values were activated.
struct FetchCase {
    const char* name;
    const char* outcome;
    TaskStatus task;
    LastFetchStatus status;
    FetchFailureReason reason;
    bool activated;
};

class FetchOutcomes : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomes, SetTheFetchInfoBeforeTheContinuationRuns) {
    // A fixed clock makes the times below exact: the fetch is stamped 12:00:00, and a throttle of
    // 60 seconds ends at 12:01:00.
    engine::Clock::SetFixed(engine::DateTime(2024, 5, 1, 12, 0, 0));
    UseSettings(
        std::string(
            R"({"remoteConfig": {"throttleSeconds": 60, "values": {"level_show_inter": 9}, "outcome": ")") +
        GetParam().outcome + "\"}}");
    Fetch();
    Frames(2);
    RemoteConfig::WaitForFetch();
    ASSERT_TRUE(fetchDone);
    EXPECT_EQ(taskStatus.load(), GetParam().task);
    FetchInfo info = RemoteConfig::Info();
    EXPECT_EQ(info.lastFetchStatus, GetParam().status);
    EXPECT_EQ(info.lastFetchFailureReason, GetParam().reason);
    EXPECT_EQ(isInit.load(), GetParam().activated);
    // 9 is the remote value and 2 the default, so this shows whether activation really took
    // effect.
    EXPECT_EQ(RemoteConfig::GetValue("level_show_inter").LongValue(), GetParam().activated ? 9 : 2);
    if (GetParam().reason == FetchFailureReason::Throttled) {
        EXPECT_EQ(info.throttledEndTime.ToString(), "2024-05-01 12:01:00");
    }
    if (GetParam().status == LastFetchStatus::Success) {
        EXPECT_EQ(info.fetchTime.ToString(), "2024-05-01 12:00:00");
    }
}

// Invalid is the failure reason where no fetch failed, which covers Success as well as Pending.
INSTANTIATE_TEST_SUITE_P(
    Table, FetchOutcomes,
    ::testing::Values(FetchCase{"Success", "success", TaskStatus::Completed, LastFetchStatus::Success,
                                FetchFailureReason::Invalid, true},
                      FetchCase{"Failure", "failure", TaskStatus::Faulted, LastFetchStatus::Failure,
                                FetchFailureReason::Error, false},
                      FetchCase{"Throttled", "throttled", TaskStatus::Faulted, LastFetchStatus::Failure,
                                FetchFailureReason::Throttled, false},
                      FetchCase{"Pending", "pending", TaskStatus::Completed, LastFetchStatus::Pending,
                                FetchFailureReason::Invalid, false},
                      FetchCase{"Canceled", "canceled", TaskStatus::Canceled, LastFetchStatus::Failure,
                                FetchFailureReason::Error, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that does not convert gives nullopt, not zero, so a caller can tell a bad setting from a
// real 0. The refusal depends on the type asked for: "42" is a number but no boolean, and "2.5" is
// a double but no long.
TEST(ConfigValueTest, ReadsTypedValuesAndRefusesWhatDoesNotConvert) {
    ConfigValue number("42", ValueSource::Remote);
    EXPECT_EQ(number.LongValue(), 42);
    EXPECT_EQ(number.DoubleValue(), 42.0);
    EXPECT_EQ(number.BooleanValue(), std::nullopt);
    ConfigValue real("2.5", ValueSource::Remote);
    EXPECT_EQ(real.LongValue(), std::nullopt);
    EXPECT_EQ(real.DoubleValue(), 2.5);
    ConfigValue list("1, 3,5", ValueSource::Remote);
    EXPECT_EQ(list.StringValue(), "1, 3,5");
    EXPECT_EQ(list.LongValue(), std::nullopt);
    EXPECT_EQ(list.DoubleValue(), std::nullopt);
    EXPECT_EQ(ConfigValue("TRUE", ValueSource::Remote).BooleanValue(), true);
    EXPECT_EQ(ConfigValue("0", ValueSource::Remote).BooleanValue(), false);
    EXPECT_EQ(ConfigValue("", ValueSource::Default).LongValue(), std::nullopt);
    // Twenty digits exceed the 64-bit range, which ends near 9.2e18; the value is refused rather
    // than clamped or wrapped.
    EXPECT_EQ(ConfigValue("99999999999999999999", ValueSource::Remote).LongValue(), std::nullopt);
    // A value that was never set differs from one that does not convert: it reads as 0 and false,
    // and its source is Static.
    ConfigValue unset;
    EXPECT_EQ(unset.source(), ValueSource::Static);
    EXPECT_EQ(unset.LongValue(), 0);
    EXPECT_EQ(unset.BooleanValue(), false);
}

TEST(ConfigValueTest, DefaultsKeepTheirTextTheWayAServerWouldSendIt) {
    RemoteConfig::SetDefaults({{"i", 2}, {"d", 0.25}, {"b", false}, {"s", "2,4"}});
    EXPECT_EQ(RemoteConfig::GetValue("i").StringValue(), "2");
    EXPECT_EQ(RemoteConfig::GetValue("d").DoubleValue(), 0.25);
    EXPECT_EQ(RemoteConfig::GetValue("b").BooleanValue(), false);
    EXPECT_EQ(RemoteConfig::GetValue("s").StringValue(), "2,4");
    // An unknown key gives such a Static value instead of an error.
    EXPECT_EQ(RemoteConfig::GetValue("missing").source(), ValueSource::Static);
}

} // namespace
