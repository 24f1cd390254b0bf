#pragma once

#include "engine/core/DateTime.h"
#include "engine/sdk/ConfigValue.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdk {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

enum class TaskStatus { Completed, Faulted, Canceled };

// The finished fetch, as its continuation sees it.
struct FetchTask {
    TaskStatus status = TaskStatus::Completed;
    bool IsCompleted() const { return status == TaskStatus::Completed; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
};

// The remote-configuration SDK. The server's values are the settings' remoteConfig.values; the
// fetch's outcome and delay come from the settings too. Unlike every other simulated callback,
// the fetch's continuation runs on a worker thread: what it sets must be safe to read from the
// main thread (atomics). The main thread waits for it in the frame the fetch's latency gives,
// so its effects land in that frame on every run. Every operation here may be called from
// either thread.
class RemoteConfig final {
public:
    static void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults);

    // Fetches unless a successful fetch is younger than `cacheExpiration`; after the settings'
    // delay the continuation runs on a worker thread, and that frame goes on once it has returned.
    static void FetchAsync(TimeSpan cacheExpiration, std::function<void(const FetchTask&)> continuation);
    // Makes the fetched values the ones read; false when nothing new was fetched.
    static bool Activate();

    static FetchInfo Info();
    // The activated remote value, else the default, else a static zero.
    static ConfigValue GetValue(std::string_view key);

    // Waits until a running continuation has returned. The frame that delivers a fetch already
    // waits, so this returns at once everywhere but inside the continuation's own frame.
    static void WaitForFetch();
    // True while a continuation runs (seen from it, or from another thread than the main one).
    static bool fetchRunning();
};

} // namespace engine::sdk
