#pragma once

#include <string_view>

namespace engine {

class Behaviour;

// Delayed calls by name on scaled time; none fire while the time scale is 0.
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
