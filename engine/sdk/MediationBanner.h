#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

enum class BannerSize { Standard, Large, Rectangle };
enum class BannerPosition { Top, Bottom };

// The mediation SDK's banner: loaded once (and again by the game after a failure), then displayed
// or hidden. Scripted outcomes (settings ads.banner) are used up by loads.
class MediationBanner final {
public:
    static void Load(BannerSize size, bool adaptive, BannerPosition position);
    static void Display();
    static void Hide();

    static bool isLoaded();
    static bool isDisplayed(); // loaded and not hidden: on screen
    static BannerPosition position();

    static inline Event<const AdInfo&> loaded;
    static inline Event<const AdError&> loadFailed;
};

} // namespace engine::sdk
