/// Shrapnel assets, and the routines that spawn their fragments.

#include <algorithm>

#include "effects/game/zFXBubbles.h"
#include "effects/particles/parRandom.h"
#include "effects/shrapnel/zFragInternal.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/math/shapes.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "render/model/xModel.h"

namespace {

// What zShrapnelLaunch hands to a routine. It has already found the asset's head and a model with
// matrices, so the routines read both without a test, while `velocity` and `callback` may be null.
struct Spawn {
    AssetView asset;  ///< Its count of fragments has been cut to those that are well formed.
    xModelInstance* model;
    const xVec3* velocity;
    zFragCB callback;

    u32 fragmentCount() const { return asset.record<zShrapnelAsset>()->fragmentCount; }

    /// The first fragments, if that many are all projectiles.
    std::span<zFragProjectileAsset> leadingProjectiles(u32 count) const {
        // Records are read here at the fixed stride of a projectile, which matches the
        // back-to-back layout just as long as the records before are projectiles too. One record
        // of another type therefore gives an empty span, not a shorter one.
        const auto records = asset.array<zFragProjectileAsset>(sizeof(zShrapnelAsset), count);
        const auto isProjectile = [](const zFragAsset& a) {
            return a.type == FragType::Projectile;
        };
        if (!records || !std::ranges::all_of(*records, isProjectile)) {
            return {};
        }
        return *records;
    }
};

/// 0 for an unknown type.
std::size_t recordSizeOf(FragType type) {
    // Walks over an asset step by these sizes, so a new type needs its case here. With 0,
    // countWellFormedFragments stops in front of it.
    switch (type) {
        case FragType::Particle:
            return sizeof(zFragParticleAsset);
        case FragType::Projectile:
            return sizeof(zFragProjectileAsset);
        case FragType::Lightning:
            return sizeof(zFragLightningAsset);
        case FragType::Sound:
            return sizeof(zFragSoundAsset);
        case FragType::Free:
            break;
    }
    return 0;
}

/// The models that the fragments of one spawn offer to later ones as parents.
class ParentTable {
public:
    explicit ParentTable(xModelInstance* breakingModel) : breakingModel_(breakingModel) {}

    void add(u32 id, xModelInstance* model) { entries_[count_++] = {id, model}; }

    /// An identifier that names no earlier fragment gives the breaking model, as 0 does.
    xModelInstance* find(u32 id) const {
        // The first match wins, so of two fragments with the same identifier the earlier one is
        // the parent.
        for (const Entry& entry : std::span(entries_).first(count_)) {
            if (id != 0 && entry.id == id) {
                return entry.model;
            }
        }
        return breakingModel_;
    }

private:
    struct Entry {
        u32 id;
        xModelInstance* model;
    };

