#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class CoinPile;
class MultiplierSweep;

// The parts the result popups share: the panel under its banner, the star row, the reward row,
// the multiplier cells with their arrow, the claim button and the coin pile.
struct ResultLayout final {
    static constexpr float kSweepHalf = 500.f;

    // Heights in the panel, from its centre: the reward row, the cells and the claim button.
    static constexpr float kDropRowY = 55.f;
    static constexpr float kSweepY = -200.f;
    static constexpr float kClaimY = -360.f;
    // Where the stars or the wrecked car sit, down from the panel's top.
    static constexpr float kCrestY = -210.f;

    // The panel, its banner across the top edge with the title on it.
    static engine::RectTransform& Panel(engine::GameObject& root, const char* banner, const char* title,
                                        engine::Text** titleText = nullptr);
    static void Stars(engine::RectTransform& panel, std::vector<engine::Ref<engine::Image>>& stars);
    // A centred row the reward icons line up in.
    static engine::RectTransform& DropRow(engine::RectTransform& panel, float y);
    // Five cells "x2" "x3" "x5" "x3" "x2" and the arrow that sweeps over them.
    static void Sweep(engine::RectTransform& panel, MultiplierSweep& sweep, float y);
    // The claim button, its gold amount and coin beside the label.
    static engine::Button& Claim(engine::RectTransform& panel, const char* sprite, const char* label, float y,
                                 engine::Text** reward);
    static engine::Button& NoThanks(engine::GameObject& root);
    static void Coins(engine::GameObject& root, CoinPile& pile);
};
