/*
 * Republishes pointer callbacks as bindable events: each override passes its PointerEventData by
 * reference to the event stored for that kind, and on() reaches those events both for binding and
 * for invoking.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

#include <array>

namespace engine {

// The values index events_, so they must run from 0 without gaps: PointerEnter is 0 and Drop is 8.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Drop
};

// Pointer events bound to handlers by the scene set-up, one event per kind.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    Event<PointerEventData&>& on(EventTriggerType type) { return events_[static_cast<size_t>(type)]; }

    // Having an override for each kind makes an enabled trigger on an active object count as a
    // handler even with nothing bound, so ExecuteEvents::GetEventHandler stops here and its
    // parents don't get the event.
    void OnPointerEnter(PointerEventData& e) override { on(EventTriggerType::PointerEnter).Invoke(e); }
    void OnPointerExit(PointerEventData& e) override { on(EventTriggerType::PointerExit).Invoke(e); }
    void OnPointerDown(PointerEventData& e) override { on(EventTriggerType::PointerDown).Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { on(EventTriggerType::PointerUp).Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { on(EventTriggerType::PointerClick).Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { on(EventTriggerType::BeginDrag).Invoke(e); }
    void OnDrag(PointerEventData& e) override { on(EventTriggerType::Drag).Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { on(EventTriggerType::EndDrag).Invoke(e); }
    void OnDrop(PointerEventData& e) override { on(EventTriggerType::Drop).Invoke(e); }

private:
    // One slot per EventTriggerType; a tenth kind needs a larger array, as on() doesn't check the
    // index.
    std::array<Event<PointerEventData&>, 9> events_;
};

} // namespace engine
