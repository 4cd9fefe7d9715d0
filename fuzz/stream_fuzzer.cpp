// The graphics kit's stream readers, and the use of whatever they accept.

#include <cstdlib>

#include "platform/kit/collision.h"
#include "platform/kit/geometry.h"
#include "platform/kit/skin.h"
#include "tests/platform/kit/kitTools.h"

namespace {

// Shared by all atomics and worlds: a steep line, a ball of radius 2 about the origin, and a box
// given by its upper corner first.
RpIntersection probes[] = {RpIntersection::of(RwLine{{0.1f, 5, 0.2f}, {0.3f, -5, 0.1f}}),
                           RpIntersection::of(RwSphere{{}, 2.0f}),
                           RpIntersection::of(RwBBox{{1, 1, 1}, {-1, -1, -1}})};

// Needs a geometry with a skin, which the caller checks. Each bone gets the identity matrix, and
// the outputs hold one entry per vertex.
void pose(const RpGeometry& geometry) {
    const std::vector<RwMatrix> bones(RpSkinGetNumBones(geometry.skin.get()), rwIdentityMatrix);
    std::vector<RwV3d> positions(geometry.numVertices);
    std::vector<RwV3d> normals(geometry.numVertices);
    const RpMorphTarget& shape = geometry.morphTargets.back();
    rpSkinPose(geometry.skin.get(), bones.data(), shape.verts, shape.normals, positions.data(),
               normals.data());
}

void use(RpAtomic* atomic) {
    if (atomic->geometry->skin != nullptr) {
        pose(*atomic->geometry);
    }
    // Handing the triangle back asks for the next one; a null would end the search at the first
    // hit.
    const auto goOn = [](RpIntersection*, RpCollisionTriangle* triangle, float, void*) {
        return triangle;
    };
    for (RpIntersection& probe : probes) {
        RpAtomicForAllIntersections(atomic, &probe, goOn, nullptr);
    }
}

void use(RpWorld* world) {
    const auto checkMaterial = [](RpIntersection*, RpWorldSector* sector,
                                  RpCollisionTriangle* triangle, float, void* data) {
        // The triangle's index counts within its sector, but the material's within the whole
        // world's list, so the world comes in through the data pointer. With 3 materials, 2 passes
        // and 3 aborts.
        const u16 material = sector->geometry->triangles[triangle->index].matIndex;
        if (material >= static_cast<RpWorld*>(data)->materials.size()) {
            std::abort();
        }
        return triangle;
    };
    for (RpIntersection& probe : probes) {
        RpCollisionWorldForAllIntersections(world, &probe, checkMaterial, world);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    // Each reader gets the whole input, whatever the others made of it.
    kitTools::readDictionary({data, size});
    if (const auto clump = kitTools::readClump({data, size})) {
        for (RpAtomic* atomic : clump->atomics) {
            use(atomic);
        }
    }
    if (const auto world = kitTools::readWorld({data, size})) {
        use(world.get());
    }
    return 0;
}
