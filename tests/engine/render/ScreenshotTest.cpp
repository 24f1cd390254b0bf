/*
 * Draws small scenes with SoftwareTarget and checks single pixels at places worked out by hand.
 * The fixture sets a 320 by 240 screen and a camera on a black background, so an unpainted pixel
 * reads as black. A test places sprites, lines or UI, runs one Runtime::Step, renders, and samples
 * through PixelAt, with ScreenOf turning world points into pixels. The tests cover a saved PNG,
 * draw order, partial fills, lines and views with no extent.
 */
#include "engine/backend/SoftwareTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "support/TempDataDir.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// An orthographic size of 5 shows 10 units over 240 pixels.
constexpr float kPixelsPerUnit = 24.f;

// The tolerance of 0.02 is about 5 of 255 levels, which leaves room for rounding to bytes. Alpha
// is not compared.
void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

// Holds for a camera over the origin at size 5. Pixels count from the bottom left with y upwards:
// (2, 1) becomes (160 + 48, 120 + 24) = (208, 144).
Vector2 ScreenOf(Vector2 world) {
    return {kWidth / 2.f + world.x * kPixelsPerUnit, kHeight / 2.f + world.y * kPixelsPerUnit};
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = kWidth;
        Screen::height = kHeight;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    }

    // Inside the fixture this name hides the engine's type, which is why the type is written
    // engine::Sprite here and in the tests.
    SpriteRenderer* Sprite(const char* name, const engine::Sprite* sprite, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({at.x, at.y, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    }

    Color At(SoftwareTarget& target, Vector2 screen) {
        // The cast drops the fraction, so a position inside a pixel picks that pixel.
        return target.PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(Screenshot, SpriteCentreHasTheSpriteColourInThePng) {
    const engine::Sprite* marker = SpriteLibrary::Get("Test/Marker");
    ASSERT_NE(marker, nullptr);
    Sprite("marker", marker, {2, 1});
    Runtime::Step(1.0 / 60);

    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    ExpectColor(At(target, ScreenOf({2, 1})), marker->color, "sprite centre");
    ExpectColor(At(target, ScreenOf({-3, -3})), Color::black(), "background");

    railfort::testing::TempDataDir dir;
    std::string file = (dir.path() / "shot.png").string();
    ASSERT_TRUE(target.SavePng(file));
    // Reading the file back through SDL_image checks the saved picture with a decoder other than
    // the target's own code.
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    // The loaded surface may have another pixel layout. On a little-endian machine ABGR8888 puts
    // the bytes in memory as red, green, blue, alpha, the order in which p is read below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
    Vector2 c = ScreenOf({2, 1});
    // An image file starts with its top row while the target counts from the bottom, so row 144
    // becomes 240 - 1 - 144 = 95.
    int x = static_cast<int>(c.x), y = kHeight - 1 - static_cast<int>(c.y);
    // Rows are stepped by pitch and not by width * 4, as SDL may pad them.
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    ExpectColor({p[0] / 255.f, p[1] / 255.f, p[2] / 255.f}, marker->color, "pixel read back from the file");
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(Screenshot, DrawOrderFollowsLayerThenOrderThenCreation) {
    // Registers a plain sprite of one colour, so that the colour of a pixel tells which sprite was
    // drawn last there. Each call needs its own name to keep the entries apart.
    auto solid = [](const char* name, Color c) {
        engine::Sprite s;
        s.name = name;
        s.color = c;
        return SpriteLibrary::Add(s);
    };
    const auto* red = solid("t/red", Color::red());
    const auto* green = solid("t/green", Color::green());
    const auto* blue = solid("t/blue", Color::blue());

    // Left: a later-created sprite on a lower layer stays under.
    Sprite("front", red, {-3, 0})->SetSortingLayerName("Foreground");
    Sprite("back", green, {-3, 0});
    // Middle: a higher order wins whatever the creation order.
    Sprite("high", red, {0, 0})->SetSortingOrder(5);
    Sprite("low", blue, {0, 0})->SetSortingOrder(1);
    // Right: equal layer and order: the later one is on top.
    Sprite("first", red, {3, 0});
    Sprite("second", blue, {3, 0});
    // A screen-space canvas covers the world at the bottom.
    Sprite("under-ui", red, {0, -3})->SetSortingLayerName("UI");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* img = GameObject::Create("img", &canvas->transform());
    auto* rt = img->AddComponent<RectTransform>();
    rt->SetSizeDelta({40, 40});
    img->AddComponent<Image>()->SetColor(Color::green());
    Runtime::Step(1.0 / 60);
    Canvas::ForceUpdateCanvases();
    // Comes after the canvas update, so the image is placed on a canvas already laid out. The
    // position is in screen pixels: (0, -3) is (160, 48), and the image covers 20 pixels to each
    // side.
    rt->SetPosition({ScreenOf({0, -3}).x, ScreenOf({0, -3}).y, 0});

    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    ExpectColor(At(target, ScreenOf({-3, 0})), Color::red(), "layer");
    ExpectColor(At(target, ScreenOf({0, 0})), Color::red(), "order");
    ExpectColor(At(target, ScreenOf({3, 0})), Color::blue(), "creation");
    ExpectColor(At(target, ScreenOf({0, -3})), Color::green(), "UI over the world");
}

TEST_F(Screenshot, FilledImageCoversOnlyItsFill) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* bar = GameObject::Create("bar", &canvas->transform());
    // Centred on the screen, 200 by 100 covers x 60 to 260 and y 70 to 170, so row 120 runs
    // through its middle.
    bar->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    auto* image = bar->AddComponent<Image>();
    image->SetColor(Color::red());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    Runtime::Step(1.0 / 60);

    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    // The bar spans x 60..260 on screen; a quarter fill reaches x 110.
    ExpectColor(target.PixelAt(70, 120), Color::red(), "inside the fill");
    ExpectColor(target.PixelAt(150, 120), Color::black(), "beyond the fill");

    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.5f);
    // Rendered again into the same target without a Runtime::Step between, so the new fill
    // settings must take effect at drawing time. The half fill now covers x 160 to 260: the sample
    // at 200 was black before and turns red, and 120 stays black.
    target.RenderFrame();
    // From the top, clockwise: the right half.
    ExpectColor(target.PixelAt(200, 120), Color::red(), "right half");
    ExpectColor(target.PixelAt(120, 120), Color::black(), "left half");
}

TEST_F(Screenshot, LinesAreDrawnWhereTheirPointsLie) {
    // A world line in its object's space: the object sits 2 units up.
    GameObject* beam = GameObject::Create("beam");
    beam->transform().SetPosition({0, 2, 0});
    auto* line = beam->AddComponent<LineRenderer>();
    // The points are then relative to the beam, which puts the line at world y = 2 from x = -3 to
    // 3. Read as world points they would lie at y = 0, and the samples below would miss them.
    line->SetUseWorldSpace(false);
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    // Half a unit is 12 pixels, 6 to each side of row 168.
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::red());
    // A UI path across the middle of a canvas-wide rectangle.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* path = GameObject::Create("path", &canvas->transform());
    path->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    auto* ui = path->AddComponent<UILineRenderer>();
    ui->SetColor(Color::green());
    ui->SetLineThickness(10.f);
    // The points count from the middle of the rectangle, so the path runs from x 80 to 240 at row
    // 120, with 5 pixels to each side.
    ui->SetPoints({{-80, 0}, {80, 0}});
    Runtime::Step(1.0 / 60);

    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    ExpectColor(At(target, ScreenOf({1, 2})), Color::red(), "on the world line");
    // One unit above the line is 24 pixels, well past its half width of 6.
    ExpectColor(At(target, ScreenOf({1, 3})), Color::black(), "above the world line");
    // The line ends at x = -3, so -4 tests that it is not drawn on past its end point.
    ExpectColor(At(target, ScreenOf({-4, 2})), Color::black(), "past its end");
    ExpectColor(target.PixelAt(kWidth / 2 + 40, kHeight / 2), Color::green(), "on the UI path");
    // 20 pixels up is outside the path but still inside its rectangle, so this tells a line from a
    // filled box.
    ExpectColor(target.PixelAt(kWidth / 2 + 40, kHeight / 2 + 20), Color::black(), "off the UI path");
}

} // namespace

