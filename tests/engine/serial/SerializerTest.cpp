/*
 * Saves fixture objects to a byte string with Serialize, reads them back with Deserialize, and
 * compares the result field by field or against a stored sample file. The read result carries a
 * status, a message and a value, so the tests check ok() before they touch the value. Refusals are
 * covered by reading a stream into a type that does not match it. Two local structs share the type
 * name StarLevel with the fixture's class but describe other fields, which lets one stream be read
 * into a changed shape.
 */
#include "ProfileRecords.h"
#include "SampleFiles.h"

#include "engine/serial/Serializer.h"

#include <gtest/gtest.h>

using namespace engine::serial;
using fixture::Bot;
using fixture::DemoSave;
using fixture::ItemID;
using fixture::Profile;

namespace {

// Older and newer shapes of the fixture's StarLevel.
struct StarLevelSubset {
    // The stream is matched by this name, not by the C++ type, so bytes written from
    // fixture::StarLevel can be read into this struct.
    static constexpr std::string_view TypeName = "StarLevel";
    int32_t starAmount = 0;
    // No written StarLevel has this field. The initial text must still be there after a read,
    // which shows that absent members are left untouched.
    std::string extra = "kept";
    template <class F> void Describe(F& f) {
        f("starAmount", starAmount);
        f("extra", extra);
    }
};

// Declares level with a 64-bit type that differs from the stored one. The reader does not convert
// it but reports an error.
struct StarLevelWide {
    static constexpr std::string_view TypeName = "StarLevel";
    int64_t level = 0;
    template <class F> void Describe(F& f) { f("level", level); }
};

} // namespace

TEST(Serializer, ProfileGraphRoundTrips) {
    Profile original = fixture::MakeProfile();
    auto read = Deserialize<Profile>(Serialize(original));
    ASSERT_TRUE(read.ok()) << read.message;
    const Profile& p = read.value;
    EXPECT_EQ(p.items, original.items);
    EXPECT_EQ(p.items.at(static_cast<ItemID>(4513)), 5);
    EXPECT_TRUE(p.tutCompleted);
    EXPECT_EQ(p.sessionCount, 12);
    EXPECT_EQ(p.completedTutID, original.completedTutID);
    EXPECT_EQ(p.listBotGun, original.listBotGun);
    EXPECT_EQ(p.gunUsing, ItemID::Magma_1);
    ASSERT_EQ(p.listStarLevel.size(), 2u);
    EXPECT_EQ(p.listStarLevel[1].level, 1);
    EXPECT_EQ(p.listStarLevel[1].starAmount, 2);
    EXPECT_EQ(p.names, original.names);
    // The size is asserted, not merely expected, because the loop and the checks after it index
    // into the list.
    ASSERT_EQ(p.userPlayers.size(), 4u);
    // Stops at 3 although the list has four entries: the last one is null and would be
    // dereferenced here. It is checked on its own below.
    for (size_t i = 0; i < 3; ++i) {
        const Bot& want = *original.userPlayers[i];
        const Bot& got = *p.userPlayers[i];
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.isUnlock, want.isUnlock);
        EXPECT_EQ(got.price, want.price);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.startTime, want.startTime);
        EXPECT_EQ(got.seconds, want.seconds);
        EXPECT_EQ(got.stats, want.stats);
    }
    EXPECT_EQ(p.userPlayers[3], nullptr);
    // Compares the pointers, not the contents. Two equal copies of the bot would fail here.
    EXPECT_EQ(p.userPlayerUsing, p.userPlayers[0]) << "a shared object reads back as one object";
    EXPECT_EQ(p.userBot1Using, nullptr);
    EXPECT_TRUE(p.empty.empty());
    EXPECT_EQ(p.dateStartQuest, original.dateStartQuest);
}

TEST(Serializer, WritesTheWorkedExampleByteForByte) {
    DemoSave save{7, "Bob", true, {10, 20, 30}};
    std::string bytes =
        Serialize(save, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Compares the whole string, so a change to record order, ids or lengths in the writer shows
    // up even if the reader could still cope with it.
    EXPECT_EQ(bytes, SampleFile("mono_save.bin"));
}

TEST(Serializer, ReadsTheWorkedExample) {
    auto read = Deserialize<DemoSave>(SampleFile("mono_save.bin"));
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.value.level, 7);
    EXPECT_EQ(read.value.name, "Bob");
    EXPECT_TRUE(read.value.alive);
    EXPECT_EQ(read.value.scores, (std::vector<int32_t>{10, 20, 30}));
}

