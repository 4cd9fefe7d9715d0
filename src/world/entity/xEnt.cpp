/// An entity's life: initialisation, setup, reset and saved state.

#include "world/entity/xEnt.h"

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "collision/response/xEntCollis.h"
#include "collision/shapes/zCollGeom.h"
#include "collision/surfaces/xSurface.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "packages/xSerial.h"
#include "platform/base/report.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/entity/xEntAnimColl.h"
#include "world/entity/xEntStack.h"

namespace {

/// By number, since several of these kinds have neither a name nor a way to be built.
constexpr u8 entityTypes[] = {1,  2,  3,  4,  6,  8,  9,  10, 11, 12, 15, 18,
                              23, 24, 25, 27, 32, 33, 34, 41, 43, 47, 49, 64};

constexpr BaseType alwaysHittableTypes[] = {BaseType::Npc, BaseType::Destructible, BaseType::Button,
                                            BaseType::Boulder};
constexpr u8 paddlePlatformSubtype = 12;

// A link that waits for one of these as its source event makes its entity hittable.
constexpr Event hitEvents[] = {
    Event::Hit,
    Event::HitMelee,
    Event::HitBubbleBounce,
    Event::HitBubbleBash,
    Event::HitBubbleBowl,
    Event::HitGrumboSlam,
    Event::HitByThrowable,
    Event::PaddleHitLeft,
    Event::PaddleHitRight,
    Event::HitCruiseBubble,
};

// Being listed does not switch shadows on. It only lets an entity keep the flag that it already
// has.
constexpr BaseType shadowReceivingTypes[] = {BaseType::Platform, BaseType::SimpleObject,
                                             BaseType::Button,   BaseType::Destructible,
                                             BaseType::Npc,      BaseType::Boulder};

/// Paths that take shadows although they are drawn blended. There is no "n".
constexpr u32 shadowedPathModels[] = {
    xStrHash("oj03_path_a"), xStrHash("oj03_path_b"), xStrHash("oj03_path_c"),
    xStrHash("oj03_path_d"), xStrHash("oj03_path_e"), xStrHash("oj03_path_f"),
    xStrHash("oj03_path_g"), xStrHash("oj03_path_h"), xStrHash("oj03_path_i"),
    xStrHash("oj03_path_j"), xStrHash("oj03_path_k"), xStrHash("oj03_path_l"),
    xStrHash("oj03_path_m"), xStrHash("oj03_path_o"), xStrHash("oj03_path_p"),
};

// The physics bits that the collision class decides. Both are cleared before the class's own are
// set, and the asset's other physics bits survive.
constexpr Flags<PhysicsFlag> selfMoving = {PhysicsFlag::Moves, PhysicsFlag::Simulated};

/// What the collision class decides about an entity.
struct ClassDefaults {
    CollisionClass collisionClass;
    Flags<PhysicsFlag> physics;  ///< Which of `selfMoving` it has.
    CollisionMask gatheredBy;
    CollisionMask pushedBy;
    bool getsFrame;
};

// Rows are found by class. `None` has no row, so such an entity keeps the asset's physics flags
// and whatever masks it had.
constexpr ClassDefaults classDefaults[] = {
    {CollisionClass::Trigger, {}, characterClasses, {}, false},
    {CollisionClass::Static, {}, characterClasses, characterClasses, false},
    {CollisionClass::Dynamic, PhysicsFlag::Moves, characterClasses, characterClasses, true},
    {CollisionClass::Npc, selfMoving, CollisionClass::Player, CollisionClass::Player, false},
    {CollisionClass::Player, selfMoving, {}, {}, true},
};

float sEntityZoruPassed = 0.0f;
xBox all_ents_box;
bool all_ents_box_init = true;  ///< The next entity starts the box afresh.

template <class Table, class Value>
bool lists(const Table& table, Value value) {
    return std::ranges::find(table, value) != std::ranges::end(table);
}

// The first position after `xEntSceneInit` replaces the box, and later ones stretch it. Without
// the restart, the previous scene's extent would remain in it.
void addToAllEntsBox(const xVec3& pos) {
    if (all_ents_box_init) {
        iBoxInitBoundVec(all_ents_box, pos);
        all_ents_box_init = false;
    } else {
        iBoxBoundVec(all_ents_box, all_ents_box, pos);
    }
}

void applyClassDefaults(xEnt& ent, const ClassDefaults& defaults) {
    ent.physicsFlags = ent.physicsFlags.without(selfMoving) | defaults.physics;
    ent.gatheredBy = defaults.gatheredBy;
    ent.pushedBy = defaults.pushedBy;
    if (defaults.physics.has(PhysicsFlag::Moves)) {
        // A moving class loses any move callback set earlier, so a kind must assign its own after
        // `xEntInitForType`.
        ent.move = nullptr;
    }
    if (defaults.getsFrame) {
        ent.frame = xMemNew<xEntFrame>();
    }
    if (defaults.collisionClass == CollisionClass::Player) {
        ent.collis = xMemNew<xEntCollis>();
        // Triggers are checked but not pushed against: the player gets contacts with them and
        // still passes through.
        ent.collis->check_mask = solidClasses | CollisionClass::Trigger;
        ent.collis->push_mask = solidClasses;
    }
}

// An id of zero means no reference. That case and a missing current scene both give null.
xBase* findInScene(u32 id) {
    return id != 0 && g_xSceneCur ? xSceneResolvID(g_xSceneCur, id) : nullptr;
}

void attachSurface(xEnt& ent) {
    xSurface* surface = objectCast<xSurface>(findInScene(ent.asset->surfaceID));
    if (!surface) {
        return;
    }
    surface->kind = SurfaceKind::Entity;
    // A surface has room for one owner, so if several entities name it, the last one set up holds
    // it.
    surface->owner = &ent;
    for (xModelInstance* model = ent.model; model; model = model->next) {
        model->surf = surface;
    }
}

/// Whether `driver` is `ent` itself or is carried by it, however indirectly.
bool wouldCloseRing(const xEnt& ent, const xEnt* driver) {
    // Climbs from the proposed driver towards whatever carries it. If A already rides on B and B
    // now asks for A, the walk goes from A to B, meets `ent` and answers true. A null driver
    // answers false. The walk ends only if the existing chain has no ring, which is why
    // `findDriver` tests before it links.
    while (driver && driver != &ent) {
        driver = driver->driver;
    }
    return driver == &ent;
}

void findDriver(xEnt& ent) {
    for (const xLinkAsset& link : ent.links()) {
        if (link.dstEvent != Event::DrivenBy) {
            continue;
        }
        xBase* target = findInScene(link.dstAssetID);
        xEnt* driver = entityCast(target);
        // A null driver never closes a ring, so `driver` can be dereferenced in this report.
        if (wouldCloseRing(ent, driver)) {
            reportProblem("entity %08X is driven by %08X, which closes a ring", ent.id, driver->id);
        } else if (driver) {
            ent.driver = driver;
            // The link's first parameter selects the mode: 0 is `Translation` and 1 is
            // `FullMotion`. Other numbers are stored too.
            ent.driveMode = DriveMode{saturate<s32>(link.params()[0])};
            ++driver->drivenByCount;
        } else if (target) {
            reportProblem("entity %08X is driven by %08X, which is no entity", ent.id, target->id);
        }
    }
}

void tint(xModelInstance& model, const xEntAsset& asset) {
    model.redMultiplier = asset.red;
    model.greenMultiplier = asset.green;
    model.blueMultiplier = asset.blue;
}

// Only the two box kinds are refitted; other bounds keep their shape. The oriented box is measured
// by the local variant because its matrix places it separately.
void fitBoundToModel(xEnt& ent) {
    if (ent.bound.kind == XBOUND_BOX) {
        iBoxForModel(ent.bound.box, ent.modelForCollision());
    } else if (ent.bound.kind == XBOUND_OBB) {
        iBoxForModelLocal(ent.bound.box, ent.modelForCollision());
    }
}

void hack_receive_shadow(xEnt& ent) {
    if (lists(shadowedPathModels, ent.asset->modelID.get())) {
        ent.baseFlags.set(BaseFlag::ReceivesShadows);
        // The asset is the source that every reset starts from, so the flag is recorded there as
        // well.
        ent.asset->baseFlags.set(BaseFlag::ReceivesShadows);
    }
}

void placeModels(xEnt& ent, const xMat4x3& mat) {
    for (xModelInstance* model : {ent.model, ent.collisionModel}) {
        if (model) {
            xModelSetFrame(model, mat);
        }
    }
}

// Covers the whole chain, whereas `xEntSetup` touches only its head. Alpha comes from each model's
// first material here, not from the asset's alpha.
void resetLooks(xEnt& ent) {
    for (xModelInstance* model = ent.model; model; model = model->next) {
        tint(*model, *ent.asset);
        model->alpha = firstMaterialAlpha(model->data);
        model->scale = {};
    }
}

// Current and old matrices start out equal and the velocities are zero, so a reset does not look
// like a jump from the old place.
void resetFrame(xEntFrame& frame, const xMat4x3& mat, const xVec3& angles) {
    frame.mat = mat;
    frame.oldMat = mat;
    frame.dpos = frame.dvel = frame.vel = frame.oldVel = {};
    // The axis field receives the Euler angles, and the fields not named here return to their
    // defaults.
    frame.rot = {.axis = angles};
    xRotCopy(frame.oldRot, frame.rot);
}

}  // namespace

