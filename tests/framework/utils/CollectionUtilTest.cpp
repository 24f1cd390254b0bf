#include "framework/utils/CollectionUtil.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> abcde{"a", "b", "c", "d", "e"};

} // namespace

TEST(CollectionUtil, RandomPickOfEmptyGivesNothingWithoutADraw) {
    engine::Random::InitState(7);
    uint64_t expected = engine::Random::NextBits();
    engine::Random::InitState(7);
    EXPECT_EQ(CollectionUtil::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(engine::Random::NextBits(), expected);
}

TEST(CollectionUtil, RandomPickOfOneElementAndEqualBounds) {
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CollectionUtil::GetRandom(std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(CollectionUtil::RandomInt(5, 5), 5);
    EXPECT_THROW(CollectionUtil::RandomInt(6, 5), std::invalid_argument);
}

TEST(CollectionUtil, RandomPickReachesEveryElement) {
    std::set<std::string> seen;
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
    EXPECT_EQ(CollectionUtil::GetRandom(abcde, 5), abcde);
    EXPECT_EQ(CollectionUtil::GetRandom(abcde, 9), abcde);
    EXPECT_TRUE(CollectionUtil::GetRandom(abcde, 0).empty());
    EXPECT_TRUE(CollectionUtil::GetRandom(std::vector<int>{}, 2).empty());
    EXPECT_EQ(CollectionUtil::GetRandom(abcde, 1).size(), 1u);
}

TEST(CollectionUtil, UnsortMovesEveryElement) {
    const std::vector<std::string> ab{"a", "b"};
    EXPECT_EQ(CollectionUtil::Unsort(ab), (std::vector<std::string>{"b", "a"}));
    const std::vector<int> three{1, 2, 3};
    for (int round = 0; round < 50; ++round) {
        auto out = CollectionUtil::Unsort(three);
        for (size_t i = 0; i < three.size(); ++i)
            EXPECT_NE(out[i], three[i]);
    }
}

TEST(CollectionUtil, ShuffleKeepsTheElements) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    auto& same = CollectionUtil::Shuffle(list);
    EXPECT_EQ(&same, &list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CollectionUtil, SwapMakesANewListAndChecksItsArguments) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(CollectionUtil::Swap(abc, 0, 2), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(abc, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(CollectionUtil::Swap(abc, 0, 3), std::out_of_range);
    EXPECT_THROW(CollectionUtil::Swap(abc, -1, 0), std::out_of_range);
    const std::vector<std::string>* absent = nullptr;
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
    try {
        CollectionUtil::IndexOf(std::vector<int>{}, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Array is null or empty");
    }
}

TEST(CollectionUtil, MaxAndMinTakeTheFirstStrictlyBest) {
    struct E {
        int key;
        int tag;
        bool operator==(const E&) const = default;
    };
    const std::vector<E> list{{3, 0}, {7, 1}, {7, 2}};
    EXPECT_EQ(CollectionUtil::GetMax(list, &E::key).tag, 1);
    EXPECT_EQ(CollectionUtil::GetMin(std::vector<E>{{2, 5}, {1, 6}, {1, 7}}, &E::key).tag, 6);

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
    int tested = 0;
    EXPECT_TRUE(CollectionUtil::Contains(std::vector<int>{1, 2, 3, 4}, [&](int v) {
        ++tested;
        return v == 2;
    }));
    EXPECT_EQ(tested, 2);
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
    CollectionUtil::GetAndAdd(d, "b") = 4;
    EXPECT_EQ(d.at("b"), 4);
    CollectionUtil::Set(d, "a", 9);
    CollectionUtil::AddPairs(d, std::map<std::string, int>{{"a", 2}, {"c", 3}});
    EXPECT_EQ(d, (std::map<std::string, int>{{"a", 2}, {"b", 4}, {"c", 3}}));

    auto kept = CollectionUtil::RemoveAll(d, [](const auto& pair) { return pair.second > 2; });
    EXPECT_EQ(kept, (std::map<std::string, int>{{"a", 2}}));
    EXPECT_EQ(d.size(), 3u);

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
