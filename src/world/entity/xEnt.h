#pragma once

/// The record of everything that is seen and bumped into, and its life from asset to frame.
///
/// A kind initialises the entity, chooses its collision class and calls `xEntInitForType`. Setup
/// follows when the whole scene exists, and reset whenever the scene starts over.

#include "collision/grid/xGrid.h"
#include "collision/shapes/xBound.h"
#include "world/entity/CollisionClass.h"
#include "world/entity/xEntAsset.h"
#include "world/entity/xEntFrame.h"
#include "world/entity/xEntShadow.h"
#include "world/events/xBase.h"

struct RpAtomic;
struct xEnt;
struct xEntAnimColl;
struct xEntCollis;
struct xFFX;
struct xLightKit;
struct xModelInstance;
struct xScene;
struct xShadowSimpleCache;
struct xSurface;
enum class ModelFlag : u16;

using xEntUpdateCB = void (*)(xEnt* ent, xScene* scene, float dt);
using xEntBoundUpdateCB = void (*)(xEnt* ent, const xVec3& pos);
using xEntMoveCB = void (*)(xEnt* ent, xScene* scene, float dt, xEntFrame* frame);
using xEntRenderCB = void (*)(xEnt* ent);

/// Carries the entity along: by the matrix `dmat` when that is given, and else by `dpos`.
using xEntTranslateCB = void (*)(xEnt* ent, const xVec3* dpos, const xMat4x3* dmat);

/// Cleared by every reset.
enum class MiscFlag : u8 {
    AutoAnimation = 0x01,  ///< It plays the simple auto-animation table.
    PyramidTop = 0x08,     ///< The player slides off the top of its box, as off a checkpoint's.
};

/// How an entity follows its `driver`. Level data may give other numbers, which follow nothing.
enum class DriveMode : s32 { Translation = 0, FullMotion = 1 };

struct xEnt : xBase {
    xEntAsset* asset = nullptr;
    Flags<EntFlag> flags;
    Flags<MiscFlag> miscFlags;
    u8 subtype = 0;  ///< Its meaning belongs to the kind.
    Flags<PhysicsFlag> physicsFlags;
    Flags<MoreFlag> moreFlags;
    bool culled = false;   ///< The last render found it outside the view.
    u8 drivenByCount = 0;  ///< How many ride on it.
    u8 effectCount = 0;
    CollisionClass collisionClass = CollisionClass::None;
    CollisionLevel collisionLevel = CollisionLevel::None;
    CollisionMask gatheredBy;  ///< Who finds contacts with it. Empty: no query sees it.
    CollisionMask pushedBy;    ///< Who is pushed out of it.

    xModelInstance* model = nullptr;           ///< The head of its chain.
    xModelInstance* collisionModel = nullptr;  ///< Null when it collides with `model`.
    xModelInstance* cameraCollisionModel = nullptr;
    xLightKit* lightKit = nullptr;

    xEntUpdateCB update = nullptr;
    xEntUpdateCB endUpdate = nullptr;  ///< The last step of `xEntEndUpdate`.
    xEntBoundUpdateCB boundUpdate = nullptr;
    xEntMoveCB move = nullptr;
    xEntRenderCB render = nullptr;

    xEntFrame* frame = nullptr;    ///< Null if it never moves itself.
    xEntCollis* collis = nullptr;  ///< Null if it does not look for contacts.
    xGridBound gridLink;
    xBound bound;

    xEntTranslateCB translate = nullptr;
    xFFX* effects = nullptr;
    xEnt* driver = nullptr;  ///< What carries it, by link or by stacking. A body part's owner.
    DriveMode driveMode = DriveMode::Translation;
    xShadowSimpleCache* simpleShadow = nullptr;
    xEntShadow* entShadow = nullptr;
    xEntAnimColl* animColl = nullptr;  ///< Null until animated collision is first reset.

    /// The model whose triangles are tested.
    xModelInstance* modelForCollision() const { return collisionModel ? collisionModel : model; }
};

/// `object` as an entity, or null when it is null or no entity.
inline xEnt* entityCast(xBase* object) {
    return object && object->baseFlags.has(BaseFlag::Entity) ? static_cast<xEnt*>(object) : nullptr;
}

/// The radius of the default sphere bound, which rests on the entity's position.
inline constexpr float defaultBoundRadius = 0.7f;

