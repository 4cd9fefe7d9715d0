/*
 * Passes each event a group receives to its members. The callback asks `chooseMembers` for a span
 * of none, one or all of them and hands each to `forward`. It uses the stored pointers as they
 * are, so `xGroupSetup` must have turned the identifiers into objects beforehand.
 */
#include "world/logic/xGroup.h"

#include "foundation/math/xMath.h"
#include "foundation/memory/xMemMgr.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"
#include "world/scene/zScene.h"

namespace {

// Gives the present turn and moves on: three members yield 0, 1, 2, 0. The group must not be
// empty, as the remainder would divide by zero; both callers check this. Forwarding and `get_any`
// share the same turn.
u32 takeTurn(xGroup& group) {
    return std::exchange(group.lastIndex, (group.lastIndex + 1) % xGroupGetCount(&group));
}

std::span<xBase*> chooseMembers(xGroup& group) {
    if (group.items.empty()) {
        return {};
    }
    if (group.asset->groupFlags.has(GroupFlag::Random)) {
        return group.items.subspan(xrand() % group.items.size(), 1);
    }
    if (group.asset->groupFlags.has(GroupFlag::InTurn)) {
        return group.items.subspan(takeTurn(group), 1);
    }
    return group.items;
}

void forward(xBase* member, Event event, EventParams params, EventWidget widget) {
    xEnt* entity = entityCast(member);
    // Entities are shown or hidden directly, without an event being dispatched to them. Other
    // members receive these two events like any other, and null members are skipped.
    if (entity && event == Event::FastVisible) {
        xEntShow(entity);
    } else if (entity && event == Event::FastInvisible) {
        xEntHide(entity);
    } else if (member) {
        zEntEvent(member, event, params, widget);
    }
}

void xGroupEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* group = static_cast<xGroup*>(to);
    if (event == Event::Reset) {
        // The group resets itself first and then forwards the Reset. In a group that takes turns,
        // member 0 therefore receives it and member 1 is next.
        xGroupReset(group);
    }
    const Event forwarded = event == Event::DisableGroupContents ? Event::Disable : event;
    for (xBase* member : chooseMembers(*group)) {
        forward(member, forwarded, params, widget);
    }
}

}  // namespace

u32 xGroup::get_any() {
    return itemIDs.empty() ? 0 : xGroupGetItem(this, takeTurn(*this));
}

bool xGroupInit(xGroup* group, AssetView asset) {
    const auto* record = asset.record<xGroupAsset>();
    const std::size_t count = record ? record->itemCount.get() : 0;
    // The size check covers the identifiers too, before they are read. Three members add 12 bytes
    // to the 12 of the record, so the links start at byte 24.
    if (!objectRecord<xGroupAsset>(asset, count * sizeof(u32))) {
        return false;
    }
    xBaseInit(group, record);
    xBaseBindLinks(group, asset, sizeof *record + count * sizeof(u32));
    group->eventFunc = xGroupEventCB;
    group->asset = record;
    group->itemIDs = *asset.array<be<u32>>(sizeof *record, count);
    group->items = xMemNewSpan<xBase*>(count);
    return true;
}

void xGroupSetup(xGroup* group) {
    // Marked as resolved before the search, so later calls return at once and the pointers are not
    // looked up again.
    if (std::exchange(group->resolved, true)) {
        return;
    }
    for (u32 index = 0; index < xGroupGetCount(group); ++index) {
        group->items[index] = xGroupFindItemPtr(group, index);
    }
}

void xGroupReset(xGroup* group) {
    xBaseReset(group, group->asset);
    group->lastIndex = 0;
}

void xGroupSave(const xGroup* group, xSerial* serial) {
    xBaseSave(group, serial);
}

void xGroupLoad(xGroup* group, xSerial* serial) {
    xBaseLoad(group, serial);
}

xBase* xGroupGetItemPtr(xGroup* group, u32 index) {
    xGroupSetup(group);
    return group->items.empty() ? nullptr : group->items[index];
}

xBase* xGroupFindItemPtr(const xGroup* group, u32 index) {
    return zSceneFindObject(xGroupGetItem(group, index));
}
