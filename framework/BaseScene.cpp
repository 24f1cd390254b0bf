/*
 * Sets up and tears down what every scene shares. Start hands the scene's UI camera to whichever
 * of the popup, item effect and tutorial managers exist and publishes the scene's name; OnDisable
 * clears the event hub, raises Reset, kills live pooled content and closes the popups.
 */
#include "framework/BaseScene.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/GameEvent.h"
#include "framework/UILayer.h"
#include "framework/content/ILiveContentPoolable.h"
#include "framework/popup/PopupManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "profile/buy/ItemFX.h"

#include <sstream>

namespace Vardo::Core {

void BaseScene::Start() {
    engine::Application::targetFrameRate = 60;
    if (auto* popups = PopupManager::Instance())
        popups->OnSetupCamera(UICamera.get());
    if (auto* fx = ItemFX::Instance())
        fx->OnSetupCamera(UICamera.get());
    if (auto* tutorial = TutorialManager::Instance())
        tutorial->OnSetupCamera(UICamera.get());
    currentSceneName = sceneName;
    // The scale is static, so a value left by the last scene, such as 0 from a pause, would
    // otherwise carry into this one.
    engine::Time::timeScale = 1.f;
    UICanvas->SetMatchWidthOrHeight(UILayer::MatchFor(*UICamera));
}

void BaseScene::OnDisable() {
    // Handlers go first, so nothing of the ending scene hears the teardown that follows.
    GameEvent::ClearDelegates();
    Reset.Invoke();
    ILiveContentPoolable::KillEverything();
    if (auto* popups = PopupManager::Instance())
        popups->DisableAllPopup();
}

// Unlike OnDisable, leaves the GameEvent handlers and the popups alone.
void BaseScene::CleanUp() {
    Reset.Invoke();
    ILiveContentPoolable::KillEverything();
    engine::Debug::Log("Clean up scene");
}

std::string BaseScene::DumpInfo() const {
    std::ostringstream out;
    out << "timeScale=" << engine::Time::timeScale;
    return out.str();
}

} // namespace Vardo::Core
