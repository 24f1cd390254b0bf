#pragma once

#include "battle/popups/MultiplierSweep.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// A plain result popup: one gold reward, halved on a loss, under the sweeping multiplier, claimed
// without an ad. Nothing in the game opens it.
class PopupEndGame final : public Vardo::Core::Popup {
public:
    static constexpr float kNoThanksDelay = 2.f;
    static constexpr float kReturnDelay = 3.f;

    engine::Ref<engine::Text> txtEarn;
    MultiplierSweep sweep;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> title;
    std::int32_t rewardGold = 0;
    std::int32_t mulReward = 0;
    bool isWin = false;
    engine::Ref<engine::Image> bgLoseImgage;

    int spinIdx() const { return sweep.spinIdx(); }

    // `star` is not read.
    void SetData(bool win, std::int32_t gold, int star);
    void OnShow() override;
    void Update() override;
    void OnClaimClick();
    void OnNoThanks();
    void Close() override;

private:
    void TakeCell();
    void Pay(std::int32_t gold);
    engine::Routine ShowNoThanks();
    engine::Routine CloseLater();

    bool paid_ = false;
};
