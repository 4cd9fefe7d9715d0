/*
 * Builds rotation matrices from angles, axes and directions, and turns them back into angles or
 * local coordinates. Most builders work out three rows and pass them to `setRows`, which writes
 * them together and clears the flags. The rows are passed by value, so a result may overwrite its
 * own source. The functions on `xMat3x3` leave the position of a placement alone; the `xMat4x3`
 * ones set it after the rotation.
 */
#include "foundation/math/xMatrix.h"

namespace {

/// The rows come by value, so they may be made from `m` itself.
void setRowsKeepingFlags(xMat3x3& m, xVec3 right, xVec3 up, xVec3 at) {
    m.right = right;
    m.up = up;
    m.at = at;
}

/// Also withdraws whatever the graphics kit had noted about the matrix in its flags.
void setRows(xMat3x3& m, xVec3 right, xVec3 up, xVec3 at) {
    setRowsKeepingFlags(m, right, up, at);
    m.flags = 0;
}

}  // namespace

xVec3 xMat3x3Tolocal(const xMat3x3& m, const xVec3& v) {
    // Each dot product is the local coordinate times the row's squared length, and the division
    // takes that factor out. A right row of (2, 0, 0) and v = (6, 0, 0) give 12 / 4 = 3. The rows
    // must be perpendicular, or the coordinates would mix.
    const xVec3 scaled = xMat3x3LMulVec(m, v);
    return {divideOr(scaled.x, m.right.length2(), 0.0f), divideOr(scaled.y, m.up.length2(), 0.0f),
            divideOr(scaled.z, m.at.length2(), 0.0f)};
}

void xMat3x3RotX(xMat3x3& m, float angle) {
    const float c = icos(angle);
    const float s = isin(angle);
    // A positive quarter turn takes +Y to +Z. About Y it takes +Z to +X, and about Z it takes +X
    // to +Y.
    setRows(m, g_X3, {0.0f, c, s}, {0.0f, -s, c});
}

void xMat3x3RotY(xMat3x3& m, float angle) {
    const float c = icos(angle);
    const float s = isin(angle);
    setRows(m, {c, 0.0f, -s}, g_Y3, {s, 0.0f, c});
}

void xMat3x3RotZ(xMat3x3& m, float angle) {
    const float c = icos(angle);
    const float s = isin(angle);
    setRows(m, {c, s, 0.0f}, {-s, c, 0.0f}, g_Z3);
}

void xMat3x3RotC(xMat3x3& m, float x, float y, float z, float angle) {
    // No turn gives the exact identity, whatever the axis is.
    if (angle == 0.0f) {
        xMat3x3Identity(m);
        return;
    }
    const float c = icos(angle);
    const float s = isin(angle);
    // Rodrigues' formula, written out by rows. It needs a unit axis; another length would distort
    // the matrix instead of just turning it.
    const float t = 1.0f - c;
    const xVec3 right = {t * x * x + c, t * x * y + s * z, t * x * z - s * y};
    const xVec3 up = {t * x * y - s * z, t * y * y + c, t * y * z + s * x};
    const xVec3 at = {t * x * z + s * y, t * y * z - s * x, t * z * z + c};
    setRows(m, right, up, at);
}

void xMat3x3Rot(xMat3x3& m, const xVec3& axis, float angle) {
    xMat3x3RotC(m, axis.x, axis.y, axis.z, angle);
}

void xMat4x3RotC(xMat4x3& m, float x, float y, float z, float angle) {
    xMat3x3RotC(m, x, y, z, angle);
    m.pos = g_O3;
}

void xMat4x3Rot(xMat4x3& m, const xVec3& axis, float angle, const xVec3& centre) {
    xMat3x3Rot(m, axis, angle);
    // The position makes `centre` map to itself, and needs the finished rotation. A half turn
    // about Y takes the centre (1, 0, 0) to (-1, 0, 0), so the position becomes (2, 0, 0).
    m.pos = centre - xMat3x3RMulVec(m, centre);
}

void xMat3x3Euler(xMat3x3& m, float yaw, float pitch, float roll) {
    // The turns apply in the order roll about Z, pitch about X, yaw about Y.
    xMat3x3EulerTurns(m, {icos(yaw), isin(yaw)}, {icos(pitch), isin(pitch)},
                      {icos(roll), isin(roll)});
}

