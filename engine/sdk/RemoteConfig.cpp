/*
 * Simulates a remote configuration service with three sets of values: defaults, the last fetched
 * set and the active set. FetchAsync queues a delivery that picks the scripted or cached outcome,
 * and RunOnWorker applies it and runs the caller's continuation on a thread that the delivering
 * frame joins. Fetched values become readable only through Activate, which the continuation may
 * call itself. One mutex guards values and info, another the worker thread.
 */
#include "engine/sdk/RemoteConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Services.h"

#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

namespace engine::sdk {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The two mutexes must stay separate: RunOnWorker holds threadMutex while it waits for the worker,
// and the worker needs mutex in Apply, Activate or GetValue. With one lock for both, they would
// wait for each other forever.
struct RemoteState {
    std::mutex mutex;
    Values defaults;
    Values fetched;
    Values active;
    bool fetchedUnactivated = false;
    FetchInfo info;

    std::mutex threadMutex;
    std::thread worker;
    std::atomic<bool> running{false};

    // Destroying a std::thread that is still joinable ends the program.
    ~RemoteState() {
        if (worker.joinable())
            worker.join();
    }
};

RemoteState& State() {
    static RemoteState state;
    return state;
}

// A snapshot taken when the fetch is delivered, so the worker does not have to read the settings.
struct Outcome {
    FetchOutcome kind;
    Values values;
    DateTime now;
    double throttleSeconds;
};

// The SDK's side of a finished fetch: its info first, then the continuation sees it.
TaskStatus Apply(const Outcome& o) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    switch (o.kind) {
    case FetchOutcome::Success:
        // Only the fetched set changes; GetValue goes on reading the active one until Activate.
        s.fetched = o.values;
        s.fetchedUnactivated = true;
        s.info.lastFetchStatus = LastFetchStatus::Success;
        s.info.lastFetchFailureReason = FetchFailureReason::Invalid;
        s.info.fetchTime = o.now;
        return TaskStatus::Completed;
    // Earlier fetched values and their time are kept, but with the status no longer Success,
    // CachedSuccess turns them down and the next fetch asks again.
    case FetchOutcome::Failure:
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Error;
        return TaskStatus::Faulted;
    case FetchOutcome::Throttled:
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Throttled;
        // With now at 12:00:00 and 60 throttle seconds, the end time is 12:01:00.
        s.info.throttledEndTime = o.now.AddSeconds(o.throttleSeconds);
        return TaskStatus::Faulted;
    case FetchOutcome::Pending:
        // The task counts as completed although the info says Pending, so a continuation has to
        // look at Info as well to know that values arrived.
        s.info.lastFetchStatus = LastFetchStatus::Pending;
        return TaskStatus::Completed;
    case FetchOutcome::Canceled:
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Error;
        return TaskStatus::Canceled;
    }
    return TaskStatus::Faulted;
}

// The continuation runs on a worker thread, as the SDK's does, but the frame that delivers the
// fetch waits for it: whatever the worker's speed, the fetch lands at the frame its latency gives.
void RunOnWorker(Outcome outcome, std::function<void(const FetchTask&)> continuation) {
    auto& s = State();
    std::lock_guard lock(s.threadMutex);
    if (s.worker.joinable())
        s.worker.join();
    s.running = true;
    s.worker = std::thread([outcome = std::move(outcome), continuation = std::move(continuation)] {
        // Apply releases the mutex before it returns, so the continuation can call Info, Activate
        // and GetValue without blocking.
        FetchTask task{Apply(outcome)};
        try {
            if (continuation)
                continuation(task);
        } catch (const std::exception& e) {
            // Leaving the thread with it would end the program.
            Debug::LogError(std::string("The remote config fetch's continuation failed: ") + e.what());
        }
        State().running = false;
    });
    s.worker.join();
}

bool CachedSuccess(TimeSpan expiry, DateTime now) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // With an expiry of one hour and a fetch at 12:00, 12:59 is still fresh and 13:00 is not. An
    // expiry of zero or less always asks anew.
    return s.info.lastFetchStatus == LastFetchStatus::Success && expiry.ticks > 0 &&
           now - s.info.fetchTime < expiry;
}

} // namespace

void RemoteConfig::SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The new list replaces the old defaults entirely; if a key appears twice in it, the later
    // entry wins.
    s.defaults.clear();
    for (const auto& [key, value] : defaults)
        s.defaults[key] = value.text;
}

void RemoteConfig::FetchAsync(TimeSpan cacheExpiration, std::function<void(const FetchTask&)> continuation) {
    const auto& settings = Services::settings();
    Debug::Log("[sdk] remote config: fetch started");
    Services::Post(
        Due::After(settings.fetchDelay), "", [cacheExpiration, continuation = std::move(continuation)] {
            // Read again at delivery: only the delay is fixed when FetchAsync is called, while
            // outcome, values and cache age are judged now.
            const auto& settings = Services::settings();
            DateTime now = Clock::Now();
            Outcome outcome{settings.fetchOutcome, settings.remoteValues, now, settings.throttleSeconds};
            if (CachedSuccess(cacheExpiration, now)) {
                // A fresh enough fetch stands: it succeeds again without asking the server.
                std::lock_guard lock(State().mutex);
                // The original fetch time is passed on, so cached answers do not extend the
                // cache's life. The lock ends with this block, before the worker needs the same
                // mutex.
                outcome = {FetchOutcome::Success, State().fetched, State().info.fetchTime, 0.0};
            }
            RunOnWorker(std::move(outcome), continuation);
        });
}

bool RemoteConfig::Activate() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.fetchedUnactivated)
        return false;
    // Copied, not moved, because a cached success hands out the fetched set again. The active set
    // is replaced as a whole, so a key the new set lacks falls back to its default.
    s.active = s.fetched;
    s.fetchedUnactivated = false;
    return true;
}

FetchInfo RemoteConfig::Info() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.info;
}

ConfigValue RemoteConfig::GetValue(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (auto it = s.active.find(key); it != s.active.end())
        return {it->second, ValueSource::Remote};
    if (auto it = s.defaults.find(key); it != s.defaults.end())
        return {it->second, ValueSource::Default};
    return {};
}

void RemoteConfig::WaitForFetch() {
    auto& s = State();
    std::lock_guard lock(s.threadMutex);
    if (s.worker.joinable())
        s.worker.join();
}

bool RemoteConfig::fetchRunning() {
    // Read without threadMutex, which is held for the whole run of the continuation; taking it
    // here would block until the answer was false.
    return State().running;
}

} // namespace engine::sdk
