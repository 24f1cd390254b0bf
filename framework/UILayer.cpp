/*
 * Creates camera-space canvases with a shared reference resolution and later fits them to a
 * camera. Build makes the parts; SetUpCamera attaches them and picks the scaling axis through
 * MatchFor.
 */
#include "framework/UILayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <string>

UILayer UILayer::Build(engine::GameObject& go) {
    go.AddComponent<engine::RectTransform>();
    UILayer layer;
    layer.canvas = go.AddComponent<engine::Canvas>();
    layer.canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    layer.scaler = go.AddComponent<engine::CanvasScaler>();
    layer.scaler->SetReferenceResolution(kReferenceResolution);
    return layer;
}

float UILayer::MatchFor(const engine::Camera& camera) {
    // A 2400 by 1080 view has aspect 2.22 and gives 1; 1920 by 1080 has 1.78 and gives 0.
    return camera.aspect() >= kMatchHeightAspect ? 1.f : 0.f;
}

void UILayer::SetUpCamera(engine::Canvas* canvas, engine::CanvasScaler* scaler, engine::Camera* camera,
                          float planeDistance, std::string_view sortingLayer, int sortingOrder) {
    if (canvas) {
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(planeDistance);
        canvas->SetSortingLayerName(std::string(sortingLayer));
        canvas->SetSortingOrder(sortingOrder);
    }
    // Without a camera there is no aspect to judge, so the current match stays.
    if (scaler && camera)
        scaler->SetMatchWidthOrHeight(MatchFor(*camera));
}
