#pragma once

#include "profile/records/QuestReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The bubble that previews a chest's reward: it pops up, holds, shrinks and hides.
class ReviewQuestBonus final : public engine::Behaviour {
public:
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kHoldSeconds = 0.5f;

    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> amountReward;

    void OnEnable() override;
    void SetUp(const QuestReward& reward);
};
