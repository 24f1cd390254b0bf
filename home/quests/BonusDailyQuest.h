#pragma once

#include "profile/records/QuestReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
struct Sprite;
} // namespace engine
class ReviewQuestBonus;

// A chest of a quest tab: it opens once the period's points reach its threshold, and pays once.
class BonusDailyQuest final : public engine::Behaviour {
public:
    static constexpr float kOpenSeconds = 3.667f;

    std::int32_t processNeeded = 0;
    QuestReward bonus;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Image> iconTick;
    // The chest figure: closed, opening and open.
    engine::Ref<engine::Image> iconReward;
    const engine::Sprite* spriteClosed = nullptr;
    const engine::Sprite* spriteOpen = nullptr;
    ItemID bonusIndex = ItemID::None;
    bool isWeekQuest = false;
    engine::Ref<ReviewQuestBonus> reviewQuestBonus;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    void ButtonClaim();
    bool IsPass() const;
    bool IsClaimed() const;

private:
    engine::Routine AnimOpen();
};
