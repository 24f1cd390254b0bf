#pragma once

#include "framework/Singleton.h"

namespace engine {
class Camera;
}

// The effects canvas that flies reward icons to their counters.
class ItemFX final : public Singleton<ItemFX> {
public:
    void OnSetupCamera(engine::Camera* camera);
};
