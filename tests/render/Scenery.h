#pragma once

/// For tests of drawing: entities made by hand, and ways to look at the picture.

#include <gmock/gmock.h>

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "packages/xST.h"
#include "platform/kit/camera.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return xVec3Dist(arg, expected) <= tolerance;
}

inline RpAtomic* atomicOf(const authoring::Name& model) {
    return xSTFindAsset(model.id).object<RpAtomic>(AssetType::Model);
}

/// A solid entity in the running scene's grids. The scene neither updates nor draws it.
struct LooseProp : xEnt {
    LooseProp(const authoring::Name& modelName, const xVec3& position) {
        baseFlags = {BaseFlag::Enabled, BaseFlag::Entity, BaseFlag::ReceivesShadows};
        flags = EntFlag::Visible;
        collisionClass = CollisionClass::Static;
        gatheredBy = CollisionClass::Player;
        model = cameraCollisionModel = xModelInstanceAlloc(atomicOf(modelName), this);
        model->modelID = modelName.id;
        xGridBoundInit(&gridLink, this);
        moveTo(position);
    }
    LooseProp(const LooseProp&) = delete;
    ~LooseProp() { xGridRemove(&gridLink); }

    void moveTo(const xVec3& position) {
        *model->mat = {g_I3, position};
        bound.kind = XBOUND_BOX;
        iBoxForModel(bound.box, model);
        xBoundUpdate(bound);
        zGridUpdateEnt(this);
    }
};

/// Takes the game camera away from the player and holds it there.
inline void holdCamera(const xVec3& eye, const xVec3& target) {
    zCameraDisableTracking(CameraOwner::Boss);
    xMat3x3LookAt(globals.camera.matrix, target, eye);
    globals.camera.matrix.pos = eye;
}

/// The pixel at which the game camera shows a point of the world.
inline iColor_tag colorAt(const host::Picture& picture, const xVec3& point) {
    const xVec3 seen = xMat4x3Toworld(rwCameraGetViewMatrix(globals.camera.rwCamera), point);
    const auto pixel = [&](float share, int size) {
        return std::clamp(saturate<int>(share / seen.z * static_cast<float>(size)), 0, size - 1);
    };
    return picture.at(pixel(seen.x, picture.size.width), pixel(seen.y, picture.size.height));
}

inline float brightnessAt(const host::Picture& picture, const xVec3& point) {
    const iColor_tag color = colorAt(picture, point);
    return static_cast<float>(color.r + color.g + color.b) / 3.0f;
}