bool xEntValidType(BaseType type) {
    return lists(entityTypes, static_cast<u8>(type));
}

// Scales each row after the rotation, so an axis stretches along itself: a scale of (2, 1, 1)
// doubles only `right`. Position is not part of this matrix and must be set separately.
void xEntEulerWithScale(xMat3x3& out, const xVec3& angles, const xVec3& scale) {
    xMat3x3Euler(out, angles);
    out.right *= scale.x;
    out.up *= scale.y;
    out.at *= scale.z;
}

void xEntSceneInit() {
    // Only marks the box as stale. Until the next entity is added, `xEntGetAllEntsBox` still
    // returns the old one.
    all_ents_box_init = true;
}

void xEntSceneExit() {
    xEntAnimCollSceneExit();
}

void xEntSetZoruPassed(float dt) {
    sEntityZoruPassed = dt;
}

const xBox& xEntGetAllEntsBox() {
    return all_ents_box;
}

void xEntInit(xEnt* ent, xEntAsset* asset) {
    xBaseInit(ent, asset);
    ent->baseFlags.set(BaseFlag::Entity);
    ent->asset = asset;

    // These are defaults; a kind replaces them after its initialisation calls.
    ent->update = xEntUpdate;
    ent->boundUpdate = xEntDefaultBoundUpdate;
    ent->render = xEntRender;
    ent->translate = xEntDefaultTranslate;
    ent->move = nullptr;

    ent->flags = asset->flags;
    ent->miscFlags = {};
    ent->subtype = asset->subtype;
    ent->physicsFlags = asset->physicsFlags;
    ent->moreFlags = asset->moreFlags;

    // The player's record comes here again in every scene.
    xEntForgetScene(ent);

    xGridBoundInit(&ent->gridLink, ent);
    // A menu object's place is in pixels, and would only make the collision grids coarse.
    if (ent->baseType != BaseType::UI && ent->baseType != BaseType::UIFont) {
        addToAllEntsBox(asset->pos);
    }
}

