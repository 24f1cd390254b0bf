/*
 * Keeps a points bar in step with the profile: it redraws on enable, after a quest claim and on
 * the reset of its own period. Each of these ends in SetUp, which reads the count afresh, so the
 * events need to carry no data.
 */
#include "home/quests/RewardDailyGroup.h"

#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

void RewardDailyGroup::OnEnable() {
    GameEvent::OnClaimDailyQuest.RemoveListener(this, &RewardDailyGroup::SetUp);
    GameEvent::OnClaimDailyQuest.AddListener(this, &RewardDailyGroup::SetUp);
    // OnDisable picks the event by this flag again, so isWeekQuest must not change while the
    // object is enabled.
    auto& reset = isWeekQuest ? GameEvent::OnResetWeekQuest : GameEvent::OnResetDailyQuest;
    reset.RemoveListener(this, &RewardDailyGroup::SetUp);
    reset.AddListener(this, &RewardDailyGroup::SetUp);
    SetUp();
}

void RewardDailyGroup::OnDisable() {
    GameEvent::OnClaimDailyQuest.RemoveListener(this, &RewardDailyGroup::SetUp);
    (isWeekQuest ? GameEvent::OnResetWeekQuest : GameEvent::OnResetDailyQuest)
        .RemoveListener(this, &RewardDailyGroup::SetUp);
}

void RewardDailyGroup::SetUp() {
    const std::int32_t points =
        User::Instance().Item(isWeekQuest ? ItemID::processWeekQuest : ItemID::processDailyQuest);
    // The bar slides while the text jumps: at 40 points the label reads "40/100" at once.
    if (slider)
        engine::Tween::Value(*slider, static_cast<float>(points), kFillSeconds);
    if (sliderValue)
        sliderValue->SetText(std::to_string(points) + "/100");
}
