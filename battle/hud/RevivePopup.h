#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// Offered when the car's health runs out: a rewarded ad revives it; declining, or letting the
// 10-second countdown run out, ends the battle with the defeat of its mode. It does not pause:
// the countdown runs on game time.
class RevivePopup final : public Vardo::Core::Popup {
public:
    static constexpr int kCountFrom = 10;
    // No-thanks shows once the countdown is at this number (after 3 s).
    static constexpr int kNoThanksFrom = 7;

    int timeCount = 0;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> revive;
    engine::Ref<engine::Image> imgfill;
    engine::Ref<engine::Button> nothanks;

    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void SetUp();
    engine::Routine Countdown();
    void Revive();
    void Nothanks();
    void Close() override;

    // This showing has been answered: revived or ended.
    bool answered() const { return answered_; }
    bool adPending() const { return adPending_; }

    std::string DumpInfo() const override;

private:
    void OnPopupChanged(std::int32_t open);
    void EndBattle();
    void SetButtons(bool interactable);

    bool answered_ = false;
    bool adPending_ = false;
    engine::Coroutine countdown_;
};
