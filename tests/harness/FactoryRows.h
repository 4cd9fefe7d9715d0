#pragma once

/// Test kinds of NPCs and goals, registered beside the game's own.

#include <new>

#include "npc/brain/xFactory.h"
#include "npc/manager/zNPCMgr.h"

/// The row that makes an `Item` for `code`. The item's constructor is given the code, so that one
/// class can serve several.
template <class Item, class Code>
constexpr XGOFTypeInfo factoryRow(Code code) {
    return {static_cast<u32>(code),
            [](u32 tid, VrzMemGrow* grow, void*) -> xFactoryInst* {
                return new (tid, grow) Item(Code{tid});
            },
            [](xFactoryInst* item) { delete item; }};
}

/// The factory that makes the scene's NPCs; null before the game has started its NPC manager.
inline xFactory* npcFactory() {
    const zNPCMgr* manager = zNPCMgrSelf();
    return manager ? manager->npcFactory : nullptr;
}