    xModelInstance* breakingModel_;
    std::array<Entry, fragPoolSize> entries_;
    std::size_t count_ = 0;
};

// Walks the variable-length records in order, which is why a fragment can hang from an earlier one
// but not from a later one. The count was cut beforehand, so each record can be read without a
// test for null.
void zShrapnel_DefaultInit(const Spawn& spawn) {
    ParentTable parents(spawn.model);
    std::size_t offset = sizeof(zShrapnelAsset);
    for (u32 i = 0; i < spawn.fragmentCount(); ++i) {
        auto* const asset = spawn.asset.record<zFragAsset>(offset);
        // Stepped before anything can fail, so that a fragment skipped below does not leave the
        // walk in the middle of a record.
        offset += recordSizeOf(asset->type);
        zFrag* const frag = zFrag_Alloc(asset->type);
        if (!frag) {
            // With no fragment to be had, the rest of the asset is given up, but a fragment that
            // fails to set up costs just itself. Its identifier is then not added, and its
            // children go to the breaking model.
            return;
        }
        frag->parent[0] = parents.find(asset->parentID[0]);
        frag->parent[1] = parents.find(asset->parentID[1]);
        if (!zFrag_DefaultInit(frag, asset)) {
            continue;
        }

        const bool isProjectile = frag->type == FragType::Projectile;
        // Only a projectile has a model of its own to offer. Any other type passes on its first
        // parent: if a particle hangs from projectile 5, a fragment that names the particle ends
        // up on the model of projectile 5.
        parents.add(asset->id, isProjectile ? frag->projectile.model : frag->parent[0]);
        // Added before the callback runs, so a callback that scales or replaces the velocity acts
        // on the sum.
        if (isProjectile && spawn.velocity) {
            frag->projectile.path.velocity += *spawn.velocity;
        }
        if (spawn.callback) {
            spawn.callback(frag, asset);
        }
    }
}

/// Not even: the points crowd toward the x axis.
xVec3 randomInSphere(float radius) {
    // Takes what is left of the squared radius. For a radius of 5 and x = 3, y gets sqrt(25 - 9) =
    // 4 as its limit; if y then comes out as 4, z is left with 0. Rounding can push the remainder
    // just below zero, hence the max before the root.
    const auto within = [](float reach2) { return randomWithin(xsqrt(std::max(reach2, 0.0f))); };
    const float x = randomWithin(radius);
    const float y = within(SQ(radius) - SQ(x));
    return {x, y, within(SQ(radius) - SQ(x) - SQ(y))};
}

/// Pieces picked at random burst out of the model's bulk, more of them for a larger one.
void zShrapnel_DestructObjInit(const Spawn& spawn) {
    const std::span<zFragProjectileAsset> kinds = spawn.leadingProjectiles(spawn.fragmentCount());
    // An asset with any other type of fragment spawns nothing here. The test for empty must also
    // come before a random index is drawn from `kinds`.
    if (kinds.empty() || !spawn.model->data) {
        return;
    }
    const xMat4x3& frame = xModelGetFrame(spawn.model);
    // One axis stands for all three, so the frame is taken to be scaled evenly.
    const float scale = xVec3Length(frame.right);
    const xSphere bounds = xModelGetLocalSBound(spawn.model);
    const xVec3 center = xMat4x3Toworld(frame, bounds.center);
    const float radius = 0.75f * bounds.r * scale;

    // The count follows the volume: a world radius of 1.5 gives 3.375 and so 3 pieces, 2 gives 8,
    // and 3 gives 27, cut to 10.
    const s32 pieces = std::clamp(saturate<s32>(radius * radius * radius), 3, 10);
    for (s32 i = 0; i < pieces; ++i) {
        zFragProjectileAsset& kind = kinds[xRandomIndex(static_cast<s32>(kinds.size()))];
        zFrag* const frag = zFrag_Alloc(FragType::Projectile);
        if (!frag) {
            return;
        }
        if (!zFrag_DefaultInit(frag, &kind)) {
            continue;
        }
        zFragProjectile& piece = frag->projectile;
        xMat4x3& mat = xModelGetFrame(piece.model);
        // Pieces take the model's orientation without its scale: at a scale of 2 the axes are
        // multiplied by 0.5. The position is set afterwards, from the sphere and not from the
        // asset's launch location.
        xMat3x3SMul(mat, frame, divideOr(1.0f, scale, 1.0f));
        mat.pos = center + randomInSphere(radius);
        // The path has to start where the frame was just put, since zFrag_DefaultInit set both up
        // from the asset. Position comes first because the toss is worked out from it.
        piece.path.start = mat.pos;
        piece.path.velocity = zFragTossVelocity(mat.pos, frame.pos, 2.0f, 1.0f);
        piece.path.gravity = kind.gravity;
        zFragProjectileOrient(piece);
    }
}

/// A tile that ends 12 units below where it starts. False when there can be no more.
bool dropFloorTile(zFragProjectileAsset& kind, const xModelInstance* floor, const xVec3& start) {
    constexpr float gravity = 10.0f;
    constexpr float depth = 12.0f;
    zFrag* const frag = zFrag_Alloc(FragType::Projectile);
    if (!frag || !zFrag_DefaultInit(frag, &kind)) {
        return false;
    }
    zFragProjectile& tile = frag->projectile;
    xModelSetFrame(tile.model, zFragLoc_InitMat(zFragLocSetup(kind.launch, floor)));
    tile.path.start = start;
    // Solves v * t - g * t * t / 2 = -depth for v, with t the lifetime. For 2 seconds that is 10 -
    // 6 = 4 upward, and 4 * 2 - 20 = -12 as wanted. The sideways speed stays as zFrag_DefaultInit
    // left it.
    tile.path.velocity.y = 0.5f * gravity * frag->lifetime - divideOr(depth, frag->lifetime, 0.0f);
    tile.path.gravity = gravity;

    // A horizontal axis of length 1: x = 0.6 gives z = 0.8.
    const float axisX = xurand();
    tile.axis = {axisX, 0.0f, xsqrt(1.0f - SQ(axisX))};
    tile.spin = 1.5f * xurand();
    return true;
}

/// The asset is three kinds of tile and a sound. The tiles' launch points span a grid of 5 by 5.
void zShrapnel_XN03FloorInit(const Spawn& spawn) {
    constexpr u32 tileKinds = 3;
    const std::span<zFragProjectileAsset> kinds = spawn.leadingProjectiles(tileKinds);
    auto* const crash = spawn.asset.record<zFragAsset>(sizeof(zShrapnelAsset) + kinds.size_bytes());
    // The order of these tests matters. A count of 4 after trimming and three leading projectiles
    // mean that `crash` lies on the fourth record, within the asset, and only then is its type
    // read.
    if (spawn.fragmentCount() != tileKinds + 1 || kinds.empty() || crash->type != FragType::Sound) {
        return;
    }
    // The sound is taken before the tiles can use up the fragments. If there is none for it, the
    // floor still falls in silence.
    if (zFrag* sound = zFrag_Alloc(FragType::Sound)) {
        std::ranges::fill(sound->parent, spawn.model);
        zFrag_DefaultInit(sound, crash);
    }

    const auto launchPoint = [&](int kind) {
        return zFragLoc_InitVec(zFragLocSetup(kinds[kind].launch, spawn.model));
    };
    // The first kind's launch point is the middle of the grid, and the other two each lie one step
    // from it. With steps of (2, 0, 0) and (0, 0, 3), i = -2 and j = 1 start a tile at (-4, 0, 3)
    // from the middle.
    const xVec3 middle = launchPoint(0);
    const xVec3 across = launchPoint(1) - middle;
    const xVec3 along = launchPoint(2) - middle;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            const xVec3 start =
                middle + across * static_cast<float>(i) + along * static_cast<float>(j);
            if (!dropFloorTile(kinds[xRandomIndex(tileKinds)], spawn.model, start)) {
                return;
            }
        }
    }
}

