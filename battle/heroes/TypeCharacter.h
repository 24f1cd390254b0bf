#pragma once

// Which figure a character is: the three bot weapons and the player's own hero.
enum class TypeCharacter : int { Piston = 0, AK = 1, Bazoka = 2, PlayerMain = 3 };
