#include "world/scene/zSceneObjHashtable.h"

#include "foundation/memory/xMemMgr.h"

namespace {

struct Slot {
    u32 id = 0;  ///< 0 when the slot is empty.
    xBase* object = nullptr;
};

std::span<Slot> slots;
s32 usedSlots = -1;

/// The first slot along the identifier's probe that holds it or is empty; null when there is none.
Slot* findSlot(u32 id) {
    for (std::size_t probe = 0; probe < slots.size(); ++probe) {
        Slot& slot = slots[(id + probe) & (slots.size() - 1)];
        if (slot.id == id || slot.id == 0) {
            return &slot;
        }
    }
    return nullptr;
}

}  // namespace

void zSceneObjHashtableInit(u32 slotCount) {
    slots = xMemNewSpan<Slot>(slotCount);
    usedSlots = 0;
}

void zSceneObjHashtableExit() {
    slots = {};
    usedSlots = -1;
}

void zSceneObjHashtableAdd(u32 id, xBase* object) {
    Slot* slot = findSlot(id);
    if (id != 0 && slot && slot->id == 0) {
        *slot = {id, object};
        ++usedSlots;
    }
}

xBase* zSceneObjHashtableGet(u32 id) {
    const Slot* slot = findSlot(id);
    return slot ? slot->object : nullptr;
}

s32 zSceneObjHashtableUsage() {
    return usedSlots;
}
