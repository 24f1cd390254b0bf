#include "engine/ui/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct ScalerCase {
    const char* what;
    int width, height;
    float expectedScale;
};

// The game matches the height from an aspect of 2.1 up, else the width; the reference is 1920 x 1080.
class ScalerAtAspect : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerAtAspect, MatchesTheSideTheAspectCallsFor) {
    const ScalerCase& c = GetParam();
    Screen::width = c.width;
    Screen::height = c.height;
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(cam->aspect() >= 2.1f ? 1.f : 0.f);
    canvas->Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f) << c.what;
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    EXPECT_NEAR(rt->size().x * canvas->scaleFactor(), static_cast<float>(c.width), 0.01f) << c.what;
    // The canvas fills the camera's view: its top edge is the view's top edge.
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[1].y, cam->orthographicSize(), 1e-3f) << c.what;
    EXPECT_NEAR(cam->WorldToScreenPoint(corners[2]).x, static_cast<float>(c.width), 0.05f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScalerAtAspect,
    ::testing::Values(ScalerCase{"aspect 2.1 follows the height", 2100, 1000, 1000.f / 1080.f},
                      ScalerCase{"aspect 2.09 follows the width", 2090, 1000, 2090.f / 1920.f},
                      ScalerCase{"16:9 at the reference", 1920, 1080, 1.f}));

TEST(CanvasScaler, BlendsWidthAndHeightLogarithmically) {
    CanvasScaler s;
    s.SetReferenceResolution({800, 600});
    s.SetMatchWidthOrHeight(0.5f);
    // Twice as wide and as high as the reference: 2 from either side.
    EXPECT_NEAR(s.ComputeScaleFactor(1600, 1200), 2.f, 1e-5f);
    // Width ratio 4, height ratio 1: the geometric mean.
    EXPECT_NEAR(s.ComputeScaleFactor(3200, 600), 2.f, 1e-5f);
    s.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    s.SetScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(3200, 600), 1.5f);
}

} // namespace
