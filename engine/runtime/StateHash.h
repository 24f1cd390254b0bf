#pragma once

#include <functional>
#include <string>

namespace engine {

// A digest of the game's state, for golden tests of seeded runs: the loaded scenes' hierarchy
// (names, flags, positions rounded to a thousandth, every component's dumped state), the random
// generator's state, the frame and wall clocks, and the parts the game adds (the profile's bytes).
// Two runs with the same seed, clock, data folder and script give the same text.
class StateHash final {
public:
    // One line "<part> <16 hex digits>" per part, by name, then "state <16 hex digits>" over them all.
    static std::string Text();
};

// A part of the game's own; `bytes` gives its current state. At namespace scope.
struct StateHashPart {
    StateHashPart(std::string name, std::function<std::string()> bytes);
};

} // namespace engine
