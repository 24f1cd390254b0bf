#pragma once

#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class GameObject;
} // namespace engine

// The form every camera-space UI layer of the game shares: a canvas scaled from one reference
// resolution, following the screen's height on tall screens and its width otherwise.
struct UILayer final {
    static constexpr engine::Vector2 kReferenceResolution{1920.f, 1080.f};
    // From this camera aspect ratio on, a layer follows the screen's height.
    static constexpr float kMatchHeightAspect = 2.1f;

    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;

    // Adds the rectangle, the camera-space canvas and its scaler to the object.
    static UILayer Build(engine::GameObject& go);
    // 1 (match height) for a camera at kMatchHeightAspect or wider, else 0 (match width).
    static float MatchFor(const engine::Camera& camera);
    // Hands the layer to a camera at its plane distance, sorting layer and order, matched to it.
    static void SetUpCamera(engine::Canvas* canvas, engine::CanvasScaler* scaler, engine::Camera* camera,
                            float planeDistance, std::string_view sortingLayer, int sortingOrder);
};
