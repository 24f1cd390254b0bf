/*
 * Defines plain record types and fills them with fixed sample data, giving the serializer a small
 * and a large object graph to work on. Each record carries its stream name in TypeName and lists
 * its fields in Describe, which hands a visitor every field's stream name and a reference to the
 * field, so one list can serve both reading and writing. Enums have no members, so they give their
 * name through a SerialTypeName overload. Records held by shared_ptr may be reached from several
 * fields, and the two profile makers use this to create shared references and nulls.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Records shaped like the game's profile, for the serializer's tests and benchmark.
namespace fixture {

// The fixed underlying type makes every int32_t a valid ItemID, so the makers below may cast
// numbers such as 4513 that have no enumerator.
enum class ItemID : int32_t { None = 0, Gold = 7, Music = 20, Magma_1 = 1200, bot_pistol_1 = 3000 };
// Only the argument's type matters: it picks the overload, and the value is ignored.
constexpr std::string_view SerialTypeName(ItemID) {
    return "ItemID";
}

// Stored in one byte, unlike ItemID, so enums of two widths pass through the serializer.
enum class TypeBot : uint8_t { Player = 0, Pistol = 1, Riffle = 2 };
constexpr std::string_view SerialTypeName(TypeBot) {
    return "TypeBot";
}

// The record of the reference's worked example.
struct DemoSave {
    static constexpr std::string_view TypeName = "Demo.Save";
    int32_t level = 0;
    std::string name;
    bool alive = false;
    std::vector<int32_t> scores;
    // The quoted names belong to the stream format and are separate from the C++ names. Renaming a
    // field is harmless as long as its string stays, while a field without a line here is never
    // seen by the visitor.
    template <class F> void Describe(F& f) {
        f("level", level);
        f("name", name);
        f("alive", alive);
        f("scores", scores);
    }
};

// Stays an aggregate, so {0, 3} means level 0 with starAmount 3. Swapping the two fields would
// silently change the meaning of those braces in the makers below.
struct StarLevel {
    static constexpr std::string_view TypeName = "StarLevel";
    int32_t level = 0;
    int32_t starAmount = 0;
    template <class F> void Describe(F& f) {
        f("level", level);
        f("starAmount", starAmount);
    }
};

// Mixes both enums with text, a bool, floating-point and integer fields of two widths each and a
// list, so one record exercises many value kinds. Profile holds it by pointer, so it can be shared
// or null.
struct Bot {
    static constexpr std::string_view TypeName = "Bot";
    ItemID id = ItemID::None;
    TypeBot type = TypeBot::Player;
    std::string name;
    bool isUnlock = false;
    float price = 0;
    int32_t level = 0;
    int64_t startTime = 0;
    double seconds = 0;
    std::vector<float> stats;
    template <class F> void Describe(F& f) {
        f("id", id);
        f("type", type);
        f("name", name);
        f("isUnlock", isUnlock);
        f("price", price);
        f("level", level);
        f("startTime", startTime);
        f("seconds", seconds);
        f("stats", stats);
    }
};

struct Profile {
    static constexpr std::string_view TypeName = "Profile";
    // The map is ordered by the number behind the enum, so walking it gives the same order on
    // every run.
    std::map<ItemID, int32_t> items;
    bool tutCompleted = false;
    // Starts at -1, which tells an untouched field from a count of zero that was read.
    int32_t sessionCount = -1;
    std::vector<int32_t> completedTutID;
    std::vector<ItemID> listBotGun;
    ItemID gunUsing = ItemID::None;
    std::vector<StarLevel> listStarLevel;
    std::vector<std::string> names;
    // Entries may be null: MakeProfile appends one on purpose.
    std::vector<std::shared_ptr<Bot>> userPlayers;
    // Meant to point at an object that userPlayers also holds, not at a copy of it.
    std::shared_ptr<Bot> userPlayerUsing;
    std::shared_ptr<Bot> userBot1Using;
    // MakeProfile leaves this untouched, so a dictionary without entries is covered too.
    std::map<ItemID, int32_t> empty;
    std::string dateStartQuest;
    template <class F> void Describe(F& f) {
        f("items", items);
        f("tutCompleted", tutCompleted);
        f("sessionCount", sessionCount);
        f("completedTutID", completedTutID);
        f("listBotGun", listBotGun);
        f("gunUsing", gunUsing);
        f("listStarLevel", listStarLevel);
        f("names", names);
        f("userPlayers", userPlayers);
        f("userPlayerUsing", userPlayerUsing);
        f("userBot1Using", userBot1Using);
        f("empty", empty);
        f("dateStartQuest", dateStartQuest);
    }
};

// A filled profile: a dictionary with an id that has no enum name, lists of records and
// enums, one shared reference and some nulls.
inline Profile MakeProfile(int bots = 3, int items = 3) {
    Profile p;
    p.items[ItemID::Gold] = 2000;
    p.items[static_cast<ItemID>(4513)] = 5;
    // The two entries above count towards items: with the default 3 the loop runs once and adds
    // key 100. Asking for fewer than 2 still gives those two.
    for (int i = 0; i < items - 2; ++i)
        p.items[static_cast<ItemID>(100 + i)] = i;
    p.tutCompleted = true;
    p.sessionCount = 12;
    p.completedTutID = {1, 2, 3};
    p.listBotGun = {ItemID::Magma_1, ItemID::Gold};
    p.gunUsing = ItemID::Magma_1;
    p.listStarLevel = {{0, 3}, {1, 2}};
    // Covers an empty string and text whose byte length differs from its character count: "é€" is
    // two characters but five bytes in UTF-8.
    p.names = {"a", "", "é€"};
    for (int i = 0; i < bots; ++i) {
        auto bot = std::make_shared<Bot>();
        // Bot 0 gets 3000, which is bot_pistol_1; the following ids have no enumerator.
        bot->id = static_cast<ItemID>(3000 + i);
        // The remainder keeps the type within the three enumerators, however many bots are asked
        // for.
        bot->type = static_cast<TypeBot>(i % 3);
        bot->name = "bot " + std::to_string(i);
        bot->isUnlock = i == 0;
        // Multiples of 1.5 and 0.25 of this size are exact in binary, so values read back can be
        // compared with ==.
        bot->price = 1.5f * static_cast<float>(i);
        bot->level = i;
        // The number needs 64 bits and is too large for a double to hold exactly, so a detour
        // through int32_t or double would lose the small difference between bots.
        bot->startTime = 638000000000000000LL + i;
        bot->seconds = 0.25 * i;
        bot->stats = {1.0f, 2.5f, -3.0f};
        p.userPlayers.push_back(bot);
    }
    // The null comes after the bots, so the default list has 4 entries. It also keeps front()
    // valid for zero bots: the list then holds just the null, and userPlayerUsing becomes null
    // too.
    p.userPlayers.push_back(nullptr);
    // Copies the pointer, not the Bot, so the same object is reachable by two paths.
    p.userPlayerUsing = p.userPlayers.front();
    p.dateStartQuest = "12/26/2026 00:00:00";
    return p;
}

// Profile-sized records: the field counts and collections of the game's own profile.
struct Hero {
    static constexpr std::string_view TypeName = "Hero";
    ItemID id = ItemID::None;
    TypeBot type = TypeBot::Player;
    std::string name;
    ItemID skin = ItemID::None;
    bool isUnlock = false;
    bool isUsing = false;
    float price = 0;
    int32_t priceType = 0;
    int32_t level = 0;
    float damage = 0;
    float crit = 0;
    float speedShoot = 0;
    float shootRange = 0;
    int32_t mucDotPha = 0;
    int32_t itemCanDeDotPha = 0;
    int32_t goldNeedToUp = 0;
    int32_t levelMax1 = 0;
    int32_t levelMax2 = 0;
    int32_t levelMax3 = 0;
    int32_t star = 0;
    float damageMax = 0;
    float critMax = 0;
    float damageDotPha1 = 0;
    float critDotPha1 = 0;
    float damageDotPha2 = 0;
    float critDotPha2 = 0;
    int32_t goldDotPha = 0;
    int32_t adsDotPha = 0;
    int32_t adsDotPhaDaxem = 0;
    int32_t adsUnlock = 0;
    // Thirty calls, one for each field and in the order of declaration.
    template <class F> void Describe(F& f) {
        f("id", id);
        f("type", type);
        f("name", name);
        f("skin", skin);
        f("isUnlock", isUnlock);
        f("isUsing", isUsing);
        f("price", price);
        f("priceType", priceType);
        f("level", level);
        f("damage", damage);
        f("crit", crit);
        f("speedShoot", speedShoot);
        f("shootRange", shootRange);
        f("mucDotPha", mucDotPha);
        f("itemCanDeDotPha", itemCanDeDotPha);
        f("goldNeedToUp", goldNeedToUp);
        f("levelMax1", levelMax1);
        f("levelMax2", levelMax2);
        f("levelMax3", levelMax3);
        f("star", star);
        f("damageMax", damageMax);
        f("critMax", critMax);
        f("damageDotPha1", damageDotPha1);
        f("critDotPha1", critDotPha1);
        f("damageDotPha2", damageDotPha2);
        f("critDotPha2", critDotPha2);
        f("goldDotPha", goldDotPha);
        f("adsDotPha", adsDotPha);
        f("adsDotPhaDaxem", adsDotPhaDaxem);
        f("adsUnlock", adsUnlock);
    }
};

struct BigProfile {
    static constexpr std::string_view TypeName = "BigProfile";
    std::map<ItemID, int32_t> items;
    bool tutCompleted = false;
    int32_t sessionCount = 0;
    std::vector<int32_t> completedTutID;
    std::vector<ItemID> listUserGun;
    ItemID gunUsing = ItemID::None;
    std::vector<ItemID> listBotGun;
    ItemID gunBotUsing = ItemID::None;
    std::vector<ItemID> bots;
    // The same record type is used by pointer here and by value in listStarLevel, so both ways of
    // holding it occur in one profile.
    std::shared_ptr<StarLevel> player;
    std::shared_ptr<StarLevel> car;
    ItemID gameMode = ItemID::None;
    std::vector<StarLevel> listStarLevel;
    std::vector<ItemID> listCharSkin;
    ItemID currentPlayerSkin = ItemID::None;
    ItemID currentBot1Skin = ItemID::None;
    ItemID currentBot2Skin = ItemID::None;
    ItemID currentBot3Skin = ItemID::None;
    int32_t indexBtnTut = 0;
    int32_t totalSpin = 0;
    std::vector<StarLevel> userTalents;
    std::vector<ItemID> gunclaim;
    std::vector<std::shared_ptr<Hero>> userPlayers;
    std::shared_ptr<Hero> userPlayerUsing;
    std::vector<std::shared_ptr<Hero>> userBots1;
    std::vector<std::shared_ptr<Hero>> userBots2;
    std::vector<std::shared_ptr<Hero>> userBots3;
    std::shared_ptr<Hero> userBot1Using;
    // MakeBigProfile leaves this and userBot3Using null, while userBot1Using points into its list.
    std::shared_ptr<Hero> userBot2Using;
    std::shared_ptr<Hero> userBot3Using;
    // Has the same type as the player and bot lists, which lets MakeBigProfile fill all five in
    // one loop.
    std::vector<std::shared_ptr<Hero>> dailyQuest;
    std::vector<StarLevel> dailyQuestWeek;
    bool isSpinDaily = false;
    std::string dateStartQuest;
    std::string dateStartQuestWeek;
    template <class F> void Describe(F& f) {
        f("items", items);
        f("tutCompleted", tutCompleted);
        f("sessionCount", sessionCount);
        f("completedTutID", completedTutID);
        f("listUserGun", listUserGun);
        f("gunUsing", gunUsing);
        f("listBotGun", listBotGun);
        f("gunBotUsing", gunBotUsing);
        f("bots", bots);
        f("player", player);
        f("car", car);
        f("gameMode", gameMode);
        f("listStarLevel", listStarLevel);
        f("listCharSkin", listCharSkin);
        f("currentPlayerSkin", currentPlayerSkin);
        f("currentBot1Skin", currentBot1Skin);
        f("currentBot2Skin", currentBot2Skin);
        f("currentBot3Skin", currentBot3Skin);
        f("indexBtnTut", indexBtnTut);
        f("totalSpin", totalSpin);
        f("userTalents", userTalents);
        f("gunclaim", gunclaim);
        f("userPlayers", userPlayers);
        f("userPlayerUsing", userPlayerUsing);
        f("userBots1", userBots1);
        f("userBots2", userBots2);
        f("userBots3", userBots3);
        f("userBot1Using", userBot1Using);
        f("userBot2Using", userBot2Using);
        f("userBot3Using", userBot3Using);
        f("dailyQuest", dailyQuest);
        f("dailyQuestWeek", dailyQuestWeek);
        f("isSpinDaily", isSpinDaily);
        f("dateStartQuest", dateStartQuest);
        f("dateStartQuestWeek", dateStartQuestWeek);
    }
};

// Everything derives from i, so equal arguments give records with equal contents but always a new
// object. Fields not set here keep their defaults.
inline std::shared_ptr<Hero> MakeHero(int i) {
    auto h = std::make_shared<Hero>();
    h->id = static_cast<ItemID>(3000 + i);
    h->type = static_cast<TypeBot>(i % 3);
    // Names repeat after seven: heroes 0 and 7 are both "hero 0", so equal text turns up in
    // separate records.
    h->name = "hero " + std::to_string(i % 7);
    h->skin = static_cast<ItemID>(3600 + i % 6);
    h->isUnlock = i % 2 == 0;
    h->price = 100.0f * static_cast<float>(i);
    h->level = i;
    h->damage = 10.5f + static_cast<float>(i);
    h->crit = 0.05f;
    h->star = i % 5;
    h->goldDotPha = 1000 * i;
    h->adsUnlock = 3;
    return h;
}

// A profile about as large as a player's: 60 counters and five lists of ten 30-field records.
inline BigProfile MakeBigProfile() {
    BigProfile p;
    // Keys run from 0 to 29 and then from 4530 to 4559, so all 60 are distinct and there is a gap
    // between two ranges. Entry 30, for example, is key 4530 with value 1110.
    for (int i = 0; i < 60; ++i)
        p.items[static_cast<ItemID>(i < 30 ? i : 4500 + i)] = i * 37;
    p.sessionCount = 40;
    p.completedTutID = {1, 2, 3, 4, 5};
    p.listUserGun = {ItemID::Magma_1, static_cast<ItemID>(1201), static_cast<ItemID>(1202)};
    p.gunUsing = ItemID::Magma_1;
    p.listBotGun = {ItemID::Magma_1};
    p.gunBotUsing = ItemID::Magma_1;
    p.bots = {ItemID::bot_pistol_1, static_cast<ItemID>(3001), static_cast<ItemID>(3002)};
    p.player = std::make_shared<StarLevel>(StarLevel{1, 1});
    p.car = std::make_shared<StarLevel>(StarLevel{3, 0});
    // The star count cycles through 0 to 3, so entry 5 becomes {5, 1}.
    for (int i = 0; i < 40; ++i)
        p.listStarLevel.push_back({i, i % 4});
    p.userTalents = {{0, 1}, {1, 2}};
    // The loop goes over pointers because a braced list of the vectors themselves would hold
    // copies, and the heroes would be lost with them. Each list gets ten objects of its own, 50 in
    // all.
    for (auto* list : {&p.userPlayers, &p.userBots1, &p.userBots2, &p.userBots3, &p.dailyQuest}) {
        for (int i = 0; i < 10; ++i)
            list->push_back(MakeHero(i));
    }
    // These two lines must follow the loop, since front() and [2] need filled lists. They share
    // heroes already in the lists and create none.
    p.userPlayerUsing = p.userPlayers.front();
    p.userBot1Using = p.userBots1[2];
    p.dateStartQuest = "12/26/2026 00:00:00";
    p.dateStartQuestWeek = "12/20/2026 00:00:00";
    return p;
}

} // namespace fixture
