#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <vector>

// The result popups' pile of coins that fly to the gold counter when a reward is paid.
class CoinPile final {
public:
    static constexpr int kDefaultCoins = 10;
    // Where the coins land, in the pile's parent's anchored units: the top right corner.
    static constexpr engine::Vector2 kTarget{808.f, 465.f};

    engine::Ref<engine::GameObject> pileOfCoins;
    std::vector<engine::Vector2> initialPos;
    std::vector<engine::Quaternion> initialRotation;
    int coinsAmount = 0;

    // Shows the pile and keeps every coin's rest pose.
    void Record();
    // Each coin in turn pops, flies to the counter and turns upright; then every coin rests again.
    void Play();
    void PutBack();
};
