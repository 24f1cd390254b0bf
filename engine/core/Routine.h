#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineTask;

// The return type of a routine: a member function (or free function taking its arguments by
// value) that co_awaits the waits below. Start it with Behaviour::StartCoroutine. Never write a
// routine as a capturing lambda: its captures die before it resumes.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // co_await of a routine runs it at once and resumes the caller when it has finished.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The handle StartCoroutine gives back; empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return id_ != 0; }
    uint64_t id() const { return id_; }
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    bool operator==(const Coroutine&) const = default;

private:
    friend class RoutineScheduler;
    explicit Coroutine(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, EndOfFrame, FixedUpdate };
struct RealtimeWaitState;

namespace detail {
// Records what the suspended routine now waits for on its task.
void SetWait(RoutineTask* task, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> predicate, RealtimeWaitState* shared);
} // namespace detail

struct RealtimeWaitState {
    double seconds = 0.0;
    double endTime = -1.0; // negative while nobody waits
    int waiters = 0;
};

// Resumes in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().task, h, WaitKind::NextFrame, 0.0, {}, nullptr);
    }
    void await_resume() const noexcept {}
};

// Scaled game time: holds while the time scale is 0.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().task, h, WaitKind::Seconds, seconds_, {}, nullptr);
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Unscaled time. One object shared by several routines counts once: it starts when the first of
// them waits and ends for everybody waiting at that moment, then is ready for its next use; it is
// re-armed as well when its last waiter leaves early (stopped, or its object deactivated).
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) { state_.seconds = seconds; }
    WaitForSecondsRealtime(const WaitForSecondsRealtime&) = delete;
    WaitForSecondsRealtime& operator=(const WaitForSecondsRealtime&) = delete;
    float seconds() const { return static_cast<float>(state_.seconds); }
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h.promise().task, h, WaitKind::Realtime, state_.seconds, {}, &state_);
    }
    void await_resume() const noexcept {}

private:
    RealtimeWaitState state_;
};

// The condition of a WaitUntil or WaitWhile captures by reference, pointer or `this` only: g++ 12
// destroys the captures of a lambda written inside `co_await` twice, so a capture that owns (a
// string, a shared_ptr) frees its memory twice. Such a condition does not compile.
template <class Predicate>
concept WaitCondition =
    std::is_trivially_destructible_v<Predicate> && std::is_invocable_r_v<bool, Predicate&>;

namespace detail {
template <class Predicate> constexpr void CheckWaitCondition() {
    static_assert(WaitCondition<Predicate>,
                  "a wait condition is called with no arguments, gives a bool and must not own its captures "
                  "(g++ 12 destroys them twice inside co_await): capture by reference, pointer or this");
}
} // namespace detail

// Goes on as soon as the condition holds: tested at once, then once a frame after the updates.
class WaitUntil {
public:
    template <class Predicate> explicit WaitUntil(Predicate predicate) : predicate_(std::move(predicate)) {
        detail::CheckWaitCondition<Predicate>();
    }
    bool await_ready() const { return predicate_(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().task, h, WaitKind::Until, 0.0, predicate_, nullptr);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

// Goes on as soon as the condition fails; the same tests and the same rule for its captures.
class WaitWhile {
public:
    template <class Predicate> explicit WaitWhile(Predicate predicate) : predicate_(std::move(predicate)) {
        detail::CheckWaitCondition<Predicate>();
    }
    bool await_ready() const { return !predicate_(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        auto p = predicate_;
        detail::SetWait(
            h.promise().task, h, WaitKind::Until, 0.0, [p] { return !p(); }, nullptr);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().task, h, WaitKind::EndOfFrame, 0.0, {}, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().task, h, WaitKind::FixedUpdate, 0.0, {}, nullptr);
    }
    void await_resume() const noexcept {}
};

} // namespace engine
