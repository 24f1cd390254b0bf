#pragma once

#include "engine/skeleton/SkeletonComponent.h"

namespace engine {

// An animated figure in the world, drawn where its object stands.
class SkeletonAnimation final : public SkeletonComponent {};

} // namespace engine
