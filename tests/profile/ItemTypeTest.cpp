/*
 * Pins down which ids belong to the ItemType lists, and how ItemID values convert to names and
 * back. A parameterized suite probes values at and just past the edges of the lists, and the plain
 * tests add list sizes, the membership helpers and the colour conversion. Edges and sizes work
 * together: an edge shows where a list stops, while the size shows how many ids lie inside it,
 * because a range may have gaps at values that carry no name.
 */
#include "profile/ItemType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using ListGetter = std::function<const std::vector<ItemID>&()>;

// Keeps the getter rather than the list, so the list is fetched when the test body runs and not
// while the suite's parameters are being built. The text in list only labels the case and has no
// part in the lookup.
struct RangeEdge {
    const char* list;
    ListGetter get;
    std::int32_t value;
    bool member;
};

// Takes a plain number so that values without an enumerator can be probed too, such as 201 between
// two packs. The search is linear, so it does not depend on the list being sorted.
bool Holds(const std::vector<ItemID>& list, std::int32_t value) {
    return std::ranges::find(list, static_cast<ItemID>(value)) != list.end();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RangeEdge. Without it a failing case would print its parameter as raw bytes.
void PrintTo(const RangeEdge& edge, std::ostream* os) {
    *os << edge.list << " " << edge.value;
}

class ItemTypeEdges : public ::testing::TestWithParam<RangeEdge> {};

TEST_P(ItemTypeEdges, MembershipAtRangeEdge) {
    const RangeEdge& edge = GetParam();
    EXPECT_EQ(Holds(edge.get(), edge.value), edge.member) << edge.list << " " << edge.value;
}

// Cases come in neighbouring pairs where a list begins or ends, plus probes into gaps. For
// IapPacks, 200 and 263 are in while 199, 201 and 264 are out, so the list is no plain interval.
// The name built at the end, such as Map_1_505, must be unique and may hold only letters, digits
// and underscores, so a list and value pair can appear only once.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ItemTypeEdges,
    ::testing::Values(
        RangeEdge{"IapPacks", ItemType::IapPacks, 199, false},
        RangeEdge{"IapPacks", ItemType::IapPacks, 200, true},
        RangeEdge{"IapPacks", ItemType::IapPacks, 201, false},
        RangeEdge{"IapPacks", ItemType::IapPacks, 263, true},
        RangeEdge{"IapPacks", ItemType::IapPacks, 264, false}, RangeEdge{"Map_1", ItemType::Map_1, 505, true},
        RangeEdge{"Map_1", ItemType::Map_1, 506, false},
        RangeEdge{"Map_Boss", ItemType::Map_Boss, 3404, true},
        RangeEdge{"Map_Boss", ItemType::Map_Boss, 3405, false}, RangeEdge{"Bots", ItemType::Bots, 902, true},
        RangeEdge{"Bots", ItemType::Bots, 903, false}, RangeEdge{"Repairer", ItemType::Repairer, 750, true},
        RangeEdge{"Repairer", ItemType::Repairer, 753, false},
        RangeEdge{"Enemies", ItemType::Enemies, 600, true},
        RangeEdge{"Enemies", ItemType::Enemies, 661, true},
        RangeEdge{"Enemies", ItemType::Enemies, 662, false},
        RangeEdge{"Enemies", ItemType::Enemies, 680, false},
        RangeEdge{"Enemies", ItemType::Enemies, 690, false},
        RangeEdge{"EnemiesBasic", ItemType::EnemiesBasic, 631, true},
        RangeEdge{"EnemiesBasic", ItemType::EnemiesBasic, 640, false},
        RangeEdge{"BossNormal", ItemType::BossNormal, 2400, false},
        RangeEdge{"BossNormal", ItemType::BossNormal, 2401, true},
        RangeEdge{"BossNormal", ItemType::BossNormal, 2406, true},
        RangeEdge{"BossNormal", ItemType::BossNormal, 2407, false},
        RangeEdge{"ManhSung", ItemType::ManhSung, 16, false},
        RangeEdge{"ManhSung", ItemType::ManhSung, 17, true},
        RangeEdge{"ManhSung", ItemType::ManhSung, 21, true},
        RangeEdge{"ManhSung", ItemType::ManhSung, 22, false}, RangeEdge{"Cars", ItemType::Cars, 705, true},
        RangeEdge{"Cars", ItemType::Cars, 706, false}, RangeEdge{"Skins", ItemType::Skins, 3623, true},
        RangeEdge{"Skins", ItemType::Skins, 3624, false},
        RangeEdge{"SkinsMain", ItemType::SkinsMain, 3605, true},
        RangeEdge{"SkinsMain", ItemType::SkinsMain, 3606, false},
        RangeEdge{"SkinsBot", ItemType::SkinsBot, 3605, false},
        RangeEdge{"SkinsBot", ItemType::SkinsBot, 3606, true},
        RangeEdge{"SkinWeapon", ItemType::SkinWeapon, 3709, true},
        RangeEdge{"SkinWeapon", ItemType::SkinWeapon, 3710, false},
        RangeEdge{"Quest", ItemType::Quest, 4522, true}, RangeEdge{"Quest", ItemType::Quest, 4523, false},
        RangeEdge{"BonusQuestIndex", ItemType::BonusQuestIndex, 35, true},
        RangeEdge{"BonusQuestIndex", ItemType::BonusQuestIndex, 39, true},
        RangeEdge{"BonusQuestIndex", ItemType::BonusQuestIndex, 40, false},
        RangeEdge{"BonusWeekIndex", ItemType::BonusWeekIndex, 44, true},
        RangeEdge{"BonusWeekIndex", ItemType::BonusWeekIndex, 45, false},
        RangeEdge{"QuestWeek", ItemType::QuestWeek, 4611, true},
        RangeEdge{"QuestWeek", ItemType::QuestWeek, 4612, false},
        RangeEdge{"QuestContains", ItemType::QuestContains, 4512, false},
        RangeEdge{"QuestContains", ItemType::QuestContains, 4513, true},
        RangeEdge{"QuestContains", ItemType::QuestContains, 4522, true}),
    [](const auto& info) { return std::string(info.param.list) + "_" + std::to_string(info.param.value); });

