#pragma once

#include "engine/core/Behaviour.h"

// The home face's panel. Its play entry runs the campaign set-up on this panel's own object.
class HomePanelController : public engine::Behaviour {
public:
    // Plays the click, starts the director's campaign set-up here and shrinks the panel away.
    void PlayBySelectLevel();
};
