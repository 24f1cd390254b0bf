/*
 * Takes a popup from shown to hidden, and reuses the object by deactivating it instead of
 * destroying it. OnShow activates it, plays the opening and blocks the pointer. Close plays the
 * closing and leaves the hiding to a coroutine, or hides at once when there is no animator. Both
 * paths end in _DestroyPopup, which also reports to the PopupManager. isClosing_ and pendingHide_
 * tie these steps together, so that a repeated close is ignored and a new show cancels a pending
 * hide.
 */
#include "framework/popup/Popup.h"

#include "framework/BaseScene.h"
#include "framework/ManagerBase.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

#include <exception>
#include <functional>

namespace Vardo::Core {
namespace {

bool InGameScene() {
    return BaseScene::currentSceneName == SceneName::GameScene;
}

} // namespace

engine::Animator* Popup::animator() const {
    return animator_.get();
}

void Popup::SetAnimator(engine::Animator* value) {
    animator_ = value;
}

void Popup::Start() {
    animator_ = GetComponent<engine::Animator>();
}

void Popup::OnDisable() {
    StopAllCoroutines();
    onOpen.RemoveAllListeners();
    onClose.RemoveAllListeners();
    onCloseDone.RemoveAllListeners();
}

void Popup::OnShow() {
    if (InGameScene())
        engine::Time::timeScale = isPause ? 0.f : 1.f;
    // A popup shown again during its close animation stays shown.
    StopCoroutine(pendingHide_);
    pendingHide_ = {};
    gameObject().SetActive(true);
    isClosing_ = false;
    onOpen.Invoke();
    if (auto* a = animator())
        a->Play("Open");
    if (auto* button = btnClose.get()) {
        // Removing first keeps one registration, or a popup shown twice would call Close twice per
        // click.
        button->onClick.RemoveListener(this, &Popup::Close);
        button->onClick.AddListener(this, &Popup::Close);
    }
    ManagerBase::isBlockPointer = true;
}

void Popup::Close() {
    if (skipClose || isClosing_)
        return;
    isClosing_ = true;
    try {
        if (auto* a = animator()) {
            a->Play("Close");
            pendingHide_ = StartCoroutine(DestroyPopup());
        } else {
            _DestroyPopup();
        }
    } catch (const std::exception&) {
        // Swallowed as the close goes on regardless; but a popup left on screen must stay closable.
        if (gameObject().activeInHierarchy() && !pendingHide_.IsRunning())
            isClosing_ = false;
    }
    // Outside the try block, so the pointer is released even when the closing animation throws.
    // This happens as the close begins, not when the popup is gone.
    ManagerBase::isBlockPointer = false;
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
}

engine::Routine Popup::IEClose() {
    // The popup may be destroyed during the wait; the handle then reads null and Close is not
    // called on a dead object.
    engine::Ref<Popup> self(this);
    co_await engine::WaitForSecondsRealtime(kRetryCloseSeconds);
    if (self)
        self->Close();
}

engine::Routine Popup::DestroyPopup() {
    // Real time is needed because a pausing popup sets timeScale to 0, and a scaled wait would
    // then never end.
    co_await engine::WaitForSecondsRealtime(kCloseSeconds);
    _DestroyPopup();
}

// Every step runs whatever an earlier one throws: a popup left half hidden would stay on screen
// unclosable, or keep the game paused with nothing open.
void Popup::_DestroyPopup() {
    RunHideStep("onClose", [this] { onClose.Invoke(); });
    RunHideStep("deactivation", [this] { gameObject().SetActive(false); });
    RunHideStep("onCloseDone", [this] { onCloseDone.Invoke(); });
    PopupManager* manager = PopupManager::Instance();
    if (manager)
        RunHideStep("OnCloseDone", [this, manager] { manager->OnCloseDone(popupID); });
    // Asked after the manager has heard of this close, so time resumes only when it reports no
    // popup left. Having no manager counts as none left.
    if (InGameScene() && !(manager && manager->hasPopup()))
        engine::Time::timeScale = 1.f;
}

// Logs a failure under the step's name and returns normally, so the caller goes on. The second
// handler covers thrown values that are not std::exception and carry no message.
void Popup::RunHideStep(const char* step, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        engine::Debug::LogError("Popup " + std::string(PopupIDName(popupID)) + ": " + step +
                                " failed: " + e.what());
    } catch (...) {
        engine::Debug::LogError("Popup " + std::string(PopupIDName(popupID)) + ": " + step + " failed");
    }
}

// Plays the animation only: isClosing_, the events and the active state stay as they are.
void Popup::Hide() {
    if (auto* a = animator())
        a->Play("Close");
}

std::string Popup::DumpInfo() const {
    std::string info = "popup=" + std::string(PopupIDName(popupID));
    if (isPause)
        info += " pause";
    if (isClosing_)
        info += " closing";
    return info;
}

} // namespace Vardo::Core
