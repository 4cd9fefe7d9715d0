/// The two lists of a scene's simple objects.

#include <algorithm>

#include "effects/game/zFXBubbles.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "player/zPlayerModelNames.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "render/visibility/zLOD.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/scene/zScene.h"

namespace {

// Near the top of float's range, so no squared distance in a scene exceeds it and the comparisons
// need no special case for a missing limit.
constexpr float unlimited = 1e38f;
constexpr u32 trailerHitchModelID = xStrHash(playerModel::trailerHitch);

/// All that is needed to cull an object that never moves. Distances are squared.
struct FastRecord {
    xSphere cullSphere;
    // Entry i is the distance beyond which level i gives way to level i + 1. The buckets have one
    // entry more, because their entry 0 is the base model.
    float levelLimit[zLODLevelCount] = {unlimited, unlimited, unlimited};
    float noDrawDistance = unlimited;
    xModelBucket** buckets[zLODLevelCount + 1] = {};
    zEntSimpleObj* ent = nullptr;
};

std::span<FastRecord> sFastList;
std::span<zEntSimpleObj*> sCustomList;

enum class List { Neither, Fast, Custom };

// The fast path calls zEntSimpleObj_Render directly and updates an object just once, at
// initialisation, so callbacks of its own would be ignored there.
bool hasOwnCallbacks(const zEntSimpleObj& ent) {
    return ent.update != zEntSimpleObj_Update || ent.render != zEntSimpleObj_Render ||
           ent.eventFunc != zEntSimpleObjEventCB || ent.move;
}

// A fast record's sphere is measured once. An object that moved later would still be culled where
// it first stood.
bool mayMove(const zEntSimpleObj& ent) {
    return ent.driver || ent.moreFlags.hasAny({MoreFlag::Grabbable, MoreFlag::AnimatedCollision}) ||
           ent.simpleFlags.hasAny({SimpleObjFlag::NeedsCallbacks, SimpleObjFlag::MovedByOwner}) ||
           ent.asset->modelID == trailerHitchModelID;
}

// Asked twice while counting and once while filling, so its answer for an object must not change
// in between, or the spans no longer fit. The object must be a zEntSimpleObj, as the cast is
// unchecked.
List listFor(const xEnt* object) {
    const auto& ent = static_cast<const zEntSimpleObj&>(*object);
    if (ent.simpleFlags.has(SimpleObjFlag::ManagedElsewhere)) {
        return List::Neither;
    }
    const bool hasAnimPlayer = ent.animTable || ent.miscFlags.has(MiscFlag::AutoAnimation);
    const bool custom =
        hasOwnCallbacks(ent) || mayMove(ent) || hasAnimPlayer || ent.baseType == BaseType::Track;
    return custom ? List::Custom : List::Fast;
}

void prepareToRide(xEnt& ent) {
    ent.move = zEntSimpleObj_Move;
    ent.physicsFlags.set(PhysicsFlag::Moves);
    // The frame starts from the current matrix, so the first move begins where the object stands.
    ent.frame = xMemNew<xEntFrame>();
    ent.frame->mat = xEntGetFrame(&ent);
}

xSphere cullSphereOf(const xModelInstance& model) {
    constexpr float margin = 1.1f;
    // Given this instance's matrix before the world sphere is read below.
    iModelCull(model.data, *model.mat);
    const RwSphere& sphere = model.data->worldBoundingSphere;
    return {sphere.center, sphere.radius * margin};
}

void takeDetailLevels(FastRecord& record, const zLODTable& table) {
    // This is the square of the scale, which suits squared distances: an object scaled by 2 gives
    // 4, and a limit of 100 (10 units) becomes 400 (20 units). A row of almost no length counts as
    // scale 1, as the limits would otherwise shrink to nothing.
    const float rowLength2 = xEntGetFrame(record.ent).right.length2();
    const float scale2 = rowLength2 < 0.0001f ? 1.0f : rowLength2;
    const auto scaled = [=](float distance) {
        return distance == 0.0f ? unlimited : distance * scale2;
    };
    record.noDrawDistance = scaled(table.noRenderDistSq);
    record.buckets[0] = table.baseBucket;
    for (int level = 0; level < zLODLevelCount; ++level) {
        record.buckets[level + 1] = table.lodBucket[level];
        // A level without a bucket keeps its unlimited distance, so levelAt stops there and goes
        // no further.
        if (table.lodBucket[level]) {
            record.levelLimit[level] = scaled(table.lodDistSq[level]);
        }
    }
}

FastRecord makeFast(zEntSimpleObj* ent) {
    FastRecord record = {
        .cullSphere = cullSphereOf(*ent->model), .buckets = {ent->model->bucket}, .ent = ent};
    if (const zLODTable* table = zLOD_Get(ent)) {
        takeDetailLevels(record, *table);
    }
    ent->baseFlags.set(BaseFlag::NeverUpdateCulled);
    // The one update a fast object gets from this manager. It has a step of zero, so it settles
    // the object without advancing time.
    ent->update(ent, globals.sceneCur, 0.0f);
    return record;
}

// With limits of 100, 400 and unlimited, 250 gives level 1, while exactly 100 still gives 0. The
// result can reach zLODLevelCount, which the extra bucket entry allows for.
int levelAt(const FastRecord& record, float distance2) {
    int level = 0;
    while (level < zLODLevelCount && distance2 > record.levelLimit[level]) {
        ++level;
    }
    return level;
}

/// A simpler model stands for the whole chain.
void showLevel(const FastRecord& record, int level) {
    xModelInstance& model = *record.ent->model;
    model.flags.clear(ModelFlag::Hidden);
    // Without a bucket for the level, the model keeps the bucket and data it has. Otherwise both
    // change together, so that they describe the same atomic.
    if (xModelBucket** buckets = record.buckets[level]) {
        model.bucket = buckets;
        model.data = buckets[0]->sourceAtomic;
    }
    for (xModelInstance* part = model.next; part; part = part->next) {
        part->flags.set(ModelFlag::Hidden, level != 0);
    }
}

/// About once in thirteen seconds: the chance is per frame.
void perhapsReleaseBubbles(const xEnt& ent) {
    constexpr u32 chanceIn65536 = 85;
    constexpr xVec3 velocitySpread = {0.25f, 1.0f, 0.25f};
    // 85 in 65536 is about one frame in 771, or 13 seconds at 60 frames a second.
    if (xrand() % 65536 < chanceIn65536) {
        const xVec3 pos = xEntGetPos(&ent) + g_Y3 * (0.25f + 0.25f * xurand());
        zFX_SpawnBubbleTrail(pos, xrand() % 8 + 1, nullptr, &velocitySpread);
    }
}

}  // namespace

