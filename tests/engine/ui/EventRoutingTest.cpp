/*
 * Feeds pointer input into a small UI scene and checks which elements receive which events, and in
 * what order. Boxes carry a Recorder that appends "name.event" to gLog, and buttons append their
 * own onClick entry. Input is only queued by the helpers and is routed when the following
 * Runtime::Step runs, so every press, move or release is a frame of its own. A test builds its
 * scene, clears the log, acts, and compares the whole log, so a surplus event fails it just as a
 * missing one does.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the tests here; those that read it clear it once their scene is built.
std::vector<std::string> gLog;

// Implements the whole set of pointer and drag handlers, so an event that reaches an object with a
// Recorder is taken there and goes no further up, except that hovering also counts for its
// ancestors.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin-drag"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end-drag"); }
    void OnDrop(PointerEventData&) override { Log("drop"); }

private:
    void Log(const char* what) { gLog.push_back(name() + "." + what); }
};

// A box centred on a screen point (the canvas maps one unit to one pixel, origin at the centre).
GameObject* Box(const char* name, Transform* parent, Vector2 screenCentre, Vector2 size, bool handles) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    // A world position, so nested boxes are given in screen pixels too and not relative to their
    // parent: "icon" at {100, 300} lies on the centre of A.
    rt->SetPosition({screenCentre.x, screenCentre.y, 0.f});
    go->AddComponent<Image>();
    // A box without a Recorder still has its Image, so it catches the pointer and merely has
    // nothing to handle it with.
    if (handles)
        go->AddComponent<Recorder>();
    return go;
}

GameObject* MakeButton(const char* name, Transform* parent, Vector2 at, bool interactable, bool active) {
    GameObject* go = Box(name, parent, at, {80, 40}, false);
    auto* b = go->AddComponent<Button>();
    b->SetInteractable(interactable);
    // Takes a std::string copy of the name, because the listener outlives this call.
    b->onClick.AddListener([n = std::string(name)] { gLog.push_back(n + ".onClick"); });
    go->SetActive(active);
    return go;
}

// Left half: "back" holding A (with a handler-less icon) and B; a blocker over C; buttons on the right.
void BuildScene() {
    Screen::width = 800;
    Screen::height = 600;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    // Lays the canvas out for the 800 x 600 screen before boxes are placed, since their world
    // positions are converted through its transform.
    Canvas::ForceUpdateCanvases();
    Transform* canvas = &root->transform();
    GameObject* back = Box("back", canvas, {200, 300}, {400, 600}, true);
    GameObject* a = Box("A", &back->transform(), {100, 300}, {100, 100}, true);
    Box("icon", &a->transform(), {100, 300}, {50, 50}, false);
    Box("B", &back->transform(), {300, 300}, {100, 100}, true);
    Box("C", canvas, {100, 100}, {100, 100}, true);
    // Same rectangle as C but created later, so it lies on top. Its parent is the canvas, which
    // has no handler, so a press here is not passed on to anything.
    Box("blocker", canvas, {100, 100}, {100, 100}, false);
    MakeButton("btnOn", canvas, {600, 100}, true, true);
    MakeButton("btnOff", canvas, {600, 300}, false, true);
    MakeButton("btnHidden", canvas, {600, 500}, true, false);
    Runtime::Step(1.0 / 60);
}

void Frame() {
    Runtime::Step(1.0 / 60);
}
// The move is queued before the press, so the element under the pointer is entered first and then
// pressed, both in one frame.
void Press(Vector2 p) {
    Input::QueuePointerMove(p);
    Input::QueuePointerDown(p);
    Frame();
}
void MoveTo(Vector2 p) {
    Input::QueuePointerMove(p);
    Frame();
}
// Lifting the pointer also ends the hover, which is why the expected logs close with exit events
// although nothing moved away.
void Release(Vector2 p) {
    Input::QueuePointerUp(p);
    Frame();
}
void Tap(Vector2 p) {
    Press(p);
    Release(p);
}

// The input is held as a function because it can only run after the test has built the scene.
struct RoutingCase {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;
};

class EventRouting : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(EventRouting, DeliversToTheRightElements) {
    BuildScene();
    gLog.clear();
    GetParam().act();
    EXPECT_EQ(gLog, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventRouting,
    ::testing::Values(
        RoutingCase{"the topmost target wins over what lies under it",
                    [] {
                        // The point lies in B and in its parent "back". Both are entered, the
                        // inner one first, but the press goes to B alone.
                        Tap({300, 300});
                    },
                    {"B.enter", "back.enter", "B.down", "B.up", "B.click", "B.exit", "back.exit"}},
        RoutingCase{"a hit without handlers hands the press up the hierarchy",
                    [] {
                        // The icon is hit first but has no handlers, so its parent A takes the
                        // press, and the icon never shows up in the log.
                        Tap({100, 300});
                    },
                    {"A.enter", "back.enter", "A.down", "A.up", "A.click", "A.exit", "back.exit"}},
        RoutingCase{"a raycast-blocking image stops what lies below",
                    [] {
                        Tap({100, 100});
                    },
                    {}},
        RoutingCase{"a small wobble is still a click, not a drag",
                    [] {
                        Press({300, 300});
                        // A shift of 5 and 3 pixels, less than 6 in all, stays under the distance
                        // that starts a drag.
                        MoveTo({305, 303});
                        Release({305, 303});
                    },
                    {"B.enter", "back.enter", "B.down", "B.up", "B.click", "B.exit", "back.exit"}},
        RoutingCase{
            "a drag starts and ends on its origin; hovered elements get enter and exit; drop on the target",
            [] {
                Press({100, 300});
                // This point is in the gap between A, which ends at x = 150, and B, which begins
                // at 250. A is left and its drag begins, while "back" stays hovered and gets no
                // second enter. Released over B, A still receives up and end-drag, B receives the
                // drop, and there is no click because press and release hit different handlers.
                MoveTo({200, 300});
                MoveTo({300, 300});
                Release({300, 300});
            },
            {"A.enter", "back.enter", "A.down", "A.exit", "A.begin-drag", "A.drag", "B.enter", "A.drag",
             "A.up", "B.drop", "A.end-drag", "B.exit", "back.exit"}},
        RoutingCase{"a drag back onto the element that handles it still clicks it and ends the drag there",
                    [] {
                        Press({100, 300});
                        MoveTo({200, 300});
                        // Back over A, the release finds the handler that took the press, so a
                        // click is sent even though a drag took place, and A receives its own
                        // drop.
                        MoveTo({100, 300});
                        Release({100, 300});
                    },
                    {"A.enter", "back.enter", "A.down", "A.exit", "A.begin-drag", "A.drag", "A.enter",
                     "A.drag", "A.up", "A.click", "A.drop", "A.end-drag", "A.exit", "back.exit"}},
        RoutingCase{"an interactable button clicks",
                    [] {
                        // Buttons have no Recorder, so onClick is the only trace of the tap.
                        Tap({600, 100});
                    },
                    {"btnOn.onClick"}},
        RoutingCase{"a non-interactable button does nothing",
                    [] {
                        Tap({600, 300});
                    },
                    {}},
        RoutingCase{"an inactive button does nothing",
                    [] {
                        Tap({600, 500});
                    },
                    {}},
        RoutingCase{"input over no UI element is left to the world",
                    [] {
                        // No active box reaches this point, and the canvas itself has no Image to
                        // catch it.
                        Tap({700, 550});
                    },
                    {}}));

TEST(EventRouting, TellsTheWorldWhetherThePointerIsOnTheUi) {
    BuildScene();
    Press({700, 550});
    // Asked while the pointer is still down, because a release ends the hover.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    Release({700, 550});
    Press({300, 300});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Release({300, 300});
}

TEST(EventRouting, ClickingAButtonAfterItWasDisabledMidPressDoesNothing) {
    BuildScene();
    gLog.clear();
    Press({600, 100});
    // The press was accepted while the button was still interactable, so the state has to be
    // looked at again when the click is due.
    FindByPath("btnOn")->GetComponent<Button>()->SetInteractable(false);
    Release({600, 100});
    EXPECT_TRUE(gLog.empty());
}

} // namespace

namespace {

TEST(EventRouting, AnElementDestroyedByItsOwnHandlerEndsTheRoutingCleanly) {
    BuildScene();
    gLog.clear();
    GameObject* btn = FindByPath("btnOn");
    // Added after the listener from MakeButton, which therefore logs first. The object then
    // disappears in the middle of its own click, and the rest of that release must not reach for
    // it.
    btn->GetComponent<Button>()->onClick.AddListener([btn] { DestroyImmediate(btn); });
    Tap({600, 100});
    EXPECT_EQ(gLog, std::vector<std::string>{"btnOn.onClick"});
    EXPECT_EQ(FindByPath("btnOn"), nullptr);
    Tap({300, 300});
    EXPECT_EQ(gLog.back(), "back.exit") << "routing goes on for the rest";
}

} // namespace

namespace {

// A camera canvas on a higher sorting layer (a popup) still lies under an overlay canvas (an ad).
TEST(EventRouting, AnOverlayCanvasTakesThePointerOverACameraCanvasOfAnyLayer) {
    Screen::width = 800;
    Screen::height = 600;
    GameObject* ad = GameObject::Create("Ad");
    ad->AddComponent<RectTransform>();
    // A sorting order of -5 against 20 on a named layer would put this canvas underneath if order
    // alone decided; it keeps the default render mode, and that is what places it on top.
    ad->AddComponent<Canvas>()->SetSortingOrder(-5);
    GameObject* popups = GameObject::Create("Popups");
    popups->AddComponent<RectTransform>();
    auto* camera = popups->AddComponent<Canvas>();
    camera->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    camera->SetSortingLayerName("UI");
    camera->SetSortingOrder(20);
    Canvas::ForceUpdateCanvases();
    // Covers the entire screen, so it would log the tap if the camera canvas were asked first.
    Box("dim", &popups->transform(), {400, 300}, {800, 600}, true);
    Box("close", &ad->transform(), {700, 50}, {100, 60}, true);
    Runtime::Step(1.0 / 60);
    const std::vector<Canvas*> order = Canvas::RootCanvases();
    // Needs exactly these two roots, so a canvas left over from another test would fail here.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back()->name(), "Ad") << "drawn last";
    gLog.clear();
    Tap({700, 50});
    EXPECT_EQ(gLog, (std::vector<std::string>{"close.enter", "close.down", "close.up", "close.click",
                                              "close.exit"}));
}

} // namespace
