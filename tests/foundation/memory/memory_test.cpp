/*
 * Checks how the game heap, the pools and the separate kit allocator round, place, recycle and
 * refuse memory. The fixture calls xMemInit before each heap test. Within a test the order of the
 * steps matters, because addresses and counters are compared with what the earlier steps took.
 */
#include <gmock/gmock.h>
#include <sanitizer/asan_interface.h>

#include "foundation/memory/iMemMgr.h"
#include "foundation/memory/xMemHeap.h"
#include "foundation/memory/xMemPool.h"

namespace {

using testing::Each;
using testing::ExitedWithCode;

struct GameHeap : testing::Test {
    GameHeap() { xMemInit(); }

    static const xHeapState_tag& level() { return gxHeap[0].state[xMemGetBase()]; }
    static u8* take(std::size_t size, s32 alignment = 0, u32 heap = 0) {
        return static_cast<u8*>(xMemTryAlloc(heap, size, alignment));
    }
    static bool aligned(const void* memory, std::size_t alignment) {
        return reinterpret_cast<std::uintptr_t>(memory) % alignment == 0;
    }
};

TEST_F(GameHeap, AlignsAndAccountsForBlocks) {
    EXPECT_TRUE(aligned(take(5, 4), 16));
    EXPECT_EQ(level().used, 24u);
    EXPECT_EQ(level().wasted, 7u);
    EXPECT_TRUE(aligned(take(1, 256), 256));

    u8* high = take(5, 0, 1);
    u8* lower = take(40, 64, 1);
    EXPECT_TRUE(aligned(high, 16) && aligned(lower, 64));
    EXPECT_LE(lower + 40, high);
}

TEST_F(GameHeap, PoppedMemoryIsReusedAndZeroedAgain) {
    static int changes = 0;
    xMemRegisterBaseNotifyFunc([] { ++changes; });
    const s32 outer = xMemPushBase();
    u8* first = take(100);
    std::fill_n(first, 100, 0xFF);
    xMemPushBase();
    xMemPushBase();
    // -1 steps down one level, from 3 to 2, while `outer` goes straight back to the level before
    // the first push. Three pushes and two pops make the 5 changes.
    EXPECT_EQ(xMemPopBase(-1), 2);
    EXPECT_EQ(xMemPopBase(outer), 0);
    EXPECT_EQ(changes, 5);
#ifdef __SANITIZE_ADDRESS__
    EXPECT_TRUE(__asan_address_is_poisoned(first));
#endif

    ASSERT_EQ(take(100), first);
    EXPECT_THAT(std::span(first, 100), Each(0));
}

TEST_F(GameHeap, FillsExactlyAndThenStopsTheProgram) {
    // Leaving 15 bytes beside the payload is too little, and 16 is just enough. SIZE_MAX would
    // wrap to a small size if it were rounded up unchecked.
    EXPECT_EQ(take(gameHeapSize - 15), nullptr);
    EXPECT_EQ(take(SIZE_MAX), nullptr);
    EXPECT_NE(take(gameHeapSize - 16), nullptr);
    EXPECT_EXIT(xMemNew<int>(), ExitedWithCode(1), "out of memory");
    EXPECT_EXIT(xMemGrowAlloc(0, 1), ExitedWithCode(1), "out of memory");
}

TEST_F(GameHeap, GrownPiecesAreAdjacentAndFitForPointers) {
    u8* block = take(12);
    // Sizes are rounded up to 8 bytes: the 12 take 16 and the 4 take 8, so the pieces start at 16
    // and 24 and the block ends at 40.
    EXPECT_EQ(xMemGrowAlloc(0, 4), block + 16);
    EXPECT_EQ(xMemGrowAlloc(0, 16), block + 24);
    EXPECT_EQ(gxHeap[0].lastblk->size, 40u);
    EXPECT_GE(take(1), block + 40 + sizeof(xMemBlock_tag));
}

TEST_F(GameHeap, PoolsRecycleAndGrow) {
    struct Element {
        int inits = 0;
        Element* next = nullptr;
    };
    Element first[2];
    xMemPool pool;
    const auto init = [](xMemPool*, void* element) { static_cast<Element*>(element)->inits++; };
    xMemPoolSetup(&pool, first, offsetof(Element, next), PoolFlag::KeepsUsedList, init,
                  sizeof(Element), 2, 8);

    EXPECT_EQ(xMemPoolAlloc(&pool), &first[0]);
    EXPECT_EQ(xMemPoolAlloc(&pool), &first[1]);
    auto* grown = static_cast<Element*>(xMemPoolAlloc(&pool));
    EXPECT_EQ(pool.total, 10u);
    EXPECT_EQ(grown[7].inits, 1);

    xMemPoolFree(&pool, &first[1]);
    xMemPoolFree(&pool, nullptr);
    // The used list runs from newest to oldest; taking first[1] out of its middle links `grown` to
    // first[0].
    EXPECT_EQ(pool.usedList, grown);
    EXPECT_EQ(grown->next, &first[0]);
    EXPECT_EQ(xMemPoolAlloc(&pool), &first[1]);
}

TEST(KitAllocator, GrowsBlocksButNeverShrinksThem) {
    auto* block = static_cast<char*>(_rwDolphinHeapCalloc(2, 4));
    block[6] = 'x';
    EXPECT_EQ(_rwDolphinHeapRealloc(block, 4), block);
    // A refused growth leaves the old block valid, which the next call relies on.
    EXPECT_EQ(_rwDolphinHeapRealloc(block, SIZE_MAX), nullptr);
    block = static_cast<char*>(_rwDolphinHeapRealloc(block, 4096));
    EXPECT_STREQ(block + 6, "x");
    _rwDolphinHeapFree(block);
    // The product wraps to 2, so without an overflow check this would look like a tiny request.
    EXPECT_EQ(_rwDolphinHeapCalloc(SIZE_MAX / 2 + 2, 2), nullptr);
}

}  // namespace
