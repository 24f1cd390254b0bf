/*
 * Tests the stateless helpers for transforms, names, vectors, text and collections, together with
 * the seeded random source that some of them take. Where one rule has many inputs, a table pairs
 * them with their results. Random behaviour is tested with fixed seeds and through properties that
 * hold for each draw, not through particular values.
 */
#include "framework/content/Utils.h"

#include "profile/ItemID.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Talven::GameCore::Asix2;
using Talven::GameCore::URandom;
using Talven::GameCore::Utils;

namespace {

engine::Transform& Child(engine::Transform& parent, const char* name) {
    return engine::GameObject::Create(name, &parent)->transform();
}

} // namespace

TEST(ContentUtils, GetChildByPath) {
    auto& root = engine::GameObject::Create("root")->transform();
    auto& a = Child(root, "a");
    auto& b = Child(a, "b");
    // A second "b" directly below the root: "a/b" must find the nested one, and "b/b" must find
    // nothing.
    Child(root, "b");
    struct Case {
        const char* path;
        engine::Transform* expected;
    };
    // Empty segments are skipped and a backslash separates like a slash, so "a//b" and "/a/" still
    // resolve. A path with no segments gives null and not the root.
    for (auto c : {Case{"a/b", &b}, Case{"a//b", &b}, Case{"a\\b", &b}, Case{"/a/", &a}, Case{"", nullptr},
                   Case{"//", nullptr}, Case{"a/c", nullptr}, Case{"b/b", nullptr}})
        EXPECT_EQ(Utils::GetChildByPath(root, c.path), c.expected) << c.path;
}

TEST(ContentUtils, ChildWalksAreDepthFirst) {
    auto& root = engine::GameObject::Create("root")->transform();
    auto& a = Child(root, "a");
    auto& a1 = Child(a, "a1");
    auto& b = Child(root, "b");
    EXPECT_EQ(Utils::AllChild(root), (std::vector<engine::Transform*>{&a, &b}));
    // a1 comes before b because a child's own children are visited before its next sibling.
    EXPECT_EQ(Utils::AllChild(root, true), (std::vector<engine::Transform*>{&a, &a1, &b}));
    EXPECT_EQ(Utils::AndAllChild(root, true), (std::vector<engine::Transform*>{&root, &a, &a1, &b}));
    Utils::DestroyChilds(root, true);
    // Checked without stepping a frame, so the children must be detached by the time the call
    // returns.
    EXPECT_EQ(root.childCount(), 0);
}

TEST(ContentUtils, NameFormat) {
    // Cutting the prefix leaves "GoldShop", and the last flag puts a space before the inner
    // capital.
    EXPECT_EQ(Utils::NameFormat("PopupGoldShop", "Popup", "", true), "Gold Shop");
    EXPECT_EQ(Utils::NameFormat("PopupGoldShop", "Popup", "Shop", false), "Gold");
    EXPECT_EQ(Utils::NameFormat("GoldShop", "", "", false), "GoldShop");
    EXPECT_EQ(Utils::NameFormat("ABc"), "A Bc");
}

TEST(ContentUtils, VectorHelpers) {
    // Angles run from 0 up to 360, so straight down is 270 and not -90; the zero vector, which has
    // no direction, gives 0.
    EXPECT_FLOAT_EQ(Utils::Angle({0.f, -1.f}), 270.f);
    EXPECT_FLOAT_EQ(Utils::Angle({1.f, 0.f}), 0.f);
    EXPECT_FLOAT_EQ(Utils::Angle({-1.f, 1.f}), 135.f);
    EXPECT_FLOAT_EQ(Utils::Angle({0.f, 0.f}), 0.f);
    // (3, 4) has length exactly 5: the limit itself counts as less and not as more. With 4.1 the
    // squares add up to 25.81, above 25.
    EXPECT_TRUE(Utils::DistanceIsLessThen({3.f, 4.f}, 5.f));
    EXPECT_FALSE(Utils::DistanceIsMoreThen({3.f, 4.f}, 5.f));
    EXPECT_TRUE(Utils::DistanceIsMoreThen({3.f, 4.1f}, 5.f));
    auto r = Utils::Rotate({1.f, 0.f}, 90.f);
    EXPECT_NEAR(r.x, 0.f, 1e-6f);
    EXPECT_NEAR(r.y, 1.f, 1e-6f);
    // The flag swaps the pair: XZ of (1, 2, 3) is (1, 3), returned as (3, 1).
    auto v = Utils::To2D({1.f, 2.f, 3.f}, Asix2::XZ, true);
    EXPECT_EQ(v.x, 3.f);
    EXPECT_EQ(v.y, 1.f);
    // The separate value, 9, fills the axis that the plane leaves out, here x.
    auto w = Utils::To3D({1.f, 2.f}, 9.f, Asix2::YZ);
    EXPECT_EQ(w.x, 9.f);
    EXPECT_EQ(w.y, 1.f);
    EXPECT_EQ(w.z, 2.f);
}

