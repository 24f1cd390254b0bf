/*
 * Runs a prize wheel with free, ad and gold spins. A spin draws its entry first, turns the arrow
 * to match, then grants the reward and opens a claim popup. Closing that popup calls Refresh,
 * which moves the progress sliders and finally pays a milestone if the spin count has reached one.
 * The phase goes from Idle to Turning to Claimed and back, telling OnDisable what is still owed.
 * isRotate stays true through that whole path and blocks further spins and closing.
 */
#include "home/spin/PopupSpin.h"

#include "home/spin/RewardProcess.h"
#include "home/spin/SpinCell.h"

#include "home/shop/PopupShop.h"

#include "battle/popups/PopupClaimItem.h"

#include "profile/ItemType.h"
#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "profile/records/UserBot.h"
#include "profile/schedule/ScheduleTask.h"
#include "profile/schedule/TimeSchedule.h"

#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

void Play(const char* sound) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play(sound);
}

// Called by each of the three spin buttons' paths, after Spin.
void CountQuest() {
    User::Instance().Item(ItemID::PlayTheLuckySpinOnce) += 1;
}

} // namespace

// Degrees per entry, 45 for eight entries. An empty list gives 0 instead of dividing by zero, and
// EntryAt answers that with -1.
float PopupSpin::Step() const {
    return listReWard.empty() ? 0.f : 360.f / static_cast<float>(listReWard.size());
}

// The angle of an entry's centre plus a random offset to either side, so the arrow doesn't stop at
// the same spot each time. With eight entries the slack is exactly kJitter.
float PopupSpin::GetRotate(int index) const {
    // The slack keeps its share of the slice whatever the entry count, so the arrow stays in it.
    const float slack = kJitter * Step() / 45.f;
    return engine::Random::Range(-slack, slack) + Step() * static_cast<float>(index);
}

// Maps an arrow angle back to the nearest entry, undoing the kArrowOffset that Spin subtracts. The
// second fmod brings negative angles into 0 to 360, so -90 becomes 270. With eight entries, 350
// from the first gives 7.78, rounds to 8, and the modulo wraps it to entry 0.
int PopupSpin::EntryAt(float arrowDegrees) const {
    const float step = Step();
    if (step <= 0.f)
        return -1;
    const float fromFirst = std::fmod(std::fmod(arrowDegrees + kArrowOffset, 360.f) + 360.f, 360.f);
    return static_cast<int>(std::floor(fromFirst / step + 0.5f)) % static_cast<int>(listReWard.size());
}

// Clears every listener on the button, including any added elsewhere, so that repeated enabling
// leaves one handler and a click can't start two actions.
void PopupSpin::Bind(engine::Ref<engine::Button>& button, void (PopupSpin::*handler)()) {
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, handler);
}

