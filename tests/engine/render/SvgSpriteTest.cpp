/*
 * Follows an SVG from the data directory to the screen: loading, drawing with flip, turn, tint and
 * pivot, falling back to a placeholder, and caching of rasters. The fixture writes the files and
 * the table, sets the data root, and puts up a camera whose scale makes one SVG pixel one screen
 * pixel. Tests then draw a sprite, step the runtime, render a frame and read single pixels, whose
 * places can be worked out by hand. The last test leaves the screen out and asks the raster cache
 * directly.
 */
#include "engine/backend/SoftwareTarget.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgArt.h"
#include "engine/render/SvgRasterCache.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// 100 x 50 SVG pixels, one world unit wide: red on the left half, blue on the right.
constexpr const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
  <rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="50" fill="#0000ff"/>
</svg>)";

class SvgSprite : public ::testing::Test {
protected:
    void SetUp() override {
        Write("Art/Test/Halves.svg", kHalves);
        Write("Art/Test/Pinned.svg", kHalves);
        // Not a document the parser sees: its own leak on a half-written one would fail the sanitizer build.
        Write("Art/Test/Broken.svg", "not a picture");
        // The first entry disagrees with its art in size and shape, which shows that the art wins.
        // The last two are green squares of 100 x 100, large enough to cover the centre pixel when
        // a placeholder is drawn.
        Write("Manager/SpriteManager.json", R"({"sprites": {
            "Art/Test/Halves": {"size": [10, 10], "color": "#00FF00", "shape": "circle"},
            "Art/Test/Pinned": {"pivot": [0, 0]},
            "Art/Test/Missing": {"size": [100, 100], "color": "#00FF00", "shape": "rect", "label": ""},
            "Art/Test/Broken": {"size": [100, 100], "color": "#00FF00", "shape": "rect", "label": ""}}})");
        // The files are written before the root is set, so a sprite is never looked up against a
        // half-filled directory.
        Resources::SetDataRoot(dir.path());
        // 100 screen pixels to a world unit.
        Screen::width = 200;
        Screen::height = 100;
        GameObject* cam = GameObject::Create("cam");
        cam->setTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        // A half height of 0.5 units makes the view one unit tall, and 100 pixels divided by one
        // unit gives the scale.
        cam->AddComponent<Camera>()->SetOrthographicSize(0.5f);
        // Black means that a pixel no sprite covers reads as 0, 0, 0.
        cam->GetComponent<Camera>()->SetBackgroundColor(Color::black());
    }

    // The path is relative to the data directory. The temporary stream closes with the statement,
    // so the text is on disk on return.
    void Write(const std::filesystem::path& rel, const char* text) {
        std::filesystem::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel) << text;
    }

    // The game object stays in the scene after the return. Callers that draw several sprites in
    // turn destroy it through the renderer.
    SpriteRenderer* Draw(const char* path) {
        GameObject* go = GameObject::Create(path);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteLibrary::Get(path));
        return r;
    }

    // The step comes first so that changes made since the last call are part of the picture. Each
    // call moves the game on by a sixtieth of a second, even when two pixels of the same scene are
    // read.
    Color Frame(int x, int y) {
        Runtime::Step(1.0 / 60);
        target.RenderFrame();
        return target.PixelAt(x, y);
    }

    railfort::testing::TempDataDir dir;
    // The same size as Screen, otherwise the pixel positions in the tests would not match what the
    // camera shows.
    SoftwareTarget target{200, 100};
};

void ExpectRgb(Color c, float r, float g, float b, const std::string& what) {
    EXPECT_NEAR(c.r, r, 0.02f) << what;
    EXPECT_NEAR(c.g, g, 0.02f) << what;
    EXPECT_NEAR(c.b, b, 0.02f) << what;
}

TEST_F(SvgSprite, TheArtGivesTheSizeAndThePivotAndIsLoadedOnce) {
    const Sprite* s = SpriteLibrary::Get("Art/Test/Halves");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->svg, nullptr);
    EXPECT_EQ(s->size, (Vector2{100, 50})) << "the table's size is only the placeholder's";
    EXPECT_EQ(s->bounds(), (Vector2{1.f, 0.5f})) << "100 SVG pixels to a world unit";
    EXPECT_EQ(s->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(SpriteLibrary::Get("Art/Test/Halves"), s);
    // The pivot does come from the table, unlike the size; without an entry it is the centre.
    EXPECT_EQ(SpriteLibrary::Get("Art/Test/Pinned")->pivot, (Vector2{0.f, 0.f}));
}

