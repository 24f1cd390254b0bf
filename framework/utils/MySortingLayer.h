#pragma once

#include "framework/utils/SortingLayerID.h"

#include "engine/render/Renderer.h"

#include <optional>
#include <string_view>

// Sorting-layer names by id, and the orders that place characters and effects.
class MySortingLayer final {
public:
    static constexpr int CharacterBackOrder = 0;
    static constexpr int CharacterNormalOrder = 10;
    static constexpr int CharacterAttackOrder = 20;
    static constexpr int SkillFrontPlayerOrder = 30;
    static constexpr int ForegroundEffectOrder = 100;

    // BackGround and Defaut have no sorting layer of their own: nothing.
    static std::optional<std::string_view> Get(SortingLayerID id);
    // The renderer's sorting layer by name and its order; an id without a name keeps the layer.
    static void SetSortingLayer(engine::Renderer& renderer, SortingLayerID id, int order);
};