void PopupSpin::OnEnable() {
    // A spin cut short by hiding the popup was settled then; this showing starts afresh.
    isRotate = false;
    phase_ = SpinPhase::Idle;
    if (bgBlack)
        bgBlack->SetActive(false);
    const std::int32_t total = User::Instance().TotalSpin();
    // The three sliders form one bar from 0 to 15 in ranges of five. A count of 7 is past the
    // first range, two into the second and still below the third.
    const std::array<std::pair<engine::Slider*, float>, 3> ranges{
        {{priceSlider1.get(), 0.f}, {priceSlider2.get(), 5.f}, {priceSlider3.get(), 10.f}}};
    for (const auto& [slider, low] : ranges) {
        if (!slider)
            continue;
        slider->SetMinValue(low);
        slider->SetMaxValue(low + 5.f);
    }
    // Comes after the ranges are set. The false keeps this animation from running the milestone
    // step, since no spin has just finished.
    TweenSliders(total, false);

    tween.Kill();
    // Stops at the shorter list, so spare cells or spare rewards are left alone.
    for (std::size_t i = 0; i < listSpinCell.size() && i < listReWard.size(); ++i)
        if (SpinCell* cell = listSpinCell[i].get())
            cell->SetData(listReWard[i].item, listReWard[i].value);

    // Fetched before Refresh, which asks this task whether to show the free button or the ad
    // button.
    if (TimeSchedule* schedule = TimeSchedule::Instance())
        spinFreeDayTask = schedule->GetScheduleTask(ScheduleID::FreeSpinDeLay);
    Bind(btnSpin, &PopupSpin::OnSpinFree);
    Bind(btnSpinAds, &PopupSpin::OnSpinAds);
    Bind(btnSpinGold, &PopupSpin::OnSpinGold);
    Bind(hammershopSpin, &PopupSpin::ClickHammerShop);
    Bind(coinShopSpin, &PopupSpin::ClickCoinShop);

    // Idle motion: the arrow turns in an endless loop until Spin or OnDisable kills this tween.
    if (engine::Transform* a = arrow.get()) {
        a->SetLocalEulerAngles({0.f, 0.f, 0.f});
        tween = engine::Tween::LocalRotate(*a, {0.f, 0.f, kIdleAngle}, kIdleSeconds,
                                           engine::RotateMode::FastBeyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
    }
    Refresh();
    Markers();
    StartCoroutine(RunRawImage());
    SetGoldFigure();
}

// Hidden mid-spin (the scene's teardown hides every popup): the spin is settled at once, so what
// was paid for is granted and counted, with no popup to announce it.
void PopupSpin::OnDisable() {
    // Remembered before phase_ is reset, because the two phases owe different things. The reset
    // makes a late completion handler find Idle and do nothing, so nothing is paid twice.
    const bool turning = phase_ == SpinPhase::Turning;
    const bool claimed = phase_ == SpinPhase::Claimed;
    turn_.Kill();
    tween.Kill();
    for (auto& slider : sliderTweens_)
        slider.Kill();
    phase_ = SpinPhase::Idle;
    // While turning, neither the count nor the entry has been given yet. Once claimed, OnClaim has
    // done both, and just the milestone below is left.
    if (turning && pendingIndex_ >= 0 && static_cast<std::size_t>(pendingIndex_) < listReWard.size()) {
        User& user = User::Instance();
        user.TotalSpin(user.TotalSpin() + 1);
        Grant(listReWard[pendingIndex_]);
    }
    if (turning || claimed) {
        User& user = User::Instance();
        // The same wrap as in Refresh, needed here because hiding the popup can come before
        // Refresh has run.
        if (user.TotalSpin() > kCycle)
            user.TotalSpin(1);
        GrantMilestone(user.TotalSpin());
        user.Save();
    }
    isRotate = false;
    Popup::OnDisable();
}

// Lights each marker from its milestone on: at a count of 5 the first, at 10 the first two, at 15
// all three.
void PopupSpin::Markers() {
    const std::int32_t f = User::Instance().TotalSpin();
    if (reward1)
        reward1->SetStatus(f > 4);
    if (reward2)
        reward2->SetStatus(f > 9);
    if (reward3)
        reward3->SetStatus(f > 14);
}

bool PopupSpin::FreeSpinReady() const {
    return spinFreeDayTask && spinFreeDayTask->IsFinished();
}

// Moves the sliders towards one shared count. With milestone set, it also arranges for
// MilestoneStep to follow.
void PopupSpin::TweenSliders(std::int32_t to, bool milestone) {
    engine::Slider* sliders[] = {priceSlider1.get(), priceSlider2.get(), priceSlider3.get()};
    for (int i = 0; i < 3; ++i) {
        sliderTweens_[i].Kill();
        if (!sliders[i])
            continue;
        sliderTweens_[i] = engine::Tween::Value(*sliders[i], static_cast<float>(to), kSliderSeconds);
    }
    if (!milestone)
        return;
    // Without a third slider there is no completion to wait for. The step must still run, since it
    // also clears isRotate; otherwise spinning and closing would stay blocked.
    if (!sliderTweens_[2]) {
        MilestoneStep();
        return;
    }
    // Holds a Ref and tests it, as the popup may be gone by the time the animation ends.
    sliderTweens_[2].OnComplete([self = engine::Ref<PopupSpin>(this)] {
        if (self)
            self->MilestoneStep();
    });
}

// Brings buttons, price and gold figure up to date. It runs on enabling, when the phase is Idle,
// and again when a reward's claim popup closes, when the phase is Claimed and the spin still has
// to be finished.
void PopupSpin::Refresh() {
    User& user = User::Instance();
    if (FreeSpinReady())
        user.IsSpinDailyAds(true);
    if (isRotate && phase_ == SpinPhase::Claimed) {
        // Past the cycle the count starts over at 1 before the milestone step reads it, so the
        // sixteenth spin pays no milestone.
        if (user.TotalSpin() > kCycle) {
            user.TotalSpin(1);
            user.Save();
            for (RewardProcess* marker : {reward1.get(), reward2.get(), reward3.get()})
                if (marker)
                    marker->SetStatus(false);
        }
        TweenSliders(user.TotalSpin(), true);
    }
    if (txtPriceGold)
        txtPriceGold->SetText(std::to_string(priceSpinGold));
    SetGoldFigure();
    // The free and ad buttons take turns: exactly one of them is shown, depending on the schedule
    // task.
    const bool free = FreeSpinReady();
    if (btnSpin)
        btnSpin->gameObject().SetActive(free);
    if (btnSpinAds)
        btnSpinAds->gameObject().SetActive(!free);
    if (btnSpinGold)
        btnSpinGold->gameObject().SetActive(true);
}

void PopupSpin::SetGoldFigure() {
    engine::SkeletonGraphic* figure = skeletonBtnSpinGold.get();
    if (!figure || !figure->valid())
        return;
    // Returns the skeleton to its setup pose so that nothing set by the previous animation lingers
    // under the new one.
    figure->skeleton().SetToSetupPose();
    // Gold equal to the price counts as enough, matching the test in OnSpinGold.
    const bool short_ = User::Instance().Item(ItemID::Gold) < priceSpinGold;
    figure->animationState().SetAnimation(0, short_ ? "0_blue" : "0_green", true);
}

// Last step of a spin. It acts just in the Claimed phase and leaves it at once, so a second call
// can't pay the same milestone again.
void PopupSpin::MilestoneStep() {
    if (phase_ != SpinPhase::Claimed)
        return;
    isRotate = false;
    phase_ = SpinPhase::Idle;
    const std::int32_t count = User::Instance().TotalSpin();
    const ItemValue paid = GrantMilestone(count);
    if (paid.value <= 0)
        return;
    Announce(paid, false, count == kCycle);
    // Counts other than 5, 10 and kCycle pay nothing and have returned above, so the last branch
    // stands for kCycle.
    RewardProcess* marker = count == 5 ? reward1.get() : count == 10 ? reward2.get() : reward3.get();
    if (marker)
        marker->SetStatus(true);
}

// Pays the milestone for a count and returns what was given, so the caller can announce it. It
// keeps no record of earlier payments; callers rely on the phase to call it once per spin.
ItemValue PopupSpin::GrantMilestone(std::int32_t count) {
    User& user = User::Instance();
    switch (count) {
    case 5:
        user.Item(ItemID::Gold, AdLocation::Spin) += 10000;
        return {ItemID::Gold, 10000};
    case 10:
        user.Item(ItemID::thorAmount, AdLocation::Spin) += 15;
        return {ItemID::thorAmount, 15};
    case kCycle: {
        const auto& heroes = ItemType::SkinsMain();
        if (heroes.empty())
            return {};
        const ItemID hero = heroes[engine::Random::Range(0, static_cast<int>(heroes.size()))];
        return NhanSkin(hero, user.UserPlayers1());
    }
    default:
        return {};
    }
}

// Unlocks every entry with this id in the given list and returns the skin with value 1. If it was
// already unlocked, or isn't in the list, gold is paid and returned instead.
ItemValue PopupSpin::NhanSkin(ItemID hero, std::vector<std::shared_ptr<UserBot>>& heroes) {
    User& user = User::Instance();
    bool unlocked = false;
    bool found = false;
    for (const auto& entry : heroes) {
        if (!entry || entry->id != hero)
            continue;
        found = true;
        if (!entry->isUnlock) {
            entry->isUnlock = true;
            unlocked = true;
        }
    }
    engine::Debug::Log(ToString(hero));
    if (unlocked) {
        user.Save();
        return {hero, 1};
    }
    if (!found)
        engine::Debug::LogWarning("No hero of the roster is " + ToString(hero) +
                                  ": the spin pays gold instead");
    user.Item(ItemID::Gold, AdLocation::Spin) += kOwnedHeroGold;
    return {ItemID::Gold, kOwnedHeroGold};
}

// Returns what was really given, which can differ from the wheel entry: a skin that is already
// owned comes back as kOwnedHeroGold gold. Announce has to be given this result and not the entry.
ItemValue PopupSpin::Grant(ItemValue entry) {
    User& user = User::Instance();
    if (entry.item == ItemID::thorAmount || entry.item == ItemID::Gold) {
        user.Item(entry.item, AdLocation::Spin) += entry.value;
        return entry;
    }
    // Any other entry is a random bot skin, given for real: unlocked, or gold when owned.
    const auto& skins = ItemType::SkinsBot();
    if (skins.empty())
        return {};
    const ItemID skin = skins[engine::Random::Range(0, static_cast<int>(skins.size()))];
    // Searches the three bot lists in order and unlocks in the first that holds the skin. If none
    // does, the call below finds no match in UserBots1 and pays gold.
    for (auto* list : {&user.UserBots1(), &user.UserBots2(), &user.UserBots3()})
        for (const auto& bot : *list)
            if (bot && bot->id == skin)
                return NhanSkin(skin, *list);
    return NhanSkin(skin, user.UserBots1());
}

// Opens the claim popup for a reward already granted. refreshOnClose links its closing to Refresh,
// which a spin's reward needs to go on to the sliders and milestone; collectOnly leaves collecting
// as the offered choice.
void PopupSpin::Announce(ItemValue reward, bool refreshOnClose, bool collectOnly) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    engine::Ref<PopupSpin> self = this;
    popups->OpenPopup<PopupClaimItem>(PopupID::PopupClaimItem,
                                      [reward, refreshOnClose, self](PopupClaimItem& claim) {
                                          claim.SetData(reward, true);
                                          claim.setSkin = ItemType::IsSkin(reward.item);
                                          if (refreshOnClose)
                                              claim.onClose.AddListener([self] {
                                                  if (self)
                                                      self->Refresh();
                                              });
                                      });
    PopupClaimItem* claim = PopupClaimItem::Instane.get();
    if (!collectOnly || !claim)
        return;
    if (claim->btnX2)
        claim->btnX2->gameObject().SetActive(false);
    if (claim->btnNothanks)
        claim->btnNothanks->gameObject().SetActive(false);
    if (claim->OkCollect)
        claim->OkCollect->gameObject().SetActive(true);
}