void XN03FloorChildCB(zFrag* frag, zFragAsset*) {
    if (frag->type == FragType::Projectile) {
        // Replaces the whole velocity, including what the launch added to it.
        frag->projectile.path.velocity = {randomWithin(2.0f), 2.0f + 2.0f * xurand(),
                                          randomWithin(2.0f)};
    }
}

void zShrapnel_XN03FloorChildInit(const Spawn& spawn) {
    zShrapnel_DefaultInit({spawn.asset, spawn.model, spawn.velocity, XN03FloorChildCB});
}

void burstIntoBubbles(const xModelInstance* model) {
    zFX_SpawnBubbleHit(xModelGetFrame(model).pos + xVec3{0.0f, 0.5f, 0.0f}, 80);
}

void flingRobotPart(zFrag* frag, zFragAsset*) {
    if (frag->type == FragType::Projectile) {
        // The flag goes into the asset's record, not the fragment, so it stays set for whatever is
        // spawned from that record later.
        frag->projectile.asset->flags.set(ProjectileFlag::BubbleTrail);
        xVec3& velocity = frag->projectile.path.velocity;
        velocity = {velocity.x * 3.5f, velocity.y + 2.0f, velocity.z * 3.5f};
    }
}

void zShrapnel_GlobalRobotInit(const Spawn& spawn) {
    burstIntoBubbles(spawn.model);
    // Null in place of the launch velocity: the parts fly by their own speed, which flingRobotPart
    // then stretches sideways.
    zShrapnel_DefaultInit({spawn.asset, spawn.model, nullptr, flingRobotPart});
}

