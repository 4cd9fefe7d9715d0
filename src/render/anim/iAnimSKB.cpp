/*
 * Checks, samples and edits animation keys in place, in a block that holds a head, the keys, the
 * times they refer to, and a table naming one key for each bone in each interval between times.
 * `iAnimSKBFromBytes` has to accept a block first, because the other functions index it without
 * checks. Sampling finds the interval for a time, looks up each bone's key there and blends it
 * with the next one. The two editing functions change stored translations, so like the loader they
 * call `xAnimKeptPosesForget`, lest poses kept from the old bytes be used.
 */
#include "render/anim/iAnimSKB.h"

#include <bit>
#include <cstring>

#include "packages/AssetRefusal.h"
#include "platform/base/convert.h"
#include "render/anim/xAnimKeptPoses.h"
#include "render/anim/xAnimPose.h"

namespace {

/// The parts of a block. `Key` is const for reading.
template <class Key>
struct Block {
    // These stay in the order in which they lie in the block: members are initialised in order of
    // declaration, and each of the first three starts where the one before it ends.
    std::span<Key> keys;
    std::span<const be<float>> times;
    const be<u16>* intervalKeys;
    u32 boneCount;

    // Takes the head's counts on trust, so `fitsIn` has to pass before a block is built on loaded
    // bytes.
    template <class Header>
    explicit Block(Header* header)
        : keys(reinterpret_cast<Key*>(header + 1), header->keyCount),
          times(reinterpret_cast<const be<float>*>(keys.data() + keys.size()), header->timeCount),
          intervalKeys(reinterpret_cast<const be<u16>*>(times.data() + times.size())),
          boneCount(header->boneCount) {}

    // A single time leaves no interval, and so no table: a still block's keys are found by place
    // instead.
    bool isStill() const { return times.size() == 1; }
    u32 intervalCount() const { return static_cast<u32>(times.size()) - 1; }
    float duration() const { return times.back(); }
    float timeOf(const iAnimSKBKey& key) const { return times[key.timeIndex]; }
    // Bone 3 uses key 6; sampling does not read the odd keys of a still block.
    u32 stillKey(u32 bone) const { return 2 * bone; }

    /// The bone's last key at or before the start of the interval.
    u32 keyAt(u32 interval, u32 bone) const { return intervalKeys[interval * boneCount + bone]; }

