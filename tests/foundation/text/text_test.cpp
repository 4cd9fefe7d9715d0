/*
 * Pins down the exact results of the string helpers and the configuration parser, edge cases
 * included. The string tests pass literals or local arrays to one function at a time. The
 * configuration test parses a single text that mixes good and malformed lines, then looks at both
 * the lookups and the stored lists.
 */
#include <gmock/gmock.h>

#include "foundation/text/xIni.h"
#include "foundation/text/xString.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Strings, HashIgnoresCaseAndContinues) {
    // The value fits a hash that multiplies by 131 and adds the upper-case letter: 65, then 65 *
    // 131 + 66 = 8581, then 8581 * 131 + 67 = 0x112752.
    EXPECT_EQ(xStrHash("abc"), 0x112752u);
    EXPECT_EQ(xStrHash("ABCDEF", 3), 0x112752u);
    EXPECT_EQ(xStrHashCat(xStrHash("a"), "Bc"), 0x112752u);
    EXPECT_EQ(xStrHash("\xE9"), 0xC9u);
}

TEST(Strings, TokenizersSkipRunsOfDelimiters) {
    char text[] = ", one,,two ";
    xStrTokenBuffer buffer;
    EXPECT_STREQ(xStrTokBuffer(text, " ,", buffer), "one");
    EXPECT_STREQ(xStrTokBuffer(nullptr, " ,", buffer), "two");
    EXPECT_EQ(xStrTokBuffer(nullptr, " ,", buffer), nullptr);

    // The second tokenizer runs over the same array, so the first must have left the text whole.
    char* cursor = nullptr;
    EXPECT_STREQ(xStrTok(text, " ,", &cursor), "one");
    EXPECT_STREQ(xStrTok(nullptr, " ,", &cursor), "two");
    EXPECT_EQ(xStrTok(nullptr, " ,", &cursor), nullptr);
}

TEST(Strings, TheTwoComparesFoldInOppositeDirections) {
    EXPECT_EQ(xStricmp("abc", "ABD"), -1);
    EXPECT_EQ(xStricmp("abc", "AB"), 1);
    // The underscore lies between the upper-case and lower-case letters, so it shows the direction
    // of the fold: it is greater than "A" but would be less than "a".
    EXPECT_EQ(xStricmp("_", "a"), 1);
    EXPECT_EQ(xStricmp("\xE9", "a"), 1);
    EXPECT_EQ(icompare("Ab", "aD"), -2);
    EXPECT_EQ(icompare("ab", "ABC"), -1);
    EXPECT_EQ(icompare("[", "{"), 0);
}

TEST(Strings, ReadsNumbers) {
    std::size_t digits = 0;
    EXPECT_EQ(atox("1fz", digits), 31u);
    EXPECT_EQ(digits, 2u);
    // Eight digits fill the 32 bits, so the ninth, 7, stays unread.
    EXPECT_EQ(atox("Fedcba987", digits), 0xFEDCBA98u);
    EXPECT_EQ(digits, 8u);

    const auto list = [](const char* text, s32 maximum) {
        std::vector<float> numbers(maximum);
        numbers.resize(xStrParseFloatList(numbers.data(), text, maximum));
        return numbers;
    };
    // The minus counts across the space, and the maximum of 2 cuts off the 3. Exponents are not
    // read: "1e-5" gives 1 and -5.
    EXPECT_THAT(list("[1,- 2.5f,3]", 2), ElementsAre(1, -2.5f));
    EXPECT_THAT(list("1e-5 x 7", 4), ElementsAre(1, -5));
    EXPECT_THAT(list(nullptr, 4), IsEmpty());
}

TEST(Configuration, KeepsPairsAndSectionsAndSkipsTheRest) {
    xIniFile* ini = xIniParse(
        "  Key = 12  # comment\r\n"
        "# Hidden = 1\n\n"
        "[ Menus ] words\r"
        "key = 13\n"
        "[  ]\n[Open = 1\n= 5\nno pair\n"
        "Empty =\n"
        "Two words\t= a = b#2\n"
        "Huge = 99999999999\n"
        "Last=0.5");

    // The first of two equal keys wins, whatever its section. The default serves only a missing
    // key: "Empty" is there and reads as 0, not 7.
    EXPECT_EQ(xIniGetInt(ini, "KEY", 0), 12);
    EXPECT_EQ(xIniGetInt(ini, "Hidden", 7), 7);
    EXPECT_EQ(xIniGetInt(ini, "Empty", 7), 0);
    EXPECT_EQ(xIniGetInt(ini, "Huge", 0), INT32_MAX);
    EXPECT_STREQ(xIniGetString(ini, "two words", ""), "a = b");
    EXPECT_EQ(xIniGetFloat(ini, "last", 0), 0.5f);
    EXPECT_EQ(ini->values.size(), 6u);
    ASSERT_EQ(ini->sections.size(), 1u);
    // The section starts at value 1, after the first "Key", and holds the 5 values that follow.
    // The blank and the unclosed headings add none.
    EXPECT_THAT(ini->sections[0], testing::FieldsAre("Menus", 1, 5));
    xIniDestroy(ini);
}

}  // namespace
