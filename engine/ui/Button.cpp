/*
 * Passes a pointer click on to onClick only while the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}

} // namespace engine
