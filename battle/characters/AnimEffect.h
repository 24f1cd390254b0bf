#pragma once

#include "battle/characters/SkinDataModule.h"

#include <string>
#include <vector>

// A visual effect started with a clip variant, at a bone, after a delay.
class AnimEffect final : public SkinDataModule {
public:
    bool followBone = false;
    std::string bone;
    float delayNormal = 0.f;          // seconds at speed 1
    float delay = 0.f;                // seconds at the current speed
    std::vector<std::string> fxItems; // names of FxItem templates of the content registry
    std::vector<std::string> sounds;  // carried with the data; this layer plays none
};
