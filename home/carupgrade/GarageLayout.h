#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class RectTransform;
class Slider;
class Text;
} // namespace engine
class BotUI;
class EvolvePopup;
class GroupSkinUI;
class NewSkinUnlockPop;

// The garage's template parts: the car popup builds its car tab and calls these for the rest.
struct GarageLayout final {
    // A crew figure drawn in its parent's units.
    static BotUI& Figure(engine::RectTransform& parent, std::string name, engine::Vector2 at, float scale);
    static engine::Slider& Bar(engine::RectTransform& parent, std::string name, engine::Vector2 anchor,
                               engine::Vector2 at, float width, const char* fill);
    static engine::Text& Text(engine::RectTransform& parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 at, engine::Vector2 size, int fontSize, bool dark);
    static GroupSkinUI& HeroesTab(engine::RectTransform& panel);
    static NewSkinUnlockPop& UnlockNotice(engine::RectTransform& panel);
    static EvolvePopup& EvolvePanel(engine::RectTransform& panel);
};
