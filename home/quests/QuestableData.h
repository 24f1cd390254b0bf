#pragma once

#include "profile/records/Quest.h"

#include <vector>

// A quest table: the entries a period draws its quests from. Read-only once loaded; the profile
// gets copies.
struct QuestableData {
    std::vector<Quest> quests;

    // {"quests": [{"questID": "Kill100Zombies", "questDecs": ..., "questReward": [...]}]}
    static QuestableData Read(const char* resourcePath);
    // The first entry watching that counter; null when none does.
    const Quest* Find(ItemID id) const;
    // A profile copy of an entry, rewards included.
    static std::shared_ptr<Quest> Copy(const Quest& entry);
};
