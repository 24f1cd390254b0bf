/*
 * Brings one panel at a time to the centre of the view. Panels are numbered over the active
 * children only, so switching a child on or off renumbers those after it. GoToPanel merely stores
 * a target and sets the settling flag; LateUpdate then measures the remaining distance each frame
 * and covers a share of it. A drag breaks off the glide, and its end makes the nearest panel the
 * new target.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiGeometry.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Within this distance the glide ends in one exact step, as easing by shares would only creep
// closer.
constexpr float kRestDistance = 0.5f;

} // namespace

int ScrollSnap::panelCount() const {
    int n = 0;
    if (RectTransform* c = content_.get())
        for (Transform* t : c->children())
            n += t->gameObject().activeSelf() ? 1 : 0;
    return n;
}

GameObject* ScrollSnap::Panel(int index) const {
    RectTransform* c = content_.get();
    if (!c || index < 0)
        return nullptr;
    // The index counts down on active children alone, because the first test stops the decrement
    // for inactive ones.
    for (Transform* t : c->children())
        if (t->gameObject().activeSelf() && index-- == 0)
            return &t->gameObject();
    return nullptr;
}

float ScrollSnap::OffsetOf(int index) const {
    auto* view = dynamic_cast<const RectTransform*>(&transform());
    GameObject* panel = Panel(index);
    auto* rt = panel ? dynamic_cast<const RectTransform*>(&panel->transform()) : nullptr;
    if (!view || !rt)
        return 0.f;
    Rect b = UiGeometry::BoundsIn(*rt, *view);
    Vector2 c = view->rect().center();
    // Positive when the panel lies to the right of or above the centre, so shifting by the negated
    // offset centres it.
    return horizontal_ ? b.center().x - c.x : b.center().y - c.y;
}

int ScrollSnap::CenteredIndex() const {
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0, n = panelCount(); i < n; ++i) {
        float d = std::fabs(OffsetOf(i));
        // On a tie the lower index wins. An empty list yields 0, for which Panel returns null.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

GameObject* ScrollSnap::CenteredPanel() const {
    return Panel(CenteredIndex());
}

void ScrollSnap::Shift(float amount) {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    RectTransform* c = content_.get();
    if (!view || !c)
        return;
    Vector3 local = horizontal_ ? Vector3{amount, 0.f} : Vector3{0.f, amount};
    // The difference of two transformed points turns a distance along the view's axis into a world
    // move.
    c->SetPosition(c->position() + view->TransformPoint(local) - view->TransformPoint({}));
}

void ScrollSnap::GoToPanel(int index) {
    int n = panelCount();
    if (n == 0)
        return;
    target_ = Mathf::Clamp(index, 0, n - 1);
    settling_ = true;
}

void ScrollSnap::ResetScroll(int index) {
    int n = panelCount();
    if (n == 0)
        return;
    target_ = Mathf::Clamp(index, 0, n - 1);
    // Jumps the full distance and cancels a running glide, without raising onPanelCentered.
    Shift(-OffsetOf(target_));
    settling_ = false;
}

void ScrollSnap::LateUpdate() {
    if (!settling_ || dragging_)
        return;
    float offset = OffsetOf(target_);
    if (std::fabs(offset) <= kRestDistance) {
        Shift(-offset);
        // Cleared before the event, so a listener can call GoToPanel and start a new glide.
        settling_ = false;
        onPanelCentered.Invoke(target_);
        return;
    }
    // Eases on real time, so a paused game still scrolls its menus.
    float share = 1.f - std::pow(1.f - Mathf::Clamp(snapSpeed_, 0.01f, 1.f), Time::unscaledDeltaTime * 10.f);
    // At speed 0.75 a frame of 0.1 s covers 75% of the way and one of 0.05 s covers 50%; two of
    // the latter also leave 25%, so frame rate does not matter.
    Shift(-offset * share);
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
    if (auto* view = dynamic_cast<RectTransform*>(&transform())) {
        dragging_ = true;
        settling_ = false;
        lastPointer_ = UiGeometry::ScreenToLocal(*view, e.position);
    }
}

void ScrollSnap::OnDrag(PointerEventData& e) {
    auto* view = dynamic_cast<RectTransform*>(&transform());
    if (!dragging_ || !view)
        return;
    Vector2 p = UiGeometry::ScreenToLocal(*view, e.position);
    Shift(horizontal_ ? p.x - lastPointer_.x : p.y - lastPointer_.y);
    lastPointer_ = p;
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    // Runs even if the same panel is still nearest, so it settles and is announced again.
    GoToPanel(CenteredIndex());
}

std::string ScrollSnap::DumpInfo() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "panel=%d of %d%s", target_, panelCount(), settling_ ? " settling" : "");
    return buf;
}

} // namespace engine