// Drops the pointers without freeing anything or visiting what they pointed to.
void xEntForgetScene(xEnt* ent) {
    ent->driver = nullptr;
    ent->effects = nullptr;
    ent->effectCount = 0;
    ent->model = ent->collisionModel = ent->cameraCollisionModel = nullptr;
    ent->lightKit = nullptr;
    ent->frame = nullptr;
    ent->collis = nullptr;
    ent->simpleShadow = nullptr;
    ent->entShadow = nullptr;
    ent->animColl = nullptr;
}

// Needs `collisionClass` to be chosen already. It sets `update` and `render` again, so a kind's
// own callbacks must be assigned afterwards.
void xEntInitForType(xEnt* ent) {
    ent->update = xEntUpdate;
    ent->render = xEntRender;
    for (const ClassDefaults& defaults : classDefaults) {
        if (defaults.collisionClass == ent->collisionClass) {
            applyClassDefaults(*ent, defaults);
        }
    }
    const bool needsFrame =
        ent->moreFlags.has(MoreFlag::AnimatedCollision) || ent->flags.has(EntFlag::Stackable);
    // The class may have supplied a frame already. A stackable `Static` entity gets its frame
    // here, while a `Dynamic` one keeps the frame from its class row.
    if (needsFrame && !ent->frame) {
        ent->frame = xMemNew<xEntFrame>();
    }
    ent->baseFlags.set(BaseFlag::Entity);
}

