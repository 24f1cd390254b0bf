/*
 * Asks the label on the same object for the link under the tap and opens it; without a label or a
 * link, nothing happens.
 */
#include "services/LinkOpener.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void LinkOpener::OnPointerClick(engine::PointerEventData& e) {
    const engine::Text* label = gameObject().GetComponent<engine::Text>();
    if (!label)
        return;
    const std::string link = label->FindLink(e.position);
    if (!link.empty())
        engine::Application::OpenURL(link);
}
