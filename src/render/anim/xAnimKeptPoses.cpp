#include "render/anim/xAnimKeptPoses.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimPose.h"

namespace {

/// Entries are written one after another round a ring of memory, each as long as its skeleton
/// needs, so that a scene takes only as much as its poses fill; those found in the older half are
/// written again at the front, so that the poses not in use go first. A crowd's poses come back
/// after hundreds of frames, once the last of its members has come to a state's time: with this
/// much, four in five of the evaluations of the works' forty robots and their player find their
/// matrices.
constexpr u32 ringBytes = 8u << 20;

/// Two ways to a set, and twice as many as the ring holds of the works' robots.
constexpr u32 setBits = 12;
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
    u32 fadeElapsedBits = 0;
    u32 fadeRecipBits = 0;
    u16 clipBones = 0;
    u16 fadingBones = 0;
    u16 boneCount = 0;  ///< Of the skeleton.

    bool operator==(const RecipeKey&) const = default;
};

/// Where the entry of a recipe lies in the ring.
struct Slot {
    RecipeKey key;
    u32 generation = 0;  ///< 0 for a slot never filled.
    u32 offset = 0;      ///< Into the ring.
    u64 writtenAt = 0;   ///< The count of ring bytes written when the entry was.
};

struct Set {
    Slot ways[wayCount];
    u32 nextReplaced = 0;  ///< The way used least lately.
};

/// An entry in the ring: the skeleton's flags, then a placement a bone.
struct EntryView {
    Flags<RpNodeFlag>* skeleton;
    Placement* placements;
};

Set sets[setCount];
alignas(16) std::byte ring[ringBytes];
u64 ringWritten = 0;  ///< Counts the tail left over at each turn too.
u32 generation = 1;

u32 entryBytes(u32 boneCount) {
    constexpr u32 alignment = 16;
    const u32 bytes = boneCount * (sizeof(Flags<RpNodeFlag>) + sizeof(Placement));
    return (bytes + alignment - 1) / alignment * alignment;
}

EntryView entryAt(u32 offset, u32 boneCount) {
    auto* const skeleton = reinterpret_cast<Flags<RpNodeFlag>*>(ring + offset);
    return {skeleton, reinterpret_cast<Placement*>(skeleton + boneCount)};
}

/// Whether the ring has not come round to the entry since it was written.
bool isWhole(const Slot& slot) {
    return ringWritten - slot.writtenAt <= ringBytes;
}

bool isCurrent(const Slot& slot) {
    return slot.generation == generation && isWhole(slot);
}

/// Makes room for an entry at the ring's write position, going back to the start when the rest
/// of the ring is too short.
u32 reserve(u32 bytes) {
    u32 offset = static_cast<u32>(ringWritten % ringBytes);
    if (offset + bytes > ringBytes) {
        ringWritten += ringBytes - offset;
        offset = 0;
    }
    return offset;
}

/// Writes an entry found in the older half of the ring again at its front, so that the poses in
/// use outlast those that are not. Not when the new place would run over the entry itself.
void renew(Slot& slot) {
    const u32 bytes = entryBytes(slot.key.boneCount);
    if (ringWritten - slot.writtenAt <= ringBytes / 2) {
        return;
    }
    const u32 offset = reserve(bytes);
    if (ringWritten + bytes - slot.writtenAt > ringBytes) {
        return;
    }
    std::memcpy(ring + offset, ring + slot.offset, bytes);
    slot.offset = offset;
    slot.writtenAt = ringWritten;
    ringWritten += bytes;
}

RecipeKey keyOf(const xAnimPoseRecipe& recipe) {
    assert(recipe.skeleton.size() <= maxPoseBones);
    return {
        .keys = recipe.clip.keys,
        .fadingKeys = recipe.fadingFrom.keys,
        .timeBits = std::bit_cast<u32>(recipe.clip.rawTime),
        .fadingTimeBits = std::bit_cast<u32>(recipe.fadingFrom.rawTime),
        .fadeElapsedBits = std::bit_cast<u32>(recipe.fadeElapsed),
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
    const u64 blocks = address(key.keys) ^ address(key.fadingKeys) << 7;
    const u64 times = static_cast<u64>(key.timeBits) << 32 ^
                      static_cast<u64>(key.fadingTimeBits) << 19 ^ key.fadeElapsedBits;
    return static_cast<u32>(((blocks ^ times ^ key.boneCount) * spread) >> (64 - setBits));
}

bool sameSkeleton(const EntryView& entry, std::span<const Flags<RpNodeFlag>> skeleton) {
    return std::memcmp(entry.skeleton, skeleton.data(), skeleton.size_bytes()) == 0;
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
    Set& set = sets[setOf(key)];
    for (u32 way = 0; way < wayCount; ++way) {
        Slot& slot = set.ways[way];
        if (!(slot.key == key) || !isCurrent(slot)) {
            continue;
        }
        const EntryView entry = entryAt(slot.offset, key.boneCount);
        if (!sameSkeleton(entry, recipe.skeleton)) {
            continue;
        }
        for (u32 bone = 0; bone < key.boneCount; ++bone) {
            const Placement& placement = entry.placements[bone];
            xMat4x3& out = bones[bone];
            out.right = placement.right;
            out.flags = 0;
            out.up = placement.up;
            out.at = placement.at;
            out.pos = placement.pos;
        }
        renew(slot);
        set.nextReplaced = wayCount - 1 - way;
        return true;
    }
    return false;
}

void xAnimKeptPoseStore(const xAnimPoseRecipe& recipe, const xMat4x3* bones) {
    const RecipeKey key = keyOf(recipe);
    Set& set = sets[setOf(key)];
    const auto stale = std::ranges::find_if_not(set.ways, isCurrent);
    const u32 way =
        stale != std::end(set.ways) ? static_cast<u32>(stale - set.ways) : set.nextReplaced;
    const u32 offset = reserve(entryBytes(key.boneCount));
    set.ways[way] = {key, generation, offset, ringWritten};
    ringWritten += entryBytes(key.boneCount);

    const EntryView entry = entryAt(offset, key.boneCount);
    std::ranges::copy(recipe.skeleton, entry.skeleton);
    for (u32 bone = 0; bone < key.boneCount; ++bone) {
        const xMat4x3& placed = bones[bone];
        entry.placements[bone] = {placed.right, placed.up, placed.at, placed.pos};
    }
    set.nextReplaced = wayCount - 1 - way;
}

bool xAnimHeldPoseRecall(const xAnimSample& sample, xVec3* translations, xQuat* rotations) {
    const u32 timeBits = std::bit_cast<u32>(sample.rawTime);
    for (const HeldPose& held : heldPoses) {
        if (held.generation == generation && held.keys == sample.keys &&
            held.timeBits == timeBits) {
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
    // Nothing in the ring can be found any more, so writing starts again at its beginning: a
    // scene then touches no more of it than its own poses fill.
    ringWritten = (ringWritten + ringBytes - 1) / ringBytes * ringBytes;
}
