/*
 * Runs the popup layer. An opening is a coroutine that finds or builds the popup, may wait behind
 * the loading popup, moves the popup to the end of the list, fills it, shows it and reports once
 * its animation has had its time. List order therefore tells which open popup was opened last,
 * while sibling order under this object decides which one the back key closes.
 */
#include "framework/popup/PopupManager.h"

#include "framework/DontDestroy.h"
#include "framework/GameEvent.h"
#include "framework/UILayer.h"
#include "framework/content/Utils.h"
#include "framework/utils/WaitForSecondsCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

using Vardo::Core::Popup;

Popup* PopupManager::GetPopup(PopupID id) const {
    for (const auto& ref : popups)
        if (Popup* popup = ref.get(); popup && popup->popupID == id)
            return popup;
    return nullptr;
}

// Tests the popup's own active flag, so it stays true while the layer above is inactive;
// GetOpeningPopups needs the whole chain active.
bool PopupManager::IsPopupActive(PopupID id) const {
    for (const auto& ref : popups)
        if (Popup* popup = ref.get(); popup && popup->popupID == id && popup->gameObject().activeSelf())
            return true;
    return false;
}

std::vector<Popup*> PopupManager::GetOpeningPopups() const {
    std::vector<Popup*> open;
    for (const auto& ref : popups)
        if (Popup* popup = ref.get(); popup && popup->gameObject().activeInHierarchy())
            open.push_back(popup);
    return open;
}

// Relies on MoveToTail keeping the list in opening order: with A, B and C listed and C hidden, the
// answer is B.
PopupID PopupManager::showingPopup() const {
    std::vector<Popup*> open = GetOpeningPopups();
    return open.empty() ? PopupID::None : open.back()->popupID;
}

void PopupManager::StartOpen(PopupID id, Fill fill, float delay) {
    StartCoroutine(OpenRoutine(id, std::move(fill), delay));
}

engine::Routine PopupManager::OpenRoutine(PopupID id, Fill fill, float delay) {
    // Held as a Ref because the routine suspends: a popup destroyed during a wait then reads as
    // null, where a raw pointer would dangle.
    engine::Ref<Popup> popup(GetPopup(id));
    if (!popup)
        popup = CreatePopup(id);
    if (!popup)
        co_return;
    if (delay > 0.f) {
        OpenPopup(PopupID::PopupLoading);
        loadingShown_ = true;
        co_await engine::WaitForSeconds(delay);
        if (!popup)
            co_return;
    }
    MoveToTail(*popup);
    // A popup that was already open ends the loading popup here; otherwise that is left to the
    // onOpen listener added below.
    if (popup->gameObject().activeInHierarchy() && loadingShown_) {
        OnClosePopup(PopupID::PopupLoading);
        loadingShown_ = false;
    }
    // Filling comes before OnShow, so the popup already holds its data when it appears.
    if (fill)
        fill(*popup);
    // Popups are reused, so removing the listener before adding it keeps one registration however
    // often this popup opens.
    popup->onOpen.RemoveListener(this, &PopupManager::CloseLoadingPopup);
    popup->onOpen.AddListener(this, &PopupManager::CloseLoadingPopup);
    // The last sibling is the first popup CloseCurrentPopup meets on its backward walk.
    popup->transform().SetAsLastSibling();
    popup->OnShow();
    GameEvent::OnPopupChanged.Invoke(static_cast<std::int32_t>(GetOpeningPopups().size()));
    if (engine::Animator* animator = popup->animator()) {
        std::vector<engine::AnimationClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty()) {
            // Waits in real time, since the popup just shown may have set the time scale to 0. A
            // popup with no animator or no clip goes straight on to OnShowDone.
            engine::WaitForSecondsRealtime& wait = WaitForSecondsCache::GetRealTime(clips.front().length);
            co_await wait;
        }
    }
    if (!popup)
        co_return;
    popup->OnShowDone();
    if (OnShowDone)
        OnShowDone(id, popup.get());
}