void xEntSetup(xEnt* ent) {
    xBaseSetup(ent);
    ent->baseFlags.set(BaseFlag::Entity);
    attachSurface(*ent);
    findDriver(*ent);
    xEntAddHittableFlag(ent);
    xEntAddShadowRecFlag(ent);
    if (ent->model) {
        tint(*ent->model, *ent->asset);
        ent->model->alpha = ent->asset->alpha;
        zCollGeom_EntSetup(ent);
        fitBoundToModel(*ent);
    }
    if (ent->moreFlags.has(MoreFlag::AnimatedCollision)) {
        xEntAnimCollReset(*ent);
    }
    if (ent->flags.has(EntFlag::Stackable)) {
        setup_stacked_entity(*ent);
    }
}

// Rebuilds the entity from its asset. `physicsFlags` is deliberately absent from the copied flags,
// as the asset's value would undo what `xEntInitForType` decided.
void xEntReset(xEnt* ent) {
    const xEntAsset& asset = *ent->asset;
    xBaseReset(ent, &asset);
    ent->baseFlags.set(BaseFlag::Entity);
    ent->flags = asset.flags;
    ent->moreFlags = asset.moreFlags;
    ent->miscFlags = {};
    // The flags were just overwritten from the asset, so those derived from type, links and model
    // must be worked out again.
    xEntAddHittableFlag(ent);
    xEntAddShadowRecFlag(ent);

    xMat4x3 mat;
    mat.pos = asset.pos;
    xEntEulerWithScale(mat, asset.rotation, asset.scale);
    if (ent->model) {
        placeModels(*ent, mat);
        if (ent->moreFlags.has(MoreFlag::AnimatedCollision)) {
            xEntAnimCollReset(*ent);
        }
        resetLooks(*ent);
    }
    if (ent->frame) {
        resetFrame(*ent->frame, mat, asset.rotation);
    }
    if (ent->boundUpdate && ent->model) {
        // The position is read from the model's matrix, so the models must have been placed first,
        // and an entity without a model is skipped.
        ent->boundUpdate(ent, xEntGetPos(ent));
    }
    if (ent->flags.has(EntFlag::Stackable)) {
        setup_stacked_entity(*ent);
    }
}

void xEntSave(const xEnt* ent, xSerial* serial) {
    xBaseSave(ent, serial);
    // Stores the effective visibility: an entity that is `Visible` but also `ForcedHidden` is
    // written as hidden.
    serial->Write_b1(xEntIsVisible(ent));
}

