#pragma once

#include "engine/core/Behaviour.h"

// Defined with the battle director; the flag below only needs its storage.
enum class GameState : int;

// Two flags the battle and the popups write; nothing reads them.
class ManagerBase : public engine::Behaviour {
public:
    static inline GameState gameState{};
    static inline bool isBlockPointer = false;
};
