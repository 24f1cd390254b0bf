#pragma once

#include "framework/Singleton.h"
#include "framework/TutUI.h"
#include "framework/tutorial/TutID.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class GameObject;
} // namespace engine

// The overlay for tutorial hints (a pointing hand and a pointer blocker) above everything else,
// and a two-step first-play tutorial kept in the profile.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    static constexpr float kPlaneDistance = 2.f;
    static constexpr int kCanvasSortingOrder = 1000;
    static constexpr const char* kSortingLayer = "UI";

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::GameObject> hand;
    static inline int SortingOrder = 0;
    engine::Ref<engine::GameObject> blockRaycat;
    TutID menuTut = TutID::None;
    TutID showingTutID = TutID::None;
    bool stepDone = false;
    bool isEndGame = false;
    bool onPathComplete = false;
    std::vector<engine::Vector3> listPath;

    static bool skipTut() { return _skipTut; }
    // Skipping marks both steps completed in the profile.
    static void SetSkipTut(bool value);

    void OnSetupCamera(engine::Camera* camera);
    void Init();
    void ShowTut(TutID id);
    void ShowHand(engine::Vector3 position, bool show);
    void OnClickTutMove() { stepDone = true; }
    void OnClickTutHide() { stepDone = true; }
    void OnClickTutUI(TutUI) { stepDone = true; }
    void OnEndGame() { isEndGame = true; }

private:
    engine::Routine ShowRoutine(TutID id);

    static inline bool _skipTut = false;
};
