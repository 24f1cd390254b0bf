#pragma once

#include "engine/sdk/Latency.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdk {

// The simulated SDKs' callbacks wait here until the per-frame step delivers them on the main
// thread, as the real SDKs forward theirs. Posting is safe from any thread.
class CallbackQueue final {
public:
    // `label` names the callback in the log when it is delivered.
    void Post(Due due, std::string label, std::function<void()> callback);

    // Runs, in posting order, every callback that was waiting when the call began and is due.
    // Callbacks posted meanwhile wait for the next delivery, so each runs from a later step.
    void Deliver();

    // True only inside Deliver, on the thread running it.
    bool delivering() const;
    size_t pending() const;
    void Clear();

private:
    struct Entry {
        Due due;
        std::string label;
        std::function<void()> callback;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::thread::id deliveringThread_;
};

} // namespace engine::sdk