void PopupSpin::Update() {
    if (!spinFreeDayTask || !txtTimeRefresh)
        return;
    txtTimeRefresh->SetText(spinFreeDayTask->IsFinished()
                                ? "Ready"
                                : TimeSchedule::GetStringTime(spinFreeDayTask->remainSeconds()));
}

// Refuses to close from the start of the turn until MilestoneStep has run, not just while the
// arrow moves.
void PopupSpin::Close() {
    if (isRotate)
        return;
    Popup::Close();
    isRotate = false;
}

void PopupSpin::OnSpinFree() {
    if (isRotate)
        return;
    Play("BtnClick");
    if (btnSpin)
        btnSpin->gameObject().SetActive(false);
    Spin();
    // Starts the wait for the next free spin on the same task that FreeSpinReady checks.
    if (spinFreeDayTask)
        spinFreeDayTask->Start();
    CountQuest();
}

void PopupSpin::OnSpinAds() {
    if (isRotate)
        return;
    Play("BtnClick");
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    // The callback tests both the popup and isRotate again, because the popup may be gone, or
    // another spin under way, when the purchase reports back.
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopupSpin>(this)](bool success) {
            // Only a spin that starts counts for the daily quest.
            if (!success || !self || self->isRotate)
                return;
            if (self->btnSpinAds)
                self->btnSpinAds->gameObject().SetActive(false);
            User::Instance().IsSpinDailyAds(false);
            self->Spin();
            CountQuest();
        },
        AdLocation::Spin, {}, false, false, BuyManager::kTxtBtnAds, BuyManager::kTxtDescription);
}

