#include "render/anim/xAnimKeptPoses.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimPose.h"

namespace {

/// Two ways to a set, and some 14 MB in all. A crowd's poses come back after hundreds of frames,
/// once the last of its members has come to a state's time; with this many, the forty robots of
/// the works' benchmark find four in five of their evaluations.
constexpr u32 setBits = 11;
constexpr u32 setCount = 1u << setBits;
constexpr u32 wayCount = 2;

/// What `iModelAnimMatrices` writes of a bone's matrix.
struct Placement {
    xVec3 right;
    xVec3 up;
    xVec3 at;
    xVec3 pos;
};

/// A recipe as words, apart from its skeleton's flags, so that times compare bit for bit.
struct RecipeKey {
    const iAnimSKBHeader* keys = nullptr;
    const iAnimSKBHeader* fadingKeys = nullptr;
    u32 timeBits = 0;
    u32 fadingTimeBits = 0;
    u32 fadeZoruBits = 0;
    u32 fadeRecipBits = 0;
    u16 clipBones = 0;
    u16 fadingBones = 0;
    u16 boneCount = 0;  ///< Of the skeleton.

    bool operator==(const RecipeKey&) const = default;
};

/// Kept together, so that a look-up reads one line a way.
struct EntryHead {
    RecipeKey key;
    u32 generation = 0;  ///< 0 for an entry never filled.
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

RecipeKey keyOf(const xAnimPoseRecipe& recipe) {
    assert(recipe.skeleton.size() <= maxPoseBones);
    return {
        .keys = recipe.clip.keys,
        .fadingKeys = recipe.fadingFrom.keys,
        .timeBits = std::bit_cast<u32>(recipe.clip.rawTime),
        .fadingTimeBits = std::bit_cast<u32>(recipe.fadingFrom.rawTime),
        .fadeZoruBits = std::bit_cast<u32>(recipe.fadeZoru),
        .fadeRecipBits = std::bit_cast<u32>(recipe.fadeRecip),
        .clipBones = static_cast<u16>(recipe.clipBones),
        .fadingBones = static_cast<u16>(recipe.fadingBones),
        .boneCount = static_cast<u16>(recipe.skeleton.size()),
    };
}

u32 setOf(const RecipeKey& key) {
    constexpr u64 spread = 0x9E3779B97F4A7C15ull;
    const auto address = [](const iAnimSKBHeader* keys) {
        return static_cast<u64>(reinterpret_cast<std::uintptr_t>(keys));
    };
    const u64 mixed = address(key.keys) ^ u64{key.timeBits} << 32 ^ address(key.fadingKeys) << 7 ^
                      u64{key.fadingTimeBits} << 19 ^ key.fadeZoruBits ^ key.boneCount;
    return static_cast<u32>((mixed * spread) >> (64 - setBits));
}

bool sameSkeleton(const EntryBody& body, std::span<const Flags<RpNodeFlag>> skeleton) {
    return std::memcmp(body.skeleton, skeleton.data(), skeleton.size_bytes()) == 0;
}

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

}  // namespace

bool xAnimKeptPoseRecall(const xAnimPoseRecipe& recipe, xMat4x3* bones) {
    const RecipeKey key = keyOf(recipe);
    const u32 setIndex = setOf(key);
    Set& set = sets[setIndex];
    for (u32 way = 0; way < wayCount; ++way) {
        const EntryHead& head = set.ways[way];
        const EntryBody& body = bodies[setIndex][way];
        if (head.generation != generation || !(head.key == key) ||
            !sameSkeleton(body, recipe.skeleton)) {
            continue;
        }
        for (u32 bone = 0; bone < key.boneCount; ++bone) {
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

void xAnimKeptPoseStore(const xAnimPoseRecipe& recipe, const xMat4x3* bones) {
    const RecipeKey key = keyOf(recipe);
    const u32 setIndex = setOf(key);
    Set& set = sets[setIndex];
    const u32 way = set.nextReplaced;
    EntryBody& body = bodies[setIndex][way];
    set.ways[way] = {key, generation};
    std::memcpy(body.skeleton, recipe.skeleton.data(), recipe.skeleton.size_bytes());
    for (u32 bone = 0; bone < key.boneCount; ++bone) {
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
