/*
 * Answers lock and play-limit questions from the profile's item counts.
 */
#include "home/modes/ModeGate.h"

#include "profile/User.h"

bool ModeGate::ShowsLock(NameMode mode) {
    User& user = User::Instance();
    // Inclusive limit: level 4 still depends on the ad flags, level 5 shows no lock whatever they
    // hold.
    if (user.Item(ItemID::PlayingLevel) > kLockedUpToLevel)
        return false;
    switch (mode) {
    case NameMode::EndlessMode:
        return user.Item(ItemID::AdsEndLessMode) == 0;
    case NameMode::BossMode:
        return user.Item(ItemID::AdsBossMode) == 0;
    default:
        return false;
    }
}

bool ModeGate::CollectPlaysLeft() {
    return User::Instance().Item(ItemID::AdsCollectMode) < kCollectPlaysPerDay;
}
