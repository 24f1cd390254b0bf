#pragma once

#include "engine/skeleton/SkeletonFigure.h"

namespace engine {

// An animated figure in the world, drawn by the SkeletonRenderer on its object (added on waking
// when the object has none), so its sorting layer and order are that renderer's.
class SkeletonAnimation final : public SkeletonFigure<Behaviour> {
public:
    void Awake() override;
};

} // namespace engine
