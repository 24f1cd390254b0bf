#pragma once

#include "engine/core/Event.h"

// The engine's multicast event under a name of the game's own, for events whose arguments are
// enumerations. Adds nothing; one to four arguments.
template <class... Args>
requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) class Event : public engine::Event<Args...> {
};
