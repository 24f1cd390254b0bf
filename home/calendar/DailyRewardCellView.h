#pragma once

#include "home/calendar/DailyRewardData.h"
#include "home/calendar/DailyRewardState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class ItemValueCell;

// One day of the calendar popup: its rewards, its look by state, and its claim.
class DailyRewardCellView final : public engine::Behaviour {
public:
    static constexpr float kAutoClaimSeconds = 0.5f;

    engine::Ref<engine::Image> bgRoot;
    engine::Ref<engine::Image> imgBGLock;
    engine::Ref<engine::Image> imgTick;
    engine::Ref<engine::Text> textDay;
    std::vector<engine::Ref<ItemValueCell>> itemValueCells;
    engine::Ref<engine::Button> btnCelDay;
    engine::Ref<engine::GameObject> imgAds;
    DailyRewardData data;
    bool isCanClick = false;

    DailyRewardState State() const { return _state; }
    void State(DailyRewardState value);

    void SetData(DailyRewardData value);
    void RefreshUI();
    // Grants the day's rewards and counts the claim; a day no longer open to a claim pays nothing.
    void OnClaim(bool today);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnTimersReset();
    engine::Routine ClaimRoutine();
    static void GrantSkin(ItemID id);

    DailyRewardState _state = DailyRewardState::NotAchieve;
    engine::Coroutine pendingClaim_;
};
