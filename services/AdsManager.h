#pragma once

#include "framework/Singleton.h"

namespace MyGame {

// Rewarded, interstitial and banner ads.
class AdsManager final : public Singleton<AdsManager> {
public:
    void Init();
};

} // namespace MyGame
