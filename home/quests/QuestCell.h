#pragma once

#include "profile/records/Quest.h"

#include "framework/content/Item.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace engine

// One quest of the quest screen: its rewards, its progress, and claim or Go.
class QuestCell final : public Mirel_Game::Item {
public:
    std::shared_ptr<Quest> quest;
    engine::Ref<engine::Image> iconReward_1;
    engine::Ref<engine::Text> amountReward_1;
    engine::Ref<engine::Image> iconReward_2;
    engine::Ref<engine::Text> amountReward_2;
    engine::Ref<engine::Text> decs;
    engine::Ref<engine::Text> valueCurrent;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> goBtn;
    engine::Ref<engine::Image> tick;
    std::vector<const engine::Sprite*> spriteClaim;
    bool isQuestWeek = false;

    void Awake() override;
    void SetUp(std::shared_ptr<Quest> value);
    void Claim();
    void DoQuest();

    void OpenCampaign();
    void OpenCollect();
    void OpenBoss();
    void OpenEndless();
    void OpenCarUpgrade();
    void OpenLuckySpin();
    void OpenTalent();

    // The counter as the quest counts it: whole minutes for the weekly endless-time quests.
    static std::int32_t Progress(const Quest& quest);
};
