/*
 * Reads stored formatter output and checks it in two ways. Deserialize binds a stream straight to
 * C++ records, matched by type and member names, while ReadGraph gives the raw nodes, which the
 * tests walk by hand to see arrays, nulls and shared objects. ReadGraph accepts only classes
 * listed in its TypeSet, and the last test shows how the result differs when the root or a nested
 * type is missing. The records in demo repeat the names found in the streams, so those strings
 * must not be changed.
 */
#include "SampleFiles.h"

#include "engine/serial/Serializer.h"

#include <gtest/gtest.h>

using namespace engine::serial;

namespace demo {

enum class Color : int32_t { Red = 0, Green = 1, Blue = 7 };
constexpr std::string_view SerialTypeName(Color) {
    return "Demo.Color";
}
// B is 200, which does not fit a signed byte, so a sign mistake in reading would show.
enum class Small : uint8_t { A = 1, B = 200 };
constexpr std::string_view SerialTypeName(Small) {
    return "Demo.Small";
}

struct Inner {
    static constexpr std::string_view TypeName = "Demo.Inner";
    int32_t x = 0;
    std::string label;
    template <class F> void Describe(F& f) {
        f("x", x);
        f("label", label);
    }
};

struct Pt {
    static constexpr std::string_view TypeName = "Demo.Pt";
    int32_t a = 0;
    int16_t b = 0;
    template <class F> void Describe(F& f) {
        f("a", a);
        f("b", b);
    }
};

// The members of Demo.Rich that our records can hold; the file's others are skipped.
struct Rich {
    static constexpr std::string_view TypeName = "Demo.Rich";
    int32_t hp = 0;
    Color color = Color::Red;
    Small small = Small::A;
    std::vector<std::string> tags;
    std::vector<std::shared_ptr<Inner>> items;
    std::map<std::string, int32_t> counts;
    double d = 0;
    float f = 0;
    int64_t l = 0;
    uint64_t ul = 0;
    // Three cases of one pointer type: the test expects the first two to be the very object in
    // items[0], and the third to be null.
    std::shared_ptr<Inner> nested, same, none;
    Pt pt;
    std::string shared1, shared2;
    // The visitor is called v here because the record has a field named f.
    template <class F> void Describe(F& v) {
        // The stream uses the name that C# gives the hidden field behind an automatic property, so
        // the string has to include the angle brackets.
        v("<Hp>k__BackingField", hp);
        v("color", color);
        v("small", small);
        v("tags", tags);
        v("items", items);
        v("counts", counts);
        v("d", d);
        v("f", f);
        v("l", l);
        v("ul", ul);
        v("nested", nested);
        v("same", same);
        v("none", none);
        v("pt", pt);
        v("shared1", shared1);
        v("shared2", shared2);
    }
};

struct Entity {
    static constexpr std::string_view TypeName = "TestData.Entity";
    // Starts as "unset", so the empty name expected by the test can only have come from the
    // stream.
    std::string entityName = "unset";
    int32_t level = 0;
    uint64_t xp = 0;
    template <class F> void Describe(F& f) {
        f("entityName", entityName);
        f("level", level);
        f("xp", xp);
    }
};

} // namespace demo

TEST(SampleStreams, RichFormatterOutputBindsToOurRecords) {
    auto read = Deserialize<demo::Rich>(SampleFile("mono_rich.bin"));
    ASSERT_TRUE(read.ok()) << read.message;
    const demo::Rich& r = read.value;
    EXPECT_EQ(r.hp, 42);
    EXPECT_EQ(r.color, demo::Color::Blue);
    EXPECT_EQ(r.small, demo::Small::B);
    EXPECT_EQ(r.tags, (std::vector<std::string>{"a", "", "b"}));
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0]->x, 5);
    EXPECT_EQ(r.items[0]->label, "sword");
    EXPECT_EQ(r.items[1]->x, 6);
    EXPECT_EQ(r.counts, (std::map<std::string, int32_t>{{"gold", 3}, {"gems", 9}}));
    EXPECT_EQ(r.d, 1.5);
    EXPECT_EQ(r.f, 2.5f);
    EXPECT_EQ(r.l, -2);
    EXPECT_EQ(r.ul, 3u);
    // Compares addresses, not contents: a reader that made a separate copy for each reference
    // would fail here.
    EXPECT_EQ(r.nested, r.items[0]);
    EXPECT_EQ(r.same, r.items[0]);
    EXPECT_EQ(r.none, nullptr);
    EXPECT_EQ(r.pt.a, 1);
    EXPECT_EQ(r.pt.b, 2);
    // Strings are held by value, so this shows equal text and not a shared object.
    EXPECT_EQ(r.shared1, r.shared2);
}

