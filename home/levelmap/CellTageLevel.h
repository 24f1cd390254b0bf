#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Image;
class Sprite;
} // namespace engine

// One stage of the stage strip: done, the one to play, or ahead, with a boss mark every fifth.
class CellTageLevel final : public engine::Behaviour {
public:
    const engine::Sprite* spriteLevelDone = nullptr;
    const engine::Sprite* spriteLevelStart = nullptr;
    const engine::Sprite* spriteLevelNext = nullptr;
    engine::Ref<engine::Image> imgStageLevel;
    std::int32_t stage = 0; // from 1
    engine::Ref<engine::Image> imgIconBoss;

    void SetUp(std::int32_t stage);
};
