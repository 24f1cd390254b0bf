#pragma once

#include "framework/Singleton.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
} // namespace engine

// The overlay canvas over which reward icons fly to their counters; parent of the icons.
class ItemFX final : public Singleton<ItemFX> {
public:
    static constexpr float kPlaneDistance = 2.f;
    static constexpr const char* kSortingLayer = "UI";
    static constexpr int kSortingOrder = 150;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;

    // Every scene start hands over that scene's UI camera.
    void OnSetupCamera(engine::Camera* camera);
};
