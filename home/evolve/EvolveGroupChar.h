#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
class BotUI;
struct UserBot;

// One hero view of the evolve panel: the hero now, after its next stage, or finished.
class EvolveGroupChar final : public engine::Behaviour {
public:
    bool isNewChar = false;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> damage;
    engine::Ref<engine::Text> crit;
    engine::Ref<engine::Text> textDamageUp;
    engine::Ref<engine::Text> textCritUp;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<BotUI> botUI;
    engine::Ref<engine::Text> nameHero;
    bool isCharMax = false;
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::Slider> atkSlider;
    engine::Ref<engine::Slider> critSlider;
    std::shared_ptr<UserBot> userBot;

    void SetUp(std::shared_ptr<UserBot> hero);
    void SetStar(int count);
};
