#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace railfort::testing {

// A virtual X display of its own (Xvfb, on the first free display number) and real mouse input on
// it through xdotool's XTEST events. Stopped when it goes out of scope.
class XDisplay final {
public:
    XDisplay() = default;
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Starts the server with a screen of this size; false with the reason when it cannot start
    // (no Xvfb, no xdotool, or the server does not come up).
    bool Start(int width, int height, std::string& why);
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

    // A left click at the screen point (pixels from the top left).
    bool Click(int x, int y) const;
    // A left-button drag through the points, a short pause at each.
    bool Drag(const std::vector<std::pair<int, int>>& points) const;

private:
    bool Xdotool(const std::string& args) const;

    pid_t server_ = -1;
    std::string name_;
};

// Starts a program with extra environment variables, its output to a file; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& log);
// Waits for the process to end, at most that long; its exit status, or -1 (killed then, if still
// running) when it did not exit by itself.
int WaitExit(pid_t pid, std::chrono::milliseconds timeout);

} // namespace railfort::testing
