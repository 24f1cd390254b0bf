#include "battle/popups/ResultTime.h"

#include "services/AdsManager.h"

#include "framework/BaseScene.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ResultTime::RunWhenOnTop(const Vardo::Core::Popup& popup) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups || popup.isPause || !popup.gameObject().activeInHierarchy() ||
        popups->showingPopup() != popup.popupID)
        return;
    if (Vardo::Core::BaseScene::currentSceneName != SceneName::GameScene)
        return;
    // An ad on screen holds the game itself and gives the time back when it closes.
    if (MyGame::AdsManager* ads = MyGame::AdsManager::Instance(); ads && ads->isPause)
        return;
    engine::Time::timeScale = 1.f;
}
