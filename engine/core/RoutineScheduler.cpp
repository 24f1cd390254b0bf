#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameCall.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

// Lets a wait that ended this frame count as ended despite float rounding of the frame times.
constexpr double kTimeSlack = 1e-6;

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::unordered_map<uint64_t, RoutineTask*> byId;
    // Unfinished routines per owner: most objects killed in a busy frame own none, and stopping
    // theirs must not walk every routine of the game.
    std::unordered_map<const Behaviour*, size_t> byOwner;
    uint64_t nextId = 0;
    // How many routines wait on each kind, so passes with nothing to do cost nothing.
    std::array<size_t, static_cast<size_t>(WaitKind::FixedUpdate) + 1> waiting{};
    bool anyFinished = false;
};

SchedulerState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new SchedulerState();
    return *state;
}

size_t& Waiting(WaitKind kind) {
    return State().waiting[static_cast<size_t>(kind)];
}

void ClearWait(RoutineTask& t) {
    if (t.kind != WaitKind::None)
        --Waiting(t.kind);
    t.kind = WaitKind::None;
    // The last waiter to leave a shared real-time wait, however it leaves, re-arms it.
    if (t.shared && --t.shared->waiters == 0)
        t.shared->endTime = -1.0;
    t.shared = nullptr;
}

void Destroy(RoutineTask& t) {
    ClearWait(t);
    State().anyFinished = true;
    if (t.top) {
        t.top.destroy();
        t.top = {};
    }
    t.finished = true;
    auto& s = State();
    s.byId.erase(t.id);
    if (auto it = s.byOwner.find(t.owner); it != s.byOwner.end() && --it->second == 0)
        s.byOwner.erase(it);
}

void Resume(RoutineTask& t) {
    ClearWait(t);
    t.predicate = nullptr;
    t.running = true;
    auto leaf = t.leaf;
    leaf.resume();
    t.running = false;
    if (t.top && t.top.done()) {
        if (auto error = t.top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
            } catch (...) {
                Debug::LogError("Routine stopped by an exception");
            }
        }
        Destroy(t);
    } else if (t.stopped) {
        Destroy(t);
    }
}

void Compact() {
    auto& s = State();
    if (!s.anyFinished)
        return;
    s.anyFinished = false;
    std::erase_if(s.tasks, [](const auto& t) { return t->finished && !t->running; });
}

// The condition is game code: one that throws is logged and ends its routine.
bool ConditionHolds(RoutineTask& t) {
    bool holds = false;
    if (!CallGame(t.owner, "WaitUntil", [&t, &holds] { holds = t.predicate(); }))
        Destroy(t);
    return holds;
}

bool Due(RoutineTask& t) {
    switch (t.kind) {
    case WaitKind::NextFrame:
        return Time::frameCount > t.frame;
    case WaitKind::Seconds:
        return Time::frameCount > t.frame && Time::timeAsDouble + kTimeSlack >= t.until;
    case WaitKind::Realtime:
        if (Time::frameCount <= t.frame || !t.shared)
            return false;
        // Joined in the frame it ended for the others: this waiter counts afresh.
        if (t.shared->endTime < 0.0) {
            t.shared->endTime = Time::unscaledTimeAsDouble + t.shared->seconds;
            return false;
        }
        return Time::unscaledTimeAsDouble + kTimeSlack >= t.shared->endTime;
    case WaitKind::Until:
        // Tested when the wait began; the next test is in the next frame's pass.
        return Time::frameCount > t.frame && t.predicate && ConditionHolds(t);
    default:
        return false;
    }
}

template <class Pick> void RunPass(Pick pick) {
    auto& tasks = State().tasks;
    // Decide first, then resume: a routine resumed here that waits again waits for a later pass,
    // and every routine sharing a real-time wait sees it end together. Tasks are only freed by
    // Compact, so the pointers hold for the whole pass.
    std::vector<RoutineTask*> due;
    for (size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& t = *tasks[i];
        if (!t.finished && !t.stopped && !t.running && pick(t))
            due.push_back(&t);
    }
    for (RoutineTask* t : due)
        if (t->shared)
            t->shared->endTime = -1.0;
    for (RoutineTask* t : due)
        if (!t->finished && !t->stopped && !t->running)
            Resume(*t);
    Compact();
}

} // namespace

namespace detail {

void SetWait(RoutineTask* task, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> predicate, RealtimeWaitState* shared) {
    if (!task)
        throw std::logic_error("a routine must be started with StartCoroutine before it can wait");
    task->leaf = leaf;
    ClearWait(*task);
    task->kind = kind;
    ++Waiting(kind);
    task->frame = Time::frameCount;
    task->until = Time::timeAsDouble + seconds;
    task->predicate = std::move(predicate);
    task->shared = shared;
    if (shared) {
        ++shared->waiters;
        if (shared->endTime < 0.0)
            shared->endTime = Time::unscaledTimeAsDouble + seconds;
    }
}

} // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task)
            p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) {
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    if (auto* task = parent.promise().task)
        task->leaf = child;
    return child;
}

void Routine::Awaiter::await_resume() {
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

bool Coroutine::IsRunning() const {
    return RoutineScheduler::IsRunning(*this);
}

Coroutine RoutineScheduler::Start(const Behaviour& owner, Routine routine) {
    auto handle = routine.release();
    if (!handle)
        return {};
    auto& s = State();
    auto task = std::make_unique<RoutineTask>();
    task->id = ++s.nextId;
    task->owner = &owner;
    task->top = handle;
    task->leaf = handle;
    handle.promise().task = task.get();
    RoutineTask& t = *task;
    s.byId[t.id] = &t;
    ++s.byOwner[&owner];
    s.tasks.push_back(std::move(task));
    uint64_t id = t.id;
    Resume(t);
    return Coroutine(id);
}

void RoutineScheduler::Stop(Coroutine handle) {
    auto it = State().byId.find(handle.id());
    if (it == State().byId.end())
        return;
    RoutineTask& t = *it->second;
    t.stopped = true;
    if (!t.running)
        Destroy(t);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (!State().byOwner.contains(&owner))
        return;
    for (auto& t : State().tasks) {
        if (t->owner != &owner || t->finished)
            continue;
        t->stopped = true;
        if (!t->running)
            Destroy(*t);
    }
}

bool RoutineScheduler::IsRunning(Coroutine handle) {
    auto it = State().byId.find(handle.id());
    return it != State().byId.end() && !it->second->stopped && !it->second->finished;
}

void RoutineScheduler::RunFramePass() {
    RunPass(Due);
}

void RoutineScheduler::RunFixedPass() {
    if (Waiting(WaitKind::FixedUpdate) > 0)
        RunPass([](const RoutineTask& t) { return t.kind == WaitKind::FixedUpdate; });
}

void RoutineScheduler::RunEndOfFramePass() {
    if (Waiting(WaitKind::EndOfFrame) > 0)
        RunPass([](const RoutineTask& t) { return t.kind == WaitKind::EndOfFrame; });
}

size_t RoutineScheduler::ActiveCount() {
    size_t n = 0;
    for (auto& t : State().tasks)
        n += t->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::Reset() {
    for (auto& t : State().tasks)
        if (!t->finished)
            Destroy(*t);
    State().tasks.clear();
    State().byId.clear();
    State().byOwner.clear();
}

} // namespace engine
