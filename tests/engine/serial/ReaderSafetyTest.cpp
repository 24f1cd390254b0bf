/*
 * Feeds the deserializer damaged, cut, cyclic and hand-built streams and expects a status with a
 * message, never a crash or a half-read record passed off as good. Most tests take a sound stream,
 * from a sample file or from Serialize, and change a few bytes; the others write records by hand
 * with ByteWriter. Where a sound stream is the starting point for a table or for truncation, it is
 * first shown to read, so a later error must come from the change.
 */
#include "ProfileRecords.h"
#include "SampleFiles.h"

#include "engine/serial/ByteWriter.h"
#include "engine/serial/Serializer.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine::serial;

using fixture::DemoSave;

namespace {

// A record that can reach itself, for cycles and nesting bombs.
struct Link {
    static constexpr std::string_view TypeName = "Link";
    std::shared_ptr<Link> next;
    template <class F> void Describe(F& f) { f("next", next); }
};

// Works on its own copy, so one good stream serves many cases. The new bytes replace as many old
// ones, which leaves all later offsets where they were.
std::string Patched(std::string bytes, size_t at, std::string_view with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

using namespace std::string_view_literals;

} // namespace

// Offsets into the worked example, mono_save.bin: the string record's id at 0x116, its length at
// 0x11a, the list's reference to its items at 0x120, _size at 0x1cd, the items' length at 0x1da.
TEST(ReaderSafety, DamagedWorkedExamplesEndInACleanError) {
    const std::string good = SampleFile("mono_save.bin");
    ASSERT_TRUE(Deserialize<DemoSave>(good).ok());
    // Patched numbers are little-endian: ff ff ff 7f is 2147483647, and 00 00 10 00 is 1048576
    // elements, far more than the file holds. The sv suffix keeps the zero bytes, which would end
    // a plain C string. Likewise 0x63 is the missing object 99, and 0x14 is record type 20.
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"no MessageEnd", good.substr(0, good.size() - 1), "unexpected end of stream"},
        {"empty", "", "unexpected end of stream"},
        {"not a stream", "hello world", "not a serialized stream"},
        {"version 2.0", Patched(good, 9, "\x02"sv), "unsupported stream version 2.0"},
        {"duplicate id", Patched(good, 0x116, "\x01"sv), "duplicate"},
        {"dangling reference", Patched(good, 0x120, "\x63"sv), "reference to missing object 99"},
        {"size beyond items", Patched(good, 0x1cd, "\x05"sv), "list size 5 outside its items"},
        {"huge array", Patched(good, 0x1da, "\xff\xff\xff\x7f"sv), "array length 2147483647 out of range"},
        {"array past the end", Patched(good, 0x1da, "\x00\x00\x10\x00"sv), "array runs past the end"},
        {"string past the end", Patched(good, 0x11a, "\xff"sv), "runs past the end"},
        {"bad record type", Patched(good, 0x115, "\x14"sv), "unexpected record 20"},
    };
    for (const Case& c : cases) {
        auto read = Deserialize<DemoSave>(c.bytes);
        EXPECT_EQ(read.status, ReadStatus::Error) << c.what;
        EXPECT_NE(read.message.find(c.message), std::string::npos) << c.what << ": " << read.message;
    }
    auto trailing = Deserialize<DemoSave>(good + "garbage after the end");
    EXPECT_TRUE(trailing.ok()) << "bytes after MessageEnd are ignored";
}

TEST(ReaderSafety, NullRunsMayNotOverflowTheirArray) {
    ByteWriter w;
    // The stream header: record type 0, root id 1, header id -1, then version 1.0 as two numbers.
    // The suffix is needed because the very first byte is zero.
    w.Raw("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"sv);
    w.U8(17); // ArraySingleString, id 1, length 2
    w.I32(1);
    w.I32(2);
    // Record 13 stands for several nulls in a row. It claims five where the array has two slots,
    // so trusting the count would write past the end.
    w.U8(13); // five nulls
    w.U8(5);
    w.U8(11);
    GraphResult read = ReadGraph(w.bytes(), TypeSet{});
    EXPECT_EQ(read.status, ReadStatus::Error);
    EXPECT_NE(read.message.find("null run overflows the array"), std::string::npos) << read.message;
}

