// The list of casters, and which kind of shadow each of them gets.

#include <algorithm>
#include <utility>

#include "collision/level/iCollide.h"
#include "collision/level/xClumpColl.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/util/insertionSort.h"
#include "npc/common/xNPCBasic.h"
#include "platform/kit/atomic.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowSimple.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr std::size_t projectedCount = 6;
constexpr float defaultDepth = 10.0f;

// `cacheReady` turns true when the caster's own cache has been filled. Until then the cache may
// still hold another caster's triangles, so `draw` falls back on the simple shadow.
struct xShadowMgr {
    xEnt* ent = nullptr;
    xShadowCache* cache = nullptr;  ///< Only the first six have one.
    int cacheAge = 1000;            ///< In frames. A new caster is next in line.
    bool cacheReady = false;
};

xShadowCache sCacheList[projectedCount];
xShadowMgr* sMgrList = nullptr;
std::size_t sMgrTotal = 0;
std::size_t sMgrCount = 0;

std::span<xShadowMgr> casters() {
    return {sMgrList, sMgrCount};
}

// The front of the list, which is the best ranked only after `sortCasters` has run.
std::span<xShadowMgr> projectedCasters() {
    return casters().first(std::min(sMgrCount, projectedCount));
}

// Fills each gap with the last caster, so the order is lost. The index stays where it is after a
// removal, because the caster moved in has not been tested yet.
template <class Test>
void removeCasters(Test unwanted) {
    for (std::size_t index = 0; index < sMgrCount;) {
        if (unwanted(sMgrList[index].ent)) {
            sMgrList[index] = sMgrList[--sMgrCount];
        } else {
            ++index;
        }
    }
}

bool isUnseen(const xEnt* ent) {
    return !xEntIsVisible(ent) || !ent->model || ent->model->flags.has(ModelFlag::Hidden);
}

/// The player and boulders come first, and within each rank the nearer to the camera.
struct ShadowRank {
    bool minor = false;
    float cameraDistance2 = 0.0f;

    bool operator<(const ShadowRank& other) const {
        // False sorts before true, so a boulder at a squared distance of 900 still precedes a
        // minor caster at 4.
        return std::pair(minor, cameraDistance2) < std::pair(other.minor, other.cameraDistance2);
    }
};

ShadowRank rankOf(const xEnt* ent) {
    return {.minor = ent->baseType != BaseType::Player && ent->baseType != BaseType::Boulder,
            .cameraDistance2 = xVec3Dist2(xEntGetPos(ent), globals.camera.matrix.pos)};
}

struct RankedCaster {
    ShadowRank rank;
    xShadowMgr caster;
};

RankedCaster* sRankedList = nullptr;  ///< Room to sort the casters in, as many as `sMgrList`.

bool CmpShadowMgr(const RankedCaster& a, const RankedCaster& b) {
    return a.rank < b.rank;
}

/// Each caster is ranked once, and the sort is stable: the same order every time.
void sortCasters() {
    // The ranks are worked out into a second array and the casters copied back in order. Cache,
    // age and readiness travel with their caster, so a change of place within the first six costs
    // no refill.
    const std::span<RankedCaster> ranked(sRankedList, sMgrCount);
    std::ranges::transform(casters(), ranked.begin(), [](const xShadowMgr& caster) {
        return RankedCaster{rankOf(caster.ent), caster};
    });
    insertionSort(ranked, CmpShadowMgr);
    std::ranges::transform(ranked, casters().begin(), &RankedCaster::caster);
}

void handOutCaches() {
    for (xShadowMgr& caster : casters().subspan(projectedCasters().size())) {
        // A caster that has dropped out of the first six gives up its cache and gets its starting
        // age back, so it is next in line if it returns. This must come before the search for free
        // caches below.
        caster = {caster.ent};
    }

    const auto isFree = [](const xShadowCache& cache) {
        return std::ranges::count(projectedCasters(), &cache, &xShadowMgr::cache) == 0;
    };
    for (xShadowMgr& caster : projectedCasters()) {
        if (!caster.cache) {
            // A free cache is always found: there are as many caches as projected casters at most,
            // each of those holds no more than one, and the one asking holds none.
            caster.cache = std::ranges::find_if(sCacheList, isFree);
        }
    }
}

