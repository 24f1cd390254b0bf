#pragma once

#include <string_view>

namespace engine {

class Behaviour;

// Delayed calls by name on scaled time; none fire while the time scale is 0. Unlike routines they
// go on while their object is inactive: only cancelling or destroying the behaviour ends them.
class InvokeScheduler final {
public:
    static void Schedule(Behaviour& owner, std::string_view method, float seconds);
    static void Cancel(const Behaviour& owner, std::string_view method);
    static void CancelAll(const Behaviour& owner);
    static bool IsPending(const Behaviour& owner, std::string_view method);
    // The runtime's pass before the frame's Update.
    static void RunDue();
    static void Reset();
};

} // namespace engine