void xMat3x3Euler(xMat3x3& m, const xVec3& angles) {
    xMat3x3Euler(m, angles.x, angles.y, angles.z);
}

xVec3 xMat3x3GetEuler(const xMat3x3& m) {
    const float pitch = -xasin(m.at.y);
    // Away from the vertical, cos(pitch) is a positive factor in both arguments of each arctangent
    // and so drops out. At the vertical it is 0 and those arguments carry no angle.
    if (std::fabs(pitch) < halfPi) {
        return {xatan2(m.at.x, m.at.z), pitch, xatan2(m.right.y, m.up.y)};
    }

    // Looking straight down or up, yaw and roll turn about the same axis.
    const float turn = xatan2(-m.up.x, m.right.x);
    return {pitch > 0.0f ? turn : -turn, pitch, 0.0f};
}

float xMat3x3LookVec(xMat3x3& m, const xVec3& direction) {
    constexpr float tolerance = 0.00001f;
    xVec3 unit;
    const float length = xVec3Normalize(unit, direction);
    const xVec3 at = -unit;

    // A vertical direction has no horizontal part from which to build the sideways row, so
    // vertical directions get fixed frames.
    if (std::fabs(at.y - 1.0f) < tolerance) {
        setRowsKeepingFlags(m, g_X3, g_Z3, g_NY3);
        return length;
    }
    if (std::fabs(at.y + 1.0f) < tolerance) {
        setRowsKeepingFlags(m, g_NX3, g_NZ3, g_Y3);
        return length;
    }
    // Vertical directions have been dealt with, so what is caught here is too short to give a
    // heading. It gets the identity's rows and reports length 0.
    if (std::fabs(direction.x) < tolerance && std::fabs(direction.z) < tolerance) {
        setRowsKeepingFlags(m, g_X3, g_Y3, g_Z3);
        return 0.0f;
    }

    // (at.z, 0, -at.x) is the world's up crossed with `at`, a horizontal vector to the side.
    // Crossing `at` with it gives an `up` perpendicular to both, and the last cross product
    // completes the frame.
    const xVec3 up = at.cross(xVec3Normalized({at.z, 0.0f, -at.x}));
    setRows(m, up.cross(at), up, at);
    return length;
}

void xMat3x3LookAt(xMat3x3& m, const xVec3& target, const xVec3& eye) {
    // `xMat3x3LookVec` points `at` against its argument, so the vector is passed from target to
    // eye.
    xMat3x3LookVec(m, eye - target);
}

void xMat3x3ScaleC(xMat3x3& m, float x, float y, float z) {
    setRows(m, {x, 0.0f, 0.0f}, {0.0f, y, 0.0f}, {0.0f, 0.0f, z});
}

void xMat3x3Scale(xMat3x3& m, const xVec3& scale) {
    xMat3x3ScaleC(m, scale.x, scale.y, scale.z);
}

void xMat3x3SMul(xMat3x3& out, const xMat3x3& m, float factor) {
    setRows(out, m.right * factor, m.up * factor, m.at * factor);
}

void xMat3x3Normalize(xMat3x3& out, const xMat3x3& m) {
    setRows(out, xVec3Normalized(m.right), xVec3Normalized(m.up), xVec3Normalized(m.at));
}

void xMat3x3Transpose(xMat3x3& out, const xMat3x3& m) {
    // Columns become rows. For a rotation without scale this is also the inverse.
    const xVec3 right = {m.right.x, m.up.x, m.at.x};
    const xVec3 up = {m.right.y, m.up.y, m.at.y};
    const xVec3 at = {m.right.z, m.up.z, m.at.z};
    setRows(out, right, up, at);
}

void xMat3x3RMulRotY(xMat3x3& out, const xMat3x3& m, float angle) {
    xMat3x3 turn;
    xMat3x3RotY(turn, angle);
    // The turn stands on the right of the product, so it acts after `m`, about an axis of the
    // world and not of `m`.
    xMat3x3Mul(out, m, turn);
}

void xMat3x3MulRotC(xMat3x3& out, const xMat3x3& m, float x, float y, float z, float angle) {
    xMat3x3 turn;
    xMat3x3RotC(turn, x, y, z, angle);
    xMat3x3Mul(out, m, turn);
}