// Returns null after logging an error when the id has no name, no template is registered, or the
// template holds no Popup. On success the copy is a child of this object and is listed.
Popup* PopupManager::CreatePopup(PopupID id) {
    const std::string name(PopupIDName(id));
    if (name.empty() || !engine::Templates::Has(name)) {
        engine::Debug::LogError("No popup template is registered for " +
                                (name.empty() ? std::to_string(static_cast<int>(id)) : name));
        return nullptr;
    }
    engine::GameObject& copy = engine::Templates::Build(name, &transform());
    Popup* popup = copy.GetComponent<Popup>();
    if (!popup) {
        engine::Debug::LogError("The template " + name + " holds no popup");
        // The rejected copy is already a child of this layer, so it is removed at once.
        engine::DestroyImmediate(&copy);
        return nullptr;
    }
    // The template is registered under the id's name, so that name decides the popup's id.
    popup->popupID = id;
    Talven::GameCore::Utils::Reset(copy.transform());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy.transform())) {
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
    }
    popups.emplace_back(popup);
    return popup;
}

void PopupManager::MoveToTail(Popup& popup) {
    // Dead refs go along with the popup's old entry, which keeps each popup listed once: A, B, C
    // becomes B, C, A when A is opened again.
    std::erase_if(popups, [&](const engine::Ref<Popup>& ref) { return !ref || ref.get() == &popup; });
    popups.emplace_back(&popup);
}

void PopupManager::CloseLoadingPopup() {
    if (!loadingShown_)
        return;
    // Cleared before the close, so a call that comes back in during it finds nothing left to do.
    loadingShown_ = false;
    OnClosePopup(PopupID::PopupLoading);
}

// Walks the children from the last one back and acts on the first active popup only.
void PopupManager::CloseCurrentPopup() {
    const auto& children = transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->gameObject();
        Popup* popup = child.GetComponent<Popup>();
        if (!popup || !child.activeInHierarchy())
            continue;
        // Returns instead of moving on: a win popup or one already closing on top uses up the key
        // press, and the popups beneath it stay open.
        if (popup->isPopupGameWin || popup->isClosing())
            return;
        popup->Close();
        // Close may refuse, for instance while skipClose is set; this routine is the second try.
        StartCoroutine(popup->IEClose());
        return;
    }
}

void PopupManager::OnCloseDone(PopupID id) {
    if (OnCloseDoneEvent)
        OnCloseDoneEvent(id);
    GameEvent::OnPopupChanged.Invoke(static_cast<std::int32_t>(GetOpeningPopups().size()));
}

void PopupManager::OnSetupCamera(engine::Camera* camera) {
    UILayer::SetUpCamera(canvas.get(), canvasScaler.get(), camera, kPlaneDistance, kSortingLayer,
                         kSortingOrder);
    // Setting up a camera also clears the layer, hiding popups without their close animation.
    DisableAllPopup();
}

void PopupManager::DisableAllPopup() {
    // Copied: deactivating runs handlers that may reorder the children.
    std::vector<engine::Transform*> children = transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->gameObject();
        if (child.activeSelf() && child.GetComponent<Popup>())
            child.SetActive(false);
    }
}

// Preloaded popups are built and hidden at once, so a later open finds them through GetPopup. An
// id that fails to build is skipped.
void PopupManager::Start() {
    for (PopupID id : preInstantsPopups)
        if (Popup* popup = CreatePopup(id))
            popup->gameObject().SetActive(false);
    isInit = true;
}

void PopupManager::LateUpdate() {
    if (isInit && engine::Input::GetKeyDown(engine::KeyCode::Escape) && hasPopup())
        CloseCurrentPopup();
}

namespace {

// "popup PopupNotice": scripted runs open any popup by id, as the game's own openers do.
engine::ScriptCommandRegistration popupCommand("popup", [](const std::string& name) -> std::string {
    std::optional<PopupID> id = PopupIDFromName(name);
    // "None" is in the name table and so parses as an id; it has to be turned away here.
    if (!id || *id == PopupID::None)
        return "'" + name + "' is no popup id";
    PopupManager* manager = PopupManager::Instance();
    if (!manager)
        return "there is no popup layer yet";
    // CreatePopup would only log a missing template from inside the coroutine; testing first lets
    // the command answer with the reason.
    if (!engine::Templates::Has(name))
        return "no popup template is registered for " + name;
    manager->OpenPopup(*id);
    return {};
});

// The popup layer lives for the whole run; its popups, its children, live with it.
engine::TemplateRegistration managerTemplate("PopupManager", [](engine::GameObject& root) {
    UILayer layer = UILayer::Build(root);
    root.AddComponent<DontDestroy>();
    auto* manager = root.AddComponent<PopupManager>();
    manager->canvas = layer.canvas;
    manager->canvasScaler = layer.scaler;
});

} // namespace