namespace {

// A popup animated from scale 0 and a camera of size 0 give no place to draw; nothing may break.
TEST_F(Screenshot, DegenerateViewsDrawNothingAndDoNotFail) {
    Camera* cam = Camera::main();
    // The size is half the height of the view, so turning world units into pixels would divide by
    // 0.
    cam->SetOrthographicSize(0.f);
    Sprite("marker", SpriteLibrary::Get("Test/Marker"), {0, 0});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    auto* c = canvas->AddComponent<Canvas>();
    c->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    // The canvas is drawn through the same camera, so its label and popup meet the empty view too.
    c->SetWorldCamera(cam);
    GameObject* label = GameObject::Create("label", &canvas->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({200, 50});
    label->AddComponent<Text>()->SetText("hello");
    GameObject* popup = GameObject::Create("popup", &canvas->transform());
    // A scale of 0 on all axes leaves the popup no area and a transform that cannot be inverted.
    popup->AddComponent<RectTransform>()->SetLocalScale({0, 0, 0});
    popup->AddComponent<Image>()->SetColor(Color::red());
    Runtime::Step(1.0 / 60);
    SoftwareTarget target(kWidth, kHeight);
    target.RenderFrame();
    // The marker, the label and the popup all lie around the middle, so a red or other bright
    // pixel here would show that one of them was drawn.
    ExpectColor(target.PixelAt(kWidth / 2, kHeight / 2), Color::black(), "nothing drawn");
}

} // namespace
