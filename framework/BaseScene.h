#pragma once

#include "engine/core/Event.h"
#include "framework/SceneName.h"
#include "framework/Singleton.h"
#include "framework/Theme.h"

namespace Vardo::Core {

// The controller every scene has one of. One is registered at a time, whatever its subclass, so
// the family shares one Singleton.
class BaseScene : public Singleton<BaseScene> {
public:
    static inline SceneName currentSceneName = SceneName::SplashScene;
    static inline SceneName prevSceneName = SceneName::SplashScene;
    static inline Theme theme = Theme::Normal;

    SceneName sceneName = SceneName::SplashScene;
    // Handlers bound with the scene; raised at teardown.
    engine::Event<> Reset;

    void Start() override;
    void OnDisable() override;
    virtual void Init() {}

    void CleanUp();
};

} // namespace Vardo::Core
