/*
 * Slides a content rectangle behind a viewport and reports where it stands. Drags, inertia,
 * scrollbars and callers all end in MoveContent, and the normalized position is measured from the
 * two rectangles whenever it is needed. Dragging builds up a velocity that LateUpdate spends after
 * release, before it clamps the content, updates the scrollbars and raises onValueChanged. The
 * scrollbars are updated without notification, so this does not come back as a scroll request.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiGeometry.h"

#include <cmath>
#include <cstdio>

namespace engine {
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get())
        return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    horizontalScrollbar_ = s;
    if (s)
        s->onValueChanged.AddListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    verticalScrollbar_ = s;
    if (s)
        s->onValueChanged.AddListener(this, &ScrollRect::SetVerticalNormalizedPosition);
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform *c = content_.get(), *v = viewport();
    if (!c || !v)
        return {};
    Rect view = v->rect(), bounds = UiGeometry::BoundsIn(*c, *v);
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        float range = contentSize - viewSize;
        // Content that fits leaves no range to divide by, so the answer is just one end or the
        // other.
        if (range <= 0.f)
            return viewMin > contentMin ? 1.f : 0.f;
        // With a view from 0 to 100 and content from -50 to 250, the range is 200 and the result
        // 50 / 200 = 0.25.
        return (viewMin - contentMin) / range;
    };
    return {axis(view.xMin(), view.width, bounds.xMin(), bounds.width),
            axis(view.yMin(), view.height, bounds.yMin(), bounds.height)};
}

void ScrollRect::SetAxis(int axis, float value) {
    RectTransform *c = content_.get(), *v = viewport();
    if (!c || !v)
        return;
    Rect view = v->rect(), bounds = UiGeometry::BoundsIn(*c, *v);
    float viewMin = axis == 0 ? view.xMin() : view.yMin(), viewSize = axis == 0 ? view.width : view.height;
    float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
    float contentSize = axis == 0 ? bounds.width : bounds.height;
    // The inverse of normalizedPosition: 0.25 over a range of 200 puts the content's lower edge 50
    // below the view's. The value is not clamped here.
    float wantedMin = viewMin - value * (contentSize - viewSize);
    Vector2 delta;
    (axis == 0 ? delta.x : delta.y) = wantedMin - contentMin;
    MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetAxis(0, v);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetAxis(1, v);
}

void ScrollRect::MoveContent(Vector2 d) {
    RectTransform *c = content_.get(), *v = viewport();
    if (!c || !v || (d.x == 0.f && d.y == 0.f))
        return;
    // Subtracting the transformed origin cancels the viewport's position and leaves the delta with
    // its rotation and scale.
    Vector3 worldDelta = v->TransformPoint({d.x, d.y}) - v->TransformPoint({});
    c->SetPosition(c->position() + worldDelta);
}

void ScrollRect::Clamp() {
    if (movementType_ == MovementType::Unrestricted)
        return;
    RectTransform *c = content_.get(), *v = viewport();
    if (!c || !v)
        return;
    Rect view = v->rect(), b = UiGeometry::BoundsIn(*c, *v);
    // Returns the move that closes a gap at an edge. For a view from 0 to 100, content from 20 to
    // 320 moves by -20 and content from -250 to 50 by +50. Content smaller than the view is held
    // at the left or top.
    auto fix = [](float viewMin, float viewMax, float min, float max, bool fromTop) {
        if (max - min < viewMax - viewMin)
            return fromTop ? viewMax - max : viewMin - min;
        if (min > viewMin)
            return viewMin - min;
        if (max < viewMax)
            return viewMax - max;
        return 0.f;
    };
    Vector2 d{horizontal_ ? fix(view.xMin(), view.xMax(), b.xMin(), b.xMax(), false) : 0.f,
              vertical_ ? fix(view.yMin(), view.yMax(), b.yMin(), b.yMax(), true) : 0.f};
    // An axis that had to be pushed back loses its speed, or inertia would press against the edge
    // again next frame.
    if (d.x != 0.f)
        velocity_.x = 0.f;
    if (d.y != 0.f)
        velocity_.y = 0.f;
    MoveContent(d);
}

void ScrollRect::SyncScrollbars() {
    Vector2 n = normalizedPosition();
    RectTransform *c = content_.get(), *v = viewport();
    if (!c || !v)
        return;
    Rect view = v->rect(), b = UiGeometry::BoundsIn(*c, *v);
    if (Scrollbar* s = horizontalScrollbar_.get()) {
        s->SetSize(b.width > 0.f ? Mathf::Clamp01(view.width / b.width) : 1.f);
        s->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* s = verticalScrollbar_.get()) {
        s->SetSize(b.height > 0.f ? Mathf::Clamp01(view.height / b.height) : 1.f);
        s->SetValueWithoutNotify(n.y);
    }
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime;
    if (!dragging_ && inertia_ && dt > 0.f && velocity_.sqrMagnitude() > 0.f) {
        MoveContent(velocity_ * dt);
        // The power of dt makes the slowdown independent of frame rate: at a rate of 0.135, 13.5%
        // of the speed is left after one second.
        velocity_ *= std::pow(decelerationRate_, dt);
        // Decay alone would only approach zero, so slow movement is cut off.
        if (velocity_.magnitude() < 1.f)
            velocity_ = {};
    } else if (!inertia_ && !dragging_) {
        velocity_ = {};
    }
    // During a drag only OnDrag clamps, and only for Clamped, so elastic content can be pulled
    // past its edge until release.
    if (!dragging_)
        Clamp();
    SyncScrollbars();
    Vector2 n = normalizedPosition();
    if (!(n == lastNormalized_)) {
        // The stored position starts at -1, so the first measurement is recorded without an event.
        bool first = lastNormalized_.x < 0.f;
        lastNormalized_ = n;
        if (!first)
            onValueChanged.Invoke(n);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (RectTransform* v = viewport()) {
        dragging_ = true;
        // Kept in the viewport's local space, the units MoveContent expects.
        lastPointer_ = UiGeometry::ScreenToLocal(*v, e.position);
    }
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    if (!dragging_ || !v)
        return;
    Vector2 p = UiGeometry::ScreenToLocal(*v, e.position);
    Vector2 d = p - lastPointer_;
    lastPointer_ = p;
    // Cleared before the velocity is updated, so a locked axis gathers no inertia from the drag.
    if (!horizontal_)
        d.x = 0.f;
    if (!vertical_)
        d.y = 0.f;
    MoveContent(d);
    if (movementType_ == MovementType::Clamped)
        Clamp();
    float dt = Time::unscaledDeltaTime;
    // Blends in the newest speed to smooth jitter: a frame of 0.02 s counts for 20%, and one of
    // 0.1 s or longer replaces the old value.
    if (dt > 0.f)
        velocity_ = Vector2::Lerp(velocity_, d / dt, std::min(1.f, dt * 10.f));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

std::string ScrollRect::DumpInfo() const {
    Vector2 n = normalizedPosition();
    char buf[64];
    std::snprintf(buf, sizeof buf, "scroll=%.3g,%.3g", n.x, n.y);
    return buf;
}

} // namespace engine
