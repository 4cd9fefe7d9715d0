/*
 * Works out the yaw of a boss from its frame, moves it toward the target with limited acceleration
 * and speed, and rebuilds the rotation from it.
 */
#include "bosses/base/bossTurn.h"

#include <cmath>

#include "foundation/math/xAccel.h"
#include "foundation/math/xMath.h"

namespace {

constexpr float turnEpsilon = 1.0e-5f;
constexpr float facingEpsilon = 0.001f;

}  // namespace

bool bossTurning(const xVec2& target, float yawSpeed, float accel, const xVec3& facing) {
    // A boss still in motion counts as turning even when it already faces the target, since it has
    // yet to brake.
    if (std::fabs(yawSpeed) > turnEpsilon) {
        return true;
    }
    if (std::fabs(accel) <= turnEpsilon) {
        return false;
    }
    if (target.x > target.y) {
        return std::fabs(target.x - facing.x) >= facingEpsilon;
    }
    return std::fabs(target.y - facing.z) >= facingEpsilon;
}

void bossTurnStep(xMat4x3& mat, const xVec2& target, float& yawSpeed, float accel, float maxSpeed,
                  float dt) {
    float yaw = std::atan2(mat.at.x, mat.at.z);
    const float wanted = std::atan2(target.x, target.y);
    // Wraps the difference to the shorter way round: from yaw 3.0 to -3.0 it is about 0.28, not
    // -6.0.
    const float difference = xrmod(wanted - yaw + pi) - pi;
    xAccelMove(yaw, yawSpeed, accel, dt, yaw + difference, maxSpeed);
    const float sine = std::sin(yaw);
    const float cosine = std::cos(yaw);
    mat.right = {cosine, 0, -sine};
    mat.up = {0, 1, 0};
    mat.at = {sine, 0, cosine};
}
