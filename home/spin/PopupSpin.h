#pragma once

#include "profile/records/ItemValue.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RawImage;
class SkeletonGraphic;
class Slider;
class Text;
class Transform;
} // namespace engine
class RewardProcess;
class SpinCell;
struct ScheduleTask;
struct UserBot;

// The lucky spin: an arrow over a wheel of rewards, turned for free once a period, for an ad or for
// gold; every claimed spin counts toward milestones at 5, 10 and 15 spins.
class PopupSpin final : public Vardo::Core::Popup {
public:
    static constexpr float kSliderSeconds = 0.8f;
    static constexpr float kTurnSeconds = 3.f;
    static constexpr float kIdleSeconds = 10.f;
    static constexpr float kIdleAngle = 80.f;
    // Whole turns the arrow makes before it settles.
    static constexpr float kWholeTurns = 2160.f;
    // The arrow at rest points up; entry 0 lies a quarter turn clockwise of it.
    static constexpr float kArrowOffset = 90.f;
    // How far the arrow may stop from an entry's middle, for a wheel of eight.
    static constexpr float kJitter = 20.f;
    static constexpr std::int32_t kCycle = 15;
    static constexpr std::int32_t kOwnedHeroGold = 1000;

    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnSpinAds;
    engine::Ref<engine::Button> btnSpinGold;
    engine::Tween tween;
    engine::Ref<engine::RawImage> imgRaw;
    std::int32_t priceSpinGold = 1000;
    engine::Ref<engine::Text> txtPriceGold;
    engine::Ref<engine::Slider> priceSlider1;
    engine::Ref<engine::Slider> priceSlider2;
    engine::Ref<engine::Slider> priceSlider3;
    engine::Ref<RewardProcess> reward1;
    engine::Ref<RewardProcess> reward2;
    engine::Ref<RewardProcess> reward3;
    engine::Ref<engine::SkeletonGraphic> skeletonBtnSpinGold;
    engine::Ref<engine::Button> hammershopSpin;
    engine::Ref<engine::Button> coinShopSpin;
    engine::Ref<engine::GameObject> bgBlack;
    // The wheel's entries in wheel order, and their views.
    std::vector<ItemValue> listReWard;
    std::vector<engine::Ref<SpinCell>> listSpinCell;
    std::shared_ptr<ScheduleTask> spinFreeDayTask;
    engine::Ref<engine::Text> txtTimeRefresh;
    static constexpr std::array<engine::Ease, 7> SpinTypes{
        engine::Ease::OutSine,  engine::Ease::OutQuad, engine::Ease::OutCubic, engine::Ease::OutQuart,
        engine::Ease::OutQuint, engine::Ease::OutExpo, engine::Ease::OutCirc};
    bool isRotate = false;

    // The degrees between two entries' middles.
    float Step() const;
    // The arrow's angle for an entry, up to a random slack within its slice, before whole turns.
    float GetRotate(int index) const;
    // The entry under the arrow at that angle.
    int EntryAt(float arrowDegrees) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Close() override;

    void OnSpinFree();
    void OnSpinAds();
    void OnSpinGold();
    void ClickHammerShop() {}
    void ClickCoinShop() {}
    void Spin();
    void OnClaim(int index);
    void Refresh();
    // Unlocks that hero in the list, or pays gold when it is already unlocked or not in the list;
    // what it gave, for the claim popup to announce.
    static ItemValue NhanSkin(ItemID hero, std::vector<std::shared_ptr<UserBot>>& heroes);

private:
    // A spin goes from its turn, through its claim, to the milestone step after the claim closes.
    enum class SpinPhase { Idle, Turning, Claimed };

    void Bind(engine::Ref<engine::Button>& button, void (PopupSpin::*handler)());
    void TweenSliders(std::int32_t to, bool milestone);
    void MilestoneStep();
    void SetGoldFigure();
    void Markers();
    bool FreeSpinReady() const;
    // What a claimed entry or a milestone puts in the profile; what the claim popup then shows.
    ItemValue Grant(ItemValue entry);
    ItemValue GrantMilestone(std::int32_t count);
    void Announce(ItemValue reward, bool refreshOnClose, bool collectOnly);
    engine::Routine RunRawImage();

    SpinPhase phase_ = SpinPhase::Idle;
    int pendingIndex_ = -1;
    engine::Tween turn_;
    std::array<engine::Tween, 3> sliderTweens_;
};
