#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdTypes.h"

#include <string_view>

namespace engine::sdk {

// The mediation SDK's interstitial ads: the game loads one, asks whether it is ready and shows it
// at a placement; after a show the next must be loaded again.
//
// Scripted outcomes (settings ads.interstitial): a no-fill is used up by the load that meets it;
// every other outcome by a Show.
class Interstitial final {
public:
    static void Load();
    static bool IsReady();
    static void Show(std::string_view placement);

    static inline Event<const AdInfo&> opened;
    static inline Event<const AdInfo&> closed;
    static inline Event<const AdError&, const AdInfo&> showFailed;
    static inline Event<const AdError&> loadFailed;
};

} // namespace engine::sdk
