#pragma once

#include "framework/Singleton.h"

namespace engine {
class Camera;
}

// Opens popups by id and keeps them for reuse.
class PopupManager final : public Singleton<PopupManager> {
public:
    void OnSetupCamera(engine::Camera* camera);
    void DisableAllPopup();
};
