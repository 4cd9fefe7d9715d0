#pragma once

/// What sampling and blending share. Private to the animation code.

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "foundation/math/xQuat.h"
#include "platform/base/endian.h"
#include "render/anim/iAnim.h"

struct xAnimPose {
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];

    /// Gives the entries from `first` up to `end` no translation and no rotation.
    void clear(u32 first, u32 end) {
        for (u32 bone = first; bone < end; ++bone) {
            translations[bone] = {};
            rotations[bone] = g_IQ;
        }
    }
};

/// `value` within [0, `limit`]; NaN gives 0.
constexpr float xAnimClamp(float value, float limit) {
    return value > 0.0f ? std::min(value, limit) : 0.0f;
}

/// How many of a block's bones an evaluation writes.
constexpr u32 xAnimEvaluatedBones(u32 boneCount, Flags<AnimEvalFlag> flags) {
    const u32 reached = flags.has(AnimEvalFlag::RootOnly) ? std::min(boneCount, 1u) : boneCount;
    return flags.has(AnimEvalFlag::SkipRoot) && reached > 0 ? reached - 1 : reached;
}

/// Whether there are times, and they are finite, in order and not negative.
inline bool xAnimTimesAscend(std::span<const be<float>> times) {
    const auto outOfOrder = [](float earlier, float later) { return !(earlier <= later); };
    return !times.empty() && times.front() >= 0.0f && std::isfinite(times.back().get()) &&
           std::adjacent_find(times.begin(), times.end(), outOfOrder) == times.end();
}

/// The interval of ascending `times` that holds `time`: a time that is listed belongs to the
/// interval that ends there.
inline u32 xAnimFindInterval(std::span<const be<float>> times, float time) {
    const auto after = std::partition_point(times.begin() + 1, times.end(),
                                            [time](float listed) { return listed < time; });
    return static_cast<u32>(after - times.begin()) - 1;
}

/// The weights of the two ends of a slerp, worked out side by side: the first lane for `from`, the
/// second for `to`.
using xAnimWeightPair = float __attribute__((vector_size(8)));

/// A quaternion in one register, in the order of its fields.
using xAnimQuatLanes = float __attribute__((vector_size(16)));
static_assert(sizeof(xAnimQuatLanes) == sizeof(xQuat));

/// sin(u * angle) / sin(angle) as a series in cos(angle) - 1, which must be above -0.1 for the
/// result to be as exact as a float.
inline xAnimWeightPair xAnimSmallArcWeights(xAnimWeightPair u, float cosineLessOne) {
    const auto factor = [=](float n) {
        return (u * u - n * n) * (1.0f / (n * (2.0f * n + 1.0f))) * cosineLessOne;
    };
    return u * (1.0f + factor(1) * (1.0f + factor(2) * (1.0f + factor(3) * (1.0f + factor(4)))));
}

/// Spherical interpolation along the shorter arc. Neighbouring keys are nearly always close, and
/// then it needs no trigonometry.
inline xQuat xAnimSlerp(const xQuat& from, const xQuat& to, float u) {
    if (u <= 0.0f) {
        return from;
    }
    if (u >= 1.0f) {
        return to;
    }
    const float dot = xQuatDot(from, to);
    const float cosine = std::min(std::fabs(dot), 1.0f);
    const xAnimWeightPair shares = {1.0f - u, u};
    xAnimWeightPair weights;
    if (cosine > 0.9f) {
        weights = xAnimSmallArcWeights(shares, cosine - 1.0f);
    } else {
        const float angle = std::acos(cosine);
        const float sine = std::sqrt(1.0f - cosine * cosine);
        weights = xAnimWeightPair{std::sin(shares[0] * angle), std::sin(shares[1] * angle)} / sine;
    }
    const xAnimQuatLanes sum = std::bit_cast<xAnimQuatLanes>(from) * weights[0] +
                               std::bit_cast<xAnimQuatLanes>(to) * std::copysign(weights[1], dot);
    return std::bit_cast<xQuat>(sum);
}
