/*
 * Renders the test figure into a software image and compares single pixels with known colours,
 * once as a world object and once inside a UI canvas. The fixture sets the screen size and a
 * camera with a black background before each test. Runtime::Step poses the figure, RenderFrame
 * then draws it, and the pixel is read last. World points go through At, while the canvas test
 * addresses pixels directly.
 */
#include "engine/backend/SoftwareTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The orthographic size is half the visible height, so 240 pixels cover 10 units and each unit
// gets 24.
constexpr float kPixelsPerUnit = 24.f; // orthographic size 5 over 240 pixels

// The tolerance of 0.02 allows about 5 of 255 steps per channel. Alpha is not compared.
void ExpectColor(Color actual, const char* hex, const char* what) {
    Color expected = *Color::FromHex(hex);
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

class SkeletonDraw : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = kWidth;
        Screen::height = kHeight;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    }
    // Assumes a camera centred on the origin and y growing upward. The point (-2, -0.5) becomes
    // pixel (112, 108), from 160 - 48 and 120 - 12.
    static Color At(SoftwareTarget& target, Vector2 world) {
        return target.PixelAt(static_cast<int>(kWidth / 2.f + world.x * kPixelsPerUnit),
                              static_cast<int>(kHeight / 2.f + world.y * kPixelsPerUnit));
    }
};

} // namespace

TEST_F(SkeletonDraw, AWorldFigureDrawsItsSkinInTheDrawList) {
    auto* go = GameObject::Create("hero");
    go->transform().SetPosition({-2.f, -2.f, 0.f});
    auto* anim = go->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(anim->SetSkeletonData("TestFigure"));
    // The test adds just the SkeletonAnimation, so the renderer must have come along with it.
    auto* render = go->GetComponent<SkeletonRenderer>();
    ASSERT_NE(render, nullptr);

    // A wall in front of the figure's head only: it sorts above by order.
    Sprite wall;
    wall.name = "Test/Wall";
    wall.color = Color::blue();
    wall.size = {10.f, 10.f};
    auto* front = GameObject::Create("wall");
    // The figure's root is at y -2 and its head bone 2 units higher, so the wall at 0.2 covers the
    // head, while the torso at -0.5 stays visible.
    front->transform().SetPosition({-2.f, 0.2f, 0.f});
    auto* sprite = front->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SpriteLibrary::Add(wall));
    sprite->SetSortingOrder(5);
    Runtime::Step(1.0 / 60);

    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    ExpectColor(At(target, {-2.f, -0.5f}), "#7F7F7F", "torso of the default skin");
    ExpectColor(At(target, {-2.f, 0.2f}), "#0000FF", "head behind the wall");

    anim->skeleton().SetSkin("Char_red");
    // Lifts the figure from below the wall's order of 5 to above it. The wall itself is not
    // changed, so the head pixel has to switch.
    render->SetSortingOrder(10);
    Runtime::Step(1.0 / 60);
    target.RenderFrame();
    ExpectColor(At(target, {-2.f, -0.5f}), "#C0302A", "torso of the red skin");
    ExpectColor(At(target, {-2.f, 0.2f}), "#F2C8A0", "head now in front");

    go->SetActive(false);
    // Drawn again without a step in between: switching the object off takes effect on the next
    // drawing. The pixel then shows the camera's black background.
    target.RenderFrame();
    ExpectColor(At(target, {-2.f, -0.5f}), "#000000", "an inactive figure is not drawn");
}

TEST_F(SkeletonDraw, TheUiVariantDrawsInItsCanvasOnUnscaledTime) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* preview = GameObject::Create("preview", &canvas->transform());
    preview->AddComponent<RectTransform>();
    auto* figure = preview->AddComponent<SkeletonGraphic>();
    figure->SetRaycastTarget(false);
    figure->unscaledTime = true;
    // The skin and the starting clip are named before the data is set, so they are in place when
    // the figure is built from it.
    figure->initialSkinName = "Char_blue";
    figure->startingAnimation = "idle";
    figure->startingLoop = true;
    ASSERT_TRUE(figure->SetSkeletonData("TestFigure"));
    Runtime::Step(1.0 / 60);
    Canvas::ForceUpdateCanvases();
    preview->transform().SetPosition({160.f, 40.f, 0.f});
    preview->transform().SetLocalScale({40.f, 40.f, 1.f});
    Time::timeScale = 0.f;
    for (int i = 0; i < 6; ++i)
        Runtime::Step(0.05);
    // The first step ran at normal time and counts 1/60 s. The six steps at time scale 0 add 0.3
    // s, because the figure runs on unscaled time.
    EXPECT_NEAR(figure->animationState().GetCurrent(0)->trackTime(), 0.3f + 1.f / 60, 1e-4f);

    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    // The torso's centre sits 1.5 units up, the idle bob lowering it a little.
    Color torso = target.PixelAt(160, 40 + 58);
    ExpectColor(torso, "#2A50C0", "torso of the blue skin");
    EXPECT_NE(figure->DumpInfo().find("skin Char_blue"), std::string::npos);
}
