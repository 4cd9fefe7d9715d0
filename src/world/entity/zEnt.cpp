/*
 * Turns an asset into a working entity and keeps it so through setup, reset and update.
 * Initialisation looks the asset type up in a table that decides collision class, bound and use of
 * triangles, then loads the model, starts the animation list and ends with the work particular to
 * the type. Setup and reset run the general step first and then fit checkpoints with their special
 * bound. The size of an entity's shadow is also worked out here, from its bound.
 */
#include "world/entity/zEnt.h"

#include "foundation/text/xStrHash.h"
#include "npc/common/xNPCBasic.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/zAnimList.h"
#include "render/model/xModel.h"
#include "world/entity/zEntAnim.h"
#include "world/scene/xScene.h"

namespace {

/// Whether a kind with a model collides by its triangles.
enum class Triangles { Never, IfAssetAsks, Always };

/// What an asset type makes of an entity. The types without a bound have no model either.
struct EntityRecipe {
    AssetType type;
    CollisionClass collisionClass;
    xBoundKind bound = XBOUND_NONE;
    Triangles triangles = Triangles::Never;
    Flags<MoreFlag> moreFlags = {};
};

// A type may appear once. One that is not listed keeps what xEntInit gave it and gets no model
// here.
constexpr EntityRecipe recipes[] = {
    {AssetType::Player, CollisionClass::Player, XBOUND_SPHERE},
    {AssetType::Npc, CollisionClass::Npc, XBOUND_SPHERE, Triangles::Never, MoreFlag::Hittable},
    {AssetType::Item, CollisionClass::Static, XBOUND_SPHERE},
    {AssetType::Pickup, CollisionClass::None},
    {AssetType::Platform, CollisionClass::Dynamic, XBOUND_OBB, Triangles::IfAssetAsks},
    {AssetType::Pendulum, CollisionClass::Dynamic, XBOUND_OBB, Triangles::IfAssetAsks},
    {AssetType::Trigger, CollisionClass::Trigger},
    {AssetType::Hangable, CollisionClass::Dynamic, XBOUND_SPHERE},
    {AssetType::SimpleObject, CollisionClass::Static, XBOUND_OBB, Triangles::IfAssetAsks},
    {AssetType::Button, CollisionClass::Dynamic, XBOUND_OBB, Triangles::IfAssetAsks,
     MoreFlag::Hittable},
    {AssetType::Destructible, CollisionClass::Dynamic, XBOUND_OBB, Triangles::IfAssetAsks,
     MoreFlag::Hittable},
    {AssetType::ElectricGenerator, CollisionClass::Dynamic, XBOUND_OBB, Triangles::IfAssetAsks},
    {teleportBoxEntityType, CollisionClass::Static, XBOUND_OBB, Triangles::Always},
};

/// For the NPCs whose shape the bound tells too little about.
struct NpcShadow {
    NpcType npcType;
    // Along the way the NPC faces; negative is behind it.
    float forwardOffset;
    float radiusFactor;
};

constexpr NpcShadow gShadowParams[] = {
    {NpcType::Hammer, 0.33f, 2.0f},      {NpcType::Glove, 0.0f, 1.25f},
    {NpcType::DorrigNpc, -0.25f, 0.75f}, {NpcType::Doraro, 0.5f, 1.0f},
    {NpcType::BossTewla, 1.0f, 2.0f},
};

// False only when a model is needed and cannot be built. Kinds without a bound return early, so
// their model ID is not looked at.
bool follow(zEnt& ent, const EntityRecipe& recipe) {
    ent.collisionClass = recipe.collisionClass;
    ent.bound.kind = recipe.bound;
    ent.moreFlags.set(recipe.moreFlags);
    if (recipe.bound == XBOUND_NONE) {
        return true;
    }

    const bool asked = ent.asset->moreFlags.has(MoreFlag::TriangleCollision);
    // A platform whose asset sets the flag collides by triangles and one without it by its bound.
    // An NPC's flag changes nothing, as its row says `Never`.
    const bool byTriangles = recipe.triangles == Triangles::Always ||
                             (recipe.triangles == Triangles::IfAssetAsks && asked);
    ent.collisionLevel = byTriangles ? CollisionLevel::Triangles : CollisionLevel::Bound;
    if (!zEntParseModelInfo(&ent, ent.asset->modelID)) {
        return false;
    }
    if (recipe.bound == XBOUND_OBB) {
        // Points at the model's own matrix, so the box follows the model without being copied. It
        // can be set only once the model exists, and must not outlive it.
        ent.bound.mat = ent.model->mat;
    }
    return true;
}

void startAnimList(zEnt& ent) {
    const u32 listID = ent.asset->animListID;
    // An entity without a model, a list or any animation in the list gets a null table and no
    // player.
    const bool usable = ent.model && listID != 0 && zAnimListGetNumUsed(listID) > 0;
    ent.animTable = usable ? zAnimListGetTable(listID) : nullptr;
    if (ent.animTable) {
        // The player comes from the current scene's pool, so that scene must be in place before
        // entities are initialised.
        xAnimPoolAlloc(&g_xSceneCur->animPool, &ent, ent.animTable, ent.model);
        zEntAnimStartIdle(ent);
    }
}

/// A checkpoint's flag waves about, but the player is to meet a plain pole that cannot be stood on.
void checkpoint_collision_hack(zEnt& ent) {
    if (ent.asset->modelID != checkpointModelID || !ent.model) {
        return;
    }
    const xVec3 pos = xEntGetPos(&ent);
    ent.bound.kind = XBOUND_BOX;
    // World coordinates, one unit wide and five high, standing on the position: at (10, 0, 20) it
    // runs from (9.5, 0, 19.5) to (10.5, 5, 20.5).
    ent.bound.box = {pos + xVec3{0.5f, 5.0f, 0.5f}, pos - xVec3{0.5f, 0.0f, 0.5f}};
    xEntDefaultBoundUpdate(&ent, pos);

    ent.miscFlags.set(MiscFlag::PyramidTop);
    xEntAnimateCollision(ent, false);
    xModelAnimCollStop(ent.modelForCollision());

    constexpr Flags<MoreFlag> byModel = {MoreFlag::TriangleCollision, MoreFlag::AnimatedCollision};
    ent.moreFlags.clear(byModel);
    // The asset is changed along with the entity, so that flags read from it again do not bring
    // triangles or animated collision back.
    ent.asset->moreFlags.clear(byModel);
    ent.baseFlags.clear(BaseFlag::ReceivesShadows);
    ent.asset->baseFlags.clear(BaseFlag::ReceivesShadows);
}

}  // namespace

