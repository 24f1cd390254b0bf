/*
 * Checks where layout groups place their children and how a fitter sizes the group. Build makes a
 * canvas with one group and three equal cells, and a test then adds a layout component and calls
 * Canvas::ForceUpdateCanvases before it reads a position. FromTopLeft turns world corners into
 * group coordinates with y down, and ExpectRect compares them within a hundredth of a unit.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Fixture {
    RectTransform* root;
    RectTransform* group;
    std::vector<RectTransform*> cells;
};

// A 1000 x 500 canvas with a group object of the given size holding three cells of 100 x 50.
Fixture Build(Vector2 groupSize) {
    Screen::width = 1000;
    Screen::height = 500;
    GameObject* canvas = GameObject::Create("Canvas");
    Fixture f;
    f.root = canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::Create("group", f.root);
    f.group = g->AddComponent<RectTransform>();
    f.group->SetSizeDelta(groupSize);
    for (const char* n : {"c0", "c1", "c2"}) {
        auto* c = GameObject::Create(n, f.group)->AddComponent<RectTransform>();
        c->SetSizeDelta({100, 50});
        f.cells.push_back(c);
    }
    return f;
}

// A cell's rectangle in the group's space, measured from the group's top-left corner (y down).
Rect FromTopLeft(const Fixture& f, int i) {
    // Corner 0 is bottom-left, 1 top-left and 2 top-right. World y grows upwards, so the group's
    // top minus the cell's top gives a positive distance down.
    auto corners = f.cells[static_cast<size_t>(i)]->GetWorldCorners();
    auto g = f.group->GetWorldCorners();
    return {corners[1].x - g[1].x, g[1].y - corners[1].y, corners[2].x - corners[1].x,
            corners[1].y - corners[0].y};
}

void ExpectRect(Rect actual, Rect expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST(LayoutGroups, HorizontalRowWithPaddingSpacingAndAlignment) {
    Fixture f = Build({500, 100});
    auto* h = f.group->gameObject().AddComponent<HorizontalLayoutGroup>();
    h->SetPadding({10, 10, 5, 5});
    h->SetSpacing(20);
    // The 70 spare units at the sides depend on this: the cells must not share out the leftover
    // width.
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // Three cells and two gaps take 340 of the 480 inside the padding: 70 to spare on each side.
    ExpectRect(FromTopLeft(f, 0), {80, 25, 100, 50}, "first");
    // The third cell starts two steps of 100 + 20 after the first, at 80 + 240 = 320. Its top is 5
    // of padding plus half of the spare 90 - 50, which is 25.
    ExpectRect(FromTopLeft(f, 2), {320, 25, 100, 50}, "last");
}

TEST(LayoutGroups, VerticalColumnControllingWidthAndSkippingIgnoredCells) {
    Fixture f = Build({300, 400});
    auto* v = f.group->gameObject().AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetChildControlWidth(true);
    v->SetChildForceExpandHeight(false);
    f.cells[1]->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();
    ExpectRect(FromTopLeft(f, 0), {0, 0, 300, 50}, "stretched across");
    // The ignored cell takes neither height nor spacing, so this one starts at 50 + 10 = 60.
    ExpectRect(FromTopLeft(f, 2), {0, 60, 300, 50}, "placed right after the first");
}

TEST(LayoutGroups, GridFillsRowsAndAFitterGrowsTheContent) {
    Fixture f = Build({250, 10});
    auto* grid = f.group->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 40});
    grid->SetSpacing({10, 5});
    // With the pivot on the top edge, growing from 10 to 85 (two rows of 40 and a gap of 5) moves
    // only the bottom edge.
    f.group->SetPivot({0.5f, 1.f});
    auto* fitter = f.group->gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    // Two columns fit in 250; the third cell opens a second row.
    EXPECT_NEAR(f.group->size().y, 85.f, 0.01f);
    ExpectRect(FromTopLeft(f, 1), {110, 0, 100, 40}, "second column");
    ExpectRect(FromTopLeft(f, 2), {0, 45, 100, 40}, "second row");
}

} // namespace
