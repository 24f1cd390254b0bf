#include "profile/buy/ItemFX.h"

#include "framework/DontDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void ItemFX::OnSetupCamera(engine::Camera* camera) {
    if (auto* c = canvas.get()) {
        c->SetWorldCamera(camera);
        c->SetPlaneDistance(kPlaneDistance);
        c->SetSortingLayerName(kSortingLayer);
        c->SetSortingOrder(kSortingOrder);
    }
    if (auto* scaler = canvasScaler.get(); scaler && camera)
        scaler->SetMatchWidthOrHeight(camera->aspect() >= kMatchHeightAspect ? 1.f : 0.f);
}

namespace {

// Icons in flight may outlive a scene change, so the layer lives for the whole run.
engine::TemplateRegistration itemFxTemplate("ItemFX", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* layer = root.AddComponent<engine::Canvas>();
    layer->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1920.f, 1080.f});
    root.AddComponent<DontDestroy>();
    auto* fx = root.AddComponent<ItemFX>();
    fx->canvas = layer;
    fx->canvasScaler = scaler;
});

} // namespace
