#pragma once

/// The steps that several kinds of entity have in common.

#include "world/entity/zEnt.h"

/// The usual start of a kind whose links follow its record. Null when the asset is too short or the
/// model is missing.
template <class Record>
Record* zEntInitFromAsset(zEnt* ent, const AssetView& asset, AssetType type, xBaseEventCB handler) {
    Record* record = objectRecord<Record>(asset);
    if (!record || !zEntInit(ent, record, type)) {
        return nullptr;
    }
    xBaseBindLinks(ent, asset, sizeof(Record));
    ent->eventFunc = handler;
    return record;
}

/// A further model for the entity to change to, or null when there is no such model.
xModelInstance* zEntLoadSpareModel(xEnt* ent, u32 modelID);

/// Brings the bound, and with it the entity's place in the grids, in line with its model.
void zEntRefreshBound(xEnt* ent);

/// Whether the player and NPCs bump into it.
void zEntSetSolid(xEnt* ent, bool solid);

/// With 77 as the event's first parameter the entity pops into or out of being, at the rate and for
/// the time that the next two give.
void zEntShowWithPop(xEnt* ent, EventParams params);
void zEntHideWithPop(xEnt* ent, EventParams params);

/// Answers Launch Shrapnel, Camera Collide Off and Camera Collide On.
void zEntPropEvent(xEnt* ent, Event event, EventWidget widget);

/// Answers those, and what else simple objects and platforms share: animation, visibility,
/// collision, and becoming a sky dome or goo.
void zEntSceneryEvent(zEnt* ent, Event event, EventParams params, EventWidget widget);

constexpr bool isAnimEvent(Event event) {
    return event >= Event::AnimPlay && event <= Event::AnimPlayMaybe;
}

/// What the player says on bowling something over. There is more to choose from later in the game.
void zEntRemarkOnBoulderHit();
