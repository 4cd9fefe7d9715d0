/*
 * Runs three stack allocators inside the one block that iMemInit obtains. For an allocation,
 * placeBlock finds the position, hasRoom tests the limit and take moves the end of the taken
 * memory; a header records the block, so that xMemGrowAlloc can extend the latest one. A push
 * copies the state record to the next level and a pop goes back to an older record, so freeing
 * never visits the blocks. Memory that is not handed out stays poisoned for AddressSanitizer.
 */
#include "foundation/memory/xMemMgr.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>

#include "foundation/memory/iMemMgr.h"
#include "foundation/memory/xMemHeap.h"
#include "platform/base/report.h"

xMemHeap_tag gxHeap[3];
u32 gActiveHeap = 0;

namespace {

constexpr std::uintptr_t emptyBlockMarker = 0xDEADBEEF;

/// Blocks take whole words, so that the next header is aligned.
constexpr std::size_t blockStep = 4;

/// Grown pieces hold records with pointers.
constexpr std::size_t growthStep = 8;

void (*sMemBaseNotifyFunc)() = nullptr;

/// Where a block would go, as distances from the current end of the taken memory.
struct xMemBlkInfo_tag {
    std::ptrdiff_t header;
    std::ptrdiff_t data;
    std::size_t total;
};

bool growsDown(const xMemHeap_tag& heap) {
    return heap.flags.has(HeapFlag::GrowsDown);
}

u32 alignmentOf(Flags<HeapFlag> flags) {
    return 1u << (flags.raw() >> 9 & 31);
}

std::size_t headerSize(const xMemHeap_tag& heap) {
    return heap.flags.has(HeapFlag::BlockHeaders) ? sizeof(xMemBlock_tag) : 0;
}

xHeapState_tag& currentLevel(xMemHeap_tag& heap) {
    return heap.state[heap.stateIdx];
}

bool hasRoom(xMemHeap_tag& heap, std::size_t size) {
    // `used` never exceeds `size`, because the callers of take ask here first, so the subtraction
    // cannot wrap.
    return size <= heap.size - currentLevel(heap).used;
}

xMemBlkInfo_tag placeBlock(xMemHeap_tag& heap, std::size_t size, std::size_t alignment) {
    const auto end = reinterpret_cast<std::uintptr_t>(currentLevel(heap).curr);
    const std::size_t header = headerSize(heap);
    if (growsDown(heap)) {
        // The low end of the data must be aligned, so the gap goes between the data and the header
        // above it. With the end at 0x1000, a 12-byte header and 21 bytes of data, 0xFDF leaves 15
        // over: 48 bytes are taken, the data starts at 0xFD0 and the header at 0xFF4.
        const std::size_t gap = (end - header - size) % alignment;
        const std::size_t taken = header + size + gap;
        return {-std::ptrdiff_t(header), -std::ptrdiff_t(taken), roundUp(taken, blockStep)};
    }
    // Here the gap follows the header. With the end at 0x1000, a 12-byte header and 20 bytes of
    // data, the data starts at 0x1010 and 36 bytes are taken.
    const std::size_t data = roundUp(end + header, alignment) - end;
    return {0, std::ptrdiff_t(data), roundUp(data + size, blockStep)};
}

void take(xMemHeap_tag& heap, std::size_t size) {
    xHeapState_tag& level = currentLevel(heap);
    // `curr` and `used` move by the same amount, so `used` is the distance from the base.
    // xMemPopBase relies on that.
    level.curr = growsDown(heap) ? level.curr - size : level.curr + size;
    level.used += static_cast<u32>(size);
}

void* handOut(u8* memory, std::size_t size) {
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
    return std::memset(memory, 0, size);
}

[[noreturn]] void stopForLackOfMemory(std::size_t size) {
    reportFatal("out of memory: the game heap has no room for %zu more bytes", size);
}

void notifyOfLevelChange() {
    if (sMemBaseNotifyFunc) {
        sMemBaseNotifyFunc();
    }
}

}  // namespace

void xMemInit() {
    iMemInit();
    const auto [block, size] = gMemInfo;
    ASAN_POISON_MEMORY_REGION(block, size);

    constexpr Flags<HeapFlag> common = {HeapFlag::Align16, HeapFlag::BlockHeaders};
    xMemInitHeap(&gxHeap[0], block, size, common);
    xMemInitHeap(&gxHeap[1], block + size, size, common | HeapFlag::GrowsDown);
    xMemInitHeap(&gxHeap[2], block + size, size, common | HeapFlag::GrowsDown);
    gActiveHeap = 0;
}

void xMemExit() {
    iMemExit();
    std::ranges::fill(gxHeap, xMemHeap_tag());
}

void xMemInitHeap(xMemHeap_tag* heap, u8* base, u32 size, Flags<HeapFlag> flags) {
    const u32 alignment = alignmentOf(flags);
    const auto address = reinterpret_cast<std::uintptr_t>(base);
    const bool down = flags.has(HeapFlag::GrowsDown);
    // Rounding goes inward, and the size shrinks by as much, so the far end of the heap stays
    // where it was.
    const std::size_t skipped = down ? address % alignment : roundUp(address, alignment) - address;

    *heap = {};
    heap->flags = flags;
    heap->base = down ? base - skipped : base + skipped;
    heap->size = size - static_cast<u32>(skipped);
    heap->state[0].curr = heap->base;
}

