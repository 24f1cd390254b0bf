#include "framework/BaseScene.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/GameEvent.h"

namespace Vardo::Core {

void BaseScene::Start() {
    engine::Application::targetFrameRate = 60;
    currentSceneName = sceneName;
    engine::Time::timeScale = 1.f;
}

void BaseScene::OnDisable() {
    // Handlers go first, so nothing of the ending scene hears the teardown that follows.
    GameEvent::ClearDelegates();
    Reset.Invoke();
}

void BaseScene::CleanUp() {
    Reset.Invoke();
    engine::Debug::Log("Clean up scene");
}

} // namespace Vardo::Core
