#pragma once

#include "framework/Singleton.h"
#include "framework/popup/Popup.h"
#include "framework/popup/PopupID.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
} // namespace engine

// The popup layer: one canvas on the UI camera under which every popup lives. Popups are built
// from their templates on first use and shown again, never destroyed, afterwards.
class PopupManager final : public Singleton<PopupManager> {
public:
    static constexpr float kPlaneDistance = 0.5f;
    static constexpr int kSortingOrder = 20;
    static constexpr const char* kSortingLayer = "UI";

    // Built when the manager starts, in order.
    std::vector<PopupID> preInstantsPopups;
    // Every popup built so far, the most recently opened last. Each popup is listed once, so the
    // list never outgrows the set of popups.
    std::vector<engine::Ref<Vardo::Core::Popup>> popups;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    // The back key works once the preload has run.
    bool isInit = false;

    static inline std::function<void(PopupID, Vardo::Core::Popup*)> OnShowDone;
    static inline std::function<void(PopupID)> OnCloseDoneEvent;

    // Shows the popup of that id, building it on first use; the callback fills it before it shows.
    // Opening the popup already on top does nothing.
    template <class T = Vardo::Core::Popup>
    void OpenPopup(PopupID id, std::function<void(T&)> callback = {}, float delay = 0.f);
    // Closes the popup of that id when it is open, after handing it to the callback.
    template <class T = Vardo::Core::Popup>
    void OnClosePopup(PopupID id, std::function<void(T&)> callback = {});
    void CloseCurrentPopup();

    // The popup of that id, open or not; null when it was never built.
    Vardo::Core::Popup* GetPopup(PopupID id) const;
    bool IsPopupActive(PopupID id) const;
    // The listed popups that are open, in list order.
    std::vector<Vardo::Core::Popup*> GetOpeningPopups() const;
    bool hasPopup() const { return !GetOpeningPopups().empty(); }
    // The most recently opened popup that is still open, else None.
    PopupID showingPopup() const;

    // A popup's final hide reports here.
    void OnCloseDone(PopupID id);
    void OnSetupCamera(engine::Camera* camera);
    // Hides every open popup at once, skipping their close sequence.
    void DisableAllPopup();

    void Start() override;
    void LateUpdate() override;

private:
    using Fill = std::function<void(Vardo::Core::Popup&)>;

    template <class T> static Fill Filler(std::function<void(T&)> callback);
    void StartOpen(PopupID id, Fill fill, float delay);
    engine::Routine OpenRoutine(PopupID id, Fill fill, float delay);
    Vardo::Core::Popup* CreatePopup(PopupID id);
    void MoveToTail(Vardo::Core::Popup& popup);
    void CloseLoadingPopup();

    bool loadingShown_ = false;
};

template <class T> PopupManager::Fill PopupManager::Filler(std::function<void(T&)> callback) {
    if (!callback)
        return {};
    return [callback = std::move(callback)](Vardo::Core::Popup& popup) {
        if (T* target = popup.GetComponent<T>())
            callback(*target);
        else
            engine::Debug::LogError("Popup " + popup.gameObject().name() +
                                    " lacks the component its opener asks for");
    };
}

template <class T> void PopupManager::OpenPopup(PopupID id, std::function<void(T&)> callback, float delay) {
    if (id == showingPopup())
        return;
    StartOpen(id, Filler<T>(std::move(callback)), delay);
}

template <class T> void PopupManager::OnClosePopup(PopupID id, std::function<void(T&)> callback) {
    Vardo::Core::Popup* popup = GetPopup(id);
    if (!popup || !popup->gameObject().activeInHierarchy())
        return;
    if (callback) {
        if (T* target = popup->GetComponent<T>())
            callback(*target);
    }
    popup->Close();
}
