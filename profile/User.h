#pragma once

#include "profile/ItemID.h"
#include "profile/records/ItemValue.h"
#include "profile/records/UserData.h"
#include "services/AdLocation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The player profile: counters and flags keyed by item id, and the typed records of UserData.
// One object for the whole run, read once at start-up. Every counter write saves: the profile is
// marked, and the whole file is written once at the end of the frame, as the record then stands.
// Callers that change a record or list in place call Save themselves.
class User final {
public:
    static constexpr const char* UserDataPath = "UserDataPath";
    static constexpr const char* kResourcePath = "Manager/User";

    // Reads like a counter and writes through the setter: `user.Item(ItemID::Gold, AdLocation::Spin) += 50`.
    // Reading gives 0 for an id never written; the placement only matters to writes. Holds the
    // profile only for the statement it is used in.
    class ItemSlot final {
    public:
        operator std::int32_t() const;
        ItemSlot& operator=(std::int32_t value);
        ItemSlot& operator+=(std::int32_t amount);
        ItemSlot& operator-=(std::int32_t amount);

    private:
        friend class User;
        ItemSlot(User& user, ItemID id, AdLocation location) : user_(user), id_(id), location_(location) {}
        User& user_;
        ItemID id_;
        AdLocation location_;
    };

    // Counters every profile must hold, from the data asset; merged in at load.
    std::vector<ItemValue> defaultItems;
    std::shared_ptr<UserData> userData;

    // The profile object, made from the data asset "Manager/User" on first use.
    static User& Instance();

    // Reads the profile file, or builds and saves a first-run profile when there is none to read.
    void Init();
    void Save();
    void Clear();

    ItemSlot Item(ItemID id, AdLocation location = AdLocation::None) { return ItemSlot(*this, id, location); }

    static void Earn(ItemID id, std::int32_t amount, AdLocation location);
    static void Spend(ItemID id, std::int32_t amount, AdLocation location);
    void WinRate(bool isWin);

    bool IsCompletedTutID(std::int32_t id) const;
    void SetCompletedTutID(std::int32_t id);

    // Properties that save after assigning.
    bool TutCompleted() const { return userData->tutCompleted; }
    void TutCompleted(bool value);
    std::int32_t SessionCount() const { return userData->sessionCount; }
    void SessionCount(std::int32_t value);
    std::int32_t IndexBtnTutData() const { return userData->indexBtnTut; }
    void IndexBtnTutData(std::int32_t value);
    const std::string& DateStartQuest() const { return userData->dateStartQuest; }
    void DateStartQuest(std::string value);
    const std::string& DateStartQuestWeek() const { return userData->dateStartQuestWeek; }
    void DateStartQuestWeek(std::string value);

    // Properties that only assign; the caller saves.
    const std::shared_ptr<UserCar>& Car() const { return userData->car; }
    void Car(std::shared_ptr<UserCar> value) { userData->car = std::move(value); }
    std::vector<std::shared_ptr<UserBot>>& UserPlayers1() { return userData->userPlayers; }
    void UserPlayers1(std::vector<std::shared_ptr<UserBot>> value) {
        userData->userPlayers = std::move(value);
    }
    std::vector<std::shared_ptr<UserBot>>& UserBots1() { return userData->userBots1; }
    void UserBots1(std::vector<std::shared_ptr<UserBot>> value) { userData->userBots1 = std::move(value); }
    std::vector<std::shared_ptr<UserBot>>& UserBots2() { return userData->userBots2; }
    void UserBots2(std::vector<std::shared_ptr<UserBot>> value) { userData->userBots2 = std::move(value); }
    std::vector<std::shared_ptr<UserBot>>& UserBots3() { return userData->userBots3; }
    void UserBots3(std::vector<std::shared_ptr<UserBot>> value) { userData->userBots3 = std::move(value); }
    const std::shared_ptr<UserBot>& UserPlayerUsing() const { return userData->userPlayerUsing; }
    void UserPlayerUsing(std::shared_ptr<UserBot> value) { userData->userPlayerUsing = std::move(value); }
    const std::shared_ptr<UserBot>& UserBot1Using() const { return userData->userBot1Using; }
    void UserBot1Using(std::shared_ptr<UserBot> value) { userData->userBot1Using = std::move(value); }
    const std::shared_ptr<UserBot>& UserBot2Using() const { return userData->userBot2Using; }
    void UserBot2Using(std::shared_ptr<UserBot> value) { userData->userBot2Using = std::move(value); }
    const std::shared_ptr<UserBot>& UserBot3Using() const { return userData->userBot3Using; }
    void UserBot3Using(std::shared_ptr<UserBot> value) { userData->userBot3Using = std::move(value); }
    ItemID GunUsing() const { return userData->gunUsing; }
    void GunUsing(ItemID value) { userData->gunUsing = value; }
    ItemID GunBotUsing() const { return userData->gunBotUsing; }
    void GunBotUsing(ItemID value) { userData->gunBotUsing = value; }
    ::GameMode GameMode() const { return userData->gameMode; }
    void GameMode(::GameMode value) { userData->gameMode = value; }
    ItemID CurrentPlayerSkin() const { return userData->currentPlayerSkin; }
    void CurrentPlayerSkin(ItemID value) { userData->currentPlayerSkin = value; }
    ItemID CurrentBot1Skin() const { return userData->currentBot1Skin; }
    void CurrentBot1Skin(ItemID value) { userData->currentBot1Skin = value; }
    ItemID CurrentBot2Skin() const { return userData->currentBot2Skin; }
    void CurrentBot2Skin(ItemID value) { userData->currentBot2Skin = value; }
    ItemID CurrentBot3Skin() const { return userData->currentBot3Skin; }
    void CurrentBot3Skin(ItemID value) { userData->currentBot3Skin = value; }
    std::int32_t TotalSpin() const { return userData->totalSpin; }
    void TotalSpin(std::int32_t value) { userData->totalSpin = value; }
    bool IsSpinDailyAds() const { return userData->isSpinDaily; }
    void IsSpinDailyAds(bool value) { userData->isSpinDaily = value; }

    // The live lists and records.
    std::vector<ItemID>& ListUserGun() { return userData->listUserGun; }
    std::vector<ItemID>& ListBotGun() { return userData->listBotGun; }
    std::vector<ItemID>& ListBots() { return userData->bots; }
    const std::shared_ptr<::Player>& Player() const { return userData->player; }
    std::vector<std::shared_ptr<StarLevel>>& ListStarLevel() { return userData->listStarLevel; }
    std::vector<ItemID>& ListCharSkin() { return userData->listCharSkin; }
    std::vector<std::shared_ptr<Talent>>& UserTalents() { return userData->userTalents; }
    std::vector<ItemID>& lstGunclaim() { return userData->gunclaim; }
    std::vector<std::shared_ptr<Quest>>& DailyQuest() { return userData->dailyQuest; }
    std::vector<std::shared_ptr<Quest>>& DailyQuestWeek() { return userData->dailyQuestWeek; }

private:
    User() = default;
    std::int32_t GetItem(ItemID id) const;
    // Stores the value, reports the change to analytics, saves, then raises OnItemChanged.
    void SetItem(ItemID id, std::int32_t value, AdLocation location);
    // Fills what a profile saved by an interrupted run may lack, so later screens find every
    // record and list they rely on.
    void Repair();
};
