/*
 * Checks the ordered array of pointers and the small utilities for checksums, printed codes and
 * random choices. The array tests keep their values in local storage and compare pointers, so that
 * equal values can still be told apart. The order of the calls matters where a test follows one
 * array, one run of random numbers or a returned buffer through several steps.
 */
#include <gmock/gmock.h>

#include "foundation/math/xMath.h"
#include "foundation/util/xOrderedArray.h"
#include "foundation/util/xUtil.h"

namespace {

using testing::ElementsAre;

// The difference serves as the order, which needs values close enough that it does not overflow.
s32 compareValues(const int* a, const int* b) {
    return *a - *b;
}

TEST(OrderedArray, InsertsStablyAndDropsWhatDoesNotFit) {
    int values[] = {5, 9, 1, 5, 7};
    st_XORDEREDARRAY<int> array;
    XOrdInit(&array, 4, true);
    for (int& value : values) {
        XOrdInsert(&array, &value, compareValues);
    }
    // The four places go to 1, 5, 5 and 9, with the earlier 5 first. The 7 comes when the array is
    // full, so its lookup gives -1.
    EXPECT_THAT(std::span(array), ElementsAre(&values[2], &values[0], &values[3], &values[1]));
    EXPECT_EQ(XOrdLookup(&array, &values[1], compareValues), 3);
    EXPECT_EQ(XOrdLookup(&array, &values[4], compareValues), -1);

    // A given index wins over the pointer: index 0 removes the 1, although the 9 is passed.
    // Without an index the pointer itself is sought, and an index past the end removes nothing.
    EXPECT_EQ(XOrdRemove(&array, &values[1], 0), &values[2]);
    EXPECT_EQ(XOrdRemove(&array, &values[3]), &values[3]);
    EXPECT_EQ(XOrdRemove(&array, nullptr, 2), nullptr);
    EXPECT_THAT(std::span(array), ElementsAre(&values[0], &values[1]));
    XOrdDone(&array, true);
}

TEST(OrderedArray, SortsListsOfEveryLength) {
    for (s32 count = 0; count < 50; ++count) {
        // The vector has its full size before pointers to its elements are stored, so they stay
        // valid.
        std::vector<int> values(count);
        st_XORDEREDARRAY<int> array;
        XOrdInit(&array, count, true);
        for (int& value : values) {
            value = xRandomIndex(100);
            XOrdAppend(&array, &value);
        }
        XOrdSort(&array, compareValues);
        EXPECT_TRUE(std::ranges::is_sorted(array, {}, [](const int* value) { return *value; }));
        XOrdDone(&array, true);
    }
}

TEST(Utilities, CrcGivesThePublishedCheckValueInPieces) {
    // The check value of CRC-32/MPEG-2 for "123456789"; the second call goes on from the state
    // that the first returned.
    EXPECT_EQ(xUtil_crc_update(xUtil_crc_update(xUtil_crc_init(), "1234", 4), "56789", 5),
              0x0376E6E7u);
}

TEST(Utilities, CodesPrintInABufferForEachFormat) {
    const char* forward = xUtil_idtag2string(fourCC("PLAT"), 0);
    EXPECT_STREQ(xUtil_idtag2string(fourCC("PLAT"), 4), "TALP");
    EXPECT_STREQ(xUtil_idtag2string(fourCC("AB\nD"), 6), "AB?D/D?BA");
    // Compared last, to show that the calls with formats 4 and 6 left the text of format 0 alone.
    EXPECT_STREQ(forward, "PLAT");
}

TEST(Utilities, ChoicesFollowTheirWeights) {
    xsrand(0);
    EXPECT_FALSE(xUtil_yesno(0));
    EXPECT_TRUE(xUtil_yesno(1));
    EXPECT_EQ(xrand(), 12345u) << "certainties draw no number";

    float weights[] = {-1, 0, 3};
    // The sizes 1, 0 and 3 add up to 4, so they become 1/4, 0 and 3/4; the sign is dropped.
    xUtil_wtadjust(weights, 3, 1);
    EXPECT_THAT(weights, ElementsAre(0.25f, 0, 0.75f));

    constexpr int indices[] = {0, 1, 2};
    int tally[3] = {};
    for (int draw = 0; draw < 1000; ++draw) {
        tally[xUtil_choose(indices, 3, weights)]++;
    }
    EXPECT_NEAR(tally[0], 250, 50);
    EXPECT_EQ(tally[1], 0);
}

}  // namespace
