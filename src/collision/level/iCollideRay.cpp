/// Rays against the triangles of the level and of models. The kit's line test sees only the front
/// of a triangle, so its geometry is searched once from each end.

#include "collision/level/iCollide.h"
#include "collision/level/triangleQueries.h"
#include "collision/shapes/raySegment.h"
#include "collision/shapes/xCollide.h"

namespace {

/// The search for the triangle nearest to a ray's start.
class RaySearch {
public:
    RaySearch(const xRay3& ray, xCollis& contact)
        : segment_(segmentOf(ray)),
          offset_(segmentOffset(ray)),
          length_(segmentLength(ray)),
          contact_(contact) {
        contact.forgetHit();
    }

    RpIntersection forward() const {
        return RpIntersection::of(RwLine{segment_.start, segment_.end});
    }
    RpIntersection backward() const {
        return RpIntersection::of(RwLine{segment_.end, segment_.start});
    }

    /// The visitors for those two lines. They serve for models as well.
    auto rayHitsEnvCB() {
        return [this](const MetTriangle& met) { return offer(met, met.ratio); };
    }
    auto rayHitsEnvBackwardCB() {
        return [this](const MetTriangle& met) { return offer(met, 1.0f - met.ratio); };
    }

    /// Makes the distance count from the ray's origin.
    bool finish() {
        contact_.dist += offset_;
        return contact_.hit();
    }

private:
    bool offer(const MetTriangle& met, float ratio) {
        const float dist = ratio * length_;
        if (dist < contact_.dist) {
            contact_.flags.set(XCOLLIS_HIT);
            contact_.dist = dist;
            contact_.hit_id = met.surface;
            contact_.tri.index = met.index();
            if (met.record) {
                contact_.flags.set(XCOLLIS_NOSTAND, met.noStand());
            }
            if (contact_.flags.has(XCOLLIS_NORMAL)) {
                contact_.normal = met.triangle.normal;
            }
        }
        return true;
    }

    xLine3 segment_;
    float offset_;
    float length_;
    xCollis& contact_;
};

}  // namespace

bool iRayHitsEnv(const xRay3& ray, const xEnv* env, xCollis& contact) {
    RaySearch search(ray, contact);
    forEachLevelTriangle(env->ienv, search.forward(), search.rayHitsEnvCB());
    forEachTriangleOfWorlds(env->ienv, search.backward(), search.rayHitsEnvBackwardCB());
    return search.finish();
}

bool iRayHitsModel(const xRay3& ray, const xModelInstance* model, xCollis& contact) {
    const PosedModel posed(model);
    const bool wantsTriData = contact.flags.has(XCOLLIS_TRIDATA);
    if (wantsTriData) {
        contact.flags.set(XCOLLIS_TOHIT);
    }
    RaySearch search(ray, contact);
    forEachModelTriangle(model, search.forward(), search.rayHitsEnvCB());
    forEachModelTriangle(model, search.backward(), search.rayHitsEnvBackwardCB());
    if (search.finish() && wantsTriData) {
        const ModelSpace space(*model->mat);
        xCollideCalcTri(contact.tri, *model, space.point(ray.origin), space.vector(ray.dir));
    }
    return contact.hit();
}
