#pragma once

#include "framework/popup/PopupID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace Vardo::Core {

// The base of every popup and screen panel: shown and hidden (never destroyed), with the "Open"
// and "Close" animator states, three hooks, the close button and the game's pause rule.
class Popup : public engine::Behaviour {
public:
    // The final hide follows the "Close" state after this much real time.
    static constexpr float kCloseSeconds = 0.5f;
    // The back key's second try at a close that was refused.
    static constexpr float kRetryCloseSeconds = 0.1f;

    PopupID popupID = PopupID::PopupLoading;
    // Showing this popup in "GameScene" pauses the game (time scale 0); any other popup resumes it.
    bool isPause = false;
    bool isShowBanner = true;
    std::string openSound = "Popup";
    float rootBaseSize = 1.f;
    engine::Event<> onOpen;
    engine::Event<> onClose;
    engine::Event<> onCloseDone;
    // The back key never closes the win popup.
    bool isPopupGameWin = false;
    engine::Ref<engine::Button> btnClose;
    // While set, Close does nothing.
    bool skipClose = false;

    engine::Animator* animator() const;
    void SetAnimator(engine::Animator* value);
    // From the start of a close until the next show.
    bool isClosing() const { return isClosing_; }

    void Start() override;
    void OnDisable() override;

    virtual void OnShow();
    // Called by the popup manager once the open animation has played.
    virtual void OnShowDone() {}
    virtual void Close();
    virtual engine::Routine IEClose();
    virtual engine::Routine DestroyPopup();
    // The final hide: hooks, deactivation, the manager's notice and the pause rule.
    void _DestroyPopup();
    void Hide();

    std::string DumpInfo() const override;

private:
    // One step of the final hide; what it throws is logged and the hide goes on.
    void RunHideStep(const char* step, const std::function<void()>& run);

    engine::Ref<engine::Animator> animator_;
    engine::Coroutine pendingHide_;
    bool isClosing_ = false;
};

} // namespace Vardo::Core
