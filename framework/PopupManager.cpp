/*
 * Both methods have empty bodies, so calling them changes nothing.
 */
#include "framework/PopupManager.h"

void PopupManager::OnSetupCamera(engine::Camera*) {}

void PopupManager::DisableAllPopup() {}
