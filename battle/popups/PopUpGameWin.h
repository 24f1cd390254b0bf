#pragma once

#include "battle/popups/CoinPile.h"
#include "battle/popups/MultiplierSweep.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
class Transform;
} // namespace engine

// Pays out a won battle: the gold, tickets and evolve material the director holds, the gold
// multiplied by the cell under the sweeping arrow for a rewarded ad, or paid as it is on a
// decline. Either way the game returns home 3 s later.
class PopUpGameWin final : public Vardo::Core::Popup {
public:
    static constexpr float kNoThanksDelay = 2.f;
    static constexpr float kReturnDelay = 3.f;

    MultiplierSweep sweep;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Transform> groupItemDrop;
    std::vector<engine::Ref<engine::Image>> imgStarNomal;
    const engine::Sprite* imgStarTrue = nullptr;
    std::int32_t rewardGold = 0;
    std::int32_t rewardItemDotPha = 0;
    std::int32_t mulReward = 0;
    std::int32_t rewardTicket = 0;
    CoinPile coins;

    int spinIdx() const { return sweep.spinIdx(); }
    // The rewards of this showing have been written.
    bool paid() const { return paid_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void Update() override;
    void OnClaimClick();
    void OnNoThanks();
    void OnClaim(std::int32_t claimGold, std::int32_t itemDotPha, std::int32_t ticket,
                 engine::Vector3 at = {});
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
};
