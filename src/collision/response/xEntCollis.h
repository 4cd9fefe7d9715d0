#pragma once

/// Moving an entity through one frame: the physics step, the gathering of contacts, and the
/// response that makes a floor, a ceiling and walls of them.

#include "collision/shapes/xCollis.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"

/// An entity's contacts of this frame.
struct xEntCollis {
    /// The first slots hold one contact for each `ContactSide`; gathered contacts follow them.
    static constexpr u8 firstGatheredSlot = SideCount;
    static constexpr u8 entitySlotsEnd = 15;  ///< The rest is kept for the level.
    static constexpr u8 slotCount = 18;

    CollisionMask check_mask;  ///< What is gathered.
    CollisionMask push_mask;   ///< What pushes the entity out.
    u8 level_first = 0;
    u8 level_end = 0;
    u8 npc_first = 0;
    u8 npc_end = 0;
    u8 dynamic_first = 0;
    u8 dynamic_end = 0;
    u8 static_first = 0;
    u8 static_end = 0;
    u8 next_slot = 0;
    xCollis contacts[slotCount];

    void (*after_collide)(xEnt* ent, xScene* scene, float dt, xEntCollis* collis) = nullptr;

    /// Decides in place of the masks whether a contact with `other` pushes.
    bool (*push_query)(xEnt* ent, xEnt* other, xScene* scene, float dt, xCollis& contact) = nullptr;

    xCollis& floor() { return contacts[SideFloor]; }
    xCollis& ceiling() { return contacts[SideCeiling]; }

    /// Every contact in these ranges is a hit.
    std::span<xCollis> gathered() { return slots(firstGatheredSlot, next_slot); }
    std::span<xCollis> levelContacts() { return slots(level_first, level_end); }
    std::span<xCollis> npcContacts() { return slots(npc_first, npc_end); }
    std::span<xCollis> dynamicContacts() { return slots(dynamic_first, dynamic_end); }
    std::span<xCollis> staticContacts() { return slots(static_first, static_end); }

    std::span<xCollis> slots(u8 first, u8 end) {
        return {contacts + first, contacts + (end > first ? end : first)};
    }
};

/// Gravity, friction and drag on the frame's velocity, and that on its position.
void xEntApplyPhysics(xEnt* ent, xScene* scene, float dt);

/// The whole pass. The player runs the phases below by itself.
void xEntCollide(xEnt* ent, xScene* scene, float dt);

void xEntBeginCollide(xEnt* ent, xScene* scene, float dt);
void xEntEndCollide(xEnt* ent, xScene* scene, float dt);

/// Gathering. `gather` is called with each other entity, and with `ent` as its data. Through the
/// grids, statics and dynamics come mixed and both their ranges cover all of them.
void xEntCollCheckByGrid(xEnt* ent, xScene* scene, xSceneEntCB gather);
void xEntCollCheckNPCsByGrid(xEnt* ent, xScene* scene, xSceneEntCB gather);
void xEntCollCheckOneGrid(xEnt* ent, xScene* scene, xSceneEntCB gather, xGrid* grid);
void xEntCollCheckStats(xEnt* ent, xScene* scene, xSceneEntCB gather);
void xEntCollCheckDyns(xEnt* ent, xScene* scene, xSceneEntCB gather);
void xEntCollCheckNPCs(xEnt* ent, xScene* scene, xSceneEntCB gather);
void xEntCollCheckEnv(xEnt* ent, xScene* scene);

/// The usual `gather`. Returns null when the slots for entities are full.
xEnt* xEntCollCheckOneEntNoDepen(xEnt* other, xScene* scene, void* ent);

void xEntCollideFloor(xEnt* ent, xScene* scene, float dt);
void xEntCollideCeiling(xEnt* ent, xScene* scene, float dt);
void xEntCollideWalls(xEnt* ent, xScene* scene, float dt);

/// Slopes of this many radians or more cannot be stepped up.
void xEntSetNostepNormAngle(float angle);
