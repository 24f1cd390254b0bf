/*
 * Converts animation ids to text and back through one shared table, scanned linearly in both
 * directions, so a pair added there serves both.
 */
#include "battle/characters/AnimID.h"

#include <array>
#include <utility>

namespace {

// The size must match the entries: a missing one would leave a zeroed pair, attack_1 with an empty
// name, which ParseAnimID would accept for empty text.
constexpr std::array<std::pair<AnimID, std::string_view>, 21> kNames{{
    {AnimID::attack_1, "attack_1"},
    {AnimID::attack_2, "attack_2"},
    {AnimID::die, "die"},
    {AnimID::hit, "hit"},
    {AnimID::idle, "idle"},
    {AnimID::run, "run"},
    {AnimID::spawn, "spawn"},
    {AnimID::idle_run, "idle_run"},
    {AnimID::idle_stop, "idle_stop"},
    {AnimID::start, "start"},
    {AnimID::stop, "stop"},
    {AnimID::shoot, "shoot"},
    {AnimID::victory, "victory"},
    {AnimID::fixing, "fixing"},
    {AnimID::waving, "waving"},
    {AnimID::jump, "jump"},
    {AnimID::runBack, "runBack"},
    {AnimID::powerUp, "powerUp"},
    {AnimID::fly, "fly"},
    {AnimID::fly_attack, "fly_attack"},
    {AnimID::None, "None"},
}};

} // namespace

std::string ToString(AnimID id) {
    for (const auto& [value, name] : kNames)
        if (value == id)
            return std::string(name);
    // An unlisted 42 gives "42", which ParseAnimID does not read back.
    return std::to_string(static_cast<std::int32_t>(id));
}

std::optional<AnimID> ParseAnimID(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name)
            return value;
    return std::nullopt;
}