// Must read in the order in which `xEntSave` writes. The value goes into `Visible` alone and
// leaves `ForcedHidden` as it was.
void xEntLoad(xEnt* ent, xSerial* serial) {
    xBaseLoad(ent, serial);
    bool visible = false;
    serial->Read_b1(&visible);
    ent->flags.set(EntFlag::Visible, visible);
}

xModelInstance* xEntLoadModel(xEnt* ent, RpAtomic* atomic) {
    xModelInstance* head = atomic ? xModelInstanceAlloc(atomic, ent) : nullptr;
    if (head) {
        xEntAttachFurtherAtomics(ent, head, ModelFlag::CopyParent);
    }
    // The assignment also happens when there is no atomic or no instance, which leaves the entity
    // with a null model.
    if (ent) {
        ent->model = head;
    }
    return head;
}

void xEntAttachFurtherAtomics(xEnt* owner, xModelInstance* first, ModelFlag flag) {
    for (RpAtomic* atomic = iModelFile_RWMultiAtomic(first->data); atomic;
         atomic = iModelFile_RWMultiAtomic(atomic)) {
        // An atomic that yields no instance is left out, and the walk continues with the next.
        if (xModelInstance* model = xModelInstanceAlloc(atomic, owner, flag)) {
            xModelInstanceAttach(model, first);
        }
    }
}

// The entity keeps only the address, so `shadow` must stay alive for as long as the entity refers
// to it.
void xEntInitShadow(xEnt& ent, xEntShadow& shadow) {
    constexpr float byDefault = -1.0f;
    shadow = {.pos = ent.asset->pos,
              .vec = g_Y3,
              .dst_cast = byDefault,
              .radius = {byDefault, byDefault}};
    ent.entShadow = &shadow;
}

// Only ever adds the flag. A platform of subtype 12 gets it without any links; one of subtype 11
// needs a link that waits for a hit.
void xEntAddHittableFlag(xEnt* ent) {
    const bool isPaddle =
        ent->baseType == BaseType::Platform && ent->subtype == paddlePlatformSubtype;
    const auto waitsForHit = [](const xLinkAsset& link) {
        return lists(hitEvents, link.srcEvent.get());
    };
    if (isPaddle || lists(alwaysHittableTypes, ent->baseType) ||
        std::ranges::any_of(ent->links(), waitsForHit)) {
        ent->moreFlags.set(MoreFlag::Hittable);
    }
}

// Clears the flag for blended models and unlisted types, but does not set it for the rest.
// Blending is judged by the head of the chain alone.
void xEntAddShadowRecFlag(xEnt* ent) {
    const bool blended = ent->model && ent->model->pipeFlags.blends();
    if (blended || !lists(shadowReceivingTypes, ent->baseType)) {
        ent->baseFlags.clear(BaseFlag::ReceivesShadows);
    }
    // Must come last, so that a listed path regains the flag that its blending has just cost it.
    hack_receive_shadow(*ent);
}

xMat4x3& xEntGetFrame(const xEnt* ent) {
    return xModelGetFrame(ent->model);
}

// The reference points into the model's matrix. Writing through it moves the model but not the
// frame or the bound.
xVec3& xEntGetPos(const xEnt* ent) {
    return xEntGetFrame(ent).pos;
}

const xVec3& xEntGetCenter(const xEnt* ent) {
    return ent->bound.center();
}

void xEntReposition(xEnt& ent, const xMat4x3& mat) {
    placeModels(ent, mat);
    if (ent.frame) {
        ent.frame->mat = mat;
    }
    if (ent.bound.mat) {
        // The bound only reads it, but the matrix is the entity's own.
        *const_cast<xMat4x3*>(ent.bound.mat) = mat;
    }
    // The bound is centred on the entity's origin and refreshed before the grid is told, so that
    // the grid sees the new place.
    ent.bound.center() = mat.pos;
    xBoundUpdate(ent.bound);
    zGridUpdateEnt(&ent);
}
