/*
 * Checks two ways of simplifying an int32: ToKMB shortens it to text, and Rounding raises it to a
 * round figure.
 */
#include "framework/utils/NumberUtils.h"

#include <gtest/gtest.h>

struct KmbCase {
    int32_t n;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KmbCase;
// a failing row then prints as "1250 -> 1.3K".
void PrintTo(const KmbCase& c, std::ostream* os) {
    *os << c.n << " -> " << c.text;
}

class ToKMB : public ::testing::TestWithParam<KmbCase> {};

TEST_P(ToKMB, Formats) {
    EXPECT_EQ(NumberUtils::ToKMB(GetParam().n), GetParam().text) << GetParam().n;
}

// K keeps one decimal, M two and B three, without trailing zeros. The suffix is chosen before
// rounding, so 999,999 gives 1000K, not 1M. Negatives stay in full until -100,000.
INSTANTIATE_TEST_SUITE_P(
    Table, ToKMB,
    ::testing::Values(KmbCase{0, "0"}, KmbCase{999, "999"}, KmbCase{1000, "1K"}, KmbCase{1250, "1.3K"},
                      KmbCase{1240, "1.2K"}, KmbCase{999'999, "1000K"}, KmbCase{1'000'000, "1M"},
                      KmbCase{1'234'567, "1.23M"}, KmbCase{1'005'000, "1.01M"}, KmbCase{999'999'999, "1000M"},
                      KmbCase{1'000'000'000, "1B"}, KmbCase{2'147'483'647, "2.147B"}, KmbCase{-1500, "-1500"},
                      KmbCase{-99'999, "-99999"}, KmbCase{-100'000, "-100K"}, KmbCase{-150'000, "-150K"},
                      KmbCase{-1'250'000, "-1.25M"}, KmbCase{-2'147'483'647 - 1, "-2.147B"}));

TEST(NumberUtils, RoundingUpToRoundFigures) {
    struct Case {
        int32_t n;
        // Wider than the input because the largest int32 rounds up past its own range, to
        // 2,148,000,000.
        int64_t rounded;
    };
    for (auto c : {Case{9'999, 9'999}, Case{-9'999, -9'999}, Case{10'001, 20'000}, Case{10'000, 10'000},
                   Case{-15'000, -10'000}, Case{150'001, 200'000}, Case{1'000'001, 2'000'000},
                   Case{2'147'483'647, 2'148'000'000}})
        EXPECT_EQ(NumberUtils::Rounding(c.n), c.rounded) << c.n;
}