    /// Empty for a bone that the block lacks.
    std::span<Key> keysOf(u32 bone) const {
        if (bone >= boneCount) {
            return {};
        }
        if (isStill()) {
            return keys.subspan(stillKey(bone), 1);
        }
        const u32 first = keyAt(0, bone);
        // The last interval's key is followed by the one that closes it, hence the 2. If the table
        // names key 4 first and key 7 last, the bone has keys 4 to 8, which is 7 + 2 - 4 = 5 keys.
        return keys.subspan(first, keyAt(intervalCount() - 1, bone) + 2 - first);
    }
};

using ReadBlock = Block<const iAnimSKBKey>;
using EditBlock = Block<iAnimSKBKey>;

/// The key's eight big-endian halfwords are swapped together, and widened four at a time: each goes
/// to the top of a word, and an arithmetic shift brings it down with its sign.
using KeyHalves = u16 __attribute__((vector_size(16)));
using KeyValues = s16 __attribute__((vector_size(16)));
using FourWords = s32 __attribute__((vector_size(16)));
using FourFloats = float __attribute__((vector_size(16)));
static_assert(sizeof(KeyHalves) == sizeof(iAnimSKBKey));
static_assert(sizeof(FourFloats) == sizeof(xQuat));

/// A key as numbers, the rotation as an `xQuat` lies and the translation in the first three
/// lanes. Sampling reads two keys a bone, so this is the inner loop.
struct DecodedKey {
    FourFloats rotation;
    FourFloats translation;
};

/// The four halfwords from lane `first` on, with their signs: a shift of the whole register and an
/// interleave with zeros put each at the top of a word, from where an arithmetic shift brings it
/// down. Lanes past the end give 0.
template <int first>
FourFloats widenFrom(KeyValues values) {
    constexpr KeyValues none = {};
    const KeyValues shifted =
        __builtin_shufflevector(values, none, first, first + 1, first + 2, first + 3, first + 4,
                                first + 5, first + 6, first + 7);
    // The zero comes first in each pair because the second halfword is the top half of a
    // little-endian word. So 0xFFFE becomes 0xFFFE0000, and the shift makes it -2.
    const KeyValues tops = __builtin_shufflevector(none, shifted, 0, 8, 1, 9, 2, 10, 3, 11);
    return __builtin_convertvector(std::bit_cast<FourWords>(tops) >> 16, FourFloats);
}

// A rotation is stored as a fraction of `fullRange`, while a translation counts steps of the
// head's scale for its axis: 200 at a scale of 0.01 is 2.
DecodedKey decode(const iAnimSKBKey& key, const xVec3& scale) {
    constexpr float unit = 1.0f / iAnimSKBKey::fullRange;
    KeyHalves stored;
    // Copied, since a key in the block need not be aligned as a vector is.
    std::memcpy(&stored, &key, sizeof stored);
    const auto values = std::bit_cast<KeyValues>((stored << 8) | (stored >> 8));
    // Halfword 0 is the time index; the rotation follows, and then the translation.
    return {widenFrom<1>(values) * unit,
            widenFrom<5>(values) * FourFloats{scale.x, scale.y, scale.z, 0.0f}};
}

xVec3 vectorOf(FourFloats lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

xVec3 translationOf(const iAnimSKBKey& key, const xVec3& scale) {
    return vectorOf(decode(key, scale).translation);
}

bool fitsIn(const iAnimSKBHeader& header, std::size_t size) {
    // Needs at least one time, or the subtraction wraps. The sums are 64 bits wide so that large
    // counts cannot wrap and seem to fit. For 2 bones, 3 times and 8 keys, 128 + 12 + 8 bytes
    // follow the head.
    const u64 intervalEntries = u64{header.boneCount} * (header.timeCount - 1u);
    return sizeof header + u64{header.keyCount} * sizeof(iAnimSKBKey) +
               header.timeCount * sizeof(float) + intervalEntries * sizeof(u16) <=
           size;
}

/// Whether every interval names, for this bone, two keys that span it, and never goes back.
bool intervalsAreCovered(const ReadBlock& block, u32 bone) {
    u32 previousKey = 0;
    for (u32 interval = 0; interval < block.intervalCount(); ++interval) {
        const u32 key = block.keyAt(interval, bone);
        // Interval n runs from time n to time n + 1, so keys at times 2 and 5 span intervals 2, 3
        // and 4. The size is tested before either key is read. Keys that never go back keep the
        // count in `keysOf` from wrapping.
        if (key < previousKey || key + 1 >= block.keys.size() ||
            block.keys[key].timeIndex > interval || block.keys[key + 1].timeIndex <= interval) {
            return false;
        }
        previousKey = key;
    }
    return true;
}

bool keysAreSound(const ReadBlock& block) {
    for (u32 bone = 0; bone < block.boneCount; ++bone) {
        const bool hasKeys = block.isStill() ? block.stillKey(bone) < block.keys.size()
                                             : intervalsAreCovered(block, bone);
        const auto hasTime = [&](const iAnimSKBKey& key) {
            return key.timeIndex < block.times.size();
        };
        // `keysOf` builds its span from the table, so it may run only once `hasKeys` is true. The
        // closing key's time has had no upper limit until this test.
        if (!hasKeys || !std::ranges::all_of(block.keysOf(bone), hasTime)) {
            return false;
        }
    }
    return true;
}

s16 quantise(float value, float scale) {
    // A scale of 0 stores 0. Stopping at -32767 lets both signs reach equally far.
    return std::max<s16>(saturate<s16>(divideOr(value, scale, 0.0f)), -32767);
}

/// Offsets one axis of `boneKeys`, and returns the scale that the axis has afterwards.
float adjustAxis(const EditBlock& block, std::span<iAnimSKBKey> boneKeys, int axis, float oldScale,
                 float start, float end) {
    const auto valueOf = [&](const iAnimSKBKey& key) { return key.translation[axis] * oldScale; };
    const auto adjustedValueOf = [&](const iAnimSKBKey& key) {
        // Progress runs over the whole block. From a start of 1 to an end of 3, a key halfway
        // gains 2. A still block has no duration, so its keys gain `start` alone.
        const float progress = divideOr(block.timeOf(key), block.duration(), 0.0f);
        return valueOf(key) + start + (end - start) * progress;
    };
    const auto largest = [](std::span<const iAnimSKBKey> keys, const auto& value) {
        float result = 0.0f;
        for (const iAnimSKBKey& key : keys) {
            result = std::max(result, std::fabs(value(key)));
        }
        return result;
    };

    // All bones share the scale, so the old extent is taken over the whole block. The scale never
    // shrinks. If the extent grows from 2 to 5, a scale of 0.001 becomes 0.0025, and another
    // bone's key of 2000 becomes 800, still 2.0. When the axis was all zero, the largest new value
    // takes the full range.
    const float oldLargest = largest(block.keys, valueOf);
    const float newLargest = largest(boneKeys, adjustedValueOf);
    float scale = oldScale;
    if (newLargest > oldLargest) {
        scale = oldLargest > 0.0f ? oldScale * (newLargest / oldLargest)
                                  : newLargest / iAnimSKBKey::fullRange;
    }

    // Each key is read in the old scale and written at most once, so no offset is added twice.
    // Other bones' keys need rewriting only if the scale changed.
    for (iAnimSKBKey& key : block.keys) {
        if (&key >= &boneKeys.front() && &key <= &boneKeys.back()) {
            key.translation[axis] = quantise(adjustedValueOf(key), scale);
        } else if (scale != oldScale) {
            key.translation[axis] = quantise(valueOf(key), scale);
        }
    }
    return scale;
}

}  // namespace

iAnimSKBHeader* iAnimSKBFromBytes(std::span<u8> bytes) {
    if (bytes.size() < sizeof(iAnimSKBHeader)) {
        refuseAsset("it is shorter than its head");
        return nullptr;
    }
    // Nothing is copied: the result points into `bytes` and is valid only as long as they are.
    auto* const header = reinterpret_cast<iAnimSKBHeader*>(bytes.data());
    // The order matters: the count of times must be known to be at least 1 before `fitsIn`
    // subtracts from it, and the block must fit before its times and keys are read.
    const char* fault = nullptr;
    if (header->magic != iAnimSKBHeader::expectedMagic) {
        fault = "its magic number is not that of bone keys";
    } else if (header->boneCount < 1 || header->boneCount > maxPoseBones) {
        fault = "its count of bones lies outside 1 to the most that a pose has";
    } else if (header->timeCount < 1) {
        fault = "it has no times";
    } else if (!fitsIn(*header, bytes.size())) {
        fault = "its keys, times and intervals run past its end";
    } else if (!std::isfinite(header->scale.get().length2())) {
        // One test covers all three axes, since a NaN or an infinity in any of them carries into
        // the squared length.
        fault = "its scale is not a finite number";
    }
    if (fault) {
        refuseAsset("%s", fault);
        return nullptr;
    }
    const ReadBlock block(header);
    if (block.times.front() != 0.0f || !xAnimTimesAscend(block.times)) {
        refuseAsset("its times do not start at 0 and ascend");
        return nullptr;
    }
    if (!keysAreSound(block)) {
        refuseAsset("a bone's keys do not span its intervals, or name a time past its times");
        return nullptr;
    }
    // It may lie where a block of earlier keys lay.
    xAnimKeptPosesForget();
    return header;
}

void iAnimEvalSKB(const iAnimSKBHeader* header, float time, Flags<AnimEvalFlag> flags,
                  xVec3* translations, xQuat* rotations) {
    const ReadBlock block(header);
    const xVec3 scale = header->scale;
    const u32 firstBone = flags.has(AnimEvalFlag::SkipRoot) ? 1 : 0;
    const u32 count = xAnimEvaluatedBones(block.boneCount, flags);

    // Handled first, as there is no interval table to look in; `time` plays no part.
    if (block.isStill()) {
        for (u32 i = 0; i < count; ++i) {
            const DecodedKey key = decode(block.keys[block.stillKey(firstBone + i)], scale);
            rotations[i] = std::bit_cast<xQuat>(key.rotation);
            translations[i] = vectorOf(key.translation);
        }
        return;
    }

    time = xAnimClamp(time, block.duration());
    const u32 interval = xAnimFindInterval(block.times, time);
    for (u32 i = 0; i < count; ++i) {
        const u32 key = block.keyAt(interval, firstBone + i);
        const float start = block.timeOf(block.keys[key]);
        // A bone may have no key at the interval's start, so the fraction runs between its own two
        // keys. With keys at 0.2 s and 0.6 s, a time of 0.3 s gives 0.25.
        const float u = divideOr(time - start, block.timeOf(block.keys[key + 1]) - start, 0.0f);
        const DecodedKey before = decode(block.keys[key], scale);
        const DecodedKey after = decode(block.keys[key + 1], scale);
        rotations[i] = xAnimSlerp(std::bit_cast<xQuat>(before.rotation),
                                  std::bit_cast<xQuat>(after.rotation), u);
        translations[i] =
            vectorOf(before.translation + (after.translation - before.translation) * u);
    }
}

float iAnimDurationSKB(const iAnimSKBHeader* header) {
    return ReadBlock(header).duration();
}

void _iAnimSKBAdjustTranslate(iAnimSKBHeader* header, u32 bone, const xVec3& start,
                              const xVec3& end) {
    const EditBlock block(header);
    const std::span<iAnimSKBKey> boneKeys = block.keysOf(bone);
    if (boneKeys.empty()) {
        return;
    }
    xAnimKeptPosesForget();
    xVec3 scale = header->scale;
    for (int axis = 0; axis < 3; ++axis) {
        if (start[axis] != 0.0f || end[axis] != 0.0f) {
            scale[axis] = adjustAxis(block, boneKeys, axis, scale[axis], start[axis], end[axis]);
        }
    }
    // The keys are already rewritten for these scales, and would be read wrongly with the old
    // ones.
    header->scale = scale;
}

u32 _iAnimSKBExtractTranslate(iAnimSKBHeader* header, u32 bone, xVec3* out, u32 capacity) {
    constexpr float framesPerSecond = 30.0f;
    const EditBlock block(header);
    xAnimKeptPosesForget();
    u32 written = 0;
    s64 previousFrame = -1;

    for (iAnimSKBKey& key : block.keysOf(bone)) {
        const s64 frame = saturate<s32>(framesPerSecond * block.timeOf(key));
        // Starting from -1 gives the key at time 0 a gap of 1, so it becomes entry 0. Keys at
        // frames 0 and 3 yield four entries, the middle two at weights 1/3 and 2/3. A second key
        // in the same frame has a gap of 0 and adds none.
        const s64 gap = frame - previousFrame;
        const xVec3 translation = translationOf(key, header->scale);
        const xVec3 previous = written > 0 ? out[written - 1] : translation;
        for (s64 step = 1; step < gap && written < capacity; ++step) {
            const float weight = static_cast<float>(step) / static_cast<float>(gap);
            out[written++] = previous + (translation - previous) * weight;
        }
        if (gap != 0 && written < capacity) {
            out[written++] = translation;
        }
        previousFrame = frame;
        // The motion is taken out of the animation, so a second call would find only zeros. This
        // happens even to keys that no longer fit in `out`.
        std::ranges::fill(key.translation, be<s16>(0));
    }
    return written;
}
