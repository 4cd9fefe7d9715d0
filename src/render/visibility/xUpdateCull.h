#pragma once

/// Update culling: far entities stop updating. The manager keeps the active ones at the front of
/// one array and tests a share of its entries each frame. A group wakes as soon as one member
/// passes its test, and sleeps only when all of them have failed in one pass.

#include <span>

#include "platform/base/types.h"
#include "world/logic/xGroup.h"

struct xBase;
struct xEnt;
struct xGroup;

/// True keeps the entity active.
using xUpdateCullTest = bool (*)(xEnt* ent, void* data);

/// An entity has one entry for each group that it is in, or a single one.
struct xUpdateCullEnt {
    static constexpr s16 noGroup = -1;

    u16 index = 0;  ///< Of its entity in `xUpdateCullMgr::ent`.
    s16 groupIndex = noGroup;
    xUpdateCullTest cb = nullptr;
    void* cbdata = nullptr;
    xUpdateCullEnt* nextInGroup = nullptr;  ///< The ring of one entity's entries; null for one.
};

struct xUpdateCullGroup {
    bool active = true;
    u16 startIndex = 0;  ///< Its entries, both ends included.
    u16 endIndex = 0;
    xGroup* groupObject = nullptr;
};

/// Lives in the scene's memory.
struct xUpdateCullMgr {
    u32 entCount = 0;
    u32 entActive = 0;
    xEnt** ent = nullptr;
    xUpdateCullEnt** mgrList = nullptr;  ///< An entry of each entity, by its position.
    u32 mgrCount = 0;
    u32 mgrCurr = 0;  ///< The next entry to test.
    xUpdateCullEnt* mgr = nullptr;
    u32 grpCount = 0;
    xUpdateCullGroup* grpList = nullptr;
    void (*activateCB)(xEnt* ent) = nullptr;
    void (*deactivateCB)(xEnt* ent) = nullptr;
};

/// A group with its items looked up.
struct xUpdateCullMembers {
    xGroup* groupObject = nullptr;
    std::span<xBase* const> items;
};

/// Entities that are never culled are left out. All start active, with a test that always passes.
xUpdateCullMgr* xUpdateCull_Init(std::span<xEnt* const> ents,
                                 std::span<const xUpdateCullMembers> groups);

/// Tests `percent` of the entries, and at least one.
void xUpdateCull_Update(xUpdateCullMgr* mgr, u32 percent);

/// Makes every entity active.
void xUpdateCull_Reset(xUpdateCullMgr* mgr);

void xUpdateCull_SetCB(xUpdateCullMgr* mgr, const xEnt* ent, xUpdateCullTest test, void* data);

/// What the Set Update Distance event does: 0 or less means always. `mgr` may be null.
void xUpdateCullSetDistance(xUpdateCullMgr* mgr, const xEnt* ent, float distance);

bool xUpdateCull_AlwaysTrueCB(xEnt* ent, void* data);

/// Passes near the camera. Its data is made by `xUpdateCullPackDistance`.
bool xUpdateCull_DistanceSquaredCB(xEnt* ent, void* data);
void* xUpdateCullPackDistance(float distanceSquared);
float xUpdateCullUnpackDistance(void* data);
