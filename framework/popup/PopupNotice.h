#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

// A notice with a title and a text; the payment gate and the ads manager tell failures with it.
class PopupNotice final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Button> btnAds;

    void SetData(std::string title, std::string text);
};
