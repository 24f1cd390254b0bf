#pragma once

#include "profile/records/Quest.h"

#include "framework/popup/Popup.h"

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
struct Sprite;
} // namespace engine

// The quest screen: the day's and the week's quests on two tabs, their chests, and the time left
// in each period. While it is open a period that ends is rebuilt at once.
class PopupDailyQuest final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::RectTransform> groupQuest;
    engine::Ref<engine::RectTransform> groupQuestWeek;
    std::vector<std::shared_ptr<Quest>> quests;
    engine::Ref<engine::Text> timeRemain;
    bool isWeekQuest = false;
    engine::Ref<engine::Button> buttonDay;
    engine::Ref<engine::Button> buttonWeek;
    std::vector<const engine::Sprite*> spriteButton;
    engine::Ref<engine::GameObject> rewardDaily;
    engine::Ref<engine::GameObject> rewardWeek;
    std::string formattedTime;
    // Scrolls whichever tab's group is shown.
    engine::Ref<engine::ScrollRect> scroll;

    void OnEnable() override;
    void OnShow() override;
    void Update() override;
    void QuestDay();
    void QuestWeek();

    // "hh:mm:ss" of a span under a day; "dd:hh:mm:ss" with its days.
    static std::string FormatDay(engine::TimeSpan left);
    static std::string FormatWeek(engine::TimeSpan left);

private:
    void SetUp();
    void SetUpWeek();
    void Fill(engine::RectTransform& group, bool week);
};
