/*
 * Covers the screen while a scene loads, and builds the object that does so. LoadScene shows the
 * overlay and starts LoadRoutine, which waits for the load and then takes the overlay away: coming
 * from the splash scene the bar fills up first, otherwise the background just fades. The template
 * at the end builds the widgets and fills in the loader's references, most of which the methods
 * use without a null check.
 */
#include "framework/Loader.h"

#include "framework/UILayer.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/BaseScene.h"
#include "framework/DontDestroy.h"
#include "profile/ItemID.h"
#include "profile/User.h"

#include <array>

namespace Vardo::Core {

namespace {

constexpr std::array<const char*, 4> kLoadingTexts{"Loading", "Loading.", "Loading..", "Loading..."};

// The tween can outlive the slider, so it holds a Ref: once the slider is gone it reads 0 and
// writes nothing.
engine::Tween SliderTo(engine::Slider& slider, float end, float duration) {
    engine::Ref<engine::Slider> s(slider);
    return engine::Tween::To([s] { return s ? s->value() : 0.f; },
                             [s](float v) {
                                 if (s)
                                     s->SetValue(v);
                             },
                             end, duration)
        .SetTarget(slider)
        .SetEase(engine::Ease::Linear);
}

// Guards its target as SliderTo does. SetUpdate(true) is part of every fade, while SliderTo leaves
// it to the caller: LoadRoutine adds it, FakeLoading does not.
engine::Tween FadeTo(engine::CanvasGroup& group, float end, float duration) {
    engine::Ref<engine::CanvasGroup> g(group);
    return engine::Tween::To([g] { return g ? g->alpha() : 0.f; },
                             [g](float a) {
                                 if (g)
                                     g->SetAlpha(a);
                             },
                             end, duration)
        .SetTarget(group)
        .SetUpdate(true);
}

} // namespace

// Empties the bar each time the overlay is shown again. The template sets slider only after adding
// the loader, so the field may still be empty on the first enable.
void Loader::OnEnable() {
    if (slider)
        slider->SetValue(0.f);
}

// Moves the bar to 0.8 over 3 seconds with no load behind it. The last fifth is left to
// LoadRoutine, which runs it to 1 once the scene is in. The routine's handle is kept so that
// FinishFirstLoad can stop the text.
void Loader::FakeLoading() {
    objProgress->SetActive(true);
    SliderTo(*slider, 0.8f, 3.f);
    txtLoadingRoutine = StartCoroutine(TxtLoading());
}

void Loader::LoadScene(const std::string& sceneName) {
    // Undoes the end of the previous load, which left the object inactive and the background at
    // alpha 0.
    gameObject().SetActive(true);
    splashBG->SetAlpha(1.f);
    objProgress->SetActive(BaseScene::currentSceneName == SceneName::SplashScene);
    // Taken before the load begins: the new scene's Start overwrites currentSceneName, while
    // LoadRoutine and EndLevelMapStart still need to know which scene was left.
    BaseScene::prevSceneName = BaseScene::currentSceneName;
    StartCoroutine(LoadRoutine(sceneName));
}

engine::Routine Loader::TxtLoading() {
    // Through a local: GCC 12 mis-addresses a reference member awaited inside a coroutine.
    const engine::WaitForSeconds* delay = &txtLoadingDelay;
    txtLoading->SetText(kLoadingTexts[0]);
    // The first text is already set, so counting starts at 1: i = 3 shows "Loading...", i = 4
    // wraps round to "Loading". The routine ends by itself after the 1000th wait.
    for (int i = 1;; ++i) {
        co_await *delay;
        if (i == 1000)
            co_return;
        txtLoading->SetText(kLoadingTexts[i % 4]);
    }
}

// Takes the name by value, so the coroutine owns its copy; a reference could dangle once LoadScene
// has returned.
engine::Routine Loader::LoadRoutine(std::string sceneName) {
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    op->allowSceneActivation = true;
    while (!op->isDone)
        co_await engine::NextFrame{};
    if (BaseScene::prevSceneName == SceneName::SplashScene) {
        // The bar starts from wherever it stands, and the fade waits for it to reach the end.
        SliderTo(*slider, 1.f, 1.f).SetUpdate(true).OnComplete([this] { FinishFirstLoad(); });
    } else {
        FadeTo(*splashBG, 0.f, 1.f).OnComplete([this] {
            Hide();
            EndLevelMapStart();
        });
    }
}

void Loader::FinishFirstLoad() {
    if (txtLoadingRoutine)
        StopCoroutine(txtLoadingRoutine);
    // Cleared so that a later call does not stop a routine that is already over.
    txtLoadingRoutine = {};
    // The wheel disappears at once, while the rest fades for half a second before the object is
    // switched off.
    FadeTo(*splashBG, 0.f, 0.5f).OnComplete([this] { Hide(); });
    objAnim->SetActive(false);
}

void Loader::Hide() {
    gameObject().SetActive(false);
}

// The level map's pick has done its work once its battle has loaded: the campaign start already
// runs the set-up routine, so the loader starts nothing itself and only clears the flag, letting
// a later return to the home face show the home panel.
void Loader::EndLevelMapStart() {
    // Only a load that left GameScene, such as a reload of it, goes on; coming from elsewhere the
    // flag keeps its value.
    if (BaseScene::prevSceneName != SceneName::GameScene)
        return;
    User& user = User::Instance();
    if (user.Item(ItemID::IsAutoPlay) == 1)
        user.Item(ItemID::IsAutoPlay) = 0;
}

} // namespace Vardo::Core

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Anchors in opposite corners with zero offsets pin the rectangle to its parent's edges, so it
// follows the parent's size.
RectTransform& Stretched(const char* name, engine::Transform& parent) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    return *rect;
}

