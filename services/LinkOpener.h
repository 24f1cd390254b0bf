#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

// Opens the links of a rich-text label (<link=URL>...</link>) in the system's browser when the
// player taps them.
class LinkOpener final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};
