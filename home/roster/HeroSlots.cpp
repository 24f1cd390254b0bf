/*
 * Maps a TypeBot to the profile's hero list and equipped hero of that slot. List, Using and
 * SetUsing each hold their own switch and each stop early when the profile has no data, so a new
 * slot has to be added to all three and to kSlots.
 */
#include "home/roster/HeroSlots.h"

#include "profile/User.h"

std::vector<std::shared_ptr<UserBot>>* HeroSlots::List(TypeBot type) {
    User& user = User::Instance();
    if (!user.userData)
        return nullptr;
    switch (type) {
    case TypeBot::Player:
        return &user.UserPlayers1();
    case TypeBot::Pistol:
        return &user.UserBots1();
    case TypeBot::Riffle:
        return &user.UserBots2();
    case TypeBot::Bazoka:
        return &user.UserBots3();
    }
    // Reached by values cast from an integer outside the enumerators.
    return nullptr;
}

std::shared_ptr<UserBot> HeroSlots::Using(TypeBot type) {
    User& user = User::Instance();
    if (!user.userData)
        return nullptr;
    switch (type) {
    case TypeBot::Player:
        return user.UserPlayerUsing();
    case TypeBot::Pistol:
        return user.UserBot1Using();
    case TypeBot::Riffle:
        return user.UserBot2Using();
    case TypeBot::Bazoka:
        return user.UserBot3Using();
    }
    return nullptr;
}

// Only hands over the equipped hero; GroupSkinUI sets the isUsing flags and saves by itself.
void HeroSlots::SetUsing(TypeBot type, std::shared_ptr<UserBot> hero) {
    User& user = User::Instance();
    if (!user.userData)
        return;
    switch (type) {
    case TypeBot::Player:
        user.UserPlayerUsing(std::move(hero));
        break;
    case TypeBot::Pistol:
        user.UserBot1Using(std::move(hero));
        break;
    case TypeBot::Riffle:
        user.UserBot2Using(std::move(hero));
        break;
    case TypeBot::Bazoka:
        user.UserBot3Using(std::move(hero));
        break;
    }
}

// Compares addresses, not ids. The hero's type is read first, so the pointer must still be alive.
std::shared_ptr<UserBot> HeroSlots::Find(const UserBot* hero) {
    if (!hero)
        return nullptr;
    if (auto* list = List(hero->type))
        for (const auto& entry : *list)
            if (entry.get() == hero)
                return entry;
    return nullptr;
}

// The cap depends on the stage. With caps of 10, 20 and 30, level 10 is capped at stage 0 but not
// at stage 1, where 20 is next; 30 is the end at any stage. The tests are for equality, so a level
// that jumped past a cap would not count as capped.
bool HeroSlots::AtCap(const UserBot& hero) {
    return (hero.mucDotPha == 0 && hero.level == hero.levelMax1) ||
           (hero.mucDotPha == 1 && hero.level == hero.levelMax2) || hero.level == hero.levelMax3;
}
