#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdTypes.h"

#include <string_view>

namespace engine::sdk {

// The mediation SDK's rewarded ads. The SDK loads them by itself once initialised and again after
// every show; the game only asks whether one is available and shows it at a placement.
//
// Scripted outcomes (settings ads.rewarded): a no-fill answers one availability query with no (the
// show attempt that finds no ad; the next ad then loads); every other outcome is used by a Show.
class RewardedVideo final {
public:
    static bool IsAvailable();
    static void Show(std::string_view placement);

    static inline Event<const AdInfo&> opened;
    static inline Event<const AdInfo&> closed;
    static inline Event<const AdPlacement&, const AdInfo&> rewarded;
    static inline Event<const AdPlacement&, const AdInfo&> clicked;
    static inline Event<const AdError&, const AdInfo&> showFailed;
    static inline Event<const AdError&> loadFailed;

    // Called by the SDK start-up.
    static void StartLoading();
};

} // namespace engine::sdk