TEST(SampleStreams, EntityWithTrailingByteReads) {
    auto read = Deserialize<demo::Entity>(SampleFile("tv_empty_string.bin"));
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.value.entityName, "");
    EXPECT_EQ(read.value.level, 1);
    EXPECT_EQ(read.value.xp, 2u);
}

TEST(SampleStreams, StringArrayRootWithNullRunsAndReferences) {
    // An empty TypeSet is enough, because an array of strings names no class.
    GraphResult read = ReadGraph(SampleFile("tv_string_array.bin"), TypeSet{});
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.message;
    const Graph& g = read.graph;
    const Node& root = g.Root();
    ASSERT_EQ(root.kind, NodeKind::Array);
    ASSERT_EQ(root.values.size(), 9u);
    std::vector<std::string> texts;
    for (const Value& v : root.values) {
        // Resolve follows a reference to its node and gives null for a null value, which keeps ""
        // and a missing string apart. Entries 4 to 6 are three nulls in a row, each with its own
        // slot, and entry 7 repeats the text of entry 0.
        const Node* n = g.Resolve(v);
        texts.push_back(n ? n->text : "<null>");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Hello World", "This is a test string", "<null>", "", "<null>",
                                               "<null>", "<null>", "Hello World", ""}));
}

TEST(SampleStreams, RectangularArrayOfStructsSharesItsEntities) {
    TypeSet types;
    // The list's name has no assembly after its type argument, while the name in the last test's
    // error message does.
    for (const char* name : {"TestData.GameData", "TestData.Map", "TestData.Tile", "TestData.Entity",
                             "System.Collections.Generic.List`1[[TestData.Entity]]"})
        types.Add(name);
    GraphResult read = ReadGraph(SampleFile("tv_game_data.bin"), types);
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.message;
    const Graph& g = read.graph;
    // Looks a member up by name and returns a reference into the graph, so g must outlive it.
    // EXPECT_GE does not stop the test, but a negative index turns into a huge size_t, and at()
    // then throws instead of reading stray memory.
    auto member = [&](const Node& n, const char* name) -> const Value& {
        int at = g.MetaOf(n).MemberIndex(name, 0);
        EXPECT_GE(at, 0) << name;
        return n.values.at(static_cast<size_t>(at));
    };
    const Node* map = g.Resolve(member(g.Root(), "map"));
    const Node* tiles = g.Resolve(member(*map, "tiles"));
    ASSERT_EQ(tiles->lengths, (std::vector<int32_t>{10, 10}));
    // The 10 by 10 array is stored flat, row after row, so the tile at [2, 3] is value 23.
    const Node* tile = g.Resolve(tiles->values[2 * 10 + 3]);
    const Node* list = g.Resolve(member(g.Root(), "entities"));
    // A List keeps its elements in a separate array member, so reaching an entity takes one more
    // step.
    const Node* items = g.Resolve(member(*list, "_items"));
    // Equal node pointers show that the tile and the list refer to one entity.
    EXPECT_EQ(g.Resolve(member(*tile, "entity")), g.Resolve(items->values[0]));
}

TEST(SampleStreams, EverySampleNeedsItsTypesToBeKnown) {
    for (const char* name : {"mono_rich.bin", "mono_save.bin", "tv_empty_string.bin", "tv_game_data.bin"}) {
        GraphResult read = ReadGraph(SampleFile(name), TypeSet{});
        EXPECT_EQ(read.status, ReadStatus::WrongType) << name;
    }
    // With the root known, the stream is no longer the wrong type, but its list member is still
    // unknown, and that is an Error which names the type.
    TypeSet onlyRoot;
    onlyRoot.Add("Demo.Save");
    GraphResult read = ReadGraph(SampleFile("mono_save.bin"), onlyRoot);
    EXPECT_EQ(read.status, ReadStatus::Error);
    // The expected text stops after the assembly's name, so the test does not depend on the
    // details that follow it.
    EXPECT_NE(
        read.message.find("unknown record type 'System.Collections.Generic.List`1[[System.Int32, mscorlib"),
        std::string::npos)
        << read.message;
}
