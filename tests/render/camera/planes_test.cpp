/*
 * Compares the twelve packed plane vectors that iCameraFrustumPlanes writes for a camera with
 * vectors rebuilt here from rwCameraGetFrustumPlanes. Three cameras at different X positions are
 * asked in an interleaved order. Then one is moved and another gets a new far clip plane, and the
 * two sides must still agree exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/kit/camera.h"
#include "render/camera/iCamera.h"

namespace {

using Columns = std::array<xVec4, 12>;

/// The columns as the header lays them out, from the kit's planes.
Columns expectedColumns(RwCamera& camera) {
    const auto& planes = rwCameraGetFrustumPlanes(&camera);
    using Group = std::array<RwFrustumPlane, 4>;
    constexpr Group sides = {RwLeftPlane, RwRightPlane, RwBottomPlane, RwTopPlane};
    constexpr Group depth = {RwNearPlane, RwFarPlane, RwLeftPlane, RwRightPlane};
    Columns columns;
    int next = 0;
    // Each group is stored transposed, one column per plane component and one lane per plane.
    // Column 0 holds the normal X of left, right, bottom and top, column 3 their distances, and
    // column 4 starts again with the normal X of near, far, left and right.
    for (const Group& group : {sides, depth, sides}) {
        for (int part = 0; part < 4; ++part) {
            const auto of = [&](int lane) {
                const RwPlane& plane = planes[group[lane]];
                return part < 3 ? plane.normal[part] : plane.distance;
            };
            columns[next++] = {of(0), of(1), of(2), of(3)};
        }
    }
    return columns;
}

Columns writtenColumns(RwCamera& camera) {
    Columns columns;
    iCameraFrustumPlanes(&camera, columns);
    return columns;
}

bool same(const Columns& a, const Columns& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z || a[i].w != b[i].w) {
            return false;
        }
    }
    return true;
}

struct PlacedCamera {
    explicit PlacedCamera(float x) {
        _rwObjectHasFrameSetFrame(camera.get(), frame.get());
        RwCameraSetFarClipPlane(camera.get(), 20);
        RwFrameTranslate(frame.get(), {x, 0, -10}, RwCombine::Replace);
    }

    // Declared before the camera so that it is destroyed after it: the camera never outlives the
    // frame it is attached to.
    std::unique_ptr<RwFrame, void (*)(RwFrame*)> frame = {RwFrameCreate(), RwFrameDestroy};
    std::unique_ptr<RwCamera, void (*)(RwCamera*)> camera = {RwCameraCreate(), RwCameraDestroy};
};

// The planes are kept between the pictures of the cameras that draw in the middle of another's
// update: none may come out as another camera's, or as where a camera stood before it moved.
TEST(CameraPlanes, AreEachCamerasOwnAsTheyDrawInTurnAndMove) {
    PlacedCamera first(0.0f);
    PlacedCamera second(5.0f);
    PlacedCamera third(-7.0f);
    PlacedCamera* const turns[] = {&first, &second, &first, &third, &first, &second, &third};
    for (PlacedCamera* turn : turns) {
        EXPECT_TRUE(same(writtenColumns(*turn->camera), expectedColumns(*turn->camera)));
    }

    const Columns before = writtenColumns(*first.camera);
    RwFrameTranslate(first.frame.get(), {0, 1, 0}, RwCombine::After);
    // Asked before expectedColumns queries the moved camera, so iCameraFrustumPlanes has to notice
    // the move by itself.
    const Columns moved = writtenColumns(*first.camera);
    EXPECT_FALSE(same(moved, before));
    EXPECT_TRUE(same(moved, expectedColumns(*first.camera)));

    RwCameraSetFarClipPlane(second.camera.get(), 30);
    EXPECT_TRUE(same(writtenColumns(*second.camera), expectedColumns(*second.camera)));
    EXPECT_FALSE(same(writtenColumns(*second.camera), writtenColumns(*third.camera)));
}

}  // namespace