Flags<NpcBasicFlag> npcShadowFlags(const xEnt* ent) {
    return ent->baseType == BaseType::Npc ? static_cast<const xNPCBasic*>(ent)->flg_basic
                                          : Flags<NpcBasicFlag>();
}

/// Brings to the front the last receiver that has a surface below its own origin.
void xShadow_PickByRayCast(xShadowCache& cache) {
    // With no hit the first receiver stays picked and is swapped with itself. The list must not be
    // empty; the caller asks for two receivers or more.
    xEnt** picked = cache.ent;
    for (xEnt*& receiver : std::span(cache.ent, cache.entCount)) {
        const xRay3 ray = {
            xEntGetPos(receiver), g_NY3, 0.0f, 10.5f, {RayFlag::HasMin, RayFlag::HasMax}};
        xCollis hit;
        if (iRayHitsModel(ray, receiver->model, hit)) {
            picked = &receiver;
        }
    }
    std::swap(*picked, cache.ent[0]);
}

// Only one cache is refilled a frame, which spreads the cost of the searches. Six new casters all
// reach age 1001, the first of equals is taken, and so they become ready in order of rank over six
// frames. There must be at least one caster, and each projected one must have its cache.
void refillOldestCache() {
    for (xShadowMgr& caster : projectedCasters()) {
        ++caster.cacheAge;
    }
    xShadowMgr& oldest = *std::ranges::max_element(projectedCasters(), {}, &xShadowMgr::cacheAge);
    const xEnt* ent = oldest.ent;

    xSphere sphere;
    zEntGetShadowParams(ent, sphere.center, sphere.r, xEntShadow::RADIUS_CACHE);
    // A caster may bring its own casting depth; zero or less means the default.
    const bool ownDepth = ent->entShadow && ent->entShadow->dst_cast > 0.0f;
    const float depth = ownDepth ? ent->entShadow->dst_cast : defaultDepth;
    xShadowVertical_FillCache(*oldest.cache, sphere.center, sphere.r, depth, xShadowMinNormalY,
                              ent);
    oldest.cacheAge = 0;
    oldest.cacheReady = true;

    // The receiver is picked at the refill, so it keeps its place in front until the cache is
    // filled again.
    if (oldest.cache->entCount >= 2 && npcShadowFlags(ent).has(NpcBasicFlag::ShadowOnOneReceiver)) {
        xShadow_PickByRayCast(*oldest.cache);
    }
}

bool isOutOfView(const xEnt* ent) {
    const xModelInstance& model = *ent->model;
    bool shadowCulled = false;
    const xVec3 shadowEnd = model.mat->pos - g_Y3 * defaultDepth;
    return iModelCullPlusShadow(model.data, *model.mat, shadowEnd, shadowCulled) && shadowCulled;
}

// The light stands one unit above the caster and shines straight down. A caster with a shadow
// model lends its root to that model for the one render, and the parts after the root are cut off
// so that they leave no silhouette. Both must be put back before the entity itself is drawn.
void renderSilhouetteFromAbove(xEnt* ent) {
    const xVec3 lightPos = xEntGetPos(ent) + g_Y3;
    xShadowSetLight(lightPos, g_NY3);
    xEntShadow* record = ent->entShadow;
    if (record) {
        record->pos = lightPos;
        record->vec = g_NY3;
    }

    xModelInstance& model = *ent->model;
    RpAtomic* const atomic = model.data;
    xModelInstance* const rest = model.next;
    if (record && record->shadowModel) {
        model.data = record->shadowModel;
        model.next = nullptr;
    }
    xShadowRenderSilhouette(ent);
    model.data = atomic;
    model.next = rest;
}

