/*
 * Checks the arithmetic that ties anchors, pivot, size delta and offsets to a rectangle's place in
 * its parent. A table of cases covers the static relations through one parameterised test, and the
 * separate tests cover what must stay fixed when an offset, the pivot, the parent's size or the
 * parent itself changes. Expected values are worked out by hand from parents of known size, mostly
 * 400 x 200 with a central pivot.
 */
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A null parent makes a root rectangle. Anchors and pivot keep their defaults, which are central,
// so a test sets only those it wants elsewhere.
RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// Compares x and y only. A Vector3 passed here loses its z, so depth needs a check of its own.
void ExpectVec(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The first row of vectors is what the test sets, the second what it expects to read back.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 localPosition, size, offsetMin, offsetMax;
};

class AnchorArithmetic : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorArithmetic, PlacesTheRectangleInItsParent) {
    const AnchorCase& c = GetParam();
    auto* parent = MakeRect("parent", nullptr, {400.f, 200.f});
    // Size is the anchor span times the parent's size plus the size delta: stretched with a margin
    // gives 400 - 20 = 380 by 200 - 20 = 180. With both anchors at one point the span is zero and
    // the delta is the size itself.
    auto* child = MakeRect("child", parent, c.sizeDelta);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchoredPosition);
    // The local position is the anchor point plus the anchored position. For the bottom-left case
    // that is (-200, -100) + (10, 20) = (-190, -80). When the anchors are apart, the pivot picks
    // the point between them, so the pivot-left case starts from x = -200.
    ExpectVec(child->localPosition(), c.localPosition, c.what);
    ExpectVec(child->size(), c.size, c.what);
    // The lower offset is the anchored position minus pivot times size delta, and the upper one
    // adds the remaining share. For the centred case x gives 10 - 25 = -15 and 10 + 25 = 35.
    ExpectVec(child->offsetMin(), c.offsetMin, c.what);
    ExpectVec(child->offsetMax(), c.offsetMax, c.what);
}

// The parent is 400 x 200 with its pivot in the middle, so its rectangle runs from (-200, -100).
INSTANTIATE_TEST_SUITE_P(Table, AnchorArithmetic,
                         ::testing::Values(AnchorCase{"centred",
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {50, 30},
                                                      {10, 20},
                                                      {10, 20},
                                                      {50, 30},
                                                      {-15, 5},
                                                      {35, 35}},
                                           AnchorCase{"bottom-left anchor and pivot",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {50, 30},
                                                      {10, 20},
                                                      {-190, -80},
                                                      {50, 30},
                                                      {10, 20},
                                                      {60, 50}},
                                           AnchorCase{"top-right anchor, pivot top-right",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {50, 30},
                                                      {-5, -5},
                                                      {195, 95},
                                                      {50, 30},
                                                      {-55, -35},
                                                      {-5, -5}},
                                           AnchorCase{"stretched with a margin",
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {-20, -20},
                                                      {0, 0},
                                                      {0, 0},
                                                      {380, 180},
                                                      {10, 10},
                                                      {-10, -10}},
                                           AnchorCase{"stretched across, pivot left",
                                                      {0, .5f},
                                                      {1, .5f},
                                                      {0, .5f},
                                                      {0, 40},
                                                      {0, 0},
                                                      {-200, 0},
                                                      {400, 40},
                                                      {0, -20},
                                                      {0, 20}}));

TEST(RectTransform, OffsetsMoveTheEdgesOnly) {
    auto* parent = MakeRect("parent", nullptr, {400.f, 200.f});
    auto* child = MakeRect("child", parent, {50.f, 50.f});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, offsets are distances from the parent's edges, so
    // two zero offsets must give exactly the parent's size whatever the size delta was before.
    child->SetOffsetMin({0, 0});
    child->SetOffsetMax({0, 0});
    ExpectVec(child->size(), {400, 200}, "fills the parent");
    ExpectVec(child->anchoredPosition(), {0, 0}, "fills the parent");
    child->SetOffsetMin({10, 20});
    ExpectVec(child->offsetMax(), {0, 0}, "the upper edge stays");
    ExpectVec(child->size(), {390, 180}, "lower edge moved in");
    // The rectangle is relative to the child's own pivot, not to the parent. With a central pivot
    // and a size of 390 x 180 it starts at (-195, -90).
    Rect r = child->rect();
    EXPECT_FLOAT_EQ(r.x, -195.f);
    EXPECT_FLOAT_EQ(r.y, -90.f);
}

TEST(RectTransform, KeepsAnchoredPositionWhenTheParentResizes) {
    auto* parent = MakeRect("parent", nullptr, {400.f, 200.f});
    auto* child = MakeRect("child", parent, {20.f, 20.f});
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -10});
    parent->SetSizeDelta({600.f, 300.f});
    // The child is brought up to date with its parent's new size before its local position is
    // read. The top-right corner moves from (200, 100) to (300, 150), and 10 less on both axes
    // gives (290, 140).
    child->SyncWithParent();
    ExpectVec(child->anchoredPosition(), {-10, -10}, "anchored position");
    ExpectVec(child->localPosition(), {290, 140}, "follows the corner");
}

TEST(RectTransform, PivotChangeKeepsAnchoredPositionAndMovesTheRect) {
    auto* parent = MakeRect("parent", nullptr, {400.f, 200.f});
    auto* child = MakeRect("child", parent, {100.f, 50.f});
    child->SetAnchoredPosition({30, 0});
    // The pivot goes to the top-left corner while the anchored point stays at (30, 0). The
    // rectangle that ran from (-20, -25) to (80, 25) now hangs to the right of and below that
    // point.
    child->SetPivot({0, 1});
    ExpectVec(child->anchoredPosition(), {30, 0}, "anchored position");
    auto corners = child->GetWorldCorners();
    ExpectVec(corners[0], {30, -50}, "bottom-left");
    ExpectVec(corners[2], {130, 0}, "top-right");
}

TEST(RectTransform, ReplacingATransformKeepsItsPlace) {
    auto* parent = MakeRect("parent", nullptr, {400.f, 200.f});
    GameObject* go = GameObject::Create("plain", parent);
    go->transform().SetLocalPosition({5, 6, 7});
    auto* rt = go->AddComponent<RectTransform>();
    // The object has a single transform, and the new component takes over that role, with parent
    // and position carried across. A reference to the old transform should not be kept over this
    // call.
    EXPECT_EQ(&go->transform(), rt);
    EXPECT_EQ(rt->parent(), parent);
    ExpectVec(rt->anchoredPosition(), {5, 6}, "centre anchors read the local position");
    EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 7.f);
}

TEST(RectTransform, ReparentingKeepsTheWorldPlace) {
    auto* a = MakeRect("a", nullptr, {400.f, 200.f});
    auto* b = MakeRect("b", nullptr, {100.f, 100.f});
    // Puts b's bottom-left corner on the world origin: 50 less half of its size of 100 is 0 on
    // both axes.
    b->SetPosition({50, 50, 0});
    auto* child = MakeRect("child", a, {10.f, 10.f});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({20, 20});
    // Taken before the move, as the value to compare with. The child is at (-200 + 20, -100 + 20)
    // = (-180, -80) in the world.
    Vector3 world = child->position();
    child->SetParent(b, true);
    ExpectVec(child->position(), world, "world position");
    // Subtracting b's position gives the local position, and adding half of b's size measures it
    // from the bottom-left anchor. The result is (-180, -80), no longer the (20, 20) that was set.
    ExpectVec(child->anchoredPosition(), {-180 - 50 + 50, -80 - 50 + 50}, "re-read against the new parent");
}

} // namespace