void PopupSpin::OnSpinGold() {
    if (isRotate)
        return;
    User& user = User::Instance();
    if (user.Item(ItemID::Gold) >= priceSpinGold) {
        // The price is taken before the turn starts. If the popup is hidden during the turn,
        // OnDisable grants the drawn entry.
        user.Item(ItemID::Gold, AdLocation::Spin) -= priceSpinGold;
        if (btnSpinGold)
            btnSpinGold->gameObject().SetActive(false);
        Spin();
        Play("BtnClick");
        CountQuest();
        return;
    }
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonGoldIAP(); });
}

// Draws the result before anything moves; the animation just leads to it. That is why
// pendingIndex_ is enough for OnDisable to settle a spin that is cut short.
void PopupSpin::Spin() {
    if (listReWard.empty()) {
        engine::Debug::LogError("The lucky spin has no entries");
        return;
    }
    if (bgBlack)
        bgBlack->SetActive(true);
    tween.Kill();
    isRotate = true;
    phase_ = SpinPhase::Turning;
    Play("musicspin");
    // Used directly as an index, so the integer Range is relied on to leave out its upper bound.
    pendingIndex_ = engine::Random::Range(0, static_cast<int>(listReWard.size()));
    // With eight entries and index 2 the aim is 90 plus or minus the slack, less the offset and
    // the whole turns. kWholeTurns must be a multiple of 360, or the arrow would rest on a
    // different entry than the one granted.
    const float target = GetRotate(pendingIndex_) - kWholeTurns - kArrowOffset;
    const engine::Ease ease = SpinTypes[engine::Random::Range(0, static_cast<int>(SpinTypes.size()))];
    engine::Transform* a = arrow.get();
    // With no arrow to turn, the spin is claimed at once.
    if (!a) {
        OnClaim(pendingIndex_);
        return;
    }
    // Turned from rest, so the whole turns in the angle show as turns of the arrow.
    a->SetLocalEulerAngles({0.f, 0.f, 0.f});
    turn_ =
        engine::Tween::LocalRotate(*a, {0.f, 0.f, target}, kTurnSeconds, engine::RotateMode::FastBeyond360)
            .SetEase(ease)
            .OnComplete([self = engine::Ref<PopupSpin>(this)] {
                // The phase test keeps a turn that OnDisable has already settled from being
                // claimed again.
                if (self && self->phase_ == SpinPhase::Turning)
                    self->OnClaim(self->pendingIndex_);
            });
}

void PopupSpin::OnClaim(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listReWard.size())
        return;
    if (bgBlack)
        bgBlack->SetActive(false);
    // Set before granting, so that hiding the popup from here on leaves just the milestone to
    // OnDisable and doesn't repeat the entry.
    phase_ = SpinPhase::Claimed;
    User& user = User::Instance();
    // The count may pass kCycle here; it is wrapped to 1 in Refresh or OnDisable.
    user.TotalSpin(user.TotalSpin() + 1);
    user.Save();
    // isRotate is still true at this point. It is cleared after the claim popup closes and the
    // sliders finish.
    Announce(Grant(listReWard[index]), true, false);
}

// Scrolls the texture diagonally by 0.2 UV units per second; at 60 frames a second that is about
// 0.0033 per frame.
engine::Routine PopupSpin::RunRawImage() {
    for (;;) {
        if (engine::RawImage* raw = imgRaw.get()) {
            engine::Rect uv = raw->uvRect();
            const float shift = -0.2f * engine::Time::deltaTime;
            uv.x += shift;
            uv.y += shift;
            raw->SetUvRect(uv);
        }
        // Waits on every pass, even with no image set; without it the endless loop would never
        // give control back.
        co_await engine::NextFrame();
    }
}
