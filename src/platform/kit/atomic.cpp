/*
 * Creates, links and destroys atomics and clumps, and keeps the atomics' bounding spheres. A clump
 * owns the atomics in its list, and each of them points back to it, so the list and the pointer
 * must change together. Geometries are shared by reference count. The model-space sphere is copied
 * from the geometry, and the world sphere is worked out from that and the frame.
 */
#include "platform/kit/atomic.h"

#include <utility>

#include "platform/kit/geometry.h"
#include "platform/kit/particleTank.h"

namespace {

void takeSphereFromGeometry(RpAtomic& atomic) {
    // Without a geometry the present sphere stays, and is no longer stale.
    if (atomic.geometry != nullptr) {
        atomic.boundingSphere = atomic.geometry->morphTargets[0].boundingSphere;
    }
    atomic.flags.clear(RpAtomicFlag::SphereStale);
}

}  // namespace

// All callers share this one object and must not delete it.
RxPipeline* rpMatFXGetPipeline() {
    static RxPipeline pipeline;
    return &pipeline;
}

RpAtomic* rpAtomicCreate() {
    return new RpAtomic;
}

void rpAtomicDestroy(RpAtomic* atomic) {
    if (atomic == nullptr) {
        return;
    }
    // Leaves the clump first, so that its list never holds a deleted atomic.
    RpClumpRemoveAtomic(atomic->clump, atomic);
    RpAtomicSetFrame(atomic, nullptr);
    rpGeometryDestroy(atomic->geometry);
    if (atomic->tank != nullptr) {
        rpMaterialDestroy(atomic->tank->material);
    }
    delete atomic;
}

void RpAtomicSetFrame(RpAtomic* atomic, RwFrame* frame) {
    _rwObjectHasFrameSetFrame(atomic, frame);
}

void rpAtomicSetGeometry(RpAtomic* atomic, RpGeometry* geometry) {
    if (geometry != nullptr) {
        // Counted up before the old geometry is let go: setting the same one again takes a count
        // of 1 to 2 and back, not to 0.
        ++geometry->refCount;
    }
    rpGeometryDestroy(std::exchange(atomic->geometry, geometry));
    takeSphereFromGeometry(*atomic);
    rpAtomicUpdateWorldSphere(atomic);
}

const RwSphere& rpAtomicUpdateWorldSphere(RpAtomic* atomic) {
    if (atomic->flags.has(RpAtomicFlag::SphereStale)) {
        takeSphereFromGeometry(*atomic);
    }
    atomic->worldBoundingSphere = rwSphereTransform(atomic->boundingSphere, rwObjectGetLTM(atomic));
    return atomic->worldBoundingSphere;
}

bool RpAtomicInstance(RpAtomic* atomic) {
    rpAtomicUpdateWorldSphere(atomic);
    return atomic->geometry != nullptr && !rpGeometryUnlock(atomic->geometry)->meshes.empty();
}

RpClump* rpClumpCreate() {
    return new RpClump;
}

void RpClumpDestroy(RpClump* clump) {
    if (clump == nullptr) {
        return;
    }
    rwFrameDestroyTree(clump->frame);
    for (RpAtomic* atomic : clump->atomics) {
        // Cleared first, or `rpAtomicDestroy` would erase from the list that this loop is walking.
        atomic->clump = nullptr;
        rpAtomicDestroy(atomic);
    }
    delete clump;
}

void RpClumpAddAtomic(RpClump* clump, RpAtomic* atomic) {
    // Keeps an atomic in one clump at a time. Adding it to its own clump again just moves it to
    // the front.
    RpClumpRemoveAtomic(atomic->clump, atomic);
    clump->atomics.insert(clump->atomics.begin(), atomic);
    atomic->clump = clump;
}

void RpClumpRemoveAtomic(RpClump* clump, RpAtomic* atomic) {
    if (clump != nullptr && atomic->clump == clump) {
        std::erase(clump->atomics, atomic);
        atomic->clump = nullptr;
    }
}

void RpClumpForAllAtomics(RpClump* clump, RpAtomicCallBack callBack, void* data) {
    for (std::size_t i = 0; i < clump->atomics.size();) {
        RpAtomic* const atomic = clump->atomics[i];
        if (callBack(atomic, data) == nullptr) {
            return;
        }
        // If the callback removed its atomic, the next one has slid into place `i`: after B leaves
        // A, B, C at 1, C is at 1 and `i` stays. Only the pointer is compared, since the atomic
        // may be deleted by then. The callback must not add atomics in front, which would shift
        // the walk.
        const bool stillThere = i < clump->atomics.size() && clump->atomics[i] == atomic;
        i += stillThere ? 1 : 0;
    }
}
