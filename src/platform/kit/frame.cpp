/*
 * Keeps trees of frames and the world matrices that follow from them. Each operation that moves a
 * frame changes its local matrix and then calls RwFrameUpdateObjects, which works out `ltm`, tells
 * the attached objects and goes on to the children. Links are kept on both sides, parent with
 * child and frame with object, so attaching and destroying must always mend both.
 */
#include "platform/kit/frame.h"

namespace {

void detachFromParent(RwFrame* frame) {
    if (frame->parent != nullptr) {
        std::erase(frame->parent->children, frame);
        frame->parent = nullptr;
    }
}

void tellOfMove(RwObjectHasFrame* object) {
    if (object->onFrameMoved != nullptr) {
        object->onFrameMoved(object);
    }
}

}  // namespace

RwFrame* RwFrameCreate() {
    return new RwFrame;
}

void RwFrameDestroy(RwFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    // The children and objects are not told: a child's `ltm` stays as it was until that child is
    // next moved.
    detachFromParent(frame);
    for (RwFrame* child : frame->children) {
        child->parent = nullptr;
    }
    for (RwObjectHasFrame* object : frame->objects) {
        object->frame = nullptr;
    }
    delete frame;
}

void rwFrameDestroyTree(RwFrame* frame) {
    while (frame != nullptr && !frame->children.empty()) {
        // Destroying a child takes it out of this list, which is what ends the loop.
        rwFrameDestroyTree(frame->children.back());
    }
    RwFrameDestroy(frame);
}

// Also moves a child over from another parent. The parent must not be the child or lie below it,
// or the update would go round without end.
void rwFrameAddChild(RwFrame* parent, RwFrame* child) {
    detachFromParent(child);
    child->parent = parent;
    parent->children.push_back(child);
    RwFrameUpdateObjects(child);
}

RwFrame* rwFrameGetRoot(RwFrame* frame) {
    while (frame != nullptr && frame->parent != nullptr) {
        frame = frame->parent;
    }
    return frame;
}

void RwFrameTransform(RwFrame* frame, const RwMatrix& transform, RwCombine combine) {
    rwMatrixTransform(frame->matrix, transform, combine);
    RwFrameUpdateObjects(frame);
}

void RwFrameTranslate(RwFrame* frame, const RwV3d& offset, RwCombine combine) {
    rwMatrixTranslate(frame->matrix, offset, combine);
    RwFrameUpdateObjects(frame);
}

void rwFrameRotate(RwFrame* frame, const RwV3d& axis, float degrees, RwCombine combine) {
    rwMatrixRotate(frame->matrix, axis, degrees, combine);
    RwFrameUpdateObjects(frame);
}

void rwFrameOrthonormalize(RwFrame* frame) {
    rwMatrixOrthonormalize(frame->matrix);
    RwFrameUpdateObjects(frame);
}

void RwFrameUpdateObjects(RwFrame* frame) {
    // The parent's `ltm` is taken as it stands. With the parent at (1, 0, 0) and an unrotated
    // child at (0, 2, 0) in it, the child comes to (1, 2, 0).
    frame->ltm = frame->parent != nullptr ? rwMatrixProduct(frame->matrix, frame->parent->ltm)
                                          : frame->matrix;
    // Callbacks run over the live list, so they must not attach objects to this frame or detach
    // them.
    for (RwObjectHasFrame* object : frame->objects) {
        tellOfMove(object);
    }
    for (RwFrame* child : frame->children) {
        RwFrameUpdateObjects(child);
    }
}

void _rwObjectHasFrameSetFrame(RwObjectHasFrame* object, RwFrame* frame) {
    if (object->frame != nullptr) {
        std::erase(object->frame->objects, object);
    }
    object->frame = frame;
    if (frame != nullptr) {
        frame->objects.push_back(object);
    }
    // Called for a null frame too, so a callback must cope with having none.
    tellOfMove(object);
}
