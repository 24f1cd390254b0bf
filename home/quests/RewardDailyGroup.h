#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

// The points bar of a quest tab.
class RewardDailyGroup final : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 1.f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> sliderValue;
    bool isWeekQuest = false;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
};
