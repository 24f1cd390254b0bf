/*
 * Runs a small scene from start to finish through the driver: a script steps frames, taps a button
 * and writes a screenshot, whose pixels are then compared with the sprite colours. The scene is
 * registered once by name and built when a test loads it, after the test has set the screen size
 * and created a backend. A second test checks the refusals: a tap on a disabled button, and a
 * screenshot with the None backend.
 */
#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Driver.h"
#include "engine/runtime/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDataDir.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Global because the scene's builder is registered before any test runs and so cannot capture a
// test's local. Nothing resets it, so the expected count of 1 relies on this button being tapped
// once in the whole process.
int gClicks = 0;

GameObject* UiChild(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return go;
}

SceneRegistration scene("Showcase", [](Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject* disc = GameObject::Create("Disc");
    disc->transform().SetPosition({-4, 2, 0});
    disc->AddComponent<SpriteRenderer>()->SetSprite(SpriteLibrary::Get("Test/Disc"));

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    // At 960 x 540 the height gives 540 / 1080 = 0.5, and the width gives the same, so canvas
    // units are halved on screen.
    scaler->SetMatchWidthOrHeight(1.f);
    GameObject* button = UiChild("Button", &canvas->transform(), {300, -200}, {300, 110});
    button->AddComponent<Image>()->SetSprite(SpriteLibrary::Get("Test/Marker"));
    button->AddComponent<Button>()->onClick.AddListener([] { ++gClicks; });
    GameObject* label = UiChild("Label", &button->transform(), {0, 0}, {300, 110});
    auto* text = label->AddComponent<Text>();
    text->SetText("PLAY <color=#FFFF00>NOW");
    text->SetFontSize(48);
    text->SetAlignment(TextAnchor::MiddleCenter);
    UiChild("Locked", &canvas->transform(), {-300, -200}, {200, 80})
        ->AddComponent<Button>()
        ->SetInteractable(false);
});

TEST(ScriptedRun, TapsTheButtonAndWritesAScreenshot) {
    Screen::width = 960;
    Screen::height = 540;
    auto backend = Backend::Create(BackendKind::Offscreen);
    SceneManager::LoadScene("Showcase");
    railfort::testing::TempDataDir dir;
    std::string shot = (dir.path() / "shot.png").string();

    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        ScriptRunner::Parse("frames 2\ntap Canvas/Button\nscreenshot " + shot + "\n", commands, error))
        << error;
    Driver driver;
    ASSERT_TRUE(ScriptRunner::Run(commands, driver, error)) << error;
    EXPECT_EQ(gClicks, 1);

    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 960);
    // This format puts the bytes in the order r, g, b, a on a little-endian machine, which is how
    // the lambda below reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ABGR8888, 0);
    auto pixel = [&](int x, int yUp) {
        // Image rows run from the top while the caller counts y from the bottom, so the row is
        // flipped. The pitch is the row length in bytes and may exceed width * 4.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
        return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
    };
    // The canvas is half the reference size: the button's corner area is at (480 + 150 - 70, 270 - 100 - 25).
    Color button = pixel(480 + 150 - 70, 270 - 100 - 25);
    // The button's centre is at (630, 170) and its half size is 75 x 27.5, so the sampled point
    // (560, 145) is just inside the lower left corner, below the centred text.
    Color expected = SpriteLibrary::Get("Test/Marker")->color;
    EXPECT_NEAR(button.g, expected.g, 0.1f);
    EXPECT_NEAR(button.r, expected.r, 0.1f);
    // The disc's centre: world (-4, 2) with 54 pixels a unit.
    Color disc = pixel(480 - 4 * 54, 270 + 2 * 54);
    EXPECT_NEAR(disc.b, SpriteLibrary::Get("Test/Disc")->color.b, 0.05f);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(ScriptedRun, RefusesToTapWhatWouldNotReact) {
    Screen::width = 960;
    Screen::height = 540;
    auto backend = Backend::Create(BackendKind::None);
    SceneManager::LoadScene("Showcase");
    Driver driver;
    driver.StepFrames(1);
    // The path is the object names from the root down. The refusal comes back as text in the
    // result, so the test looks for the reason in it.
    auto r = driver.Tap("Canvas/Locked");
    EXPECT_NE(r.error.find("not interactable"), std::string::npos) << r.error;
    EXPECT_FALSE(driver.Screenshot("never.png"));
}

} // namespace
