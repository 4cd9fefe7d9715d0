/*
 * Turns a function of time into the bytes of a skeletal clip. writeClip samples the motion at even
 * times, each from a fresh rest pose, finds one translation scale for the whole clip, quantises
 * the poses bone by bone and drops keys while a bone stands still. KeyTable keeps the remaining
 * keys and, for each interval and bone, the number of the key to start from. The sizes are checked
 * once the table is full, before anything is written.
 */
#include "authoring/anim/Clip.h"

#include <algorithm>
#include <numbers>

#include "authoring/Error.h"
#include "platform/base/convert.h"
#include "render/anim/iAnimSKB.h"

namespace authoring {
namespace {

constexpr std::size_t maxKeys = 0xFFFF;

std::vector<float> sampleTimes(float duration, float keysPerSecond) {
    // A positive duration gets at least one interval: 0.01 s at 30 keys a second rounds to 0 and
    // is raised to 1, giving the times 0 and 0.01. One second gives 31 times.
    const int intervals = duration > 0.0f ? std::max(1L, std::lround(duration * keysPerSecond)) : 0;
    std::vector<float> times = {0.0f};
    for (int index = 1; index <= intervals; ++index) {
        times.push_back(duration * (static_cast<float>(index) / static_cast<float>(intervals)));
    }
    return times;
}

/// The step on each axis with which the largest translation just fits.
xVec3 translationScale(const std::vector<Pose>& poses, int boneCount) {
    xVec3 largest;
    for (const Pose& pose : poses) {
        for (int bone = 0; bone < boneCount; ++bone) {
            for (int axis = 0; axis < 3; ++axis) {
                largest[axis] = std::max(largest[axis], std::fabs(pose.translation(bone)[axis]));
            }
        }
    }
    return largest / iAnimSKBKey::fullRange;
}

iAnimSKBKey quantise(const Pose& pose, int bone, const xVec3& scale) {
    const auto nearest = [](float value) { return saturate<s16>(std::round(value)); };
    const xQuat rotation = xQuatSMul(pose.rotation(bone), iAnimSKBKey::fullRange);
    iAnimSKBKey key;
    for (int axis = 0; axis < 3; ++axis) {
        key.rotation[axis] = nearest(rotation.v[axis]);
        // An axis on which no bone has a translation has a scale of 0; the fallback stores 0 there
        // instead of dividing by it.
        key.translation[axis] = nearest(divideOr(pose.translation(bone)[axis], scale[axis], 0.0f));
    }
    key.rotation[3] = nearest(rotation.s);
    return key;
}

// Compares stored values, so movement too small to change a rounded value counts as standing
// still. The time index is left out, as the samples have not been given one yet.
bool holdSamePose(const iAnimSKBKey& a, const iAnimSKBKey& b) {
    const auto value = [](const be<s16>& stored) { return stored.get(); };
    return std::ranges::equal(a.rotation, b.rotation, {}, value, value) &&
           std::ranges::equal(a.translation, b.translation, {}, value, value);
}

class KeyTable {
public:
    KeyTable(std::size_t timeCount, int boneCount)
        : boneCount_(boneCount), intervalKeys_((timeCount - 1) * boneCount) {}

    /// Takes a key for every time, and leaves out those in the middle of a standstill.
    void addBone(int bone, const std::vector<iAnimSKBKey>& samples) {
        const std::size_t last = samples.size() - 1;
        for (std::size_t time = 0; time < last; ++time) {
            // A key stays at both ends of a standstill, so that the movement after it starts at
            // the right time. Samples A, A, A, B give keys at times 0, 2 and 3, and the three
            // intervals point to keys 0, 0 and 1.
            if (time == 0 || !holdSamePose(samples[time], samples[time - 1]) ||
                !holdSamePose(samples[time], samples[time + 1])) {
                addKey(samples[time], time);
            }
            // The keys run bone by bone, but this table runs time by time with the bones side by
            // side. The key that ends the interval is the next one in keys_, since a bone's keys
            // are added together.
            intervalKeys_[time * boneCount_ + bone] = static_cast<u16>(keys_.size() - 1);
        }
        addKey(samples[last], last);
        if (last == 0) {
            addKey(samples[last], last);  // A single pose has two keys a bone.
        }
    }

