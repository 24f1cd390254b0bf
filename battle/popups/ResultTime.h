#pragma once

namespace Vardo::Core {
class Popup;
}

// A notice over a result popup (a failed ad) pauses the game, and closing it leaves the game
// paused while the result popup stays open. The result popups run on game time (countdowns, the
// sweep, the no-thanks wait), so once one of them is on top again the game runs again.
struct ResultTime final {
    static void RunWhenOnTop(const Vardo::Core::Popup& popup);
};
