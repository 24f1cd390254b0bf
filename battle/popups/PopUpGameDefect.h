#pragma once

#include "battle/popups/CoinPile.h"
#include "battle/popups/MultiplierSweep.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

// The first popup of a lost battle: the consolation gold, evolve material and hammers, the gold
// multiplied under the sweeping arrow for a rewarded ad (then home after 3 s), or paid as it is
// on a decline, which leads on to the second popup.
class PopUpGameDefect final : public Vardo::Core::Popup {
public:
    static constexpr float kNoThanksDelay = 2.f;
    static constexpr float kReturnDelay = 3.f;

    MultiplierSweep sweep;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Transform> groupItemDrop;
    std::int32_t rewardGold = 0;
    std::int32_t mulReward = 0;
    std::int32_t rewardItemDotPha = 0;
    std::int32_t rewardBua = 0;
    CoinPile coins;

    int spinIdx() const { return sweep.spinIdx(); }
    bool paid() const { return paid_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void Update() override;
    void OnClaimClick();
    void OnNoThanks();
    void OnClaim(std::int32_t claimGold, std::int32_t itemDotPha, std::int32_t bua, engine::Vector3 at = {});
    void Close() override;

    std::string DumpInfo() const override;

private:
    void OnPopupChanged(std::int32_t open);
    void TakeCell();
    void SetButtons(bool interactable);
    engine::Routine ShowNoThanks();
    engine::Routine ReturnHome();

    bool paid_ = false;
    bool adPending_ = false;
    engine::Coroutine returnHome_;
};
