/*
 * Keeps the player's counters and records in memory and stores them through DataPersistent. Init
 * must run before anything else touches the profile, because userData is null until then; it loads
 * and repairs a saved record or creates one, then adds missing default counters. A counter write
 * goes from ItemSlot to SetItem, which reports gold changes, saves and then notifies listeners.
 */
#include "profile/User.h"

#include "framework/DataPersistent.h"
#include "framework/GameEvent.h"
#include "profile/tables/HeroesLevelData.h"
#include "profile/tables/TableJson.h"
#include "services/FirebaseManager.h"

#include <algorithm>

namespace {

// Repair calls this before testing a list for emptiness, so a list holding nothing but nulls is
// refilled too.
template <class T> void DropNulls(std::vector<std::shared_ptr<T>>& list) {
    std::erase_if(list, [](const std::shared_ptr<T>& entry) { return entry == nullptr; });
}

// Counter arithmetic wraps like the 32-bit counters it works on, whatever a stored value holds.
std::int32_t Wrapped(std::int64_t value) {
    // Going through the unsigned type reduces the value modulo 2^32: 2147483647 plus 1 comes out
    // as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

User::ItemSlot::operator std::int32_t() const {
    return user_.GetItem(id_);
}

User::ItemSlot& User::ItemSlot::operator=(std::int32_t value) {
    user_.SetItem(id_, value, location_);
    return *this;
}

User::ItemSlot& User::ItemSlot::operator+=(std::int32_t amount) {
    // The sum is formed in 64 bits because signed 32-bit overflow is undefined. The counter is
    // read now, not when the slot was made, and the result goes through operator= so the change is
    // saved and announced.
    return *this = Wrapped(std::int64_t{user_.GetItem(id_)} + amount);
}

User::ItemSlot& User::ItemSlot::operator-=(std::int32_t amount) {
    return *this = Wrapped(std::int64_t{user_.GetItem(id_)} - amount);
}

User& User::Instance() {
    // The initialiser runs once, so defaultItems is filled a single time and is complete before a
    // caller receives the pointer.
    static User* instance = [] {
        static User user;
        for (const auto& entry : TableJson::Array(TableJson::LoadResource(kResourcePath), "defaultItems")) {
            ItemValue item;
            TableJson::Read(entry, "item", item.item);
            TableJson::Read(entry, "value", item.value);
            user.defaultItems.push_back(item);
        }
        return &user;
    }();
    return *instance;
}

void User::Init() {
    userData = DataPersistent::ReadDataExist<UserData>(UserDataPath, true);
    if (userData) {
        Repair();
    } else {
        userData = std::make_shared<UserData>();
        userData->Init();
        // Saving before the defaults are merged loses nothing, since the file is written at the
        // end of the frame from the record as it then stands.
        Save();
    }
    for (const ItemValue& item : defaultItems) {
        // Existing counters are left alone: a saved 30 stays 30 even if the default is 5. Writing
        // to the map directly also avoids analytics and change events during loading.
        userData->items.try_emplace(item.item, item.value);
    }
}

void User::Save() {
    DataPersistent::SaveData(UserDataPath, userData, true);
}

// userData stays as it was in memory, so a later Save stores the current record again.
void User::Clear() {
    DataPersistent::ClearData(UserDataPath, true);
}

std::int32_t User::GetItem(ItemID id) const {
    // Using find keeps a read from inserting an entry; SetItem relies on a missing entry to
    // recognise a first write.
    const auto it = userData->items.find(id);
    return it == userData->items.end() ? 0 : it->second;
}

void User::SetItem(ItemID id, std::int32_t value, AdLocation location) {
    if (const auto it = userData->items.find(id); it != userData->items.end()) {
        const std::int32_t old = it->second;
        // The sign of the difference picks the report: 100 to 70 spends 30, 100 to 150 earns 50,
        // and writing the same value counts as spending 0.
        if (Wrapped(std::int64_t{value} - old) <= 0) {
            Spend(id, Wrapped(std::int64_t{old} - value), location);
        } else {
            Earn(id, Wrapped(std::int64_t{value} - old), location);
        }
        it->second = value;
    } else {
        userData->items.emplace(id, value);
        // With no earlier value to compare, the whole amount of a first write is reported as
        // earned.
        Earn(id, value, location);
    }
    if (auto* firebase = FirebaseManager::Instance()) {
        if (id == ItemID::days_playing) {
            firebase->UserProperty("days_playing", std::to_string(value));
        } else if (id == ItemID::PlayingLevel) {
            firebase->UserProperty("level_reach", std::to_string(value));
        }
    }
    Save();
    // Raised last, so a listener that reads the counter sees the new value.
    GameEvent::OnItemChanged.Invoke(id, value);
}

void User::Earn(ItemID id, std::int32_t amount, AdLocation location) {
    auto* firebase = FirebaseManager::Instance();
    // Only gold with a placement is reported. A write through Item without a placement still
    // changes the counter but sends no currency event.
    if (id != ItemID::Gold || location == AdLocation::None || !firebase) {
        return;
    }
    firebase->earn_virtual_currency(id, amount, ToString(location));
    firebase->UserProperty("total_earn", std::to_string(amount));
}

void User::Spend(ItemID id, std::int32_t amount, AdLocation location) {
    auto* firebase = FirebaseManager::Instance();
    if (id != ItemID::Gold || location == AdLocation::None || !firebase) {
        return;
    }
    firebase->spend_virtual_currency(id, amount, ToString(location));
    firebase->UserProperty("total_spent", std::to_string(amount));
}

void User::WinRate(bool isWin) {
    if (isWin) {
        Item(ItemID::Win) += 1;
        Item(ItemID::WinStreak) += 1;
    } else {
        Item(ItemID::Lose) += 1;
        // One loss ends the streak, whatever its length; the next win starts again at 1.
        Item(ItemID::WinStreak) = 0;
    }
}

bool User::IsCompletedTutID(std::int32_t id) const {
    return std::ranges::find(userData->completedTutID, id) != userData->completedTutID.end();
}

void User::SetCompletedTutID(std::int32_t id) {
    userData->completedTutID.push_back(id);
    Save();
}

void User::TutCompleted(bool value) {
    userData->tutCompleted = value;
    Save();
}

void User::SessionCount(std::int32_t value) {
    userData->sessionCount = value;
    Save();
}

void User::IndexBtnTutData(std::int32_t value) {
    userData->indexBtnTut = value;
    Save();
}

void User::DateStartQuest(std::string value) {
    userData->dateStartQuest = std::move(value);
    Save();
}

void User::DateStartQuestWeek(std::string value) {
    userData->dateStartQuestWeek = std::move(value);
    Save();
}

// Works on the record in memory and does not save. The heroes are handled before the choice of the
// one in use, because that choice needs a filled list.
void User::Repair() {
    UserData& data = *userData;
    if (!data.player) {
        data.player = std::make_shared<::Player>(::Player{ItemID::player_1, 1});
    }
    if (!data.car) {
        data.car = UserData::FirstCar();
    }
    // The battle seats the bot of entry i for each open car slot, so the crew list may not be empty.
    if (data.bots.empty()) {
        data.bots = UserData::FirstBots();
    }
    DropNulls(data.listStarLevel);
    if (data.listStarLevel.empty()) {
        data.listStarLevel.push_back(std::make_shared<StarLevel>());
    }
    DropNulls(data.userTalents);
    DropNulls(data.dailyQuest);
    DropNulls(data.dailyQuestWeek);

    const HeroesLevelData& heroes = HeroesLevelData::Load();
    DropNulls(data.userPlayers);
    if (data.userPlayers.empty()) {
        data.userPlayers = UserData::CopyHeroes(heroes.listPlayers);
        // The old pointer would refer to a hero outside the new list, so it is cleared and chosen
        // again below.
        data.userPlayerUsing = nullptr;
    }
    if (!data.userPlayerUsing && !data.userPlayers.empty()) {
        // The first hero flagged as in use wins; with none flagged, the front one is taken. Both
        // flags are then set, so the chosen hero is also unlocked.
        const auto using_ =
            std::ranges::find_if(data.userPlayers, [](const auto& hero) { return hero->isUsing; });
        data.userPlayerUsing = using_ != data.userPlayers.end() ? *using_ : data.userPlayers.front();
        data.userPlayerUsing->isUnlock = true;
        data.userPlayerUsing->isUsing = true;
    }
    // The pairs hold pointers, so dropping nulls and refilling act on the profile's own lists
    // rather than on copies.
    for (auto [list, rows] :
         {std::pair{&data.userBots1, &heroes.listBot1}, std::pair{&data.userBots2, &heroes.listBot2},
          std::pair{&data.userBots3, &heroes.listBot3}}) {
        DropNulls(*list);
        if (list->empty()) {
            *list = UserData::CopyHeroes(*rows);
        }
    }
    if (data.dateStartQuest.empty()) {
        data.dateStartQuest = UserData::QuestStartText(1);
    }
    if (data.dateStartQuestWeek.empty()) {
        data.dateStartQuestWeek = UserData::QuestStartText(7);
    }
}
