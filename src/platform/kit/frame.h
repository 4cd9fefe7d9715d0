#pragma once

/// Frames place things. They form trees, and cameras, lights, atomics and clumps hang from them.

#include <memory>
#include <vector>

#include "platform/kit/matrix.h"

/// The head of everything that hangs from a frame.
struct RwObjectHasFrame {
    RwFrame* frame = nullptr;  ///< Set through _rwObjectHasFrameSetFrame.
    void (*onFrameMoved)(RwObjectHasFrame* object) = nullptr;
};

/// The operations below bring `ltm` up to date at once, and nothing else writes it: one that the
/// game has written itself stays until the frame, or one above it, is next moved.
struct RwFrame {
    RwMatrix matrix = rwIdentityMatrix;  ///< Relative to the parent.
    RwMatrix ltm = rwIdentityMatrix;     ///< Relative to the world.
    RwFrame* parent = nullptr;
    std::vector<RwFrame*> children;
    std::vector<RwObjectHasFrame*> objects;
    std::shared_ptr<RpHierarchy> hierarchy;  ///< The bones attached here, if any.
};

RwFrame* RwFrameCreate();

/// Its objects are left without a frame and its children without a parent.
void RwFrameDestroy(RwFrame* frame);

/// Destroys the frame and all below it.
void rwFrameDestroyTree(RwFrame* frame);

void rwFrameAddChild(RwFrame* parent, RwFrame* child);
RwFrame* rwFrameGetRoot(RwFrame* frame);

inline RwMatrix* RwFrameGetLTM(RwFrame* frame) {
    return &frame->ltm;
}

void RwFrameTransform(RwFrame* frame, const RwMatrix& transform, RwCombine combine);
void RwFrameTranslate(RwFrame* frame, const RwV3d& offset, RwCombine combine);
void rwFrameRotate(RwFrame* frame, const RwV3d& axis, float degrees, RwCombine combine);
void rwFrameOrthonormalize(RwFrame* frame);

/// To be called after writing `matrix`: passes the change on to `ltm`, the objects and the
/// children.
void RwFrameUpdateObjects(RwFrame* frame);

/// Frames are never out of date, so there is nothing to catch up on.
inline void _rwFrameSyncDirty() {}

/// Null detaches the object.
void _rwObjectHasFrameSetFrame(RwObjectHasFrame* object, RwFrame* frame);

/// Where an object stands in the world; the identity for one without a frame.
inline const RwMatrix& rwObjectGetLTM(const RwObjectHasFrame* object) {
    return object->frame != nullptr ? object->frame->ltm : rwIdentityMatrix;
}
