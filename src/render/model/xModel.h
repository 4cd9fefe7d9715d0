#pragma once

/// Model instances, the things that the engine draws: an atomic with matrices, colour and perhaps
/// an animation player. An entity's model is a chain of them, the root first; the others may take
/// their matrices from their parent or hang from one of its bones.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "render/model/PipeFlags.h"

struct RpAtomic;
struct RpWorld;
struct RwCamera;
struct RwRaster;
struct xAnimPlay;
struct xLightKit;
struct xModelBucket;
struct xModelPool;
struct xSphere;
struct xSurface;
template <class T>
struct basic_rect;

/// What follows a model's name in the name of its atomic and of its model information, which the
/// game adds to a name to find either. Names are hashed without regard to case.
inline constexpr const char* modelFileSuffix = ".dff";
inline constexpr const char* modelInfoSuffix = ".minf";

enum class ModelFlag : u16 {
    Visible = 0x1,
    Evaluate = 0x2,
    Animate = 0x4,
    CopyParent = 0x8,     ///< Copies all its parent's matrices at each evaluation.
    RemapParent = 0x10,   ///< Copies its parent's frame, and the bones that `boneRemap` names.
    FollowBone = 0x20,    ///< Its frame is its parent's bone `boneIndex`.
    OffsetMatrix = 0x40,  ///< A matrix after the bones places it relative to that bone.
    Morph = 0x80,
    ChooseTransitions = 0x100,
    Hidden = 0x400,  ///< By level of detail or culling.
    AnimColl = 0x800,
    AnimCollFresh = 0x1000,
    ShareParent = 0x2000,   ///< Has no matrices of its own.
    Tinted = 0x4000,        ///< For its owner: alpha and colour apply with or without it.
    NoVertexPick = 0x8000,  ///< Effects that pick vertices pass it over.
};

struct xModelInstance {
    xModelInstance* next = nullptr;
    xModelInstance* parent = nullptr;
    xModelPool* pool = nullptr;  ///< Null for one from the heap.
    xAnimPlay* anim = nullptr;
    RpAtomic* data = nullptr;
    PipeFlags pipeFlags;
    float redMultiplier = 1.0f;
    float greenMultiplier = 1.0f;
    float blueMultiplier = 1.0f;
    float alpha = 1.0f;
    float fadeStart = 9e37f;  ///< The distance from the camera up to which it is not faded.
    float fadeEnd = 1e38f;
    xSurface* surf = nullptr;
    xModelBucket** bucket = nullptr;  ///< A pair of entries; null when the atomic has no bucket.
    xModelInstance* bucketNext = nullptr;
    xLightKit* lightKit = nullptr;
    void* object = nullptr;
    Flags<ModelFlag> flags;
    u8 boneCount = 0;
    u8 boneIndex = 0;
    const u8* boneRemap = nullptr;
    xMat4x3* mat = nullptr;          ///< The frame, then the bones relative to it.
    xVec3 scale;                     ///< Applied only while drawing; none when x is 0.
    xVec3* animCollVerts = nullptr;  ///< The posed vertices, in model space.
    u32 animCollRoom = 0;            ///< How many vertices `animCollVerts` holds.
    u32 modelID = 0;
    RwRaster* shadowRaster = nullptr;  ///< Of the simple shadow, once that has been looked up.
    bool shadowRasterKnown = false;

    bool isDrawn() const { return flags.has(ModelFlag::Visible) && !flags.has(ModelFlag::Hidden); }
};

struct xModelPipeLookup {
    RpAtomic* model = nullptr;
    PipeFlags pipeFlags;
};

/// Filled by the scene from its pipe-information assets.
extern xModelPipeLookup* xModelLookupList;
extern u32 xModelLookupCount;
extern u32 xModelPipeNumTables;

/// Set while a scene builds its objects: instances then come from the heap, not from the pools.
extern bool xModelInstStaticAlloc;

/// Forgets all pools.
void xModelInit();
void xModel_SceneEnter(RpWorld* world);
void xModel_SceneExit(RpWorld* world);
void xModelPoolInit(u32 count, u32 matrices);

/// The alpha that an instance of the atomic starts with.
float firstMaterialAlpha(const RpAtomic* atomic);

/// Null when no pool has a free instance with enough matrices.
xModelInstance* xModelInstanceAlloc(RpAtomic* atomic, void* object = nullptr,
                                    Flags<ModelFlag> flags = {}, u8 boneIndex = 0,
                                    const u8* boneRemap = nullptr);

/// Frees it together with all that is attached to it.
void xModelInstanceFree(xModelInstance* model);
void xModelInstanceAttach(xModelInstance* model, xModelInstance* parent);

/// Gives an instance that shares its parent's matrices its own, if `flags` no longer share.
void xModelInstanceUpgradeBrotherShared(xModelInstance* model, Flags<ModelFlag> flags);

void xModelUpdate(xModelInstance* chain, float dt);
void xModelEval(xModelInstance* chain);
void xModelEvalSingle(xModelInstance* model);

/// Into the buckets while they are open, and at once otherwise.
void xModelRender(xModelInstance* chain);
void xModelRenderSingle(xModelInstance* model);

/// Draws one instance into a rectangle given in fractions of the screen.
void xModelRender2D(const xModelInstance* model, const basic_rect<float>& rect, const xVec3& target,
                    const xVec3& eye);

void xModelSetMaterialAlpha(xModelInstance* model, u8 alpha);
void xModelMaterialMul(xModelInstance* model, float red, float green, float blue);
void xModelResetMaterial(xModelInstance* model);

/// All zero for an atomic that is not listed.
PipeFlags xModelGetPipeFlags(const RpAtomic* atomic);

inline void xModelSetFrame(xModelInstance* model, const xMat4x3& frame) {
    model->mat[0] = frame;
}

inline xMat4x3& xModelGetFrame(const xModelInstance* model) {
    return model->mat[0];
}

void xModelSetScale(xModelInstance* chain, const xVec3& scale);
xSphere xModelGetLocalSBound(const xModelInstance* model);

/// In the world. Index 0 is the frame, and index i bone i - 1; the frame also stands in for bones
/// that the model lacks.
xVec3 xModelGetBoneLocation(const xModelInstance* model, u32 index);
void xModelGetBoneMat(xMat4x3& out, const xModelInstance* model, u32 index);

/// Animated collision. Between Apply and Restore, the geometry has the posed vertices. A refresh
/// makes room for the atomic that the instance has then, which may have been swapped.
void xModelAnimCollStart(xModelInstance* model);
void xModelAnimCollStop(xModelInstance* model);
bool xModelAnimCollDirty(const xModelInstance* model);
void xModelAnimCollRefresh(xModelInstance* model);
void xModelAnimCollApply(xModelInstance* model);
void xModelAnimCollRestore(xModelInstance* model);

/// A camera of the graphics kit with its frame and rasters, or null.
RwCamera* CameraCreate(int width, int height, bool zBuffer);
void CameraDestroy(RwCamera* camera);
