#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

class GameObject;
class Graphic;

// Routes the pointer to the UI: the topmost raycast target under it gets down, up and click, enter
// and exit (also while dragging), the drag events (to the element where the drag began) and drop.
// Handlers are found up the hierarchy from the hit element. The pointer behaves as a finger: it
// enters what it touches on press and leaves everything on release. What no UI element takes stays
// with the world, which reads engine::Input and may ask IsPointerOverGameObject.
class EventSystem final {
public:
    // Movement in pixels before a press becomes a drag.
    static inline float pixelDragThreshold = 10.f;
    static inline bool enabled = true;

    // Raycast targets under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // The topmost raycast target's object, or null.
    static GameObject* Raycast(Vector2 screenPoint);
    // Whether the pointer is on a UI element (its last press, or where it is now).
    static bool IsPointerOverGameObject();
    // The pointer as the UI saw it this frame.
    static const PointerEventData& pointer();

    // One frame of routing from engine::Input; the runtime calls it before Update.
    static void Process();
    static void Reset();
};

} // namespace engine
