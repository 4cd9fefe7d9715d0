/*
 * Builds the villain's table of territories from the level's links, and moves the villain between
 * them as the fight goes on. ParseLinks gathers the objects through load_territory and packs the
 * complete records to the front; territory_count then bounds the later searches. `territory` is
 * the index of the current record, which next_territory and move_to_player_territory change.
 * Territories with cronies are left by order, those without by following the player's floor.
 */
#include <algorithm>

#include "bosses/base/bossChildren.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "collision/motion/zMovePoint.h"
#include "collision/response/xEntCollis.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xTimer.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace dorrig;

/// The object that the player's feet rest on, or null.
const xBase* playerFloor() {
    const xEntCollis* collis = globals.player.ent.collis;
    if (!collis) {
        return nullptr;
    }
    const xCollis& floor = collis->contacts[SideFloor];
    // The contact's object counts only while the contact is a hit, so a player in the air has no
    // floor.
    return floor.hit() ? floor.object : nullptr;
}

bool complete(const TerritoryRecord& record) {
    return record.marker && record.floor;
}

}  // namespace

/// Each link on "Connect_IOwnYou" whose first parameter is 1 to 8 names the objects of that
/// territory, in practice one group of them. The first link that gives a territory both its move
/// point and its floor fills it; the territories found then close up in their order.
void zNPCBDorrig::ParseLinks() {
    zNPCBoss::ParseLinks();
    // Emptied first, because load_territory adds to the crony counts it finds.
    territories = {};
    for (const xLinkAsset& link : links()) {
        if (link.dstEvent != Event::ConnectIOwnYou) {
            continue;
        }
        // The parameter counts from 1 and the table from 0: a 3 fills territories[2].
        const s32 number = saturate<s32>(link.params()[0]);
        if (number < 1 || number > maxTerritories) {
            reportProblem(
                "%s: the villain %08X names %08X as its territory %d, which is not 1 to "
                "%d; the link is left out",
                xSTPackageOf(id), id, static_cast<u32>(link.dstAssetID), number, maxTerritories);
            continue;
        }
        TerritoryRecord& record = territories[number - 1];
        // A marker here means that an earlier link completed this territory, since incomplete
        // records are wiped below.
        if (record.marker) {
            continue;
        }
        forEachOwnedObject(*this, "villain", link.dstAssetID,
                           [&](xBase& object) { load_territory(number - 1, object); });
        if (!complete(record)) {
            reportProblem("%s: the villain's territory %d, from %08X, lacks a %s; it is left out",
                          xSTPackageOf(id), number, static_cast<u32>(link.dstAssetID),
                          record.marker ? "floor" : "move point");
            // Wiped whole, so that a later link with the same number doesn't inherit cronies or a
            // fuse from this one.
            record = {};
        }
    }
    // Keeps the order and closes the gaps: if territories 1, 3 and 4 are complete, they end up at
    // indices 0, 1 and 2. From here on an index no longer tells the number in the link.
    const auto end = std::stable_partition(territories.begin(), territories.end(),
                                           [](const TerritoryRecord& r) { return complete(r); });
    territory_count = static_cast<s32>(end - territories.begin());
}

void zNPCBDorrig::load_territory(int index, xBase& object) {
    TerritoryRecord& record = territories[index];
    switch (object.baseType) {
        case BaseType::MovePoint:
            record.marker = static_cast<zMovePoint*>(&object);
            return;
        case BaseType::Timer:
            record.timer_obj = static_cast<xTimer*>(&object);
            return;
        case BaseType::Destructible:
            record.fuse = static_cast<zEntDestructObj*>(&object);
            return;
        case BaseType::Npc:
            // Cronies beyond the table's room are passed over without a report.
            if (record.crony_count < maxCronies) {
                record.cronies[record.crony_count++] = objectCast<zNPCCommon>(&object);
            }
            return;
        default:
            if (xEnt* ent = entityCast(&object)) {
                // An entity of no other kind handled here is taken as the floor; if a group has
                // several, the last one stays.
                record.floor = ent;
            }
            return;
    }
}

void zNPCBDorrig::scan_cronies() {
    // Stays null if the list holds no such NPC; otherwise the first one found is used.
    crony = nullptr;
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        if (npc->SelfType() == NpcType::BossQZ2) {
            crony = npc;
            return;
        }
    }
}

bool zNPCBDorrig::have_cronies() const {
    return currentTerritory().crony_count > 0;
}

bool zNPCBDorrig::cronies_dead() const {
    const TerritoryRecord& here = currentTerritory();
    for (int index = 0; index < here.crony_count; ++index) {
        if (here.cronies[index]->IsAlive()) {
            return false;
        }
    }
    // Also true for a territory without cronies, so ask have_cronies where that difference
    // matters.
    return true;
}

void zNPCBDorrig::next_territory() {
    if (have_cronies()) {
        // Stops at the last territory: with three of them, index 2 stays 2.
        territory = std::min(territory + 1, territory_count - 1);
    }
}

bool zNPCBDorrig::move_to_player_territory() {
    const xBase* floor = playerFloor();
    if (!floor) {
        return false;
    }
    for (int index = 0; index < territory_count; ++index) {
        const TerritoryRecord& record = territories[index];
        // Only crony-free territories can be entered this way. Without a match the current index
        // is left alone.
        if (record.crony_count == 0 && record.floor == floor) {
            territory = index;
            return true;
        }
    }
    return false;
}

bool zNPCBDorrig::player_left_territory() const {
    const TerritoryRecord& here = currentTerritory();
    const xBase* floor = playerFloor();
    // A player in the air hasn't left, and a territory with cronies isn't given up because the
    // player walks off.
    if (here.crony_count > 0 || !floor || floor == here.floor) {
        return false;
    }
    for (int index = 0; index < territory_count; ++index) {
        const TerritoryRecord& record = territories[index];
        if (record.crony_count == 0 && record.floor == floor) {
            // Leaving means standing on the floor of another crony-free territory, the same match
            // that move_to_player_territory makes, so a call to it right afterwards succeeds.
            return true;
        }
    }
    return false;
}

void zNPCBDorrig::reset_territories() {
    for (TerritoryRecord& record : territories) {
        // Clears the fight's progress but keeps the objects that the links named.
        record.fuse_near_said = false;
        record.fuse_hit_said = false;
        record.near_zoru = 0.0f;
    }
}
