/*
 * Does arithmetic on whole stances by treating them as arrays of floats, on which addition,
 * scaling and mixing all rest. The named setters instead return a copy with one part replaced, so
 * in a chain the last call for a part wins.
 */
#include "sample/characters/figure/Stance.h"

#include <bit>
#include <utility>

namespace sample {
namespace {

/// A stance is floats and nothing else, so its arithmetic need not name them.
struct Channels {
    // The count follows from the size of Stance, so new float fields join the arithmetic by
    // themselves. A field of another type would have its bits scaled as if they were a float.
    float values[sizeof(Stance) / sizeof(float)];
};

Stance weightedSum(const Stance& a, float weightOfA, const Stance& b, float weightOfB) {
    auto sum = std::bit_cast<Channels>(a);
    const auto added = std::bit_cast<Channels>(b);
    for (std::size_t i = 0; i < std::size(sum.values); ++i) {
        sum.values[i] = sum.values[i] * weightOfA + added.values[i] * weightOfB;
    }
    return std::bit_cast<Stance>(sum);
}

}  // namespace

Stance Stance::tumble(float pitch, float yaw, float roll) const {
    return with(&Stance::rotation, {pitch, yaw, roll});
}

Stance Stance::crouch(float depth, float forward, float left) const {
    // Depth is positive downward, hence the sign, and `left` comes first because it is the X axis.
    return with(&Stance::hipShift, {left, -depth, forward});
}

Stance Stance::lean(float pitch, float yaw, float roll) const {
    return with(&Stance::spine, {pitch, yaw, roll});
}

Stance Stance::look(float pitch, float yaw, float roll) const {
    return with(&Stance::head, {pitch, yaw, roll});
}

Stance Stance::arms(const ArmPose& left, const ArmPose& right) const {
    return with(&Stance::armPoses, {left, right});
}

Stance Stance::feet(const FootPose& left, const FootPose& right) const {
    return with(&Stance::footPoses, {left, right});
}

Stance Stance::tail(float lift, float swing) const {
    return with(&Stance::tailLift, lift).with(&Stance::tailSwing, swing);
}

Stance Stance::operator+(const Stance& other) const {
    return weightedSum(*this, 1.0f, other, 1.0f);
}

Stance Stance::operator*(float weight) const {
    return weightedSum(*this, weight, *this, 0.0f);
}

Stance Stance::mirrored() const {
    Stance image = *this;
    // Pitch looks the same in a mirror, so only yaw and roll change sign. Limb poses are exchanged
    // unchanged, as `out` and `across` are relative to their own side.
    for (Angles* angles : {&image.rotation, &image.spine, &image.head, &image.eyes}) {
        angles->yaw = -angles->yaw;
        angles->roll = -angles->roll;
    }
    image.travel.x = -travel.x;
    image.hipShift.x = -hipShift.x;
    image.tailSwing = -tailSwing;
    std::swap(image.armPoses[Left], image.armPoses[Right]);
    std::swap(image.footPoses[Left], image.footPoses[Right]);
    return image;
}

Stance mix(const Stance& from, const Stance& to, float amount) {
    // Angles mix as plain numbers, so going from 0 to 360 makes a full turn. An amount outside 0
    // to 1 overshoots.
    return weightedSum(from, 1.0f - amount, to, amount);
}

}  // namespace sample
