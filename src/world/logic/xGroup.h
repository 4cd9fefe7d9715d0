#pragma once

#include "world/events/xBase.h"
#include "world/logic/logicAssets.h"

/// A list of objects that forwards every event to all of them, to one at random, or to the next in
/// turn. Other kinds use it as a plain list, also of assets.
struct xGroup : xBase {
    static constexpr BaseType kind = BaseType::Group;

    const xGroupAsset* asset = nullptr;
    std::span<const be<u32>> itemIDs;
    std::span<xBase*> items;  ///< Null for an identifier that names no object.
    u32 lastIndex = 0;        ///< Whose turn it is.
    bool resolved = false;

    /// The next member's identifier in turn, or 0 when there are no members.
    u32 get_any();
};

bool xGroupInit(xGroup* group, AssetView asset);
void xGroupSetup(xGroup* group);
void xGroupReset(xGroup* group);
void xGroupSave(const xGroup* group, xSerial* serial);
void xGroupLoad(xGroup* group, xSerial* serial);

inline u32 xGroupGetCount(const xGroup* group) {
    return static_cast<u32>(group->itemIDs.size());
}

/// `index` must be below the count, here and in the next two.
inline u32 xGroupGetItem(const xGroup* group, u32 index) {
    return group->itemIDs[index];
}

/// The first use finds all members for the rest of the scene. Null in a group without members.
xBase* xGroupGetItemPtr(xGroup* group, u32 index);

/// Looks the member up afresh.
xBase* xGroupFindItemPtr(const xGroup* group, u32 index);