TEST(ContentUtils, ResetClearsTheLocalValues) {
    auto& t = engine::GameObject::Create("x")->transform();
    t.SetLocalPosition({1.f, 2.f, 3.f});
    t.SetLocalScale({2.f, 2.f, 2.f});
    t.SetLocalEulerAngles({0.f, 0.f, 45.f});
    Utils::Reset(t);
    EXPECT_EQ(Utils::rect(&t), nullptr);
    auto* ui = engine::GameObject::Create("ui")->AddComponent<engine::RectTransform>();
    EXPECT_EQ(Utils::rect(ui), ui);
    EXPECT_EQ(t.localPosition().x, 0.f);
    // Scale goes back to 1, not 0, which would flatten the object.
    EXPECT_EQ(t.localScale().y, 1.f);
    EXPECT_NEAR(t.localEulerAngles().z, 0.f, 1e-4f);
}

TEST(ContentUtils, CheckSumAndKeys) {
    EXPECT_EQ(Utils::CheckSum("abc"), 49202.0);
    EXPECT_EQ(Utils::CheckSum(""), 0.0);
    auto key = Utils::GenerateKey(12);
    EXPECT_EQ(key.size(), 12u);
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890"),
              std::string::npos);
}

TEST(URandom, RangeIncludesBothEndsInEitherOrder) {
    URandom random(12345);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(random.Range(2, 2), 2);
        // The bounds are given high to low on purpose. Seeing all five values in 300 draws shows
        // that 1 and 5 can both come up.
        int v = random.Range(5, 1);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(URandom, AKeyedDrawRepeatsAndLeavesTheSequence) {
    URandom a(99), b(99);
    double keyed = a.Value("boss");
    EXPECT_EQ(a.Value("boss"), keyed);
    // The first source has made two keyed draws by now and the second none, yet their next plain
    // values agree: a keyed draw doesn't advance the sequence.
    EXPECT_EQ(a.Value(), b.Value());
    EXPECT_EQ(a.Range(0, 9, "boss"), b.Range(0, 9, "boss"));
}

TEST(ContentUtils, CollectionCopyUsesItsOwnSourceForUnsort) {
    URandom random(3);
    const std::vector<int> three{1, 2, 3};
    for (int round = 0; round < 30; ++round) {
        auto out = Utils::Unsort(three, &random);
        // Unsort must move each element: for {1, 2, 3} that leaves just {2, 3, 1} and {3, 1, 2}.
        for (size_t i = 0; i < three.size(); ++i)
            EXPECT_NE(out[i], three[i]);
    }
    // An empty list gives the default value of its type, 0 for int, so a caller can't tell that
    // apart from a stored 0.
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{}, random, "k"), 0);
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{8}, random, "k"), 8);
}

TEST(ContentUtils, FormatTextPlacesTheValues) {
    struct Case {
        const char* format;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"App open ad paid {0} {1}.", "App open ad paid 1500000 USD."},
        {"{1}-{0}-{1}", "USD-1500000-USD"},
        {"[{1,5}] [{1,-5}] [{1,2}]", "[  USD] [USD  ] [USD]"},
        {"{{literal}} {2} {3} {4}", "{literal} 1.5 True 0.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::FormatText(c.format, 1500000, "USD", 1.5, true, 0.25f), c.expected) << c.format;
    // Two values are passed, so "{2}" is out of range. The others are an unclosed brace, an index
    // that isn't a number, a lone closing brace, a format after a colon and a missing width.
    for (const char* bad : {"{2}", "{0", "{x}", "}", "{0:N2}", "{0,}"})
        EXPECT_THROW(Utils::FormatText(bad, 1, "two"), std::invalid_argument) << bad;
}

TEST(ContentUtils, EnumValuesListsADeclaredEnumerationAndNothingElse) {
    const auto ids = Utils::EnumValues<ItemID>();
    ASSERT_TRUE(ids);
    // The count and both end members are fixed here, so adding to the enumeration at its end means
    // updating this test.
    EXPECT_EQ(ids->size(), 353u);
    EXPECT_EQ(ids->front(), ItemID::None);
    EXPECT_EQ(ids->back(), ItemID::ShowedGDPR);
    EXPECT_EQ(Utils::EnumValues<int>(), std::nullopt);
}

TEST(ContentUtils, CollectionCopyUnsortsADictionaryWithItsOwnSource) {
    URandom random(7);
    const std::map<int, int> pairs{{1, 10}, {2, 20}, {3, 30}};
    // std::map sorts by key, so a new order can't show in the result; the test checks that each
    // key keeps its value, with or without a random source.
    EXPECT_EQ(Utils::Unsort(pairs, &random), pairs);
    EXPECT_EQ(Utils::Unsort(pairs, nullptr), pairs);
}