TEST(ReaderSafety, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    ByteWriter w;
    w.Raw("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"sv);
    // Declares library 2, which the class record below refers to by that number.
    w.U8(12);
    w.I32(2);
    w.String("lib");
    w.U8(5); // Link, id 1, one member "next" of class Link
    w.I32(1);
    w.String("Link");
    w.I32(1);
    w.String("next");
    // Type code 4 marks a member of a named class, so the class name and its library id follow.
    // The second 2 is the library of Link itself.
    w.U8(4);
    w.String("Link");
    w.I32(2);
    w.I32(2);
    // Record 1 reuses the layout of class 1 under a new object id. Its only member is the next
    // record, so every round goes one level deeper, to 100000. The ids run down from -3 and clash
    // neither with each other nor with 1 and 2.
    for (int i = 0; i < 100000; ++i) {
        w.U8(1); // another Link in place
        w.I32(-3 - i);
        w.I32(1);
    }
    // A null ends the innermost link and 11 ends the stream, so depth is the only thing to object
    // to.
    w.U8(10);
    w.U8(11);
    auto read = Deserialize<Link>(w.bytes());
    EXPECT_EQ(read.status, ReadStatus::Error);
    EXPECT_NE(read.message.find("nested too deeply"), std::string::npos) << read.message;
}

TEST(ReaderSafety, CyclesOfSharedReferencesReadBack) {
    auto a = std::make_shared<Link>();
    a->next = std::make_shared<Link>();
    // Closes the circle a, b, a.
    a->next->next = a;
    auto read = Deserialize<Link>(Serialize(*a));
    // Objects that own each other through shared_ptr are never freed, so the cycle is cut once the
    // bytes exist, and before an assertion could leave the test.
    a->next.reset();
    ASSERT_TRUE(read.ok()) << read.message;
    ASSERT_NE(read.value.next, nullptr);
    ASSERT_NE(read.value.next->next, nullptr);
    // The root is returned by value, so the circle is checked among the shared objects: in a ring
    // of two, the third and the fifth step must reach the same one.
    EXPECT_EQ(read.value.next->next->next, read.value.next->next->next->next->next);
    read.value.next->next->next.reset();
}

TEST(ReaderSafety, UnknownRecordTypesAreNamed) {
    fixture::Profile p = fixture::MakeProfile();
    // The replacement is as long as the original, so the length stored before the name stays
    // right. The search runs from the back because the field name listStarLevel contains the same
    // text.
    auto read =
        Deserialize<fixture::Profile>(Patched(Serialize(p), Serialize(p).rfind("StarLevel"), "StarLevxl"));
    EXPECT_EQ(read.status, ReadStatus::Error);
    EXPECT_NE(read.message.find("unknown record type 'StarLevxl'"), std::string::npos) << read.message;
}

// Every way of cutting a profile-sized file short, and a few thousand seeded byte changes, must
// end in a clean result: the reader either rejects the bytes or returns a whole record.
TEST(ReaderSafety, EveryTruncationOfAProfileIsAnError) {
    const std::string good = Serialize(fixture::MakeBigProfile());
    ASSERT_TRUE(Deserialize<fixture::BigProfile>(good).ok());
    // Stops one byte short of the full size, since the whole stream is valid.
    for (size_t length = 0; length < good.size(); ++length) {
        auto read = Deserialize<fixture::BigProfile>(std::string_view(good).substr(0, length));
        ASSERT_EQ(read.status, ReadStatus::Error) << "cut at " << length;
        ASSERT_FALSE(read.message.empty());
    }
}

TEST(ReaderSafety, SeededByteChangesOfAProfileEndCleanly) {
    const std::string good = Serialize(fixture::MakeBigProfile());
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<size_t> position(0, good.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string bytes = good;
        // Rounds make 1, 2 or 3 changes in turn. A drawn byte may equal the old one, so some
        // rounds can leave the stream as it was.
        int flips = 1 + i % 3;
        for (int f = 0; f < flips; ++f)
            bytes[position(random)] = static_cast<char>(byte(random));
        auto read = Deserialize<fixture::BigProfile>(bytes);
        if (read.ok())
            ++accepted;
        else
            ASSERT_FALSE(read.message.empty());
    }
    // Most single changes land in values (numbers, text), which still read.
    EXPECT_GT(accepted, 100);
}