/// The radius of the sphere that stands in for a box: half of its average edge.
constexpr float meanHalfEdge(const xBox& box) {
    const xVec3 edges = box.upper - box.lower;
    return 0.167f * (edges.x + edges.y + edges.z);
}

/// The rotation rows of an entity with these Euler angles and this scale.
void xEntEulerWithScale(xMat3x3& out, const xVec3& angles, const xVec3& scale);

/// Whether the objects of a base type are entities.
bool xEntValidType(BaseType type);

// The scene.

void xEntSceneInit();
void xEntSceneExit();
void xEntSetZoruPassed(float dt);

/// The box around the asset positions of the entities initialised since `xEntSceneInit`.
const xBox& xEntGetAllEntsBox();

// Life. Each kind calls these first, and then does its own work.

void xEntInit(xEnt* ent, xEntAsset* asset);
/// Lets go of what the entity holds in its scene's memory: its models, frame, contacts, shadows,
/// effects and driver. For a record that outlives its scene, as the player's does.
void xEntForgetScene(xEnt* ent);
void xEntInitForType(xEnt* ent);
void xEntSetup(xEnt* ent);
void xEntReset(xEnt* ent);
void xEntSave(const xEnt* ent, xSerial* serial);
void xEntLoad(xEnt* ent, xSerial* serial);

/// A chain with one instance for each atomic of a model. It becomes `ent`'s, if one is given.
xModelInstance* xEntLoadModel(xEnt* ent, RpAtomic* atomic);

/// Attaches to `first` an instance with `flag` for each atomic that follows its own in the model.
void xEntAttachFurtherAtomics(xEnt* owner, xModelInstance* first, ModelFlag flag);

void xEntInitShadow(xEnt& ent, xEntShadow& shadow);
void xEntAddHittableFlag(xEnt* ent);
void xEntAddShadowRecFlag(xEnt* ent);
void xEntAnimateCollision(xEnt& ent, bool on);

// State.

inline bool xEntIsVisible(const xEnt* ent) {
    return ent->flags.has(EntFlag::Visible) && !ent->flags.has(EntFlag::ForcedHidden);
}

inline void xEntShow(xEnt* ent) {
    ent->flags.set(EntFlag::Visible);
}

inline void xEntHide(xEnt* ent) {
    ent->flags.clear(EntFlag::Visible);
}

inline bool xEntIsEnabled(const xEnt* ent) {
    return xBaseIsEnabled(ent);
}

inline void xEntEnable(xEnt* ent) {
    xBaseEnable(ent);
}

/// The model's matrix, and its position. The entity must have a model.
xMat4x3& xEntGetFrame(const xEnt* ent);
xVec3& xEntGetPos(const xEnt* ent);

/// The centre of the bound.
const xVec3& xEntGetCenter(const xEnt* ent);

/// Puts the models, the motion frame and the bound at `mat` at once.
void xEntReposition(xEnt& ent, const xMat4x3& mat);

// The frame.

/// The default update. A kind with its own calls the next two around its work.
void xEntUpdate(xEnt* ent, xScene* scene, float dt);
void xEntBeginUpdate(xEnt* ent, xScene* scene, float dt);
void xEntEndUpdate(xEnt* ent, xScene* scene, float dt);

/// Runs the move callback, applies what it asked for, and follows the driver.
void xEntMove(xEnt* ent, xScene* scene, float dt);
void xEntMotionToMatrix(xEnt* ent, xEntFrame* frame);
void xEntRotationToMatrix(xEntFrame* frame);

inline void xEntAddToPos(xEnt* ent, const xVec3& offset) {
    ent->frame->mat.pos += offset;
}

void xEntDefaultBoundUpdate(xEnt* ent, const xVec3& pos);
void xEntDefaultTranslate(xEnt* ent, const xVec3* dpos, const xMat4x3* dmat);

// Drawing.

void xEntRender(xEnt* ent);

/// Switch a surface's texture and UV animations on and off around the drawing of one atomic.
/// Pairs do not nest.
void xEntSetupPipeline(xModelInstance* model);
void xEntSetupPipeline(xSurface* surface, RpAtomic* atomic);
void xEntRestorePipeline(xModelInstance* model);
void xEntRestorePipeline(xSurface* surface, RpAtomic* atomic);
