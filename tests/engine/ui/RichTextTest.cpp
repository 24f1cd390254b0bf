/*
 * Checks how marked-up text is split into runs of colour, size, boldness and link id, and how tags
 * are stripped to leave the visible text. A table feeds one parameterised test that compares whole
 * run lists, so a wrong split fails as surely as a wrong style.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Color kWhite = Color::white();
const Color kRed = Color::red();
// The same colour as #FFCC00 in the table: CC is 204, and 204 / 255 is 0.8.
const Color kGold{1.f, 0.8f, 0.f, 1.f};

struct RichCase {
    const char* what;
    const char* text;
    std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

// White, size 20 and not bold form the base style, which text outside the tags must come back to.
// Expected runs that leave out the link id stand for text without a link.
TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    EXPECT_EQ(RichText::Parse(GetParam().text, kWhite, 20, false), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        RichCase{"plain text is one run", "Gold 100", {{"Gold 100", kWhite, 20, false}}},
        RichCase{"a closed colour tag",
                 "x<color=#FF0000>red</color>y",
                 {{"x", kWhite, 20, false}, {"red", kRed, 20, false}, {"y", kWhite, 20, false}}},
        RichCase{"an unclosed colour tag colours to the end",
                 "Get <color=#FFCC00>1000 gold",
                 {{"Get ", kWhite, 20, false}, {"1000 gold", kGold, 20, false}}},
        RichCase{"size and bold nest",
                 "<size=30>big <b>bold</b></size> small",
                 {{"big ", kWhite, 30, false}, {"bold", kWhite, 30, true}, {" small", kWhite, 20, false}}},
        RichCase{"named colours and an unclosed bold",
                 "<color=red>r</color><b>b",
                 {{"r", kRed, 20, false}, {"b", kWhite, 20, true}}},
        RichCase{"unknown or malformed tags stay as text",
                 "<blink>a</blink> <color=nope>b <size=x>",
                 {{"<blink>a</blink> <color=nope>b <size=x>", kWhite, 20, false}}},
        RichCase{"a stray closing tag stays as text", "a</b>", {{"a</b>", kWhite, 20, false}}},
        RichCase{"a lone bracket stays as text", "1 < 2", {{"1 < 2", kWhite, 20, false}}},
        RichCase{"a link carries its id through nested styles",
                 "see <link=\"https://a.b/p\">the <b>policy</b></link>.",
                 {{"see ", kWhite, 20, false},
                  {"the ", kWhite, 20, false, "https://a.b/p"},
                  {"policy", kWhite, 20, true, "https://a.b/p"},
                  {".", kWhite, 20, false}}},
        RichCase{"a link without an id stays as text",
                 "<link>x</link>",
                 {{"<link>x</link>", kWhite, 20, false}}}));

TEST(RichText, StripTagsKeepsTheVisibleText) {
    // The size tag is never closed and is still removed, while the spaces around the tags remain.
    EXPECT_EQ(RichText::StripTags("STAGE <color=#FF0000>3</color> <size=40>GO"), "STAGE 3 GO");
}

} // namespace
