#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine
class CellTageLevel;

// The strip of the five stages around the reached level, with the icons of this map and the next.
class StageLeveControler final : public engine::Behaviour {
public:
    std::vector<engine::Ref<CellTageLevel>> cells;
    std::array<const engine::Sprite*, 2> mapsIcon{};
    engine::Ref<engine::Image> currentMap;
    engine::Ref<engine::Image> nextMap;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    void OnSetMap(std::int32_t map);
};
