#pragma once

#include "profile/records/ItemValue.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// Announces one reward its caller has already granted, and doubles gold and hammers for a
// rewarded ad.
class PopupClaimItem final : public Vardo::Core::Popup {
public:
    // Before the halo's turn has bound it, and before it shows, no-thanks does nothing.
    static constexpr float kHaloTurnSeconds = 2.f;
    static constexpr float kNoThanksDelay = 3.f;

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> OkCollect;
    engine::Ref<engine::Button> btnX2;
    engine::Ref<engine::Text> textVale;
    ItemValue itemValue;
    engine::Ref<engine::Image> halo;
    engine::Ref<engine::Button> btnNothanks;
    engine::Ref<engine::Image> imgSkinIcon;
    bool setSkin = false;

    // The popup last created; openers adjust its buttons and icon right after opening it.
    static inline engine::Ref<PopupClaimItem> Instane;

    int Value() const { return value; }
    void Value(int amount);

    // Shows a reward; `XValue` is not read.
    void SetData(ItemValue reward, bool XValue);
    void ClickBtnX2();
    void OnClickNoThanks();

    void Awake() override;
    void OnEnable() override;
    void OnShow() override;
    void Close() override;

private:
    void SetIcon();
    void BindNoThanks();
    engine::Routine ShowNoThanks();

    int value = 0;
    engine::Coroutine noThanksRoutine;
};
