/*
 * Collects raw pointer and key events in a queue and folds them into one state per frame, which
 * the getters read. BeginFrame clears the previous frame's press and release marks, then applies
 * events in the order they were queued; held buttons and keys carry over. Events it cannot apply
 * yet stay queued for the next frame.
 */
#include "engine/core/Input.h"

#include <set>

namespace engine {
namespace {

enum class RawKind { Move, Down, Up, KeyDown, KeyUp };

struct RawEvent {
    RawKind kind;
    Vector2 position;
    KeyCode key = KeyCode::None;
};

struct InputState {
    std::vector<RawEvent> queue;
    Vector2 pointer;
    Vector2 lastPointer;
    bool held = false;
    bool down = false;
    bool up = false;
    std::set<KeyCode> keys, keysDown, keysUp;
};

InputState& State() {
    static InputState state;
    return state;
}

} // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().up;
}
Vector3 Input::mousePosition() {
    return Vector3(State().pointer);
}

// The release frame counts as well: held is already false then, yet the touch must still be there
// to report Ended.
int Input::touchCount() {
    auto& s = State();
    return s.held || s.down || s.up ? 1 : 0;
}

// There is a single pointer, so the index is ignored. down is tested first: a release followed by
// a new press in one frame reads as Began.
Touch Input::GetTouch(int) {
    auto& s = State();
    Touch t;
    t.position = s.pointer;
    t.deltaPosition = s.pointer - s.lastPointer;
    if (s.down)
        t.phase = TouchPhase::Began;
    else if (s.up)
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition.sqrMagnitude() > 0.f ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().keysDown.contains(key);
}
bool Input::GetKey(KeyCode key) {
    return State().keys.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keysUp.contains(key);
}

void Input::QueuePointerMove(Vector2 p) {
    State().queue.push_back({RawKind::Move, p});
}
void Input::QueuePointerDown(Vector2 p) {
    State().queue.push_back({RawKind::Down, p});
}
void Input::QueuePointerUp(Vector2 p) {
    State().queue.push_back({RawKind::Up, p});
}
void Input::QueueKey(KeyCode key, bool down) {
    State().queue.push_back({down ? RawKind::KeyDown : RawKind::KeyUp, {}, key});
}

void Input::BeginFrame() {
    auto& s = State();
    // Saved before the events apply, so deltaPosition covers the movement of the whole batch.
    s.lastPointer = s.pointer;
    s.down = s.up = false;
    s.keysDown.clear();
    s.keysUp.clear();
    // A press and its release in one batch would cancel out; the release waits for the next frame.
    size_t applied = 0;
    for (; applied < s.queue.size(); ++applied) {
        const RawEvent& e = s.queue[applied];
        // Stops instead of skipping, which keeps the order. With Down, Move, Up, Move queued, this
        // frame applies the first two and the next frame the rest.
        if (e.kind == RawKind::Up && s.down)
            break;
        // keysDown holds only new presses, so a repeated KeyDown for a held key does not delay its
        // release.
        if (e.kind == RawKind::KeyUp && s.keysDown.contains(e.key))
            break;
        switch (e.kind) {
        case RawKind::Move:
            s.pointer = e.position;
            break;
        case RawKind::Down:
            s.pointer = e.position;
            s.down = s.held = true;
            break;
        case RawKind::Up:
            s.pointer = e.position;
            // A release with no press before it moves the pointer but sets no mark.
            if (s.held)
                s.up = true;
            s.held = false;
            break;
        case RawKind::KeyDown:
            if (!s.keys.contains(e.key))
                s.keysDown.insert(e.key);
            s.keys.insert(e.key);
            break;
        case RawKind::KeyUp:
            // erase returns 0 for a key that was not held, so a stray release is not reported.
            if (s.keys.erase(e.key))
                s.keysUp.insert(e.key);
            break;
        }
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

// Drops queued events too, along with whatever is held.
void Input::Reset() {
    State() = InputState{};
}

} // namespace engine
