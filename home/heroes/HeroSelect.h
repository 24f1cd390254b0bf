#pragma once

// The crew slot a heroes-popup button shows.
enum class HeroSelect : int { Player = 0, Bot1 = 1, Bot2 = 2, Bot3 = 3 };
