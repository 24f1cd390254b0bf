/*
 * Checks how a path becomes a sprite: from a PNG under the data root, from an entry in the JSON
 * table, or not at all. Each test first fills a temporary directory, then makes it the data root,
 * and then asks the library for sprites. The first test also carries the picture through a
 * renderer, a camera and one software frame to a pixel, so a loaded image that is never drawn
 * would be noticed.
 */
#include "engine/render/SpriteLibrary.h"
#include "engine/backend/SoftwareTarget.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempDataDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

void WritePng(const std::filesystem::path& file, int w, int h, SDL_Color c) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // ASSERT_EQ needs a void function and returns from this helper alone, so after a failed save
    // the calling test still runs on.
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

TEST(SpriteLibrary, APngReplacesThePlaceholderAndIsDrawn) {
    railfort::testing::TempDataDir dir;
    WritePng(dir.path() / "Sprite/Gun/AR_36.png", 50, 20, {255, 0, 128, 255});
    std::filesystem::create_directories(dir.path() / "Manager");
    // The stream is a temporary, closed at the end of the statement, so the whole table is on disk
    // before the library reads it.
    std::ofstream(dir.path() / "Manager/SpriteManager.json")
        << R"({"sprites": {"Icon/Only": {"size": [10, 10], "color": "#00FF00", "shape": "diamond", "label": "x"},
                          "Sprite/Gun/AR_36": {"color": "#000000"}}})";
    Resources::SetDataRoot(dir.path());

    const Sprite* gun = SpriteLibrary::Get("Sprite/Gun/AR_36");
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->image, nullptr);
    EXPECT_EQ(gun->size, (Vector2{50, 20})) << "the picture gives the size";
    EXPECT_EQ(SpriteLibrary::Get("Sprite/Gun/AR_36"), gun) << "loaded once";
    const Sprite* icon = SpriteLibrary::Get("Icon/Only");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->shape, SpriteShape::Diamond);
    EXPECT_EQ(icon->image, nullptr);
    // With neither a picture nor a table entry there is not even a placeholder.
    EXPECT_EQ(SpriteLibrary::Get("Sprite/Gun/Missing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Get("../Sprite/Gun/AR_36"), nullptr);

    Screen::width = 200;
    Screen::height = 100;
    GameObject* cam = GameObject::Create("cam");
    cam->setTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    // Half the view height is 0.5 units, so 100 pixels show one unit and the world origin falls on
    // pixel (100, 50), where the gun stands and the colour is read.
    cam->AddComponent<Camera>()->SetOrthographicSize(0.5f);
    GameObject::Create("gun")->AddComponent<SpriteRenderer>()->SetSprite(gun);
    Runtime::Step(1.0 / 60);
    SoftwareTarget target(200, 100);
    target.RenderFrame();
    Color c = target.PixelAt(100, 50);
    EXPECT_NEAR(c.r, 1.f, 0.01f);
    EXPECT_NEAR(c.g, 0.f, 0.01f);
    EXPECT_NEAR(c.b, 128.f / 255.f, 0.01f);
}

TEST(SpriteLibrary, AnUnreadablePngFallsBackToThePlaceholder) {
    railfort::testing::TempDataDir dir;
    std::filesystem::create_directories(dir.path() / "Art");
    // The name promises a PNG but the bytes are text, and no table entry exists. The placeholder's
    // label then comes from the last part of the path.
    std::ofstream(dir.path() / "Art/Broken.png") << "not a picture";
    Resources::SetDataRoot(dir.path());
    const Sprite* s = SpriteLibrary::Get("Art/Broken");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->image, nullptr);
    EXPECT_EQ(s->label, "Broken");
    EXPECT_TRUE(Debug::Contains("Sprite image", LogType::Warning));
}

} // namespace