bool zEntInit(zEnt* ent, xEntAsset* asset, AssetType type) {
    xEntInit(ent, asset);
    ent->update = zEntUpdate;
    for (const EntityRecipe& recipe : recipes) {
        // Failing here leaves before any animation player has been allocated.
        if (recipe.type == type && !follow(*ent, recipe)) {
            return false;
        }
    }
    if (type == AssetType::Item) {
        // Items do not handle events through this callback.
        ent->eventFunc = nullptr;
    }
    startAnimList(*ent);
    // Last, so that the type's own step finds the model and the animation ready.
    xEntInitForType(ent);
    return true;
}

void zEntSetup(zEnt* ent) {
    xEntSetup(ent);
    checkpoint_collision_hack(*ent);
}

void zEntReset(zEnt* ent) {
    xEntReset(ent);
    zEntAnimStartIdle(*ent);
    zEntAnimStartAuto(*ent);
    // Repeated after each reset, so that the pole's box and flags have the last word over the
    // general reset.
    checkpoint_collision_hack(*ent);
}

void zEntSave(const zEnt* ent, xSerial* serial) {
    xEntSave(ent, serial);
}

void zEntLoad(zEnt* ent, xSerial* serial) {
    xEntLoad(ent, serial);
}

void zEntUpdate(xEnt* ent, xScene* scene, float dt) {
    xEntUpdate(ent, scene, dt);
}

void zEntGetShadowParams(const xEnt* ent, xVec3& center, float& radius,
                         xEntShadow::radius_enum which) {
    const xBound& bound = ent->bound;
    center = bound.center();
    // A radius set for this entity is used as it is, without the factors below. Zero or less means
    // the size is taken from the bound.
    if (ent->entShadow && ent->entShadow->radius[which] > 0.0f) {
        radius = ent->entShadow->radius[which];
        return;
    }

    const float size = bound.kind == XBOUND_SPHERE ? bound.sphere.r : meanHalfEdge(bound.box);
    // A bound of almost no size gets a radius of 2. Otherwise a sphere of 0.5 gives 1.2, which
    // becomes 1.8 for the player.
    radius = size < 0.01f ? 2.0f : 2.4f * size;
    if (ent->baseType == BaseType::Player) {
        radius *= 1.5f;
    } else if (ent->baseType == BaseType::Npc) {
        for (const NpcShadow& row : gShadowParams) {
            // The cast holds only because the base type was checked above. For `Hammer`, a radius
            // of 1.2 becomes 2.4 and the centre moves 0.33 forward; an NPC without a row keeps the
            // plain values.
            if (row.npcType == static_cast<const xNPCBasic*>(ent)->SelfType()) {
                center += xEntGetFrame(ent).at * row.forwardOffset;
                radius *= row.radiusFactor;
            }
        }
    }
}
