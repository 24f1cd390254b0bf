#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>

namespace engine {
class Text;
class UILineRenderer;
} // namespace engine
class NodeLevel;

// One chapter of the level map: twelve nodes and the two paths through them, the one already
// cleared and the one ahead.
class MapLevelUI final : public engine::Behaviour {
public:
    static constexpr std::int32_t kNodeCount = 12;

    std::int32_t mapID = 0;
    std::int32_t fromLevel = 0;
    engine::Ref<engine::Text> txtChaper;
    std::array<engine::Ref<NodeLevel>, kNodeCount> levels;
    engine::Ref<engine::UILineRenderer> _lineRendererOff;
    engine::Ref<engine::UILineRenderer> _lineRendererOn;

    void SetUp();
    void TurnOn();
    void TurnOff();
};
