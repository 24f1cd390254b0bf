#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}
class DailyRewardCellView;

// The seven-day calendar: one cell per day, and the countdown under the next day to open.
class PopupDailyReward final : public Vardo::Core::Popup {
public:
    static constexpr float kPanelScale = 0.8f;

    std::vector<engine::Ref<DailyRewardCellView>> dailyRewardCells;
    engine::Ref<engine::RectTransform> timeCoutDown;
    // The panel the popup's scale applies to; the open animation owns the root's own scale.
    engine::Ref<engine::RectTransform> panel;
    bool canClaim = false;

    void OnShow() override;
    void Update() override;

private:
    void SetUp();
};
