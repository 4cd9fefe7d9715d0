/*
 * Keeps the scene's move points in one pool, finds them by index or asset id, and lets events
 * switch, reset or splash them. Reset, saving, loading and the choice of the next point are passed
 * on to the xMovePoint functions. The pool must be made before a lookup can find anything, and a
 * point can be found by id only once its init has given it an asset.
 */
#include "collision/motion/zMovePoint.h"

#include "foundation/memory/xMemMgr.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

std::span<zMovePoint> pool;

/// A parameter below the least size asks for the usual splash.
void makeSplash(const zMovePoint& point, float size) {
    constexpr float leastSize = 0.00001f;
    constexpr float usualSize = -1.0f;
    NPCC_MakeASplash(point.pos, size < leastSize ? usualSize : size);
}

}  // namespace

zMovePoint* zMovePoint_GetMemPool(int count) {
    pool = xMemNewSpan<zMovePoint>(count);
    return pool.data();
}

zMovePoint* zMovePoint_GetInst(int index) {
    return &pool[index];
}

// Searches in pool order and stops at the first match. Points without an asset are passed over,
// and an unknown id gives null.
zMovePoint* zMovePoint_From_xAssetID(u32 id) {
    for (zMovePoint& point : pool) {
        if (point.asset && point.asset->id == id) {
            return &point;
        }
    }
    return nullptr;
}

bool zMovePointInit(zMovePoint* point, AssetView asset) {
    const auto* head = asset.record<xMovePointAsset>();
    // The header is read first because its count tells how long the record must be. Three points
    // make 3 * 4 = 12 bytes of identifiers, so the links start at 40 + 12 = 52.
    const std::size_t idsSize = head ? head->pointCount * sizeof(be<u32>) : 0;
    auto* record = objectRecord<xMovePointAsset>(asset, idsSize);
    if (!record) {
        return false;
    }
    xMovePointInit(point, record);
    point->eventFunc = zMovePointEventCB;
    xBaseBindLinks(point, asset, sizeof(xMovePointAsset) + idsSize);
    return true;
}

void zMovePointSetup(zMovePoint* point, xScene* scene) {
    xMovePointSetup(point, scene);
}

void zMovePointReset(zMovePoint* point) {
    xMovePointReset(point);
}

void zMovePointSave(const zMovePoint* point, xSerial* serial) {
    xMovePointSave(point, serial);
}

void zMovePointLoad(zMovePoint* point, xSerial* serial) {
    xMovePointLoad(point, serial);
}

void zMovePointEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    auto* point = static_cast<zMovePoint*>(to);
    switch (event) {
        case Event::Reset:
            zMovePointReset(point);
            break;
        case Event::On:
            point->on = true;
            break;
        case Event::Off:
            point->on = false;
            break;
        case Event::MakeASplash:
            makeSplash(*point, params[0]);
            break;
        default:
            break;
    }
}

float zMovePointGetNext(const zMovePoint* from, const zMovePoint* previous, zMovePoint** next,
                        xVec3* direction) {
    // The base function writes a base pointer, so a local takes it first. The cast down relies on
    // the linked points being zMovePoints.
    xMovePoint* drawn = nullptr;
    const float distance = xMovePointGetNext(from, previous, &drawn, direction);
    *next = static_cast<zMovePoint*>(drawn);
    return distance;
}
