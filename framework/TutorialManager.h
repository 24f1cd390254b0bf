#pragma once

#include "framework/Singleton.h"

namespace engine {
class Camera;
}

// The tutorial layer over the game's screens.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    void OnSetupCamera(engine::Camera* camera);
};