void softenHeroPart(zFrag* frag, zFragAsset*) {
    if (frag->type == FragType::Projectile) {
        zFragProjectile& part = frag->projectile;
        // One factor serves both x and z, so a part slows down without changing its heading. An
        // xurand of 0.5 gives 0.25 sideways and 0.6 upward.
        const float sideways = 0.25f * (0.5f + xurand());
        const float upward = 0.6f * (0.5f + xurand());
        part.path.velocity = part.path.velocity * xVec3{sideways, upward, sideways};
        part.spin *= 0.3f * (0.5f + xurand());
        part.launchScale = 1.0f;
    }
}

void zShrapnel_CorvelInit(const Spawn& spawn) {
    burstIntoBubbles(spawn.model);
    zShrapnel_DefaultInit({spawn.asset, spawn.model, spawn.velocity, softenHeroPart});
}

// Each row is found by two keys: by `name` when an asset is prepared, and by `routine` when it is
// launched. A new routine needs its value in the enum and a row here.
struct RoutineRow {
    ShrapnelRoutine routine;
    u32 name;
    void (*spawn)(const Spawn& spawn);
};

constexpr RoutineRow sShrapnelTable[] = {
    {ShrapnelRoutine::Destructible, xStrHash(shrapnelName::destructObj), zShrapnel_DestructObjInit},
    {ShrapnelRoutine::Floor, xStrHash(shrapnelName::floor), zShrapnel_XN03FloorInit},
    {ShrapnelRoutine::FloorChild, xStrHash(shrapnelName::floorChild), zShrapnel_XN03FloorChildInit},
    {ShrapnelRoutine::Robot, xStrHash(shrapnelName::allRobots), zShrapnel_GlobalRobotInit},
    {ShrapnelRoutine::Corvel, xStrHash(shrapnelName::corvel), zShrapnel_CorvelInit},
    {ShrapnelRoutine::Default, 0, zShrapnel_DefaultInit},
};

/// Up to the first fragment of an unknown type, or the first that overruns the asset.
u32 countWellFormedFragments(const AssetView& asset, u32 claimed) {
    // A claim of 5 whose third record has an unknown type gives 2. Nothing after a bad record can
    // be counted, as its length is what would lead to the next one.
    std::size_t offset = sizeof(zShrapnelAsset);
    for (u32 count = 0; count < claimed; ++count) {
        const auto* const head = asset.record<zFragAsset>(offset);
        const std::size_t size = head ? recordSizeOf(head->type) : 0;
        // The common head can fit at the end of the asset while the longer record of its type does
        // not, so the full size is tested as well.
        if (size == 0 || !asset.holds(offset, size)) {
            return count;
        }
        offset += size;
    }
    return claimed;
}

// A cutscene's shrapnel hangs from a carrier: an unseen projectile that stands still.

zFragProjectileAsset sCinProj;
RpAtomic* sCinModel = nullptr;  ///< Takes the place of the cutscene's atomic, which will not last.

// Only while zShrapnel_CinematicInit runs.
zFrag* cinematicCarrier = nullptr;
zFragCB cinematicCallback = nullptr;