TEST(Serializer, WritesOurClassesUnderTheLibrarySetting) {
    std::string bytes = Serialize(fixture::MakeProfile());
    EXPECT_NE(bytes.find(kDefaultLibraryName), std::string::npos);
    // The new name applies to Serialize calls made after this one, so the profile has to be
    // written again before its bytes are searched.
    SetLibraryName("railfort, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
    bytes = Serialize(fixture::MakeProfile());
    EXPECT_NE(bytes.find("railfort, Version=2.0.0.0"), std::string::npos);
    EXPECT_EQ(bytes.find(kDefaultLibraryName), std::string::npos);
    EXPECT_TRUE(Deserialize<Profile>(bytes).ok()) << "our classes are read under any library name";
}

TEST(Serializer, StreamEndsAtMessageEndAndKeepsTheFormattersShapes) {
    Profile p = fixture::MakeProfile(3, 60);
    std::string bytes = Serialize(p);
    // The length 17 is passed because the text contains zero bytes. Without it the string would
    // end at the first of them and be empty.
    EXPECT_EQ(bytes.substr(0, 17),
              std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17));
    EXPECT_EQ(bytes.back(), '\x0b');
    EXPECT_NE(bytes.find("System.Collections.Generic.EnumEqualityComparer`1[[ItemID, railfort"),
              std::string::npos);
    EXPECT_NE(bytes.find("KeyValuePairs"), std::string::npos);
    // The capacities fit a list that starts at 4 and doubles: 3 items need 4, and 30 items need 4,
    // 8, 16, then 32. An empty list reserves nothing.
    EXPECT_EQ(ListCapacity(0), 0u);
    EXPECT_EQ(ListCapacity(3), 4u);
    EXPECT_EQ(ListCapacity(30), 32u);
    // The size is not simply the next prime, which for 60 would be 61. It follows growth by
    // doubling and rounding up to a listed prime: 3, 7, 17, 37, 89.
    EXPECT_EQ(DictionaryHashSize(2), 3u);
    EXPECT_EQ(DictionaryHashSize(60), 89u);
}

TEST(Serializer, ListRootRoundTrips) {
    // The null sits between two objects so that a reader that drops it would shift the last entry.
    // Each bot gets a different changed field, so swapped entries are noticed too.
    std::vector<std::shared_ptr<Bot>> tasks{std::make_shared<Bot>(), nullptr, std::make_shared<Bot>()};
    tasks[0]->startTime = 5;
    tasks[2]->id = ItemID::Gold;
    auto read = Deserialize<std::vector<std::shared_ptr<Bot>>>(Serialize(tasks));
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_EQ(read.value.size(), 3u);
    EXPECT_EQ(read.value[0]->startTime, 5);
    EXPECT_EQ(read.value[1], nullptr);
    EXPECT_EQ(read.value[2]->id, ItemID::Gold);
}

TEST(Serializer, AnotherRootTypeReadsAsWrongType) {
    // A well-formed stream with another root gives WrongType, which callers can tell apart from
    // the Error status of a field that does not fit.
    auto read = Deserialize<DemoSave>(Serialize(fixture::MakeProfile()));
    EXPECT_EQ(read.status, ReadStatus::WrongType);
    auto list = Deserialize<std::vector<int32_t>>(Serialize(fixture::MakeProfile()));
    EXPECT_EQ(list.status, ReadStatus::WrongType);
}

TEST(Serializer, MissingMembersKeepTheirDefaultsAndExtraOnesAreIgnored) {
    // The stream holds level 4 and starAmount 2. The target has no level, so the 4 is passed over
    // and the 2 still lands in the right field.
    auto read = Deserialize<StarLevelSubset>(Serialize(fixture::StarLevel{4, 2}));
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.value.starAmount, 2);
    EXPECT_EQ(read.value.extra, "kept");
}

TEST(Serializer, MismatchedFieldTypeIsAnErrorNamingTheField) {
    auto read = Deserialize<StarLevelWide>(Serialize(fixture::StarLevel{4, 2}));
    EXPECT_EQ(read.status, ReadStatus::Error);
    // The message must join the type name and the field name with a dot, so that the faulty member
    // can be found from the text alone.
    EXPECT_NE(read.message.find("StarLevel.level"), std::string::npos) << read.message;
}