// The counts catch ids added or lost between the edges probed above. Enemies spans 600 to 661,
// which is 62 values, but holds 44 ids. SkinsBot has no gap: 3606 to 3623 is 18 values and its
// size is 18.
TEST(ItemType, ListSizesCountOnlyNamedMembers) {
    EXPECT_EQ(ItemType::IapPacks().size(), 10u);
    EXPECT_EQ(ItemType::Map_1().size(), 6u);
    EXPECT_EQ(ItemType::Enemies().size(), 44u);
    EXPECT_EQ(ItemType::EnemiesBasic().size(), 32u);
    EXPECT_EQ(ItemType::BossNormal().size(), 6u);
    EXPECT_EQ(ItemType::Skins().size(), 24u);
    EXPECT_EQ(ItemType::SkinsBot().size(), 18u);
    EXPECT_EQ(ItemType::SkinWeapon().size(), 10u);
    EXPECT_EQ(ItemType::Quest().size(), 23u);
    EXPECT_EQ(ItemType::QuestWeek().size(), 12u);
    // Equal neighbours pass this check as well, so it proves ascending order but not that the ids
    // are unique.
    EXPECT_TRUE(std::ranges::is_sorted(ItemType::Enemies()));
}

// End markers such as Iapp_End and skin_end are enumerators themselves, yet they must not count as
// members of the group they close.
TEST(ItemType, MembershipTests) {
    EXPECT_TRUE(ItemType::IsIapPack(ItemID::pack_hammer4999));
    EXPECT_FALSE(ItemType::IsIapPack(ItemID::Iapp_End));
    // 201 lies between the packs 200 and 263 without being one, so a helper that compared only the
    // two bounds would fail here.
    EXPECT_FALSE(ItemType::IsIapPack(static_cast<ItemID>(201)));
    EXPECT_TRUE(ItemType::IsSkin(ItemID::main));
    EXPECT_FALSE(ItemType::IsSkin(ItemID::skin_end));
    EXPECT_TRUE(ItemType::IsWeapon(ItemID::Rocket_1));
    EXPECT_FALSE(ItemType::IsWeapon(ItemID::Weapon_skin_end));
}

// Inputs outside 0 to 1 are clamped before scaling, so 1.5 gives 255 and -0.2 gives 0. The
// fraction is then cut off: 0.5 times 255 is 127.5 and becomes 127, where rounding would give 128.
TEST(ItemType, ToByteClampsAndTruncates) {
    EXPECT_EQ(ItemType::ToByte(1.5f), 255);
    EXPECT_EQ(ItemType::ToByte(-0.2f), 0);
    EXPECT_EQ(ItemType::ToByte(0.5f), 127);
    // The alpha of 0.3 leaves no trace in the text, which has two hex digits each for red, green
    // and blue; 127 appears as 7F.
    EXPECT_EQ(ItemType::ToRGBHex(engine::Color(1.5f, -0.2f, 0.5f, 0.3f)), "#FF007F");
}

TEST(ItemID, EveryMemberNamedAndUnnamedValuesPrintAsNumbers) {
    EXPECT_EQ(AllItemIDs().size(), 353u);
    EXPECT_EQ(ToString(ItemID::pack_coin199), "pack_coin199");
    EXPECT_EQ(ToString(ItemID::ShowedGDPR), "ShowedGDPR");
    EXPECT_EQ(ToString(static_cast<ItemID>(250)), "250");
    EXPECT_EQ(ToString(static_cast<ItemID>(-3)), "-3");
    EXPECT_EQ(ItemIDFromName("bullett_mud_poison"), ItemID::bullett_mud_poison);
    // The conversion is one-way for unnamed values: 250 prints as its number, but that number is
    // not accepted as a name.
    EXPECT_EQ(ItemIDFromName("250"), std::nullopt);
    // The round trip also shows that names are unique, because if two different ids shared one
    // name, the lookup could return only one of them and the other would fail.
    for (const ItemID id : AllItemIDs()) {
        EXPECT_EQ(ItemIDFromName(ToString(id)), id);
    }
}

} // namespace
