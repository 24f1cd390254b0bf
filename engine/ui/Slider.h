/*
 * Declares a slider whose setters keep the stored number and the display in step. Changing a limit
 * or the rounding re-applies the current value, while changing the direction or a rectangle only
 * moves the anchors. The pointer handlers build on the pressed and interactable state inherited
 * from Selectable.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle and a handle; dragging it sets
// the value from the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    // Clamped to the range (rounded with whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    // Limits the value and moves the fill and handle as SetValue does, but never raises
    // onValueChanged.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    // Takes a fraction of the range, clamped to 0..1: 0.25 over 0..8 gives 2.
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    // Raised with the new value after the anchors have moved. A change of limits or rounding can
    // raise it too.
    Event<float> onValueChanged;

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    std::string DumpInfo() const override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    bool horizontal() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    }
    // True where the value grows toward the low end of the axis, so positions are mirrored as 1 -
    // n.
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