void* xMemTryAllocUncleared(u32 heapIndex, std::size_t size, s32 alignment) {
    if (size == 0) {
        return reinterpret_cast<void*>(emptyBlockMarker);
    }
    xMemHeap_tag& heap = gxHeap[heapIndex];
    const auto align = static_cast<u32>(std::max<s32>(alignment, alignmentOf(heap.flags)));
    const xMemBlkInfo_tag place = placeBlock(heap, size, align);
    // The plain size is tested too, because a huge one, such as the SIZE_MAX from xMemNewArray,
    // can wrap inside placeBlock and give a small total.
    if (!hasRoom(heap, size) || !hasRoom(heap, place.total)) {
        return nullptr;
    }

    xHeapState_tag& level = currentLevel(heap);
    u8* const data = level.curr + place.data;
    if (heap.flags.has(HeapFlag::BlockHeaders)) {
        void* header = handOut(level.curr + place.header, sizeof(xMemBlock_tag));
        heap.lastblk = new (header) xMemBlock_tag{s32(data - heap.base), u32(size), align};
    }
    take(heap, place.total);
    level.blkCt++;
    level.wasted += static_cast<u32>(place.total - headerSize(heap) - size);
    ASAN_UNPOISON_MEMORY_REGION(data, size);
    return data;
}

void* xMemTryAlloc(u32 heap, std::size_t size, s32 alignment) {
    void* memory = xMemTryAllocUncleared(heap, size, alignment);
    // The marker for size 0 is not memory and must not reach memset.
    return memory && size > 0 ? std::memset(memory, 0, size) : memory;
}

void* xMemAlloc(u32 heap, std::size_t size, s32 alignment) {
    void* memory = xMemTryAlloc(heap, size, alignment);
    if (!memory) {
        stopForLackOfMemory(size);
    }
    return memory;
}

void* xMemGrowAlloc(u32 heapIndex, std::size_t size) {
    xMemHeap_tag& heap = gxHeap[heapIndex];
    const std::size_t growth = roundUp(size, growthStep);
    // Null before the first block and after a pop that freed something; a new block is begun then.
    xMemBlock_tag* const block = heap.lastblk;
    if (!block) {
        return xMemAlloc(heapIndex, growth);
    }

    const auto end = reinterpret_cast<std::uintptr_t>(currentLevel(heap).curr);
    // Ends are multiples of 4, so the remainder is 0 or 4, and a step of 4 reaches a multiple of 8
    // in either direction.
    const std::size_t gap = end % growthStep;
    if (!hasRoom(heap, size) || !hasRoom(heap, gap + growth)) {
        stopForLackOfMemory(size);
    }
    take(heap, gap + growth);

    u8* const newEnd = currentLevel(heap).curr;
    if (growsDown(heap)) {
        // The new bytes lie below the old ones, so the start of the block moves while its header
        // stays.
        block->offset = static_cast<s32>(newEnd - heap.base);
        block->size += static_cast<u32>(growth);
        return handOut(newEnd, growth);
    }
    // Measured from the start of the data, so that the gap counts as well. A 20-byte block at
    // offset 16 ends at 36; growing it by 10 skips 4 bytes, adds 16 and ends at 56, which makes
    // the size 40.
    block->size = static_cast<u32>(newEnd - (heap.base + block->offset));
    return handOut(newEnd - growth, growth);
}

s32 xMemPushBase(u32 heapIndex) {
    xMemHeap_tag& heap = gxHeap[heapIndex];
    const s32 below = heap.stateIdx;
    if (below + 1 == memoryLevelCount) {
        reportFatal("out of memory: all %d levels of the game heap are in use", memoryLevelCount);
    }
    // The new level goes on from the same end, while the record below stays as it was for the pop
    // to return to.
    heap.state[++heap.stateIdx] = heap.state[below];
    notifyOfLevelChange();
    return below;
}

s32 xMemPopBase(u32 heapIndex, s32 level) {
    xMemHeap_tag& heap = gxHeap[heapIndex];
    const s32 current = heap.stateIdx;
    // From level 3, -1 gives 2. A level above the current one is clamped to it, and then nothing
    // is freed.
    const s32 target = std::clamp(level < 0 ? current + level : level, 0, current);

    const xHeapState_tag& dropped = heap.state[current];
    const xHeapState_tag& kept = heap.state[target];
    if (dropped.used != kept.used) {
        // The lower of the two ends is where the freed stretch starts, whichever way the heap
        // grows.
        ASAN_POISON_MEMORY_REGION(std::min(dropped.curr, kept.curr), dropped.used - kept.used);
        heap.lastblk = nullptr;
    }
    heap.stateIdx = static_cast<u16>(target);
    notifyOfLevelChange();
    return target;
}

s32 xMemPopBase(s32 level) {
    return xMemPopBase(gActiveHeap, level);
}

s32 xMemGetBase(u32 heap) {
    return gxHeap[heap].stateIdx;
}

void xMemRegisterBaseNotifyFunc(void (*notify)()) {
    sMemBaseNotifyFunc = notify;
}

void* xMemPushTemp(std::size_t size) {
    return _rwDolphinHeapAlloc(size);
}

void xMemPopTemp(void* block) {
    _rwDolphinHeapFree(block);
}
