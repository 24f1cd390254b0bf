#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

// A list of panels (the active children of its content) that snaps the nearest panel to the centre
// of its own rectangle after a drag, goes to a panel by index, and tells when a panel has settled.
class ScrollSnap : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    // How quickly a panel glides into place: the share of the way covered in a tenth of a second.
    float snapSpeed() const { return snapSpeed_; }
    void SetSnapSpeed(float v) { snapSpeed_ = v; }

    int panelCount() const;
    GameObject* Panel(int index) const;
    // The panel nearest the centre now.
    int CenteredIndex() const;
    GameObject* CenteredPanel() const;
    // The panel the list is resting on or gliding to.
    int currentPanel() const { return target_; }
    // Glides to the panel (clamped to the list).
    void GoToPanel(int index);
    // Puts the panel in the centre at once.
    void ResetScroll(int index);
    bool isSettling() const { return settling_; }

    // Raised with the panel's index when it has come to rest in the centre.
    Event<int> onPanelCentered;

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    std::string DumpInfo() const override;

private:
    // How far the panel's centre is from the view's centre along the axis, in the view's units.
    float OffsetOf(int index) const;
    void Shift(float amount);

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    float snapSpeed_ = 0.75f;
    int target_ = 0;
    bool settling_ = false;
    bool dragging_ = false;
    Vector2 lastPointer_;
};

} // namespace engine
