#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
} // namespace engine

// A milestone marker of the spin bar, lit once its spin count is reached.
class RewardProcess final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> tick;
    engine::Ref<engine::SkeletonGraphic> BgrColorl;
    engine::Ref<engine::GameObject> lightning;

    void SetStatus(bool on);
};
