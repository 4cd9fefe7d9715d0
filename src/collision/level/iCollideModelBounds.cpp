/// The shapes that enclose a model.

#include "collision/level/iCollide.h"
#include "collision/shapes/OrientedBox.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/xModel.h"

namespace {

/// None for a model without triangles, whose atomic's own sphere has to serve.
std::span<const xVec3> verticesOf(const xModelInstance* model) {
    const RpGeometry* geometry = model->data->geometry;
    // Vertices alone are not enough: a geometry that has some but no triangles also falls back to
    // the atomic's sphere.
    if (!geometry || geometry->triangles.empty()) {
        return {};
    }
    // Only the first morph target is measured.
    return {geometry->morphTargets[0].verts, geometry->numVertices};
}

}  // namespace

void iSphereForModel(xSphere& out, const xModelInstance* model) {
    const std::span<const xVec3> vertices = verticesOf(model);
    if (vertices.empty()) {
        const RwSphere& sphere = model->data->boundingSphere;
        out = {sphere.center, sphere.radius};
        return;
    }
    // Starting from a real vertex keeps the model's origin from being enclosed when the mesh lies
    // away from it. The list is known not to be empty here.
    iSphereInitBoundVec(out, vertices.front());
    for (const xVec3& vertex : vertices.subspan(1)) {
        iSphereBoundVec(out, out, vertex);
    }
}

void iBoxForModelLocal(xBox& out, const xModelInstance* model) {
    const std::span<const xVec3> vertices = verticesOf(model);
    if (vertices.empty()) {
        const RwSphere& sphere = model->data->boundingSphere;
        // A box without size at the centre, grown by the radius on every side: centre x 1 and
        // radius 2 give -1 to 3.
        out = grownBox({sphere.center, sphere.center}, sphere.radius);
        return;
    }
    iBoxInitBoundVec(out, vertices.front());
    for (const xVec3& vertex : vertices.subspan(1)) {
        iBoxBoundVec(out, out, vertex);
    }
}

void iBoxForModel(xBox& out, const xModelInstance* model) {
    iBoxForModelLocal(out, model);
    // Both corners get the same offset, so the box keeps its size.
    out.upper += model->mat->pos;
    out.lower += model->mat->pos;
}
