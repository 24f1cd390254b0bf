/*
 * Declares a scroll view whose pointer handlers and LateUpdate share the drag flag, the last
 * pointer position and the velocity. A drag moves the content directly, and its leftover velocity
 * carries on after release if inertia is on. Content, viewport and scrollbars are optional
 * references, so the view does nothing until it has content.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

// Scrolls a content rectangle inside a viewport by dragging, with inertia; the normalized position
// runs 0 to 1 along each axis (0 = left or bottom edge of the content in view).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Unrestricted turns clamping off, Clamped holds the edges even during a drag, and Elastic
    // applies them only once the drag is over.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    // Governs dragging and clamping along this axis; setting the normalized position still moves
    // the content.
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    // Elastic content springs back at once here, like clamped content.
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // Raised from LateUpdate, not from the setters, so several moves in one frame give at most one
    // event from that update.
    Event<Vector2> onValueChanged;

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    std::string DumpInfo() const override;

private:
    // Takes a distance in the viewport's local units; zero distance or missing content is ignored.
    void MoveContent(Vector2 viewportDelta);
    void Clamp();
    void SetAxis(int axis, float v);
    void SyncScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    bool inertia_ = true;
    // The share of the velocity that remains after one second.
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    // Meaningful only while dragging_ is set.
    Vector2 lastPointer_;
    // In viewport units per second.
    Vector2 velocity_;
    // The negative start marks that no position has been measured yet.
    Vector2 lastNormalized_{-1.f, -1.f};
};

} // namespace engine
