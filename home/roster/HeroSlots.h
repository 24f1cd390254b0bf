#pragma once

#include "profile/records/TypeBot.h"
#include "profile/records/UserBot.h"

#include <memory>
#include <string>
#include <vector>

// The profile's four crew slots: each slot's hero list and its equipped hero, which is always one
// of that list's entries (the same object), so a change made through either shows through both.
struct HeroSlots final {
    static constexpr int kSlots = 4;
    // The skeleton figures of the crew, by slot.
    static constexpr const char* kFigures[kSlots] = {"Hero", "BotPistol", "BotRifle", "BotBazooka"};
    static constexpr const char* kIconFolder = "Art/IconBot/";
    static constexpr const char* kCellIconFolder = "Art/IconBot/NewIcon/";

    // Null for a type outside the four slots, or before the profile is loaded.
    static std::vector<std::shared_ptr<UserBot>>* List(TypeBot type);
    static std::shared_ptr<UserBot> Using(TypeBot type);
    static void SetUsing(TypeBot type, std::shared_ptr<UserBot> hero);
    // The profile's own entry for a hero the events pass by address; null when no list holds it.
    static std::shared_ptr<UserBot> Find(const UserBot* hero);
    // At that cap, no further level-up is offered.
    static bool AtCap(const UserBot& hero);
};
