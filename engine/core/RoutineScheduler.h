#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

// A started routine: its outermost frame, the frame that is suspended now and what it waits for.
struct RoutineTask {
    uint64_t id = 0;
    const Behaviour* owner = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    RealtimeWaitState* shared = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Runs every routine of every behaviour, in the order they were started, at the points of the
// frame where their waits end.
class RoutineScheduler final {
public:
    static Coroutine Start(const Behaviour& owner, Routine routine);
    static void Stop(Coroutine handle);
    static void StopAll(const Behaviour& owner);
    static bool IsRunning(Coroutine handle);

    // The frame's passes: frame and time waits and conditions; fixed-step waits; end of frame.
    static void RunFramePass();
    static void RunFixedPass();
    static void RunEndOfFramePass();

    static size_t ActiveCount();
    static void Reset();
};

} // namespace engine
