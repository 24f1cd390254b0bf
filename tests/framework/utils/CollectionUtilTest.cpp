/*
 * Pins down how the CollectionUtil templates treat vectors, maps and pointers to collections,
 * above all at the edges: empty, absent, out of range or repeated input. Random results are
 * checked by their properties over many rounds, and the generator is reseeded only where the
 * number of draws matters. A null pointer stands for an absent collection: Get and Swap throw on
 * it, while picking, counting and visiting treat it as empty. The tests share the constant list
 * abcde and the engine's random state.
 */
#include "framework/utils/CollectionUtil.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Sorted and free of repeats, which the multi-pick test relies on: there a sorted result proves
// list order, and the size of a set proves the picks distinct.
const std::vector<std::string> abcde{"a", "b", "c", "d", "e"};

} // namespace

TEST(CollectionUtil, RandomPickOfEmptyGivesNothingWithoutADraw) {
    engine::Random::InitState(7);
    uint64_t expected = engine::Random::NextBits();
    // Reseeding rewinds the sequence, so if the empty pick used up even one draw, the next bits
    // would differ from the recorded ones.
    engine::Random::InitState(7);
    EXPECT_EQ(CollectionUtil::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(engine::Random::NextBits(), expected);
}

TEST(CollectionUtil, RandomPickOfOneElementAndEqualBounds) {
    // Repeated because the index is random: a bound that is one too high could pass a single try.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CollectionUtil::GetRandom(std::vector<std::string>{"only"}), "only");
    // Equal bounds are a legal range of one value; a minimum above the maximum is an error, not a
    // swap of the two.
    EXPECT_EQ(CollectionUtil::RandomInt(5, 5), 5);
    EXPECT_THROW(CollectionUtil::RandomInt(6, 5), std::invalid_argument);
}

TEST(CollectionUtil, RandomPickReachesEveryElement) {
    std::set<std::string> seen;
    // With an even pick, one given element is missed 500 times with a chance of 0.8^500, about
    // 10^-48, so a failure means an element is out of reach, not bad luck.
    for (int i = 0; i < 500; ++i)
        seen.insert(CollectionUtil::GetRandom(abcde));
    EXPECT_EQ(seen.size(), abcde.size());
}

TEST(CollectionUtil, MultiPickGivesDistinctElementsInListOrder) {
    for (int round = 0; round < 50; ++round) {
        auto picked = CollectionUtil::GetRandom(abcde, 3);
        ASSERT_EQ(picked.size(), 3u);
        EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));
        EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 3u);
    }
    // Asking for as many elements as there are, or more, is no error: 9 out of 5 gives the 5 in
    // their order.
    EXPECT_EQ(CollectionUtil::GetRandom(abcde, 5), abcde);
    EXPECT_EQ(CollectionUtil::GetRandom(abcde, 9), abcde);
    EXPECT_TRUE(CollectionUtil::GetRandom(abcde, 0).empty());
    EXPECT_TRUE(CollectionUtil::GetRandom(std::vector<int>{}, 2).empty());
    EXPECT_EQ(CollectionUtil::GetRandom(abcde, 1).size(), 1u);
}

TEST(CollectionUtil, UnsortMovesEveryElement) {
    const std::vector<std::string> ab{"a", "b"};
    // Two elements have one arrangement in which neither stays, so the result is exact. Three have
    // two, {2, 3, 1} and {3, 1, 2}, so below only the places are compared.
    EXPECT_EQ(CollectionUtil::Unsort(ab), (std::vector<std::string>{"b", "a"}));
    const std::vector<int> three{1, 2, 3};
    for (int round = 0; round < 50; ++round) {
        auto out = CollectionUtil::Unsort(three);
        for (size_t i = 0; i < three.size(); ++i)
            EXPECT_NE(out[i], three[i]);
    }
}

