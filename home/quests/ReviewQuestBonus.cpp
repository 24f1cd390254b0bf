/*
 * Runs a one-shot bubble each time its object is enabled: it grows, holds, shrinks and then
 * deactivates itself. Showing it again therefore means activating it again. The icon and amount
 * come from SetUp, which does not touch the animation.
 */
#include "home/quests/ReviewQuestBonus.h"

#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void ReviewQuestBonus::OnEnable() {
    transform().SetLocalScale({0.f, 0.f, 1.f});
    // The whole run takes 0.3 + 0.5 + 0.3 = 1.1 seconds.
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(transform(), 1.f, kScaleSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(engine::Tween::Scale(transform(), 0.f, kScaleSeconds))
        .AppendCallback([self = engine::Ref<ReviewQuestBonus>(this)] {
            // The bubble may be gone by the time the callback runs.
            if (self)
                self->gameObject().SetActive(false);
        })
        .SetTarget(*this);
}

void ReviewQuestBonus::SetUp(const QuestReward& reward) {
    if (iconReward)
        iconReward->SetSprite(SpriteManager::GetSprite(reward.rewardId));
    if (amountReward)
        amountReward->SetText("x" + std::to_string(reward.rewardAmount));
}