// Both anchors share one point, so the size stays fixed whatever the parent's. The anchor is a
// fraction of the parent: {0.5, 0.62} lies at half its width and 62% of its height.
RectTransform& Placed(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return *rect;
}

engine::Text& Label(RectTransform& rect, int size) {
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::white());
    return *text;
}

// Above every screen of the game, so it covers them while a scene loads.
constexpr int kOverlayOrder = 1000;

// Order matters here: a parent is built before its children, and each reference is stored as its
// widget appears.
engine::TemplateRegistration loaderTemplate("Loader", [](GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kOverlayOrder);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(UILayer::kReferenceResolution);
    scaler->SetMatchWidthOrHeight(1.f);
    // Without this the scene change would destroy the loader together with the LoadRoutine running
    // on it.
    root.AddComponent<DontDestroy>();
    auto* loader = root.AddComponent<Vardo::Core::Loader>();
    loader->canvasScaler = scaler;

    RectTransform& bg = Stretched("SplashBG", root.transform());
    bg.gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("UI/Loading/SplashBG"));
    // Title, wheel and progress are all children of this background, so a single alpha fades the
    // whole screen.
    loader->splashBG = bg.gameObject().AddComponent<engine::CanvasGroup>();

    RectTransform& title = Placed("Title", bg, {0.5f, 0.62f}, {1200.f, 160.f});
    engine::Text& name = Label(title, 112);
    name.SetText("<b>RAILFORT</b>");
    name.SetColor(*engine::Color::FromHex("#293241"));

    RectTransform& anim = Placed("Anim", bg, {0.5f, 0.42f}, {120.f, 120.f});
    anim.gameObject().AddComponent<engine::Image>()->SetSprite(engine::SpriteLibrary::Get("Art/Car/wheel"));
    loader->objAnim = &anim.gameObject();

    RectTransform& progress = Placed("Progress", bg, {0.5f, 0.2f}, {1000.f, 120.f});
    // Hidden until FakeLoading or LoadScene shows it; the bar and its text are children and go
    // with it.
    progress.gameObject().SetActive(false);
    loader->objProgress = &progress.gameObject();

    RectTransform& bar = Placed("Slider", progress, {0.5f, 0.3f}, {1000.f, 36.f});
    bar.gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("UI/Loading/BarBack"));
    RectTransform& fill = Stretched("Fill", bar);
    fill.gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("UI/Loading/BarFill"));
    auto* slider = bar.gameObject().AddComponent<engine::Slider>();
    // The bar only displays progress: the tweens move it, not the player.
    slider->SetInteractable(false);
    slider->SetFillRect(&fill);
    loader->slider = slider;

    RectTransform& text = Placed("txtLoading", progress, {0.5f, 0.85f}, {600.f, 60.f});
    loader->txtLoading = &Label(text, 40);
});

} // namespace
