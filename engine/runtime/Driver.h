#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// The outcome of a driver command: empty error on success.
struct DriverResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
    static DriverResult Fail(std::string message) { return {std::move(message)}; }
};

// Drives the running game frame by frame the way a player would: the script runner and the C++
// scenario tests both go through it, so they exercise the same input path.
class Driver final {
public:
    explicit Driver(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    void StepFrames(int frames);
    // Runs for this many seconds of the headless clock (unscaled), however the game scales time.
    void RunSeconds(double seconds);
    // Steps until the predicate holds; false when it still fails after maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // An active object by hierarchy path or unique name.
    GameObject* Find(std::string_view path, std::string* error = nullptr) const;

    // Press and release over the object, through the UI's event routing.
    DriverResult Tap(std::string_view path);
    // Drag in screen pixels (y up) over this many seconds.
    DriverResult Drag(Vector2 from, Vector2 to, double seconds);
    // The back key (Escape), pressed and released.
    void Back();
    DriverResult Screenshot(const std::string& file);
    // The active hierarchy as indented text, with each UI element's text, state, sprite and fill.
    std::string Dump() const;
    DriverResult DumpToFile(const std::string& file) const;
    // The state digest of StateHash.
    DriverResult HashToFile(const std::string& file) const;
    // Every control a tap would reach now, one a line: "X Y PATH", the point a tap on it goes to in
    // window pixels from the top left, so that an outside tool can click it in a real window.
    std::string Buttons() const;
    DriverResult ButtonsToFile(const std::string& file) const;

    double frameSeconds() const { return frameSeconds_; }
    int64_t framesRun() const { return framesRun_; }
    // Set by the runner: the frame budget of the whole run (0: none).
    void SetFrameLimit(int64_t limit) { frameLimit_ = limit; }
    bool limitReached() const { return frameLimit_ > 0 && framesRun_ >= frameLimit_; }

    // One frame; false once the frame limit or a quit has been reached.
    bool Frame();

private:
    double frameSeconds_;
    int64_t framesRun_ = 0;
    int64_t frameLimit_ = 0;
};

} // namespace engine
