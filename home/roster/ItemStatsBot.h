#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Slider;
class Text;
} // namespace engine
struct UserBot;

enum class TypeStatsBot : int { Level = 0, Damage = 1, Crit = 2 };

// One stat bar of the picked hero; a locked hero shows the most it can reach.
class ItemStatsBot final : public engine::Behaviour {
public:
    static constexpr float kTweenSeconds = 0.5f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> value;
    TypeStatsBot typeStats = TypeStatsBot::Level;
    std::shared_ptr<UserBot> userBot;

    void OnEnable() override;
    void OnDisable() override;
    void OnSelectSkin(UserBot* hero);
};