// Screen centre is (100, 50); the sprite spans 100 x 50 pixels around its pivot.
TEST_F(SvgSprite, IsDrawnWithFlipRotationTintAndPivot) {
    struct Case {
        const char* name;
        const char* path;
        bool flipX;
        float degrees;
        Color tint;
        int redX, redY, blueX, blueY;
    };
    // Unturned and centred, the art covers x 50 to 150 and y 25 to 75, so the halves have their
    // centres at x 75 and 125. A quarter turn makes that x 75 to 125 and y 0 to 100, with red at
    // the low y. With the pivot at (0, 0) it covers x 100 to 200 and y 50 to 100, so red is
    // centred on (125, 75).
    const Case cases[] = {
        {"plain", "Art/Test/Halves", false, 0.f, Color::white(), 75, 50, 125, 50},
        {"flipped", "Art/Test/Halves", true, 0.f, Color::white(), 125, 50, 75, 50},
        {"turned a quarter", "Art/Test/Halves", false, 90.f, Color::white(), 100, 20, 100, 80},
        {"tinted", "Art/Test/Halves", false, 0.f, Color(0.5f, 1.f, 1.f, 1.f), 75, 50, 125, 50},
        {"pivot at the corner", "Art/Test/Pinned", false, 0.f, Color::white(), 125, 75, 175, 75},
    };
    for (const Case& c : cases) {
        SpriteRenderer* r = Draw(c.path);
        r->SetFlipX(c.flipX);
        r->SetColor(c.tint);
        r->transform().SetEulerAngles({0, 0, c.degrees});
        // The tint multiplies the art: pure red under a tint of 0.5 gives 0.5, while blue under 1
        // stays 1. The untouched channels stay 0, so one expected value a half is enough.
        ExpectRgb(Frame(c.redX, c.redY), c.tint.r, 0.f, 0.f, std::string(c.name) + ": red half");
        ExpectRgb(Frame(c.blueX, c.blueY), 0.f, 0.f, c.tint.b, std::string(c.name) + ": blue half");
        // Left of the sprite in each case, whose smallest x is 50.
        ExpectRgb(Frame(20, 50), 0.f, 0.f, 0.f, std::string(c.name) + ": outside");
        // Without this the sprite would still be there in the next case and could cover the pixels
        // it reads.
        DestroyImmediate(&r->gameObject());
    }
}

TEST_F(SvgSprite, AMissingOrUnreadableFileFallsBackToThePlaceholder) {
    // One path has no file at all, the other a file that is no SVG. Both must end at the table's
    // green rectangle.
    for (const char* path : {"Art/Test/Missing", "Art/Test/Broken"}) {
        const Sprite* s = SpriteLibrary::Get(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(s->svg, nullptr) << path;
        EXPECT_EQ(s->shape, SpriteShape::Rect) << path;
        SpriteRenderer* r = Draw(path);
        ExpectRgb(Frame(100, 50), 0.f, 1.f, 0.f, path);
        DestroyImmediate(&r->gameObject());
    }
    EXPECT_TRUE(Debug::Contains("Sprite image", LogType::Warning)) << "the unreadable file is named";
}

TEST_F(SvgSprite, IsRasterisedAtItsDrawnSizeAndAgainOnlyWhenThatChangesALot) {
    const Sprite* s = SpriteLibrary::Get("Art/Test/Halves");
    auto at100 = SvgRasterCache::Get(s->svg, 100.f, 50.f);
    ASSERT_NE(at100, nullptr);
    EXPECT_EQ(at100->width, 100);
    EXPECT_EQ(at100->height, 50);
    // 105 is 5 per cent more than 100, and the very same raster comes back, not an equal copy.
    EXPECT_EQ(SvgRasterCache::Get(s->svg, 105.f, 52.5f), at100) << "a small change reuses it";
    auto at200 = SvgRasterCache::Get(s->svg, 200.f, 100.f);
    EXPECT_EQ(at200->width, 200) << "doubled, it is drawn anew";
    // Across, the scale is 40 / 100 = 0.4, and down it is 50 / 50 = 1. The larger one is used for
    // both, so the raster is 50 high and no direction has to be enlarged.
    EXPECT_EQ(SvgRasterCache::Get(s->svg, 40.f, 50.f)->height, 50) << "stretched, it covers the larger scale";
    // The larger scale is 0.2 / 50 = 0.004, which makes the art 0.4 by 0.2 pixels. Callers must be
    // ready for null here.
    EXPECT_EQ(SvgRasterCache::Get(s->svg, 0.2f, 0.2f), nullptr) << "below a pixel there is nothing to draw";

    SvgRasterCache::Clear();
    // Eleven sizes from 800 x 400 to 7442 x 3721, each about a quarter larger than the one before,
    // which is well past the small change reused above.
    for (int side = 400; side < 4000; side = side * 5 / 4)
        SvgRasterCache::Get(s->svg, static_cast<float>(side * 2), static_cast<float>(side));
    EXPECT_LE(SvgRasterCache::bytes(), SvgRasterCache::kMaxBytes) << "the cache stays bounded";
    // A cache that kept nothing would also pass the upper limit, so something must be left in it.
    EXPECT_GT(SvgRasterCache::bytes(), 0u);
}

} // namespace