void CinFragCB(zFrag* frag, zFragAsset* asset) {
    // The fragments hang from the carrier's model, so it must outlast the longest of them. A delay
    // of 1 and a lifetime of 3 keep it for at least 5 seconds; the max makes the order of the
    // fragments irrelevant.
    cinematicCarrier->lifetime =
        std::max(cinematicCarrier->lifetime, frag->delay + frag->lifetime + 1.0f);
    if (cinematicCallback) {
        cinematicCallback(frag, asset);
    }
}

}  // namespace

void zShrapnel_GameInit() {
    sCinProj = {};
    sCinProj.type = FragType::Projectile;
    sCinProj.maxBounces = -1;
    // Aimed with a direction of zero, and with gravity left at zero, the carrier has nothing to
    // move it. The scales below must be set because the reset made them 0.
    sCinProj.flags = {ProjectileFlag::Aimed, ProjectileFlag::NotDrawn};
    sCinProj.startScale = 1.0f;
    sCinProj.endScale = 1.0f;
}

void zShrapnelPrepare(const AssetView& asset) {
    if (auto* head = asset.record<zShrapnelAsset>()) {
        const auto row =
            std::ranges::find(sShrapnelTable, head->routineName.get(), &RoutineRow::name);
        head->routine = row != std::end(sShrapnelTable) ? row->routine : ShrapnelRoutine::Default;
        head->fragmentCount = countWellFormedFragments(asset, head->fragmentCount);
    }
}

void zShrapnel_SceneInit(zScene*) {
    zFragPoolInit();
    sCinModel =
        xSTFindAsset(xStrHash(shrapnelName::wrenchModel)).object<RpAtomic>(AssetType::Model);
    const s32 count = xSTAssetCountByType(AssetType::Shrapnel);
    for (s32 i = 0; i < count; ++i) {
        zShrapnelPrepare(xSTFindAssetByType(AssetType::Shrapnel, i));
    }
}

bool zShrapnelLaunch(AssetView shrapnel, xModelInstance* model, const xVec3* velocity,
                     zFragCB callback) {
    const auto* const head = shrapnel.ofType(AssetType::Shrapnel).record<zShrapnelAsset>();
    if (!head) {
        return false;
    }
    // ShrapnelRoutine::None has no row, so an asset whose routine was not filled in is refused
    // here.
    const auto row = std::ranges::find(sShrapnelTable, head->routine.get(), &RoutineRow::routine);
    if (row == std::end(sShrapnelTable)) {
        return false;
    }
    // The result speaks of the asset alone: without a usable model nothing is spawned, yet the
    // launch still returns true.
    if (model && model->mat) {
        row->spawn({shrapnel, model, velocity, callback});
    }
    return true;
}

void zShrapnel_CinematicInit(AssetView shrapnel, RpAtomic* atomic, const xMat4x3* matrices,
                             const xVec3* velocity, zFragCB callback) {
    if (!shrapnel || !atomic || !matrices) {
        return;
    }
    zFrag* const carrier = zFrag_Alloc(FragType::Projectile);
    if (!carrier || !zFrag_DefaultInit(carrier, &sCinProj, atomic)) {
        return;
    }
    // The instance was set up from the cutscene's atomic, which settles its count of bones. Only
    // then is the lasting model put in its place.
    xModelInstance* const model = carrier->projectile.model;
    model->data = sCinModel;
    model->mat[0].pos = matrices[0].pos;
    // `matrices` must hold the frame and then one entry for each of the model's bones. Of the
    // frame, only the position is used.
    std::copy_n(matrices + 1, model->boneCount, model->mat + 1);
    carrier->projectile.path.start = matrices[0].pos;

    // Both are set before the launch, because CinFragCB is called from within it and uses the
    // carrier without a test.
    cinematicCarrier = carrier;
    cinematicCallback = callback;
    zShrapnelLaunch(shrapnel, model, velocity, CinFragCB);
}
