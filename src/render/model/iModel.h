#pragma once

/// Models on the graphics kit. A model is a clump, which the engine holds by its first atomic.
/// Wherever `matrices` is taken, the first is the model's frame and its bones follow.

#include <array>
#include <string>

#include "platform/base/vectors.h"

struct RpAtomic;
struct RwStream;
struct RwTexture;
struct xQuat;
struct xSphere;

/// A point that follows a model's skin.
struct xModelTag {
    xVec3 position;
    u32 boneIndices = 0;  ///< A byte each, the first in the lowest.
    std::array<float, 4> weights =
        {};  ///< Up to the first 0. With none the tag moves with the frame.
};
static_assert(sizeof(xModelTag) == 32);

struct xModelTagWithNormal : xModelTag {
    xVec3 normal;
};

/// Set while a light kit lights models in place of their prelight colours.
extern bool iModelHack_DisablePrelight;

void iModelInit();

/// Null without a clump that has an atomic, or with too many bones. Such a model is told of in one
/// line; given `problem`, it is not, and what is wrong goes there for a caller that knows the file.
/// The stream is closed either way.
RpAtomic* iModelFileNew(const void* data, u32 size, std::string* problem = nullptr);
RpAtomic* iModelStreamRead(RwStream* stream, std::string* problem = nullptr);
void iModelUnload(RpAtomic* atomic);

/// The next atomic of the same model; null after the last, and for null.
RpAtomic* iModelFile_RWMultiAtomic(RpAtomic* atomic);

u32 iModelNumBones(RpAtomic* atomic);
u32 iModelVertCount(RpAtomic* atomic);

/// Turns the opposite way to `xQuatToMat`: a quaternion made from an axis and an angle turns as
/// `xMat3x3Rot` does. It is not normalised, and all zeros give the identity.
void iModelQuatToMat(const xQuat& rotation, const xVec3& translation, xMat4x3& out);

/// Turns a pose into one matrix a bone, relative to the model's frame.
void iModelAnimMatrices(RpAtomic* atomic, const xQuat* rotations, const xVec3* translations,
                        xMat4x3* bones);

void iModelRender(RpAtomic* atomic, xMat4x3* matrices);
RpAtomic* iModelCacheAtomic(RpAtomic* atomic);

/// In model space.
xSphere iModelBoundingSphere(RpAtomic* atomic);

/// Whether the model is outside the current camera's view. Leaves its world sphere in the atomic.
bool iModelCull(RpAtomic* atomic, const xMat4x3& frame);
bool iModelSphereCull(const xSphere& sphere);

/// The same; `shadowCulled` tells whether its shadow, which ends at `shadowPoint`, is outside too.
bool iModelCullPlusShadow(RpAtomic* atomic, const xMat4x3& frame, const xVec3& shadowPoint,
                          bool& shadowCulled);

/// The world positions of up to `count` vertices from `first` on; returns how many. `in`, if given,
/// replaces their rest positions.
u32 iModelVertEval(RpAtomic* atomic, u32 first, u32 count, const xMat4x3* matrices, const xVec3* in,
                   xVec3* out);

/// The same for normals. A negative count means all that are left.
u32 iModelNormalEval(xVec3* out, RpAtomic* atomic, const xMat4x3* matrices, u32 first, int count,
                     const xVec3* in);

/// Binds a point of the model at rest to the bones of the nearest vertex, whose index it returns.
u32 iModelTagSetup(xModelTag& tag, RpAtomic* atomic, float x, float y, float z);
u32 iModelTagSetup(xModelTagWithNormal& tag, RpAtomic* atomic, float x, float y, float z);
void iModelTagEval(RpAtomic* atomic, const xModelTag& tag, const xMat4x3* matrices, xVec3& out);
void iModelTagEval(RpAtomic* atomic, const xModelTagWithNormal& tag, const xMat4x3* matrices,
                   xVec3& out, xVec3& outNormal);

/// Changes to all of an atomic's materials. Only the atomic changed last can be reset.
void iModelSetMaterialAlpha(RpAtomic* atomic, u8 alpha);
void iModelMaterialMul(RpAtomic* atomic, float red, float green, float blue);
void iModelSetMaterialTexture(RpAtomic* atomic, RwTexture* texture);
void iModelResetMaterial(RpAtomic* atomic);