void zEntSimpleObj_MgrInit(std::span<xEnt* const> objects) {
    // Both lists are counted first, so the loop below can fill them without checking for room.
    sFastList = xMemNewSpan<FastRecord>(std::ranges::count(objects, List::Fast, listFor));
    sCustomList = xMemNewSpan<zEntSimpleObj*>(std::ranges::count(objects, List::Custom, listFor));

    auto nextFast = sFastList.begin();
    auto nextCustom = sCustomList.begin();
    for (xEnt* object : objects) {
        auto* ent = static_cast<zEntSimpleObj*>(object);
        const List list = listFor(ent);
        if (list == List::Fast) {
            *nextFast++ = makeFast(ent);
        } else if (list == List::Custom) {
            *nextCustom++ = ent;
            // Having a driver already made it custom, so gaining a move callback here does not
            // change its list.
            if (ent->driver && !ent->move) {
                prepareToRide(*ent);
            }
        }
    }
}

void zEntSimpleObj_MgrUpdateRender(RpWorld* world, float dt) {
    const xVec3 eye = globals.camera.matrix.pos;
    const bool paused = zGameIsPaused();
    for (const FastRecord& record : sFastList) {
        zEntSimpleObj* ent = record.ent;
        const float distance2 = xVec3Dist2(eye, record.cullSphere.center);
        // Position is taken from the record, but visibility is asked afresh, since events can show
        // or hide an object that never moves.
        if (distance2 > record.noDrawDistance || !xEntIsVisible(ent) ||
            iModelSphereCull(record.cullSphere)) {
            continue;
        }
        const int level = levelAt(record, distance2);
        showLevel(record, level);
        if (!paused) {
            ent->anim.advance(*ent->model, dt);
        }
        xLightKit_Enable(ent->lightKit, world);
        zEntSimpleObj_Render(ent);
        if (level == 0) {
            perhapsReleaseBubbles(*ent);
        }
    }
}

void zEntSimpleObj_MgrCustomUpdate(zScene* scene, float dt) {
    for (zEntSimpleObj* ent : sCustomList) {
        if (ent->update && !ent->baseFlags.has(BaseFlag::UpdateCulled)) {
            ent->update(ent, scene, dt);
        }
    }
}

void zEntSimpleObj_MgrCustomRender() {
    // Unlike the fast list, nothing is culled by distance or sphere here; that is left to each
    // object's render callback.
    for (zEntSimpleObj* ent : sCustomList) {
        if (ent->render) {
            xLightKit_Enable(ent->lightKit, globals.world);
            ent->render(ent);
        }
    }
}
