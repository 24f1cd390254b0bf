/*
 * Checks scrolling by code and by pointer, and the snapping of a row of panels. Build lays out a
 * view and its content, a test adds the scroll component and hands it the content, and Frame then
 * advances the runtime so that queued pointer input is handled. Results are read from the
 * content's anchored position, the centred panel or the settle event.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void Frame() {
    Runtime::Step(1.0 / 60);
}

RectTransform* Rt(const char* name, Transform* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// An 800 x 600 overlay canvas with a 400 x 200 view in the middle and a 1600-wide content of four
// 400-wide panels laid from the view's left edge.
struct Scroller {
    RectTransform* view;
    RectTransform* content;
};

Scroller Build() {
    Screen::width = 800;
    Screen::height = 600;
    GameObject* canvas = GameObject::Create("Canvas");
    auto* root = canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Scroller s;
    s.view = Rt("view", root, {400, 200});
    s.view->gameObject().AddComponent<Image>();
    s.content = Rt("content", s.view, {1600, 200});
    // With the pivot on the left edge, the anchored x is the content's left edge measured from the
    // view's centre. At -200 it meets the left edge of the 400-wide view.
    s.content->SetPivot({0, 0.5f});
    s.content->SetAnchoredPosition({-200, 0});
    const char* names[] = {"Normalmode", "EndlessMode", "CollectionMode", "BossMode"};
    for (int i = 0; i < 4; ++i) {
        auto* p = Rt(names[i], s.content, {400, 200});
        p->SetAnchorMin({0, 0.5f});
        p->SetAnchorMax({0, 0.5f});
        // Panel centres are 200, 600, 1000 and 1400 from the content's left edge.
        p->SetAnchoredPosition({200.f + 400.f * static_cast<float>(i), 0});
    }
    Canvas::ForceUpdateCanvases();
    return s;
}

TEST(ScrollRect, NormalizedPositionMapsTheContentRange) {
    Scroller s = Build();
    auto* scroll = s.view->gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(s.content);
    scroll->SetVertical(false);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(1.f);
    // The content can travel its width less the view's: 1600 - 400 = 1200.
    EXPECT_NEAR(s.content->anchoredPosition().x, -200.f - 1200.f, 0.01f);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST(ScrollRect, DraggingScrollsAndClampsAtTheEdges) {
    Scroller s = Build();
    auto* scroll = s.view->gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(s.content);
    scroll->SetVertical(false);
    // Without inertia the content stays where the pointer left it, which the exact position below
    // needs.
    scroll->SetInertia(false);
    Frame();
    Vector2 p{450, 300};
    Input::QueuePointerDown(p);
    Frame();
    // One move a frame, from 430 down to 250. That is 180 pixels of drag, so the content goes from
    // -200 to -380.
    for (float x = 430; x >= 250; x -= 20) {
        Input::QueuePointerMove({x, 300});
        Frame();
    }
    Input::QueuePointerUp({250, 300});
    Frame();
    // The content follows from where the drag began (the first move past the threshold, at 430).
    EXPECT_NEAR(s.content->anchoredPosition().x, -380.f, 0.5f);
    // Pulling past the start springs back to it.
    s.content->SetAnchoredPosition({300, 0});
    // Only one frame is given, so the return to the edge has to be complete within it.
    Frame();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-4f);
}

TEST(ScrollSnap, GoesToPanelsAndTellsWhenOneSettles) {
    Scroller s = Build();
    auto* snap = s.view->gameObject().AddComponent<ScrollSnap>();
    snap->SetContent(s.content);
    std::vector<int> settled;
    snap->onPanelCentered.AddListener([&](int i) { settled.push_back(i); });
    EXPECT_EQ(snap->CenteredPanel()->name(), "Normalmode");

    // Jumps at once, without a settling phase, and must not raise the event.
    snap->ResetScroll(2);
    EXPECT_EQ(snap->CenteredPanel()->name(), "CollectionMode");
    EXPECT_TRUE(settled.empty());

    // An index past the end is limited to the last panel, 3.
    snap->GoToPanel(7);
    EXPECT_EQ(snap->currentPanel(), 3);
    // Stops as soon as the panel settles. The limit of 120 frames, two seconds of game time, keeps
    // a failure from hanging the test.
    for (int i = 0; i < 120 && snap->isSettling(); ++i)
        Frame();
    EXPECT_EQ(snap->CenteredPanel()->name(), "BossMode");
    EXPECT_EQ(settled, std::vector<int>{3});
}

TEST(ScrollSnap, ADragSnapsToTheNearestPanel) {
    Scroller s = Build();
    auto* snap = s.view->gameObject().AddComponent<ScrollSnap>();
    snap->SetContent(s.content);
    std::vector<int> settled;
    snap->onPanelCentered.AddListener([&](int i) { settled.push_back(i); });
    Frame();
    Input::QueuePointerDown({500, 300});
    Frame();
    // Even counted from the first move at 480, the drag is 240 pixels, more than half of a
    // 400-wide panel and well short of one and a half, so the second panel is the nearest.
    for (float x = 480; x >= 240; x -= 40) {
        Input::QueuePointerMove({x, 300});
        Frame();
    }
    Input::QueuePointerUp({240, 300});
    for (int i = 0; i < 120 && settled.empty(); ++i)
        Frame();
    // 260 pixels to the left is past half a panel: the second panel comes to the centre.
    EXPECT_EQ(settled, std::vector<int>{1});
    EXPECT_EQ(snap->CenteredPanel()->name(), "EndlessMode");
}

} // namespace
