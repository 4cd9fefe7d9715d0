/*
 * Converts rotations between quaternions, matrices and axis-angle form, and combines and blends
 * them. Products and blends end in `normalized`, so rounding does not build up over repeated use.
 * A quaternion and its negative are the same rotation; `withPositiveScalar` and the sign test in
 * `xQuatSlerp` choose between them.
 */
#include "foundation/math/xQuat.h"

#include "foundation/math/xVec3.h"

namespace {

xQuat normalized(xQuat q) {
    xQuatNormalize(q, q);
    return q;
}

xQuat withPositiveScalar(const xQuat& q) {
    return q.s < 0.0f ? xQuatFlip(q) : q;
}

/// For turns of 120 degrees and more, where the scalar part is too small to divide by.
xQuat fromLargestDiagonal(const xMat3x3& matrix) {
    const xVec3 m[3] = {matrix.right, matrix.up, matrix.at};
    int i = m[1][1] > m[0][0] ? 1 : 0;
    if (m[2][2] > m[i][i]) {
        i = 2;
    }
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;

    // For a rotation matrix the sum under the root is 4 * v[i]^2. A half turn about X has the
    // diagonal (1, -1, -1), so the root is 2 and v[0] is 1. Choosing the largest diagonal entry
    // keeps the root at 1 or more, so the identity below is for matrices that are not rotations.
    const float root = xsqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
    if (std::fabs(root) < 0.00001f) {
        return g_IQ;
    }
    const float scale = 0.5f / root;
    xQuat q;
    q.v[i] = 0.5f * root;
    // Sums of mirrored entries are 4 * v[i] * v[j], and their difference is 4 * v[i] * s. `scale`
    // is 1 / (4 * v[i]).
    q.v[j] = (m[i][j] + m[j][i]) * scale;
    q.v[k] = (m[i][k] + m[k][i]) * scale;
    q.s = (m[k][j] - m[j][k]) * scale;
    return withPositiveScalar(q);
}

}  // namespace

float xQuatNormalize(xQuat& unit, const xQuat& q) {
    const float length2 = xQuatLength2(q);
    if (length2 == 0.0f) {
        unit = g_IQ;
        return 0.0f;
    }
    const float length = xsqrt(length2);
    unit = xQuatSMul(q, 1.0f / length);
    return length;
}

xQuat xQuatFromMat(const xMat3x3& m) {
    const float trace = m.right.x + m.up.y + m.at.z;
    if (trace <= 0.0f) {
        return fromLargestDiagonal(m);
    }
    // The trace of a rotation is 4 * s^2 - 1. A positive trace means s is above 0.5, which makes
    // the division below well conditioned.
    const float scalar = 0.5f * xsqrt(trace + 1.0f);
    const xVec3 skew = {m.at.y - m.up.z, m.right.z - m.at.x, m.up.x - m.right.y};
    return {skew / (4.0f * scalar), scalar};
}

xQuat xQuatFromAxisAngle(const xVec3& unitAxis, float angle) {
    if (angle == 0.0f) {
        return g_IQ;
    }
    return {unitAxis * isin(0.5f * angle), icos(0.5f * angle)};
}

void xQuatToAxisAngle(const xQuat& q, xVec3& axis, float& angle) {
    // `q` must have length 1, as the scalar is read as the cosine of half the angle: 0.5 gives 60
    // degrees, doubled to 120.
    angle = 2.0f * xacos(q.s);
    xVec3Normalize(axis, q.v);
}

xQuat xQuatMul(const xQuat& a, const xQuat& b) {
    return normalized({b.v * a.s + a.v * b.s + a.v.cross(b.v), a.s * b.s - a.v.dot(b.v)});
}

xQuat xQuatDiff(const xQuat& a, const xQuat& b) {
    // The conjugate undoes `a` up to a factor of its squared length, which the normalising in
    // `xQuatMul` removes.
    const xQuat conjugate = {-a.v, a.s};
    return withPositiveScalar(xQuatMul(conjugate, b));
}

xQuat xQuatSlerp(const xQuat& from, const xQuat& to, float t) {
    const float dot = xQuatDot(from, to);
    // A negative dot product means `to` lies more than a quarter circle away; its negative is the
    // same rotation by a shorter path.
    const xQuat nearer = dot < 0.0f ? xQuatFlip(to) : to;
    const float cosine = std::fabs(dot);

    float fromWeight = 1.0f - t;
    float toWeight = t;
    // Close together, the sine nears 0 and the division loses accuracy, so the plain linear
    // weights stay. Otherwise, t = 0.5 with a cosine of 0.5 gives an angle of 60 degrees and both
    // weights 0.5 / 0.866 = 0.577.
    if (cosine < 0.999f) {
        const float angle = xacos(cosine);
        const float sine = isin(angle);
        fromWeight = isin(fromWeight * angle) / sine;
        toWeight = isin(toWeight * angle) / sine;
    }
    return normalized(xQuatAdd(xQuatSMul(from, fromWeight), xQuatSMul(nearer, toWeight)));
}
