#pragma once

/// Rotations and placements. Matrices act on row vectors, so a product reads left to right: `a`
/// followed by `b`. Euler angles are (yaw, pitch, roll); yaw 0 faces +Z and positive pitch looks
/// down. The result comes first, and may be the same object as any input.

#include <array>
#include <cstddef>
#include <cstring>

#include "foundation/math/xVec3.h"

inline constexpr xMat4x3 g_I3 = {{.right = g_X3, .up = g_Y3, .at = g_Z3}};

inline void xMat3x3Identity(xMat3x3& m) {
    m = g_I3;
}

inline void xMat4x3Identity(xMat4x3& m) {
    m = g_I3;
}

/// Copies the rotation alone, also between two placements.
inline void xMat3x3Copy(xMat3x3& out, const xMat3x3& m) {
    out = m;
}

/// A direction in the frame of `m`, taken into the world.
constexpr xVec3 xMat3x3RMulVec(const xMat3x3& m, const xVec3& v) {
    return m.right * v.x + m.up * v.y + m.at * v.z;
}

/// A world direction in the frame of `m`, which must have no scale.
constexpr xVec3 xMat3x3LMulVec(const xMat3x3& m, const xVec3& v) {
    return {m.right.dot(v), m.up.dot(v), m.at.dot(v)};
}

/// A world direction in the frame of `m`, which may be scaled.
xVec3 xMat3x3Tolocal(const xMat3x3& m, const xVec3& v);

constexpr xVec3 xMat4x3Toworld(const xMat4x3& m, const xVec3& point) {
    return xMat3x3RMulVec(m, point) + m.pos;
}

inline xVec3 xMat4x3Tolocal(const xMat4x3& m, const xVec3& point) {
    return xMat3x3Tolocal(m, point - m.pos);
}

void xMat3x3RotX(xMat3x3& m, float angle);
void xMat3x3RotY(xMat3x3& m, float angle);
void xMat3x3RotZ(xMat3x3& m, float angle);

/// The rotation about a unit axis.
void xMat3x3RotC(xMat3x3& m, float x, float y, float z, float angle);
void xMat3x3Rot(xMat3x3& m, const xVec3& axis, float angle);

/// The same with position 0.
void xMat4x3RotC(xMat4x3& m, float x, float y, float z, float angle);

/// The rotation about a unit axis through `centre`.
void xMat4x3Rot(xMat4x3& m, const xVec3& axis, float angle, const xVec3& centre);

void xMat3x3Euler(xMat3x3& m, float yaw, float pitch, float roll);
void xMat3x3Euler(xMat3x3& m, const xVec3& angles);

/// The cosine and sine of one Euler angle.
struct xEulerTurn {
    float cos;
    float sin;
};

/// The rotation of `xMat3x3Euler`, for a caller that has the angles' cosines and sines at hand.
inline void xMat3x3EulerTurns(xMat3x3& m, xEulerTurn yaw, xEulerTurn pitch, xEulerTurn roll) {
    const auto [cy, sy] = yaw;
    const auto [cp, sp] = pitch;
    const auto [cr, sr] = roll;
    m.right = {cy * cr + sy * sp * sr, cp * sr, -sy * cr + cy * sp * sr};
    m.up = {-cy * sr + sy * sp * cr, cp * cr, sy * sr + cy * sp * cr};
    m.at = {sy * cp, -sp, cy * cp};
    m.flags = 0;
}

/// Yaw and roll come out in [0, 2 pi). `m` must have no scale.
xVec3 xMat3x3GetEuler(const xMat3x3& m);

/// The upright frame whose `at` points *against* `direction`, except that a vertical direction
/// gets an `at` along it. Returns the length of `direction`.
float xMat3x3LookVec(xMat3x3& m, const xVec3& direction);

/// The upright frame whose `at` points from `eye` to `target`.
void xMat3x3LookAt(xMat3x3& m, const xVec3& target, const xVec3& eye);

/// The diagonal matrix.
void xMat3x3ScaleC(xMat3x3& m, float x, float y, float z);
void xMat3x3Scale(xMat3x3& m, const xVec3& scale);

void xMat3x3SMul(xMat3x3& out, const xMat3x3& m, float factor);
void xMat3x3Normalize(xMat3x3& out, const xMat3x3& m);
void xMat3x3Transpose(xMat3x3& out, const xMat3x3& m);

/// Products are made a row at a time, each row in one register with the word that follows it, by
/// the same multiplications and additions as `xMat3x3RMulVec`. They are inline because a model's
/// bones are placed by one product each, every frame.
namespace xMatrixRows {

using Row = float __attribute__((vector_size(16)));
static_assert(sizeof(xMat3x3) == 3 * sizeof(Row) && offsetof(xMat3x3, up) == sizeof(Row) &&
              offsetof(xMat3x3, at) == 2 * sizeof(Row));

inline std::array<Row, 3> rowsOf(const xMat3x3& m) {
    std::array<Row, 3> rows;
    std::memcpy(rows.data(), &m, sizeof rows);
    return rows;
}

inline Row rowOf(const xVec3& v) {
    return Row{v.x, v.y, v.z, 0.0f};
}

inline xVec3 vectorOf(Row row) {
    return {row[0], row[1], row[2]};
}

/// `xMat3x3RMulVec` with the matrix's rows in registers.
inline Row turned(const std::array<Row, 3>& rows, Row v) {
    return rows[0] * v[0] + rows[1] * v[1] + rows[2] * v[2];
}

}  // namespace xMatrixRows

/// Also withdraws whatever the graphics kit had noted about `out` in its flags.
inline void xMat3x3Mul(xMat3x3& out, const xMat3x3& a, const xMat3x3& b) {
    using namespace xMatrixRows;
    const std::array<Row, 3> rowsOfA = rowsOf(a);
    const std::array<Row, 3> rowsOfB = rowsOf(b);
    // All rows are made before any is written, since `out` may be `a` or `b`.
    const xVec3 right = vectorOf(turned(rowsOfB, rowsOfA[0]));
    const xVec3 up = vectorOf(turned(rowsOfB, rowsOfA[1]));
    const xVec3 at = vectorOf(turned(rowsOfB, rowsOfA[2]));
    out.right = right;
    out.up = up;
    out.at = at;
    out.flags = 0;
}

inline void xMat4x3Mul(xMat4x3& out, const xMat4x3& a, const xMat4x3& b) {
    using namespace xMatrixRows;
    out.pos = vectorOf(turned(rowsOf(b), rowOf(a.pos)) + rowOf(b.pos));
    xMat3x3Mul(out, a, b);
}

/// `m` followed by a turn about the world's vertical.
void xMat3x3RMulRotY(xMat3x3& out, const xMat3x3& m, float angle);

/// `m` followed by a turn about a unit axis of the world.
void xMat3x3MulRotC(xMat3x3& out, const xMat3x3& m, float x, float y, float z, float angle);

inline void xMat4x3MoveLocalRight(xMat4x3& m, float distance) {
    m.pos += m.right * distance;
}

inline void xMat4x3MoveLocalUp(xMat4x3& m, float distance) {
    m.pos += m.up * distance;
}

inline void xMat4x3MoveLocalAt(xMat4x3& m, float distance) {
    m.pos += m.at * distance;
}
