#pragma once

// What a card costs and where it shows: panel cards, the VIP cards of the HUD and the extra card,
// and the cells of the booster list.
enum class TypeBooster : int {
    Basic = 0,
    VIP = 1,
    UnChange = 2,
};

// The flavour of a card button.
enum class BoosterST : int {
    BOOSTERVIP = 0,
    BOOSTER = 1,
};
