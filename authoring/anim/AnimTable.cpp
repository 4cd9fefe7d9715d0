/*
 * Collects the states of an animation table and writes them as one block of bytes. A call to grid,
 * which play and blend also go through, appends a state and returns it, and the chained setters
 * then change that state in place. Nothing is laid out until write, which gathers the distinct
 * clip ids, places a file record and a state record for each state, and ends with the clip indices
 * and effects those records point to.
 */
#include "authoring/anim/AnimTable.h"

#include <algorithm>

#include "authoring/Error.h"
#include "render/anim/zAnimListAsset.h"

namespace authoring {
namespace {

constexpr float wholeClip = -1.0f;

/// Adds `id` if it is new.
u32 indexOf(std::vector<be<u32>>& ids, u32 id) {
    const auto index = static_cast<u32>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    if (index == ids.size()) {
        ids.emplace_back(id);
    }
    return index;
}

}  // namespace

AnimTable::State& AnimTable::State::speed(float factor) {
    entry_.speed = factor;
    return *this;
}

AnimTable::State& AnimTable::State::reversed() {
    file_.flags.set(AnimFileFlag::Reversed);
    return *this;
}

AnimTable::State& AnimTable::State::pingPong() {
    file_.flags.set(AnimFileFlag::PingPong);
    return *this;
}

AnimTable::State& AnimTable::State::range(float start, float duration) {
    file_.zoruOffset = start;
    file_.duration = duration;
    return *this;
}

AnimTable::State& AnimTable::State::sound(float time, const Name& sound, const AnimSound& how) {
    return addSound(AnimEffectFlag::Enabled, time, time, sound.id, how);
}

AnimTable::State& AnimTable::State::footstep(float time, FootstepSound feet) {
    return addSound(AnimEffectFlag::Enabled, time, time, static_cast<u32>(feet), {});
}

AnimTable::State& AnimTable::State::addSound(Flags<AnimEffectFlag> flags, float start, float end,
                                             u32 soundId, const AnimSound& how) {
    // Each effect is a header followed at once by its data, whose size the header gives, so the
    // two must be added together and in this order.
    effects_.add(
        zAnimEffectEntry{0u, start, end, flags, AnimEffectType::Sound, sizeof(zAnimFxSound)});
    effects_.add(zAnimFxSound{soundId, how.volume, how.pitch, how.priority, how.flags, how.radius});
    entry_.effectCount += 1;
    return *this;
}

AnimTable::State& AnimTable::grid(std::string_view name,
                                  const std::vector<std::vector<Name>>& rows) {
    const auto isRagged = [&](const auto& row) { return row.size() != rows.front().size(); };
    if (rows.empty() || rows.front().empty() || std::ranges::any_of(rows, isRagged)) {
        throw Error("state " + std::string(name) + " needs a full grid of clips");
    }
    // A deque does not move its elements when it grows at the end, so a caller may hold this
    // reference while adding more states.
    State& state = states_.emplace_back();
    for (const std::vector<Name>& row : rows) {
        state.clips_.insert(state.clips_.end(), row.begin(), row.end());
    }
    state.file_.zoruOffset = wholeClip;
    // Columns come first: a blend of three clips is stored as 3 by 1, a single clip as 1 by 1.
    state.file_.gridSize[0] = static_cast<u16>(rows.front().size());
    state.file_.gridSize[1] = static_cast<u16>(rows.size());
    state.entry_.stateId = xStrHash(name);
    return state.speed(1.0f);
}

zAnimStateEntry AnimTable::entryFor(u32 index) const {
    zAnimStateEntry entry = states_[index].entry_;
    entry.fileIndex = index;
    const auto namesakes = static_cast<u32>(std::ranges::count_if(
        states_, [&](const State& other) { return other.entry_.stateId.get() == entry.stateId; }));
    // The count includes the state itself. Two states of one name at 0 and 2 get sub-state ids 1
    // and 3, each with a count of 2; a state with a name of its own keeps the defaults.
    if (namesakes > 1) {
        entry.subStateId = index + 1;
        entry.subStateCount = namesakes;
    }
    return entry;
}

Bytes AnimTable::write() const {
    std::vector<be<u32>> clipIds;
    for (const State& state : states_) {
        for (const Name& clip : state.clips_) {
            indexOf(clipIds, clip.id);
        }
    }
    const auto count = static_cast<u32>(states_.size());
    Bytes head =
        Bytes::of(zAnimTableAsset{0u, static_cast<u32>(clipIds.size()), count, count, builder_});
    head.addAll(clipIds);

    Bytes files;
    Bytes entries;
    Bytes tail;
    // Offsets count from the start of the block, so the head must be complete, clip ids included,
    // before this is worked out.
    const std::size_t tailOffset =
        head.size() + count * (sizeof(zAnimFileEntry) + sizeof(zAnimStateEntry));
    for (u32 index = 0; index < count; ++index) {
        const State& state = states_[index];
        zAnimFileEntry file = state.file_;
        file.rawIndicesOffset = static_cast<u32>(tailOffset + tail.size());
        files.add(file);
        for (const Name& clip : state.clips_) {
            // The first pass has stored the id already, so this only looks it up: states with
            // clips A, B and A, C get the indices 0, 1 and 0, 2.
            tail.add(be<u32>(indexOf(clipIds, clip.id)));
        }

        zAnimStateEntry entry = entryFor(index);
        // Taken once this state's indices are in the tail, because its effects follow them.
        entry.effectsOffset = static_cast<u32>(tailOffset + tail.size());
        entries.add(entry);
        tail.add(state.effects_);
    }
    return head.add(files).add(entries).add(tail);
}

Name AnimTable::addTo(Package& package, Name name) const {
    if (states_.empty()) {
        throw Error("animation table " + name.text + " plays nothing");
    }
    return package.add(AssetType::AnimTable, std::move(name), write());
}

Name addAnimList(Package& package, Name name, const Name& idle, const std::vector<Name>& others) {
    // The idle clip takes the first slot, which leaves room for one less than the capacity.
    if (others.size() >= zAnimListAsset::capacity) {
        throw Error("animation list " + name.text + " has too many clips");
    }
    zAnimListAsset list;
    list.ids[0] = idle.id;
    std::ranges::transform(others, list.ids + 1, &Name::id);
    return package.add(AssetType::AnimList, std::move(name), Bytes::of(list));
}

}  // namespace authoring
