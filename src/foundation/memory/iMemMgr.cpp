/*
 * Turns the console's arena into one OS heap and serves two users from it: the single block for
 * the game heaps, and the graphics kit through four allocation functions. iMemInit must come
 * first, since every allocation here asks for the current OS heap. The kit's blocks carry a header
 * in front, which keeps the size for reallocation and guard words for freeing.
 */
#include "foundation/memory/iMemMgr.h"

#include <cstdlib>
#include <cstring>

#include "foundation/memory/xMemMgr.h"
#include "platform/base/report.h"
#include "platform/console/os.h"
#include "platform/kit/engine.h"

MemArea gMemInfo;

namespace {

constexpr int exitNoConsoleHeap = -5;
constexpr std::size_t consoleAlignment = 32;
constexpr std::size_t largestBlock = 0x7FFF'0000;

constexpr u32 guardWord = 0xDEADBEEF;

/// Blocks from this serial number on are marked differently, to stand out in a memory dump.
constexpr u32 firstLateSerial = 8448;
constexpr u32 lateMarker = 0x1EE7D00D;

// Five guards bring the three fields to 32 bytes, so the data behind the header keeps the heap's
// 32-byte alignment.
struct BlockHeader {
    u32 size;
    u32 serial;
    u32 marker;
    u32 guards[5] = {guardWord, guardWord, guardWord, guardWord, guardWord};
};
static_assert(sizeof(BlockHeader) == consoleAlignment);

u32 nextSerial = 0;

BlockHeader* headerOf(void* block) {
    return static_cast<BlockHeader*>(block) - 1;
}

void* consoleAlloc(std::size_t size) {
    return OSAllocFromHeap(osGetCurrentHeap(), size);
}

void consoleFree(void* block) {
    OSFreeToHeap(osGetCurrentHeap(), block);
}

OSHeapHandle createConsoleHeap() {
    auto* low = static_cast<u8*>(OSGetArenaLo());
    auto* high = static_cast<u8*>(OSGetArenaHi());
    // Negating the unsigned address gives the distance up to the next multiple of 32: an address
    // ending in 0x45 moves up 27 bytes to 0x60. The upper bound is rounded down, so both stay
    // inside the arena.
    low += -reinterpret_cast<std::uintptr_t>(low) % consoleAlignment;
    high -= reinterpret_cast<std::uintptr_t>(high) % consoleAlignment;
    return OSCreateHeap(OSInitAlloc(low, high, 1), high);
}

}  // namespace

void iMemInit() {
    iMemExit();
    const OSHeapHandle heap = createConsoleHeap();
    if (heap < 0) {
        std::exit(exitNoConsoleHeap);
    }
    OSSetCurrentHeap(heap);

    gMemInfo = {static_cast<u8*>(consoleAlloc(gameHeapSize)), gameHeapSize};
    if (!gMemInfo.addr) {
        reportFatal("out of memory: no room for the game heap");
    }
}

void iMemExit() {
    consoleFree(gMemInfo.addr);
    gMemInfo.addr = nullptr;
}

bool DolphinInitMemorySystem(RwMemoryFunctions* functions) {
    *functions = {_rwDolphinHeapAlloc, _rwDolphinHeapFree, _rwDolphinHeapRealloc,
                  _rwDolphinHeapCalloc};
    return true;
}

RwMemoryFunctions* psGetMemoryFunctions() {
    static RwMemoryFunctions MemoryFunctions;
    return &MemoryFunctions;
}

void* _rwDolphinHeapAlloc(std::size_t size) {
    // The limit is tested before the header is added, so the sum cannot wrap and the size fits the
    // header's 32 bits.
    void* memory = size <= largestBlock ? consoleAlloc(sizeof(BlockHeader) + size) : nullptr;
    if (!memory) {
        return nullptr;
    }
    const u32 serial = nextSerial++;
    const u32 marker = serial < firstLateSerial ? guardWord : lateMarker;
    return new (memory) BlockHeader{static_cast<u32>(size), serial, marker} + 1;
}

void* _rwDolphinHeapCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > largestBlock / size) {
        return nullptr;
    }
    void* block = _rwDolphinHeapAlloc(count * size);
    return block ? std::memset(block, 0, count * size) : nullptr;
}

void _rwDolphinHeapFree(void* block) {
    // The last guard lies directly before the data. If it has changed, the block stays allocated.
    if (block && std::end(headerOf(block)->guards)[-1] == guardWord) {
        consoleFree(headerOf(block));
    }
}

void* _rwDolphinHeapRealloc(void* block, std::size_t size) {
    const std::size_t oldSize = block ? headerOf(block)->size : 0;
    if (size < oldSize) {
        return block;
    }
    void* larger = _rwDolphinHeapAlloc(size);
    if (larger && block) {
        std::memcpy(larger, block, oldSize);
        _rwDolphinHeapFree(block);
    }
    return larger;
}
