/*
 * Declares a scrollbar that can be driven by pointer or by code, with a quiet setter for owners
 * that mirror their own state into it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A handle of relative `size` sliding along its track; value 0 to 1.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    // Raised only when the clamped value differs from the previous one.
    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Lets the handle follow the pointer from the first movement instead of waiting for the drag
    // threshold.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    std::string DumpInfo() const override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    bool horizontal() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    }
    // In these directions value 0 puts the handle at the right or top end.
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    // Changed only through Set, which keeps it between 0 and 1.
    float value_ = 0.f;
    // The handle's share of the track length.
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
