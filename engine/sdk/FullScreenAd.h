#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::sdk {

// The one full-screen ad (rewarded, interstitial or app-open) on screen. In a window the overlay
// draws it and its close button calls Close; headless it closes itself when its countdown ends.
class FullScreenAd final {
public:
    // Called once when the ad goes away; `watched` when its countdown had run out.
    using Finish = std::function<void(bool watched)>;

    // False (nothing changes) when another ad is on screen.
    static bool Begin(std::string_view format, std::string_view placement, double countdownSeconds,
                      Finish finish);

    static bool showing();
    static const std::string& format();
    static const std::string& placement();
    // Whole or part seconds of unscaled time until the ad may be closed with its reward.
    static double secondsLeft();

    // The close button: the ad goes, rewarded only if the countdown is over. Nothing when none shows.
    static void Close();
};

} // namespace engine::sdk
