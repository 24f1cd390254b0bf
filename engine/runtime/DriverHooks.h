#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What the scripted driver needs from the UI and drawing layers, set by them when they start.
struct DriverHooks final {
    // The screen point (pixels, y up) a tap on this object goes to; empty when it has no place on screen.
    static inline std::function<std::optional<Vector2>(GameObject&)> screenPointOf;
    // Why a tap on this object would do nothing (not interactable, hidden, covered); empty when it would
    // work.
    static inline std::function<std::string(GameObject&)> whyNotTappable;
    // Every active object that takes a click itself (buttons, toggles, cards), in hierarchy order.
    static inline std::function<std::vector<GameObject*>()> clickables;
    // Writes a PNG of the current frame; false with a logged reason when it cannot.
    static inline std::function<bool(const std::string& file)> screenshot;
};

} // namespace engine
