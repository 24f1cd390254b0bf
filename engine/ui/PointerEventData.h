#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// One pointer as the event system tracks it, handed to every handler. Positions are screen pixels
// with y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;    // topmost object under the pointer
    Ref<GameObject> pointerPress;    // handler of the press
    Ref<GameObject> rawPointerPress; // what the press hit
    Ref<GameObject> pointerDrag;     // handler of the drag
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    // Controls that follow the finger at once (sliders) turn the drag threshold off.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;
};

} // namespace engine
