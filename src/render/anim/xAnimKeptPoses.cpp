#include "render/anim/xAnimKeptPoses.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimPose.h"

namespace {

/// Two ways to a set. A crowd's poses come back after hundreds of frames, once the last of its
/// members has come to a state's time: about 70% of them, by bones, are found with this many.
constexpr u32 setBits = 10;
constexpr u32 setCount = 1u << setBits;
constexpr u32 wayCount = 2;

/// What `iModelAnimMatrices` writes of a bone's matrix.
struct Placement {
    xVec3 right;
    xVec3 up;
    xVec3 at;
    xVec3 pos;
};

/// What finds an entry, apart from its skeleton. Kept together, so that a look-up reads one line.
struct EntryHead {
    const iAnimSKBHeader* keys = nullptr;
    u32 timeBits = 0;
    u32 generation = 0;  ///< 0 for an entry never filled.
    u16 sampledBones = 0;
    u16 boneCount = 0;  ///< Of the skeleton.
};

struct Set {
    EntryHead ways[wayCount];
    u32 nextReplaced = 0;  ///< The way used least lately.
};

struct EntryBody {
    Flags<RpNodeFlag> skeleton[maxPoseBones];
    Placement placements[maxPoseBones];
};

Set sets[setCount];
EntryBody bodies[setCount][wayCount];
u32 generation = 1;

/// Enough for every model of a crowd that might be in a cross-fade at once.
constexpr u32 heldCount = 16;

struct HeldPose {
    const iAnimSKBHeader* keys = nullptr;
    u32 timeBits = 0;
    u32 generation = 0;  ///< 0 for one never filled.
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
};

HeldPose heldPoses[heldCount];
u32 nextHeld = 0;  ///< Filled the longest ago.

u32 setOf(const xAnimSoleClip& clip) {
    assert(clip.skeleton.size() <= maxPoseBones);
    constexpr u64 spread = 0x9E3779B97F4A7C15ull;
    const u64 block = reinterpret_cast<std::uintptr_t>(clip.keys);
    const u64 time = std::bit_cast<u32>(clip.rawTime);
    return static_cast<u32>(((block ^ time << 32 ^ clip.skeleton.size()) * spread) >> (64 - setBits));
}

bool sameSkeleton(const EntryBody& body, std::span<const Flags<RpNodeFlag>> skeleton) {
    return std::memcmp(body.skeleton, skeleton.data(), skeleton.size_bytes()) == 0;
}

bool holds(const EntryHead& head, const EntryBody& body, const xAnimSoleClip& clip) {
    return head.generation == generation && head.keys == clip.keys &&
           head.timeBits == std::bit_cast<u32>(clip.rawTime) &&
           head.sampledBones == clip.sampledBones && head.boneCount == clip.skeleton.size() &&
           sameSkeleton(body, clip.skeleton);
}

}  // namespace

bool xAnimKeptPoseRecall(const xAnimSoleClip& clip, xMat4x3* bones) {
    const u32 setIndex = setOf(clip);
    Set& set = sets[setIndex];
    for (u32 way = 0; way < wayCount; ++way) {
        const EntryBody& body = bodies[setIndex][way];
        if (!holds(set.ways[way], body, clip)) {
            continue;
        }
        for (u32 bone = 0; bone < clip.skeleton.size(); ++bone) {
            const Placement& placement = body.placements[bone];
            xMat4x3& out = bones[bone];
            out.right = placement.right;
            out.flags = 0;
            out.up = placement.up;
            out.at = placement.at;
            out.pos = placement.pos;
        }
        set.nextReplaced = wayCount - 1 - way;
        return true;
    }
    return false;
}

void xAnimKeptPoseStore(const xAnimSoleClip& clip, const xMat4x3* bones) {
    const u32 setIndex = setOf(clip);
    Set& set = sets[setIndex];
    const u32 way = set.nextReplaced;
    EntryBody& body = bodies[setIndex][way];
    set.ways[way] = {
        .keys = clip.keys,
        .timeBits = std::bit_cast<u32>(clip.rawTime),
        .generation = generation,
        .sampledBones = static_cast<u16>(clip.sampledBones),
        .boneCount = static_cast<u16>(clip.skeleton.size()),
    };
    std::memcpy(body.skeleton, clip.skeleton.data(), clip.skeleton.size_bytes());
    for (u32 bone = 0; bone < clip.skeleton.size(); ++bone) {
        const xMat4x3& placed = bones[bone];
        body.placements[bone] = {placed.right, placed.up, placed.at, placed.pos};
    }
    set.nextReplaced = wayCount - 1 - way;
}

bool xAnimHeldPoseRecall(const xAnimSample& sample, xVec3* translations, xQuat* rotations) {
    const u32 timeBits = std::bit_cast<u32>(sample.rawTime);
    for (const HeldPose& held : heldPoses) {
        if (held.generation == generation && held.keys == sample.keys && held.timeBits == timeBits) {
            const u32 count = xAnimEvaluatedBones(sample.keys->boneCount, AnimEvalFlag::SkipRoot);
            std::copy_n(held.translations, count, translations);
            std::copy_n(held.rotations, count, rotations);
            return true;
        }
    }
    return false;
}

void xAnimHeldPoseStore(const xAnimSample& sample, const xVec3* translations,
                        const xQuat* rotations) {
    HeldPose& held = heldPoses[nextHeld];
    nextHeld = (nextHeld + 1) % heldCount;
    held.keys = sample.keys;
    held.timeBits = std::bit_cast<u32>(sample.rawTime);
    held.generation = generation;
    const u32 count = xAnimEvaluatedBones(sample.keys->boneCount, AnimEvalFlag::SkipRoot);
    std::copy_n(translations, count, held.translations);
    std::copy_n(rotations, count, held.rotations);
}

void xAnimKeptPosesForget() {
    if (++generation == 0) {
        // Entries from before the count went round would look current again.
        for (Set& set : sets) {
            set = {};
        }
        for (HeldPose& held : heldPoses) {
            held.generation = 0;
        }
        generation = 1;
    }
}
