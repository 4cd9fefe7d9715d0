#pragma once

/// The game's move points: one pool for the scene, and the events that they answer.

#include "collision/motion/xMovePoint.h"

struct zMovePoint : xMovePoint {
    const xVec3& PosGet() const { return pos; }
    float Delay() const { return asset->delay; }
    float RadiusZone() const { return asset->zoneRadius; }
    float RadiusArena() const { return asset->arenaRadius; }
    bool IsOn() const { return on; }
    bool HasSpline() const { return spline != nullptr; }
    int NumNodes() const { return xMovePointGetNumPoints(this); }
    zMovePoint* NodeByIndex(int index) const { return static_cast<zMovePoint*>(points[index]); }
};

/// Makes the scene's pool. Call it for every scene: a count of 0 forgets the last one's.
zMovePoint* zMovePoint_GetMemPool(int count);
zMovePoint* zMovePoint_GetInst(int index);
zMovePoint* zMovePoint_From_xAssetID(u32 id);

/// False for an asset that is too short.
bool zMovePointInit(zMovePoint* point, AssetView asset);

void zMovePointSetup(zMovePoint* point, xScene* scene);
void zMovePointReset(zMovePoint* point);
void zMovePointSave(const zMovePoint* point, xSerial* serial);
void zMovePointLoad(zMovePoint* point, xSerial* serial);
void zMovePointEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

/// As `xMovePointGetNext`.
float zMovePointGetNext(const zMovePoint* from, const zMovePoint* previous, zMovePoint** next,
                        xVec3* direction);

inline const xVec3& zMovePointGetPos(const zMovePoint* point) {
    return xMovePointGetPos(point);
}

inline float zMovePointGetDelay(const zMovePoint* point) {
    return xMovePointGetDelay(point);
}