/// Projecting onto entities is dear, so few casters do.
std::span<xEnt* const> receiversOf(const xShadowMgr& caster) {
    const std::span<xEnt* const> all(caster.cache->ent, caster.cache->entCount);
    const Flags<NpcBasicFlag> flags = npcShadowFlags(caster.ent);
    // The first caster is known by its address in the list, so `caster` must be the list's own
    // element and not a copy.
    if (&caster == sMgrList || caster.ent->baseType == BaseType::Boulder ||
        flags.has(NpcBasicFlag::ShadowOnAllReceivers)) {
        return all;
    }
    // The one receiver is the first, which `xShadow_PickByRayCast` has put there. Other casters
    // shade the level alone.
    return all.first(flags.has(NpcBasicFlag::ShadowOnOneReceiver) && !all.empty() ? 1 : 0);
}

void drawProjected(const xShadowMgr& caster) {
    renderSilhouetteFromAbove(caster.ent);
    xShadowVertical_DrawCache(*caster.cache, ShadowStrength, 0.0f, ShadowBlend::Multiply, nullptr,
                              nullptr);
    for (xEnt* receiver : receiversOf(caster)) {
        if (xShadowReceiveShadowSetup(receiver)) {
            xShadowReceiveShadow(receiver, ShadowStrength, ShadowBlend::Multiply, nullptr, nullptr);
        }
    }
}

float simpleShadowRadius(const xEnt& ent) {
    if (ent.baseType == BaseType::Boulder) {
        // The cap keeps a boulder's shadow radius at 1.5 or less.
        return 2.0f * std::min(ent.model->data->boundingSphere.radius, 0.75f);
    }
    if (ent.bound.kind == XBOUND_SPHERE) {
        return ent.bound.sphere.r;
    }
    const xVec3 size = ent.bound.box.upper - ent.bound.box.lower;
    // About half the mean side: a box of 2 by 2 by 2 gives 1.002.
    return 0.167f * (size.x + size.y + size.z);
}

void draw(const xShadowMgr& caster) {
    xEnt* ent = caster.ent;
    if (isOutOfView(ent)) {
        return;
    }
    // The silhouette is rendered just before it is projected, as the casters share one shadow
    // camera.
    if (caster.cacheReady) {
        drawProjected(caster);
    } else if (ent->simpleShadow) {
        xShadowSimple_Add(ent->simpleShadow, ent, simpleShadowRadius(*ent), 1.0f);
    }
}

}  // namespace

void xShadowManager_Init(int capacity) {
    sMgrTotal = static_cast<std::size_t>(capacity);
    sMgrList = xMemNewArray<xShadowMgr>(sMgrTotal);
    sRankedList = xMemNewArray<RankedCaster>(sMgrTotal);
    sMgrCount = 0;
}

void xShadowManager_Reset() {
    // Only the count is cleared. The entries left behind are overwritten by `xShadowManager_Add`,
    // which gives each new caster a fresh state.
    sMgrCount = 0;
}

void xShadowManager_Add(xEnt* ent) {
    const std::span<xShadowMgr> listed = casters();
    // A full list or an entity already listed leaves everything as it was, without a word to the
    // caller.
    if (sMgrCount < sMgrTotal && std::ranges::find(listed, ent, &xShadowMgr::ent) == listed.end()) {
        sMgrList[sMgrCount++] = {ent};
    }
}

void xShadowManager_Remove(xEnt* ent) {
    removeCasters([ent](const xEnt* listed) { return listed == ent; });
}

void xShadowManager_Render() {
    // This must come first: ranking, culling and drawing all read the entity, and `isOutOfView`
    // uses its model without a check.
    removeCasters(isUnseen);
    if (sMgrCount == 0) {
        return;
    }

    // Shadows also fall on triangles that nothing collides with.
    const Flags<LevelTriangleFlag> filter = xClumpColl_FilterFlags;
    xClumpColl_FilterFlags.set(LevelTriangleFlag::ShadowReceiver);

    // The order matters: the sort decides who is among the first six, those need a cache each, and
    // the refill writes into one of them.
    sortCasters();
    handOutCaches();
    refillOldestCache();
    for (const xShadowMgr& caster : casters()) {
        draw(caster);
    }

    // The filter is shared with other searches of the level, so it goes back to what it was. The
    // early return above comes before the change and has nothing to restore.
    xClumpColl_FilterFlags = filter;
}
