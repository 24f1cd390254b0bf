#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/SceneName.h"
#include "framework/Singleton.h"
#include "framework/Theme.h"

#include <string>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
} // namespace engine

namespace Vardo::Core {

// The controller every scene has one of. One is registered at a time, whatever its subclass, so
// the family shares one Singleton.
class BaseScene : public Singleton<BaseScene> {
public:
    static inline SceneName currentSceneName = SceneName::SplashScene;
    static inline SceneName prevSceneName = SceneName::SplashScene;
    static inline Theme theme = Theme::Normal;

    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> GameCamera;
    SceneName sceneName = SceneName::SplashScene;
    // Handlers bound with the scene; raised at teardown.
    engine::Event<> Reset;
    engine::Ref<engine::Canvas> sceneOverlayCanvas;
    engine::Ref<engine::CanvasScaler> UICanvas;

    void Start() override;
    void OnDisable() override;
    virtual void Init() {}

    void CleanUp();

    // The time scale, which the popups and the pause follow, shows with the scene's controller.
    std::string DumpInfo() const override;
};

} // namespace Vardo::Core