// In place, a permutation each time, and every order of three reachable (a shuffle that changed
// nothing, or only ever swapped neighbours, would miss some).
TEST(CollectionUtil, ShuffleKeepsTheElements) {
    const std::vector<std::string> abc{"a", "b", "c"};
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 600; ++i) {
        // Each round starts from the same order. If the list were carried over, even a shuffle
        // that swaps one pair of neighbours would reach all six orders in time.
        std::vector<std::string> list = abc;
        auto& same = CollectionUtil::Shuffle(list);
        // Equal addresses show that the returned reference is the argument itself and not a copy.
        EXPECT_EQ(&same, &list);
        ASSERT_TRUE(std::is_permutation(list.begin(), list.end(), abc.begin(), abc.end()));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(CollectionUtil, SwapMakesANewListAndChecksItsArguments) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(CollectionUtil::Swap(abc, 0, 2), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(abc, (std::vector<std::string>{"a", "b", "c"}));
    // Index 3 is one past the end of three elements. Swap throws for a bad index, whereas Get
    // answers with a default value.
    EXPECT_THROW(CollectionUtil::Swap(abc, 0, 3), std::out_of_range);
    EXPECT_THROW(CollectionUtil::Swap(abc, -1, 0), std::out_of_range);
    const std::vector<std::string>* absent = nullptr;
    // Caught by hand because the message is part of what is checked; FAIL is reached only when the
    // call returns normally.
    try {
        CollectionUtil::Swap(absent, 0, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Collection is null");
    }
}

TEST(CollectionUtil, GetAndIndexOf) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(CollectionUtil::Get(list, 1), 5);
    // An index off either end gives the default 0, but an absent collection throws, so a caller
    // cannot tell a stored 0 from a missing element.
    EXPECT_EQ(CollectionUtil::Get(list, -1), 0);
    EXPECT_EQ(CollectionUtil::Get(list, 3), 0);
    const std::vector<int>* absent = nullptr;
    try {
        CollectionUtil::Get(absent, 0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Collection is null");
    }
    EXPECT_EQ(CollectionUtil::IndexOf(list, 6), 2);
    EXPECT_EQ(CollectionUtil::IndexOf(list, 7), -1);
    // A value that is not found gives -1, yet searching an empty list throws, so callers have to
    // rule out emptiness first.
    try {
        CollectionUtil::IndexOf(std::vector<int>{}, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Array is null or empty");
    }
}

TEST(CollectionUtil, MaxAndMinTakeTheFirstStrictlyBest) {
    // The tag tells elements with equal keys apart: both 7s are the maximum, and tag 1 shows that
    // the earlier one won.
    struct E {
        int key;
        int tag;
        bool operator==(const E&) const = default;
    };
    const std::vector<E> list{{3, 0}, {7, 1}, {7, 2}};
    EXPECT_EQ(CollectionUtil::GetMax(list, &E::key).tag, 1);
    EXPECT_EQ(CollectionUtil::GetMin(std::vector<E>{{2, 5}, {1, 6}, {1, 7}}, &E::key).tag, 6);

    // No key here is strictly above INT32_MIN, so no element is chosen and GetMax gives the
    // default 0, not INT32_MIN. GetMin does the same at INT32_MAX.
    const std::vector<int> allLowest{INT32_MIN, INT32_MIN};
    EXPECT_EQ(CollectionUtil::GetMax(allLowest, [](int v) { return v; }), 0);
    const std::vector<int> allHighest{INT32_MAX};
    EXPECT_EQ(CollectionUtil::GetMin(allHighest, [](int v) { return v; }), 0);

    const std::vector<std::string> names{"x", "yyy", "zz"};
    EXPECT_EQ(
        CollectionUtil::GetMax(names, [](const std::string& s) { return static_cast<float>(s.size()); }),
        "yyy");
    EXPECT_EQ(
        CollectionUtil::GetMin(names, [](const std::string& s) { return static_cast<float>(s.size()); }),
        "x");
}

TEST(CollectionUtil, ContainsStopsAtTheFirstMatch) {
    // Counts the predicate's calls: 1 fails, 2 matches, and 3 and 4 must not be tested.
    int tested = 0;
    EXPECT_TRUE(CollectionUtil::Contains(std::vector<int>{1, 2, 3, 4}, [&](int v) {
        ++tested;
        return v == 2;
    }));
    EXPECT_EQ(tested, 2);
    // The predicate accepts everything, so only the lack of elements can make this false.
    EXPECT_FALSE(CollectionUtil::Contains(std::vector<int>{}, [](int) { return true; }));
    EXPECT_EQ(CollectionUtil::Count(std::vector<int>{1, 2, 3, 4}, [](int v) { return v % 2 == 0; }), 2);
    const std::vector<int>* absent = nullptr;
    int visits = 0;
    CollectionUtil::ForEach(absent, [&](int) { ++visits; });
    EXPECT_EQ(visits, 0);
}

TEST(CollectionUtil, DictionaryHelpers) {
    std::map<std::string, int> d{{"a", 1}};
    EXPECT_EQ(CollectionUtil::Get(d, std::string("a")), 1);
    EXPECT_EQ(CollectionUtil::Get(d, std::string("b")), 0);
    // The call returns a reference to the entry, adding it when the key is missing, so the
    // assignment lands in the map.
    CollectionUtil::GetAndAdd(d, "b") = 4;
    EXPECT_EQ(d.at("b"), 4);
    CollectionUtil::Set(d, "a", 9);
    // Existing keys are overwritten: "a" goes from 1 to 9 to 2, "c" is added and "b" keeps its 4.
    CollectionUtil::AddPairs(d, std::map<std::string, int>{{"a", 2}, {"c", 3}});
    EXPECT_EQ(d, (std::map<std::string, int>{{"a", 2}, {"b", 4}, {"c", 3}}));

    // The result is a new map of the pairs the predicate rejects: 4 and 3 are above 2, which
    // leaves "a". The source keeps its three entries.
    auto kept = CollectionUtil::RemoveAll(d, [](const auto& pair) { return pair.second > 2; });
    EXPECT_EQ(kept, (std::map<std::string, int>{{"a", 2}}));
    EXPECT_EQ(d.size(), 3u);

    // A repeated key is refused here, unlike in AddPairs, where the later value wins.
    std::vector<std::pair<int, int>> pairs{{1, 1}, {1, 2}};
    EXPECT_THROW((CollectionUtil::ToDictionary<std::map<int, int>>(pairs)), std::invalid_argument);
}

TEST(CollectionUtil, JoinAndEmptiness) {
    EXPECT_EQ(CollectionUtil::Join(std::vector<std::string>{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(CollectionUtil::Join(std::vector<std::string>{}, ", "), "");
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(absent));
    EXPECT_TRUE(CollectionUtil::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionUtil::IsNullOrEmpty(std::vector<int>{1}));
}

TEST(CollectionUtil, AbsentCollectionsGiveNothing) {
    const std::vector<std::string>* absent = nullptr;
    EXPECT_EQ(CollectionUtil::GetRandom(absent), "");
    EXPECT_TRUE(CollectionUtil::GetRandom(absent, 2).empty());
    EXPECT_EQ(CollectionUtil::Count(absent, [](const std::string&) { return true; }), 0);
    const std::vector<std::string> one{"only"};
    // A pointer to a real list works like the list itself.
    EXPECT_EQ(CollectionUtil::GetRandom(&one), "only");
    EXPECT_EQ(CollectionUtil::Count(&one, [](const std::string& s) { return s == "only"; }), 1);
}

TEST(CollectionUtil, ToListOfWhatAFunctionMakes) {
    // The function must run once: taking begin and end from two calls would pair iterators of
    // different sets.
    int calls = 0;
    const auto list = CollectionUtil::ToList([&calls] {
        ++calls;
        return std::set<int>{3, 1, 2};
    });
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls, 1);
}

TEST(CollectionUtil, CollectTakesTheTypedElementsAndWalksNestedSequencesInPlace) {
    using Untyped = CollectionUtil::Untyped;
    // Nested sequences are walked where they stand, so 2 and 4 come between 1 and 5. The empty any
    // and the empty sequence add nothing.
    const Untyped items{1, std::string("x"), Untyped{2, 3.5, Untyped{4}}, std::any{}, 5, Untyped{}};
    EXPECT_EQ(CollectionUtil::Collect<int>(items), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(CollectionUtil::Collect<std::string>(items), std::vector<std::string>{"x"});
    EXPECT_TRUE(CollectionUtil::Collect<float>(items).empty()) << "a double is no float";
}

namespace {

// A dictionary that iterates in the order its pairs were added, so the order a result was built
// in can be seen.
struct AddedOrder : std::vector<std::pair<std::string, int>> {
    using key_type = std::string;
    using mapped_type = int;
    // Hides the vector's own insert overloads, so a pair can be added as to a map but simply goes
    // to the end.
    void insert(const std::pair<std::string, int>& pair) { push_back(pair); }
};

} // namespace

TEST(CollectionUtil, UnsortOfADictionaryGivesADictionary) {
    const std::map<std::string, int> standard{{"a", 1}, {"b", 2}, {"c", 3}};
    // A std::map sorts by key, so a new order cannot show here; only the contents can be compared.
    const std::map<std::string, int> same = CollectionUtil::Unsort(standard);
    EXPECT_EQ(same, standard);

    AddedOrder ab;
    ab.insert({"a", 1});
    ab.insert({"b", 2});
    const AddedOrder ba = CollectionUtil::Unsort(ab);
    EXPECT_EQ(ba, (AddedOrder{{{"b", 2}, {"a", 1}}}));
    AddedOrder abc = ab;
    abc.insert({"c", 3});
    for (int i = 0; i < 50; ++i) {
        const AddedOrder out = CollectionUtil::Unsort(abc);
        ASSERT_EQ(out.size(), 3u);
        for (size_t k = 0; k < abc.size(); ++k)
            EXPECT_NE(out[k], abc[k]) << "every pair leaves its place";
    }
}
