/*
 * Keeps pointer press and hover as two flags and works out the tint from them on request, so
 * interactability is checked afresh each time and no colour is cached.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Color Selectable::CurrentTint() const {
    // The order is the priority: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable())
        return colors_.disabledColor;
    if (pressed_)
        return colors_.pressedColor;
    return hovered_ ? colors_.highlightedColor : colors_.normalColor;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get())
        return g;
    return GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back looking pressed.
    pressed_ = hovered_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the highlight shows once interaction is allowed
    // again.
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

std::string Selectable::DumpInfo() const {
    return IsInteractable() ? "interactable" : "not-interactable";
}

} // namespace engine
