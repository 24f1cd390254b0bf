#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Pointer and keys as the frame sees them. The mouse is touch 0; Escape is the back key.
// Backends and scripts queue raw events; they apply at the start of the next frame.
class Input final {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Raw events, in screen pixels with y up from the bottom edge.
    static void QueuePointerMove(Vector2 position);
    static void QueuePointerDown(Vector2 position);
    static void QueuePointerUp(Vector2 position);
    static void QueueKey(KeyCode key, bool down);

    // The runtime's step at the start of a frame.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
