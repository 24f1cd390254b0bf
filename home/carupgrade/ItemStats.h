#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Slider;
class Text;
} // namespace engine
struct UserCar;

enum class Stats : int { Level = 0, Damage = 1, HP = 2, Def = 3, Crit = 4, Slot = 5 };

// One stat row of the car tab, against the most the car table reaches.
class ItemStats final : public engine::Behaviour {
public:
    static constexpr float kTweenSeconds = 1.f;
    // The level bar's length, whatever the table holds.
    static constexpr float kLevelBarMax = 29.f;

    engine::Ref<engine::Slider> slider;
    std::shared_ptr<UserCar> userCar;
    Stats typeStats = Stats::Level;
    engine::Ref<engine::Text> maxValue;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void SetUp();
};
