/*
 * Holds the single slot that full-screen ads share, so Begin refuses a second ad until Close has
 * emptied it. Begin stores the caller's finish callback and either tells the overlay or queues a
 * timed Close. Close works out whether the countdown was over and hands that to the callback,
 * where the ad formats queue their closing events.
 */
#include "engine/sdk/FullScreenAd.h"

#include "engine/core/Time.h"
#include "engine/sdk/Services.h"

#include <algorithm>

namespace engine::sdk {
namespace {

struct AdOnScreen {
    bool showing = false;
    uint64_t id = 0;
    std::string format;
    std::string placement;
    double countdownEnd = 0.0;
    FullScreenAd::Finish finish;
};

AdOnScreen& State() {
    static AdOnScreen state;
    return state;
}

} // namespace

bool FullScreenAd::Begin(std::string_view format, std::string_view placement, double countdownSeconds,
                         Finish finish) {
    auto& s = State();
    if (s.showing)
        return false;
    s.showing = true;
    uint64_t id = ++s.id;
    s.format = std::string(format);
    s.placement = std::string(placement);
    s.countdownEnd = Time::unscaledTimeAsDouble + std::max(0.0, countdownSeconds);
    s.finish = std::move(finish);
    if (Services::overlays.adShown) {
        Services::overlays.adShown();
        return true;
    }
    // No window to close it: the viewer waits out the countdown and closes it.
    Services::Post(Due::AfterSeconds(countdownSeconds), "", [id] {
        // The id ties this timer to its own ad: if ad 1 was closed early and ad 2 is up, the timer
        // of ad 1 does nothing.
        if (State().showing && State().id == id)
            Close();
    });
    return true;
}

bool FullScreenAd::showing() {
    return State().showing;
}

const std::string& FullScreenAd::format() {
    return State().format;
}

const std::string& FullScreenAd::placement() {
    return State().placement;
}

double FullScreenAd::secondsLeft() {
    auto& s = State();
    return s.showing ? std::max(0.0, s.countdownEnd - Time::unscaledTimeAsDouble) : 0.0;
}

void FullScreenAd::Close() {
    auto& s = State();
    if (!s.showing)
        return;
    // Read before showing is cleared, because secondsLeft returns 0 when nothing shows and would
    // make every ad count as watched.
    bool watched = secondsLeft() <= 1e-9;
    s.showing = false;
    // The slot is emptied before the callback runs, so the callback may itself begin another ad.
    auto finish = std::move(s.finish);
    s.finish = nullptr;
    if (finish)
        finish(watched);
}

} // namespace engine::sdk
