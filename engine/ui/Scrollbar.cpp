/*
 * Keeps a value and a handle size between 0 and 1 and shows them through the handle's anchors.
 * Pointer input is converted to a value and goes through the same Set as code does, so clamping,
 * redrawing and notification happen in one place.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

#include <cstdio>

namespace engine {

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float v) {
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Scrollbar::handleRect() const {
    return handleRect_.get();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // The handle is redrawn even for an equal value, but listeners hear only of real changes,
    // after the new value is stored.
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle)
        return;
    // The handle travels over what its size leaves free: size 0.2 at value 0.25 starts at 0.2, or
    // at 1 - 0.2 - 0.2 = 0.6 when reversed.
    float start = value_ * (1.f - size_);
    if (reversed())
        start = 1.f - start - size_;
    Vector2 lo{0.f, 0.f}, hi{1.f, 1.f};
    (horizontal() ? lo.x : lo.y) = start;
    (horizontal() ? hi.x : hi.y) = start + size_;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::SetFromPointer(const PointerEventData& e) {
    // The track is the handle's parent, so without a handle the pointer has no effect.
    auto* track = handleRect_ ? dynamic_cast<RectTransform*>(handleRect_->parent()) : nullptr;
    if (!track)
        return;
    Vector2 local = UiGeometry::ScreenToLocal(*track, e.position);
    Rect r = track->rect();
    float t = horizontal() ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                           : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    if (reversed())
        t = 1.f - t;
    float travel = 1.f - size_;
    // Centres the handle on the pointer: at t = 0.3 with size 0.2 the value is (0.3 - 0.1) / 0.8 =
    // 0.25. A handle filling the track has no travel and gives 0.
    SetValue(travel > 0.f ? (t - size_ / 2.f) / travel : 0.f);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable())
        SetFromPointer(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable())
        SetFromPointer(e);
}

std::string Scrollbar::DumpInfo() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "value=%.3g size=%.3g", value_, size_);
    return buf;
}

} // namespace engine