    const std::vector<iAnimSKBKey>& keys() const { return keys_; }
    const std::vector<be<u16>>& intervalKeys() const { return intervalKeys_; }

private:
    void addKey(iAnimSKBKey key, std::size_t time) {
        key.timeIndex = static_cast<u16>(time);
        keys_.push_back(key);
    }

    int boneCount_;
    std::vector<iAnimSKBKey> keys_;
    std::vector<be<u16>> intervalKeys_;
};

void checkRig(const Rig& rig) {
    if (rig.bones.empty() || rig.bones.size() > maxPoseBones) {
        throw Error("a clip needs a rig of 1 to " + std::to_string(maxPoseBones) + " bones");
    }
    if (rig.bones.front().position != xVec3()) {
        throw Error("root bone " + rig.bones.front().name + " is not at the origin");
    }
}

}  // namespace

Pose::Pose(const Rig& rig) : rig_(&rig), rotations_(rig.size(), g_IQ), offsets_(rig.size()) {}

Pose& Pose::turn(BoneRef bone, const xVec3& axis, float degrees) {
    // A quaternion holds half the angle, hence 360 and not 180: 90 degrees gives a half angle of
    // pi / 4.
    const float halfAngle = degrees * std::numbers::pi_v<float> / 360.0f;
    return turn(bone, xQuat{axis.normal() * std::sin(halfAngle), std::cos(halfAngle)});
}

Pose& Pose::turn(BoneRef bone, const xQuat& turn) {
    xQuat& rotation = rotations_.at(numberOf(bone));
    // The new turn is the left factor; swapped, a chain of turns would combine in the opposite
    // order.
    rotation = xQuatMul(turn, rotation);
    return *this;
}

Pose& Pose::move(BoneRef bone, const xVec3& offset) {
    offsets_.at(numberOf(bone)) += offset;
    return *this;
}

int Pose::numberOf(BoneRef bone) const {
    const auto* const name = std::get_if<std::string_view>(&bone);
    return name ? rig_->find(*name) : std::get<int>(bone);
}

Bytes writeClip(const Rig& rig, float duration, const Motion& motion, float keysPerSecond) {
    checkRig(rig);
    const std::vector<float> times = sampleTimes(duration, keysPerSecond);
    std::vector<Pose> poses;
    for (const float time : times) {
        motion(poses.emplace_back(rig), time);
    }

    const xVec3 scale = translationScale(poses, rig.size());
    KeyTable table(times.size(), rig.size());
    for (int bone = 0; bone < rig.size(); ++bone) {
        std::vector<iAnimSKBKey> samples;
        for (const Pose& pose : poses) {
            samples.push_back(quantise(pose, bone, scale));
        }
        table.addBone(bone, samples);
    }
    // Key numbers and time indices were already cut to 16 bits while the table was filled;
    // throwing here keeps wrapped ones from being written.
    if (table.keys().size() > maxKeys || times.size() > maxKeys) {
        throw Error("a clip has too many keys: shorten it or sample it less often");
    }

    iAnimSKBHeader header;
    header.boneCount = static_cast<u16>(rig.size());
    header.timeCount = static_cast<u16>(times.size());
    header.keyCount = static_cast<u32>(table.keys().size());
    header.scale = scale;
    return Bytes::of(header)
        .addAll(table.keys())
        .addAll(std::vector<be<float>>(times.begin(), times.end()))
        .addAll(table.intervalKeys());
}

Name addClip(Package& package, Name name, const Rig& rig, float duration, const Motion& motion,
             float keysPerSecond) {
    return package.add(AssetType::Animation, std::move(name),
                       writeClip(rig, duration, motion, keysPerSecond));
}

}  // namespace authoring
