#include "engine/backend/SoftwareTarget.h"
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

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// A battle-sized frame drawn in software at 1280 x 720: sprites in the world, a HUD of images and
// labels on a scaled canvas. The window draws the same list each frame, so this bounds its cost.
void BuildBattleFrame(int sprites) {
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    const Sprite* disc = SpriteLibrary::Get("Test/Disc");
    for (int i = 0; i < sprites; ++i) {
        GameObject* go = GameObject::Create("s");
        go->transform().SetPosition(
            {static_cast<float>(i % 20) - 10.f, static_cast<float>(i / 20 % 10) - 5.f, 0});
        go->AddComponent<SpriteRenderer>()->SetSprite(disc);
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
}

void BM_SoftwareFrame(benchmark::State& state) {
    // The runner calls this several times; the scene is built once.
    static bool built = false;
    if (!built) {
        BuildBattleFrame(300);
        built = true;
    }
    SoftwareTarget target(Screen::width, Screen::height);
    for (auto _ : state)
        target.RenderFrame();
}

BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

} // namespace
