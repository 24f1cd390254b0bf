/*
 * Checks that a SoftwareTarget which keeps its last frame and repaints only changes gives the same
 * pixels as one drawn from scratch, and that it repaints no more than it needs. The fixture builds
 * a camera, 24 sprites and a canvas with a text. Play then scrambles them, Runtime::Step advances
 * the engine, and RenderFrame paints. One test compares whole pixel buffers over 40 frames; the
 * other reads the box of changed pixels.
 */
#include "engine/backend/SoftwareTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class FrameReuse : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = kWidth;
        Screen::height = kHeight;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::black());
        const char* sprites[] = {"Test/Marker", "Test/Disc"};
        for (int i = 0; i < 24; ++i) {
            GameObject* go = GameObject::Create("s");
            auto* r = go->AddComponent<SpriteRenderer>();
            r->SetSprite(SpriteLibrary::Get(sprites[i % 2]));
            // A third of the sprites are half transparent. Painting such a sprite again over its
            // own old pixels would blend it twice, which the pixel comparison would catch.
            r->SetColor({1.f, 1.f, 1.f, i % 3 == 0 ? 0.5f : 1.f});
            // Four orders for 24 sprites leave six in each, so ties have to be settled the same
            // way in a repaint as in a full draw.
            r->SetSortingOrder(i % 4);
            world.push_back(r);
        }
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* label = GameObject::Create("label", &canvas->transform());
        label->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
        text = label->AddComponent<Text>();
        text->SetText("Gold 0");
        text->SetFontSize(24);
    }

    // Moves, turns, hides and recolours some of the world, as frames of play do.
    void Play(int frame) {
        for (size_t i = 0; i < world.size(); ++i) {
            if (Random::Range(0, 3) == 0)
                continue;
            Transform& t = world[i]->transform();
            // The view shows about 6.67 units to each side and 5 up and down, so some sprites hang
            // over the edges or leave the picture.
            t.SetPosition({Random::Range(-7.f, 7.f), Random::Range(-5.f, 5.f), 0});
            t.SetEulerAngles({0, 0, Random::Range(0.f, 360.f)});
            world[i]->SetFlipX(Random::Range(0, 2) == 0);
            world[i]->gameObject().SetActive(Random::Range(0, 5) != 0);
        }
        // The text changes on a rhythm of its own: frame 6 writes "Gold 150", frame 7 leaves it as
        // it is.
        if (frame % 3 == 0)
            text->SetText("Gold " + std::to_string(frame * 25));
    }

    std::vector<SpriteRenderer*> world;
    Text* text = nullptr;
};

// The target keeps its last frame and repaints only what changed; it must end with the pixels a
// fresh target draws from nothing.
TEST_F(FrameReuse, ARepaintedFrameEqualsOneDrawnFromNothing) {
    // A fixed seed makes a failing frame number come up again on the next run.
    Random::InitState(7);
    SoftwareTarget kept(kWidth, kHeight);
    for (int frame = 0; frame < 40; ++frame) {
        // Some frames change nothing, some a little, some a lot.
        if (frame % 4 != 1)
            Play(frame);
        Runtime::Step(1.0 / 60);
        kept.RenderFrame();
        SoftwareTarget fresh(kWidth, kHeight);
        fresh.RenderFrame();
        // Four bytes a pixel, 307200 in all, must match exactly. It stops at the first difference,
        // as the kept target would carry wrong pixels into later frames.
        ASSERT_EQ(std::memcmp(kept.painter().pixels(), fresh.painter().pixels(), kWidth * kHeight * 4), 0)
            << "frame " << frame;
    }
}

TEST_F(FrameReuse, OnlyWhatChangedIsRepainted) {
    for (auto* r : world)
        r->gameObject().SetActive(false);
    world[0]->gameObject().SetActive(true);
    world[0]->transform().SetPosition({-5, 0, 0});
    SoftwareTarget target(kWidth, kHeight);
    Runtime::Step(1.0 / 60);
    target.RenderFrame();
    EXPECT_EQ(target.painter().changed(), (PixelBox{0, 0, kWidth, kHeight})) << "the first frame is whole";

    Runtime::Step(1.0 / 60);
    target.RenderFrame();
    EXPECT_TRUE(target.painter().changed().empty()) << "a still frame repaints nothing";

    // One unit is 24 pixels: the marker moves from around x = 40 to around x = 280.
    world[0]->transform().SetPosition({5, 0, 0});
    Runtime::Step(1.0 / 60);
    target.RenderFrame();
    // The box must cover the old place, to clear it, and the new one. With 12 pixels to each side
    // of the centre that is 40 - 12 = 28 to 280 + 12 = 292. The sprite's centre lies at row 120,
    // so rows 100 to 140 leave some slack around it.
    PixelBox changed = target.painter().changed();
    EXPECT_LE(changed.x0, 28);
    EXPECT_GE(changed.x1, 292);
    EXPECT_GE(changed.y0, 100) << "rows away from the sprite are left alone";
    EXPECT_LE(changed.y1, 140);
}

} // namespace
