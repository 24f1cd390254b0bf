#include "engine/backend/Backend.h"
#include "engine/backend/SoftwareTarget.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A picture of a round figure with soft edges, as art rasterised at its drawn size gives.
const Sprite* Picture() {
    auto image = std::make_shared<SpriteImage>();
    image->width = image->height = 108;
    image->rgba.resize(108 * 108 * 4);
    for (int y = 0; y < 108; ++y)
        for (int x = 0; x < 108; ++x) {
            float dx = static_cast<float>(x) - 53.5f, dy = static_cast<float>(y) - 53.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            uint8_t* p = &image->rgba[static_cast<size_t>(y * 108 + x) * 4];
            p[0] = static_cast<uint8_t>(x * 2);
            p[1] = static_cast<uint8_t>(y * 2);
            p[2] = 160;
            p[3] = d < 50.f ? 255 : d < 54.f ? static_cast<uint8_t>((54.f - d) * 63.f) : 0;
        }
    Sprite s;
    s.name = "Bench/Picture";
    s.size = {108, 108};
    s.image = image;
    return SpriteLibrary::Add(std::move(s));
}

// A battle-sized frame at 1920 x 1080: sprites in the world, a HUD of images and labels on a scaled
// canvas. Returns the world sprites.
std::vector<Transform*> BuildBattleFrame(int sprites, const Sprite* look) {
    Screen::width = kWidth;
    Screen::height = kHeight;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    std::vector<Transform*> world;
    for (int i = 0; i < sprites; ++i) {
        GameObject* go = GameObject::Create("s");
        go->transform().SetPosition(
            {static_cast<float>(i % 20) - 10.f, static_cast<float>(i / 20 % 10) - 5.f, 0});
        go->AddComponent<SpriteRenderer>()->SetSprite(look);
        world.push_back(&go->transform());
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
    for (int i = 0; i < 40; ++i) {
        GameObject* go = GameObject::Create("cell", &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(
            {static_cast<float>(i % 8) * 200.f - 700.f, static_cast<float>(i / 8) * 150.f - 300.f});
        rt->SetSizeDelta({180, 120});
        go->AddComponent<Image>()->SetSprite(SpriteLibrary::Get("UI/Button"));
        GameObject* label = GameObject::Create("label", &go->transform());
        label->AddComponent<RectTransform>()->SetSizeDelta({180, 120});
        auto* text = label->AddComponent<Text>();
        text->SetText("Gold <color=#FFCC00>" + std::to_string(i * 125) + "</color>");
        text->SetFontSize(32);
    }
    Runtime::Step(1.0 / 60.0);
    return world;
}

// Every world sprite moves each frame, as in a battle, so none of the world is reused.
void MoveAll(std::vector<Transform*>& world, int64_t frame) {
    float dx = frame % 2 == 0 ? 0.01f : -0.01f;
    for (Transform* t : world)
        t->SetPosition(t->position() + Vector3{dx, 0, 0});
}

// The frame drawn in memory, as for a screenshot.
void BM_SoftwareFrame(benchmark::State& state) {
    CleanScene clean;
    auto world = BuildBattleFrame(300, SpriteLibrary::Get("Test/Disc"));
    SoftwareTarget target(Screen::width, Screen::height);
    int64_t frame = 0;
    for (auto _ : state) {
        MoveAll(world, ++frame);
        target.RenderFrame();
    }
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

// The same with pictures in place of the placeholder shapes.
void BM_SoftwareFrameOfPictures(benchmark::State& state) {
    CleanScene clean;
    auto world = BuildBattleFrame(300, Picture());
    SoftwareTarget target(Screen::width, Screen::height);
    int64_t frame = 0;
    for (auto _ : state) {
        MoveAll(world, ++frame);
        target.RenderFrame();
    }
}
BENCHMARK(BM_SoftwareFrameOfPictures)->Unit(benchmark::kMillisecond);

// The whole render phase of a window frame: drawing and the copy to the window (SDL's dummy video
// driver when there is no display). Frame pacing is lifted so only the work is timed.
void BM_WindowFrame(benchmark::State& state) {
    CleanScene clean;
    auto window = WindowBackend::Open(kWidth, kHeight);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    auto world = BuildBattleFrame(300, SpriteLibrary::Get("Test/Disc"));
    int previousRate = Application::targetFrameRate;
    Application::targetFrameRate = 1000000;
    int64_t frame = 0;
    for (auto _ : state) {
        MoveAll(world, ++frame);
        Runtime::Step(1.0 / 60.0);
    }
    Application::targetFrameRate = previousRate;
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// A still screen in the window: the frame is built and compared, nothing is repainted or copied.
void BM_StillWindowFrame(benchmark::State& state) {
    CleanScene clean;
    auto window = WindowBackend::Open(kWidth, kHeight);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    BuildBattleFrame(300, SpriteLibrary::Get("Test/Disc"));
    int previousRate = Application::targetFrameRate;
    Application::targetFrameRate = 1000000;
    for (auto _ : state)
        Runtime::Step(1.0 / 60.0);
    Application::targetFrameRate = previousRate;
}
BENCHMARK(BM_StillWindowFrame)->Unit(benchmark::kMillisecond);

} // namespace
