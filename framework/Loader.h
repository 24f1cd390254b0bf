#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Singleton.h"
#include "framework/utils/WaitForSecondsCache.h"

#include <string>

namespace engine {
class CanvasGroup;
class CanvasScaler;
class Slider;
class Text;
} // namespace engine

namespace Vardo::Core {

// The overlay that covers the screen while a scene loads: on the start-up scene a splash with a
// two-stage bar and an animated text, on later loads the background alone, faded out once the new
// scene is ready. Its object survives scene loads.
class Loader final : public Singleton<Loader> {
public:
    engine::Ref<engine::CanvasGroup> splashBG;
    engine::Ref<engine::GameObject> objProgress;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtLoading;
    engine::Coroutine txtLoadingRoutine;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::GameObject> objAnim;
    const engine::WaitForSeconds& txtLoadingDelay = WaitForSecondsCache::Get(0.2f);

    void OnEnable() override;

    // The fake first stage of the bar: 0 to 0.8 over 3 s of scaled time, with the text animation.
    void FakeLoading();
    void LoadScene(const std::string& sceneName);

private:
    engine::Routine TxtLoading();
    engine::Routine LoadRoutine(std::string sceneName);
    void FinishFirstLoad();
    void Hide();
    void EndLevelMapStart();
};

} // namespace Vardo::Core
