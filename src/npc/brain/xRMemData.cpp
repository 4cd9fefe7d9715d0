/*
 * Takes memory for factory-made objects from the active heap, as separate blocks or by extending
 * an open run.
 */
#include "npc/brain/xRMemData.h"

#include "foundation/memory/xMemMgr.h"

void* VrzMemData::operator new(std::size_t size, u32 /*tag*/, VrzMemGrow* grow) noexcept {
    const bool inRun = grow && grow->IsEnabled();
    return inRun ? xMemGrowAlloc(gActiveHeap, size) : xMemAlloc(gActiveHeap, size);
}

void VrzMemGrow::Init(xBase* owner) {
    constexpr s32 firstBlockSize = 32;
    if (!ptr) {
        *this = {GrowFlag::Enabled, firstBlockSize, xMemAlloc(gActiveHeap, firstBlockSize), owner};
    }
}

void VrzMemGrow::Resume() {
    flg_grow = {GrowFlag::Enabled, GrowFlag::Resumed};
    amt = amt_last;
    ptr = ptr_last;
    user = user_last;
}

// The new value is built from the open run before it is assigned, so closing keeps what `Resume`
// needs.
void VrzMemGrow::Done() {
    *this = {.amt_last = amt, .ptr_last = ptr, .user_last = user};
}
