/*
 * Drives the game frame by frame. Step moves the scaled and unscaled clocks on, then calls
 * behaviours, routines, delayed calls and registered hooks in one fixed order, with pending starts
 * run again between the stages. Hooks sit in one sorted list per phase, while behaviour callbacks
 * go through CallGame. Shutdown closes the run and must come last, since it unloads the scenes and
 * resets the schedulers that Step relies on.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameCall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/serial/SaveQueue.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

struct Hook {
    int order;
    size_t seq;
    std::function<void()> fn;
};

// Built on first use, so a HookRegistration constructed during static initialisation of another
// file finds it ready.
std::map<FramePhase, std::vector<Hook>>& Hooks() {
    static std::map<FramePhase, std::vector<Hook>> hooks;
    return hooks;
}

// A hook must not add a hook to the phase being run: that would grow and re-sort the list this
// loop is walking.
void RunHooks(FramePhase phase) {
    auto it = Hooks().find(phase);
    if (it == Hooks().end())
        return;
    for (auto& h : it->second)
        h.fn();
}

// Calls `call` on every behaviour that is active and enabled, in creation order, leaving out those
// created during the pass.
template <class Call> void ForEachEnabled(Call call) {
    const auto& list = ObjectLifecycle::Behaviours();
    // Taking the count up front leaves out behaviours appended by a callback; the second bound and
    // the null test cover a list that shrinks or has emptied slots.
    size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->isActiveAndEnabled())
            call(*b);
    }
}

// Brings the fixed clock up to the scaled time in whole steps and carries the rest over. With a
// step of 0.02, a fixed clock at 0 and time at 0.05, it runs at 0.02 and 0.04 and leaves 0.01 for
// later frames.
void RunFixedSteps() {
    const double step = Time::fixedDeltaTime;
    // A step of zero would never move the fixed clock, and the loop below would not end.
    if (step <= 0.0)
        return;
    float frameDelta = Time::deltaTime;
    while (Time::fixedTimeAsDouble + step <= Time::timeAsDouble + 1e-9) {
        Time::fixedTimeAsDouble += step;
        Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
        // Callbacks, hooks and routines of a fixed step read the step length as deltaTime; the
        // frame's own value is put back after each round.
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachEnabled([](Behaviour& b) {
            if (b.hasStarted())
                CallGame(&b, "FixedUpdate", [&b] { b.FixedUpdate(); });
        });
        RunHooks(FramePhase::FixedStep);
        RoutineScheduler::RunFixedPass();
        Time::deltaTime = frameDelta;
    }
}

} // namespace

void Runtime::AddHook(FramePhase phase, int order, std::function<void()> hook) {
    auto& list = Hooks()[phase];
    list.push_back({order, list.size(), std::move(hook)});
    // Equal orders keep their registration order: hooks added with orders 10, 0, 10 run second,
    // first, third.
    std::stable_sort(list.begin(), list.end(),
                     [](const Hook& a, const Hook& b) { return a.order < b.order; });
}

void Runtime::Step(double unscaledDelta) {
    // A long stall is cut to the maximum, which also limits how many fixed steps one frame has to
    // catch up; a negative delta counts as zero.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, static_cast<double>(Time::maximumDeltaTime));
    // Counted before anything runs, so waits and scene loads requested last frame see a later
    // frame number.
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(unscaledDelta);
    Time::unscaledTimeAsDouble += unscaledDelta;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::realtimeSinceStartup = Time::unscaledTime;
    // A negative time scale acts as zero: scaled time stands still while unscaled time runs on.
    double scaled = unscaledDelta * std::max(0.f, Time::timeScale);
    Time::deltaTime = static_cast<float>(scaled);
    Time::timeAsDouble += scaled;
    Time::time = static_cast<float>(Time::timeAsDouble);

    Input::BeginFrame();
    RunHooks(FramePhase::FrameStart);
    SceneManager::ProcessLoads();
    ObjectLifecycle::RunPendingStarts();
    RunFixedSteps();
    ObjectLifecycle::RunPendingStarts();
    InvokeScheduler::RunDue();
    RunHooks(FramePhase::PreUpdate);
    ObjectLifecycle::RunPendingStarts();
    // What was not started before this pass (created or enabled during it) waits for the starts
    // below and updates next frame, wherever it stands in the list.
    ForEachEnabled([](Behaviour& b) {
        if (b.hasStarted())
            CallGame(&b, "Update", [&b] { b.Update(); });
    });
    RoutineScheduler::RunFramePass();
    RunHooks(FramePhase::PostUpdate);
    ObjectLifecycle::RunPendingStarts();
    ForEachEnabled([](Behaviour& b) {
        if (b.hasStarted())
            CallGame(&b, "LateUpdate", [&b] { b.LateUpdate(); });
    });
    RunHooks(FramePhase::PostLateUpdate);
    ObjectLifecycle::FlushDestroys();
    RunHooks(FramePhase::Render);
    RoutineScheduler::RunEndOfFramePass();
    // Takes the objects that render hooks and end-of-frame routines destroyed after the first
    // flush.
    ObjectLifecycle::FlushDestroys();
    PlayerPrefs::SaveIfChanged();
    RunHooks(FramePhase::FrameEnd);
}

void Runtime::NotifyFocus(bool focused) {
    // Set first, so the callbacks already read the new state.
    Application::isFocused = focused;
    ForEachEnabled([focused](Behaviour& b) {
        CallGame(&b, "OnApplicationFocus", [&b, focused] { b.OnApplicationFocus(focused); });
    });
    CallGame(nullptr, "Application.focusChanged", [focused] { Application::focusChanged.Invoke(focused); });
}

void Runtime::NotifyPause(bool paused) {
    ForEachEnabled([paused](Behaviour& b) {
        CallGame(&b, "OnApplicationPause", [&b, paused] { b.OnApplicationPause(paused); });
    });
    CallGame(nullptr, "Application.pauseChanged", [paused] { Application::pauseChanged.Invoke(paused); });
}

void Runtime::Shutdown() {
    ForEachEnabled([](Behaviour& b) { CallGame(&b, "OnApplicationQuit", [&b] { b.OnApplicationQuit(); }); });
    CallGame(nullptr, "Application.quitting", [] { Application::quitting.Invoke(); });
    PlayerPrefs::Save();
    SceneManager::UnloadAll();
    // Saves made by the teardown itself reach the disk before the program ends.
    serial::SaveQueue::Flush();
    Templates::Reset();
    // Reset after unloading, so routines begun by teardown callbacks are dropped as well.
    RoutineScheduler::Reset();
    InvokeScheduler::Reset();
}

} // namespace engine
