#include "profile/buy/ItemFX.h"

#include "framework/DontDestroy.h"
#include "framework/UILayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void ItemFX::OnSetupCamera(engine::Camera* camera) {
    UILayer::SetUpCamera(canvas.get(), canvasScaler.get(), camera, kPlaneDistance, kSortingLayer,
                         kSortingOrder);
}

namespace {

// Icons in flight may outlive a scene change, so the layer lives for the whole run.
engine::TemplateRegistration itemFxTemplate("ItemFX", [](engine::GameObject& root) {
    UILayer layer = UILayer::Build(root);
    root.AddComponent<DontDestroy>();
    auto* fx = root.AddComponent<ItemFX>();
    fx->canvas = layer.canvas;
    fx->canvasScaler = layer.scaler;
});

} // namespace
