/*
 * Sorts item ids into lists by numeric range and answers membership questions from them. The first
 * call to a list accessor builds the whole set through Get, and later calls return references into
 * that same set. The Is tests binary-search those lists, so they depend on AllItemIDs yielding ids
 * in ascending order. The two colour helpers at the end share nothing with the lists.
 */
#include "profile/ItemType.h"

#include <algorithm>
#include <cstdio>

namespace {

using Test = bool (*)(std::int32_t);

// The result keeps the order of AllItemIDs, so it is sorted only because its source is. A number
// inside a range that AllItemIDs does not yield is absent from the list.
std::vector<ItemID> Filter(Test test) {
    std::vector<ItemID> ids;
    for (const ItemID id : AllItemIDs()) {
        if (test(static_cast<std::int32_t>(id))) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Each member walks the whole id list once, when the struct is constructed. Ranges may overlap:
// enemiesBasic lies within enemies, questContains is the upper end of quest, and skinsMain and
// skinsBot divide skins between 3605 and 3606.
struct Lists {
    std::vector<ItemID> iapPacks = Filter([](std::int32_t x) { return 200 <= x && x <= 263; });
    std::vector<ItemID> map1 = Filter([](std::int32_t x) { return 500 <= x && x <= 505; });
    std::vector<ItemID> mapBoss = Filter([](std::int32_t x) { return 3400 <= x && x <= 3404; });
    std::vector<ItemID> bots = Filter([](std::int32_t x) { return 900 <= x && x <= 902; });
    std::vector<ItemID> repairer = Filter([](std::int32_t x) { return 750 <= x && x <= 752; });
    // The upper bound is exclusive here: 661 passes and 662 does not.
    std::vector<ItemID> enemies = Filter([](std::int32_t x) { return 600 <= x && x < 662; });
    std::vector<ItemID> enemiesBasic = Filter([](std::int32_t x) { return 600 <= x && x < 640; });
    // The lower bound is exclusive, so 2400 stays out and the range runs from 2401 to 2406.
    std::vector<ItemID> bossNormal = Filter([](std::int32_t x) { return 2400 < x && x <= 2406; });
    std::vector<ItemID> manhSung = Filter([](std::int32_t x) { return 16 < x && x <= 21; });
    std::vector<ItemID> cars = Filter([](std::int32_t x) { return 700 <= x && x <= 705; });
    std::vector<ItemID> skins = Filter([](std::int32_t x) { return 3600 <= x && x <= 3623; });
    std::vector<ItemID> skinsMain = Filter([](std::int32_t x) { return 3600 <= x && x <= 3605; });
    std::vector<ItemID> skinsBot = Filter([](std::int32_t x) { return 3606 <= x && x <= 3623; });
    std::vector<ItemID> skinWeapon = Filter([](std::int32_t x) { return 3700 <= x && x < 3710; });
    std::vector<ItemID> quest = Filter([](std::int32_t x) { return 4500 <= x && x <= 4522; });
    std::vector<ItemID> bonusQuestIndex = Filter([](std::int32_t x) { return 35 <= x && x < 40; });
    std::vector<ItemID> bonusWeekIndex = Filter([](std::int32_t x) { return 40 <= x && x <= 44; });
    std::vector<ItemID> questWeek = Filter([](std::int32_t x) { return 4600 <= x && x <= 4611; });
    std::vector<ItemID> questContains = Filter([](std::int32_t x) { return 4513 <= x && x <= 4522; });
};

const Lists& Get() {
    // A function-local static is built by the first caller while other threads wait, and its
    // address stays fixed, so callers may hold the returned references.
    static const Lists lists;
    return lists;
}

bool Contains(const std::vector<ItemID>& list, ItemID id) {
    // Binary search needs ascending input; on an unsorted list it could miss an id that is
    // present.
    return std::ranges::binary_search(list, id);
}

} // namespace

const std::vector<ItemID>& ItemType::IapPacks() {
    return Get().iapPacks;
}
const std::vector<ItemID>& ItemType::Map_1() {
    return Get().map1;
}
const std::vector<ItemID>& ItemType::Map_Boss() {
    return Get().mapBoss;
}
const std::vector<ItemID>& ItemType::Bots() {
    return Get().bots;
}
const std::vector<ItemID>& ItemType::Repairer() {
    return Get().repairer;
}
const std::vector<ItemID>& ItemType::Enemies() {
    return Get().enemies;
}
const std::vector<ItemID>& ItemType::EnemiesBasic() {
    return Get().enemiesBasic;
}
const std::vector<ItemID>& ItemType::BossNormal() {
    return Get().bossNormal;
}
const std::vector<ItemID>& ItemType::ManhSung() {
    return Get().manhSung;
}
const std::vector<ItemID>& ItemType::Cars() {
    return Get().cars;
}
const std::vector<ItemID>& ItemType::Skins() {
    return Get().skins;
}
const std::vector<ItemID>& ItemType::SkinsMain() {
    return Get().skinsMain;
}
const std::vector<ItemID>& ItemType::SkinsBot() {
    return Get().skinsBot;
}
const std::vector<ItemID>& ItemType::SkinWeapon() {
    return Get().skinWeapon;
}
const std::vector<ItemID>& ItemType::Quest() {
    return Get().quest;
}
const std::vector<ItemID>& ItemType::BonusQuestIndex() {
    return Get().bonusQuestIndex;
}
const std::vector<ItemID>& ItemType::BonusWeekIndex() {
    return Get().bonusWeekIndex;
}
const std::vector<ItemID>& ItemType::QuestWeek() {
    return Get().questWeek;
}
const std::vector<ItemID>& ItemType::QuestContains() {
    return Get().questContains;
}

bool ItemType::IsIapPack(ItemID id) {
    return Contains(IapPacks(), id);
}
bool ItemType::IsSkin(ItemID id) {
    return Contains(Skins(), id);
}
bool ItemType::IsWeapon(ItemID id) {
    return Contains(SkinWeapon(), id);
}

std::uint8_t ItemType::ToByte(float value) {
    // Clamping comes before the cast because converting a float outside the byte's range is
    // undefined. For example, 0.5 becomes 127.5 and then 127, while 1.7 is clamped to 1 and gives
    // 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

std::string ItemType::ToRGBHex(engine::Color color) {
    // Seven characters and the terminator fill the buffer exactly. Channels 1, 0.5 and 0 give
    // #FF7F00.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return text;
}
