#pragma once

#include <string>

namespace engine {

class GameObject;

// What scripted runs need of the UI: where a tap on an object lands, why it would do nothing, and
// screenshots through the current backend.
struct DriverSupport final {
    static void Install();
    static std::string WhyNotTappable(GameObject& go);
};

} // namespace engine
