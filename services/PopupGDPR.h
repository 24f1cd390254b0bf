#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The game's own consent question; the answer is the profile item the ads manager hands to the
// mediation SDK.
class PopupGDPR final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Text> txtThankPlaying;
    engine::Ref<engine::Button> btnAgree;
    engine::Ref<engine::Button> btnNoThank;

    void OnShow() override;
    void OnAgree(bool agree);

private:
    void Agree() { OnAgree(true); }
    void NoThank() { OnAgree(false); }
};
