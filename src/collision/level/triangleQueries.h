#pragma once

/// One way to visit the triangles that a shape touches, whether they are in the level's tree, in a
/// kit world or in a model. Visitors are `bool visit(const MetTriangle&)` and answer whether to go
/// on.

#include "collision/level/xJSP.h"
#include "foundation/math/xMath3.h"
#include "platform/kit/atomic.h"
#include "platform/kit/collision.h"
#include "platform/kit/geometry.h"
#include "platform/kit/world.h"
#include "render/model/xModel.h"
#include "world/scene/xEnv.h"

struct MetTriangle {
    const RpCollisionTriangle& triangle;
    float ratio;  ///< How far along a line it was met.
    u32 surface;  ///< The level's surface index, or a model's triangle index.
    const xClumpCollBSPTriangle* record = nullptr;  ///< Only the tree's triangles have one.

    u32 index() const { return static_cast<u32>(triangle.index); }
    bool noStand() const { return record && record->tri_flags.has(LevelTriangleFlag::NoStand); }
};

template <class Visitor>
void forEachTreeTriangle(const xClumpCollBSPTree* tree, RpIntersection shape, Visitor visit) {
    auto describe = [&](const RpCollisionTriangle& triangle, float ratio) -> bool {
        const xClumpCollBSPTriangle& record = tree->triangles[triangle.index];
        return visit(MetTriangle{triangle, ratio, record.surface, &record});
    };
    const auto report = [](RpIntersection*, RpWorldSector*, RpCollisionTriangle* triangle,
                           float ratio, void* data) {
        return (*static_cast<decltype(describe)*>(data))(*triangle, ratio) ? triangle : nullptr;
    };
    xClumpColl_ForAllIntersections(tree, &shape, report, &describe);
}

/// The world may be null. False when the visitor stopped.
template <class Visitor>
bool forEachWorldTriangle(RpWorld* world, RpIntersection shape, Visitor visit) {
    bool goOn = true;
    auto describe = [&](const RpWorldSector& sector, const RpCollisionTriangle& triangle,
                        float ratio) {
        const u16 material = sector.geometry->triangles[triangle.index].matIndex;
        goOn = visit(MetTriangle{triangle, ratio, material});
        return goOn;
    };
    const auto report = [](RpIntersection*, RpWorldSector* sector, RpCollisionTriangle* triangle,
                           float ratio, void* data) {
        auto& pass = *static_cast<decltype(describe)*>(data);
        return pass(*sector, *triangle, ratio) ? triangle : nullptr;
    };
    if (world) {
        RpCollisionWorldForAllIntersections(world, &shape, report, &describe);
    }
    return goOn;
}

/// The main world, and then the second one.
template <class Visitor>
void forEachTriangleOfWorlds(const iEnv& level, const RpIntersection& shape, Visitor visit) {
    if (forEachWorldTriangle(level.world, shape, visit)) {
        forEachWorldTriangle(level.collision, shape, visit);
    }
}

/// The tree when the level has one, and otherwise its worlds.
template <class Visitor>
void forEachLevelTriangle(const iEnv& level, const RpIntersection& shape, Visitor visit) {
    if (level.jsp) {
        forEachTreeTriangle(level.jsp->tree.get(), shape, visit);
    } else {
        forEachTriangleOfWorlds(level, shape, visit);
    }
}

/// The shape is in world space; the triangles are reported in model space.
template <class Visitor>
void forEachModelTriangle(const xModelInstance* model, RpIntersection shape, Visitor visit) {
    const auto report = [](RpIntersection*, RpCollisionTriangle* triangle, float ratio,
                           void* data) {
        const MetTriangle met = {*triangle, ratio, static_cast<u32>(triangle->index)};
        return (*static_cast<Visitor*>(data))(met) ? triangle : nullptr;
    };
    RwFrameTransform(model->data->frame, *model->mat, RwCombine::Replace);
    RpAtomicForAllIntersections(model->data, &shape, report, &visit);
}

/// While it lives, the geometry of a model with animated collision has the posed vertices.
class PosedModel {
public:
    // The model is as it was afterwards, so queries may take it as const.
    explicit PosedModel(const xModelInstance* model)
        : posed_(model->flags.has(ModelFlag::AnimColl) ? const_cast<xModelInstance*>(model)
                                                       : nullptr) {
        if (posed_) {
            xModelAnimCollApply(posed_);
        }
    }
    PosedModel(const PosedModel&) = delete;
    ~PosedModel() {
        if (posed_) {
            xModelAnimCollRestore(posed_);
        }
    }

private:
    xModelInstance* posed_;
};

/// Takes query shapes into a model's space. Its scale is taken to be that of the first axis.
class ModelSpace {
public:
    explicit ModelSpace(const xMat4x3& mat) : scale_(mat.right.length()) {
        RwMatrixInvert(fromWorld_, mat);
    }

    float scale() const { return scale_; }
    float length(float worldLength) const { return divideOr(worldLength, scale_, 0.0f); }
    xVec3 point(const xVec3& worldPoint) const { return xMat4x3Toworld(fromWorld_, worldPoint); }
    xVec3 vector(const xVec3& worldVector) const { return xMat3x3RMulVec(fromWorld_, worldVector); }
    xSphere sphere(const xSphere& world) const { return {point(world.center), length(world.r)}; }

private:
    float scale_;
    xMat4x3 fromWorld_;
};
