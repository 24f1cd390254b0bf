/*
 * Holds a slider's number and mirrors it in the anchors of the fill and handle. Changes to the
 * value, range or rounding go through Set, which stores the result, moves the anchors and then
 * notifies. Pointer input takes the opposite route: the position along the track becomes a
 * fraction, then a value, and ends in Set too.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>

namespace engine {

void Slider::SetMinValue(float v) {
    // The limit is stored first so that Set re-applies it to the current value: 2 in 0..10 becomes
    // 5 when the minimum rises to 5, and onValueChanged fires.
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to divide by, so the fraction is 0.
    if (Mathf::Approximately(minValue_, maxValue_))
        return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(v)));
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Slider::fillRect() const {
    return fillRect_.get();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const {
    return handleRect_.get();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // The limits may be in reverse order; 10 and 0 still clamp to 0..10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_)
        clamped = std::round(clamped);
    bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the value is unchanged, since the range may have moved, and before the event,
    // so listeners find the anchors already up to date.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 lo{0.f, 0.f}, hi{1.f, 1.f};
        // At n = 0.25 a normal fill spans 0 to 0.25 of its parent and a reversed one 0.75 to 1.
        if (reversed())
            (axis == 0 ? lo.x : lo.y) = 1.f - n;
        else
            (axis == 0 ? hi.x : hi.y) = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        // Both anchors on the axis get this one position, so the handle follows a point and does
        // not stretch with the value.
        float at = reversed() ? 1.f - n : n;
        Vector2 lo{0.f, 0.f}, hi{1.f, 1.f};
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // Anchors are fractions of the parent, so the pointer is measured against the parent of the
    // fill, or else of the handle. The slider's own rectangle is the last choice.
    RectTransform* track = fillRect_ ? dynamic_cast<RectTransform*>(fillRect_->parent()) : nullptr;
    if (!track && handleRect_)
        track = dynamic_cast<RectTransform*>(handleRect_->parent());
    if (!track)
        track = dynamic_cast<RectTransform*>(&transform());
    if (!track)
        return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    UiSpace space = canvas ? canvas->space() : UiSpace{};
    auto corners = track->GetWorldCorners();
    Vector2 bl = space.ToScreen(corners[0]), tr = space.ToScreen(corners[2]);
    float t = horizontal() ? Mathf::InverseLerp(bl.x, tr.x, e.position.x)
                           : Mathf::InverseLerp(bl.y, tr.y, e.position.y);
    // Undoes the mirroring of UpdateVisuals: 0.8 along a reversed track means a fraction of 0.2.
    SetNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable())
        SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable())
        SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

std::string Slider::DumpInfo() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "value=%g [%g..%g]%s", value_, minValue_, maxValue_,
                  IsInteractable() ? "" : " not-interactable");
    return buf;
}

} // namespace engine
