// Fills a table from an `ATBL` asset. The whole asset is checked before anything is built.

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "packages/AssetRefusal.h"
#include "packages/AssetView.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/anim/xAnimMemory.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"

namespace {

// attachEffects indexes this list with an effect's stored kind, so the order has to follow the
// numbers of `AnimEffectType`. The assertion catches a kind added without a callback, but not two
// callbacks in the wrong order.
constexpr xAnimEffectCB effectFuncList[] = {dummyEffectCB, soundEffectCB};
static_assert(std::size(effectFuncList) == static_cast<u32>(AnimEffectType::Count));

// A view of the asset with its three lists already located. The spans point into the asset's own
// bytes, so nothing here may be used after those bytes are gone.
struct TableAsset {
    AssetView view;
    std::span<const be<u32>> rawIds;
    std::span<const zAnimFileEntry> files;
    std::span<const zAnimStateEntry> states;

    auto rawIndicesOf(const zAnimFileEntry& file) const {
        // Empty when the range leaves the asset. failedCheck tests for that once, and makeFiles
        // then unwraps the result without asking again.
        return view.array<be<u32>>(file.rawIndicesOffset, u32{file.gridSize[0]} * file.gridSize[1]);
    }

    /// Stops with false at an effect that lies outside the asset or that `visit` refuses.
    template <class Visit>
    bool allEffects(const zAnimStateEntry& state, Visit visit) const {
        std::size_t offset = state.effectsOffset;
        for (u32 index = 0; index < state.effectCount; ++index) {
            // Effects are packed one after another, each a fixed record followed by `userDataSize`
            // bytes, so the place of one is known only by walking those before it. With 8 bytes of
            // user data, the next record starts 8 bytes after the end of this one.
            const zAnimEffectEntry* const effect = view.record<zAnimEffectEntry>(offset);
            offset += sizeof(zAnimEffectEntry);
            // The order matters: the record must be known to exist before its size is read, and
            // its user data must fit before `visit` may look at it.
            if (!effect || !view.holds(offset, effect->userDataSize) || !visit(*effect)) {
                return false;
            }
            offset += effect->userDataSize;
        }
        return true;
    }
};

/// Whether the entry's file is one of several that its state picks from.
bool isChoice(const zAnimStateEntry& state) {
    return state.subStateId != 0;
}

bool playsWholeBlock(const zAnimFileEntry& file) {
    // Written as a negation so that NaN counts as a whole block along with negative offsets. An
    // offset of 0 is a real one and gives false.
    return !(file.zoruOffset >= 0.0f);
}

/// The check that a file entry fails, or null when it is sound.
const char* failedCheck(const TableAsset& asset, const zAnimFileEntry& file) {
    const auto fitsByte = [](u16 size) { return size >= 1 && size <= 0xFF; };
    const auto namesRaw = [&](u32 index) { return index < asset.rawIds.size(); };
    // Comes before the indices are located, which limits a grid to 255 * 255 = 65025 of them. A
    // size of 0 is refused too, so a grid has at least one block.
    if (!std::ranges::all_of(file.gridSize, fitsByte)) {
        return "a file's grid size lies outside 1 to 255";
    }
    const auto indices = asset.rawIndicesOf(file);
    if (!indices) {
        return "a file's block indices run past its end";
    }
    // makeFiles uses these indices on a list with one block per raw id, so an index equal to the
    // count is already one too far.
    if (!std::ranges::all_of(*indices, namesRaw)) {
        return "a file names a block past its list of blocks";
    }
    // The duration is used only together with an offset, so a file that plays its whole block may
    // hold anything here. The negated comparison also refuses NaN.
    if (!playsWholeBlock(file) && !(file.duration >= 0.0f)) {
        return "a file's duration is below 0 or not a number";
    }
    return nullptr;
}

/// The check that a state entry fails, or null when it is sound.
const char* failedCheck(const TableAsset& asset, const zAnimStateEntry& state) {
    // Accepts every effect, so the first walk can fail only on bounds. The later walks repeat it
    // with stricter visitors, and their failures then have a single meaning each.
    const auto anyKind = [](const zAnimEffectEntry&) { return true; };
    const auto knownKind = [](const zAnimEffectEntry& effect) {
        return effect.type.get() < AnimEffectType::Count;
    };
    const auto holdsItsSound = [](const zAnimEffectEntry& effect) {
        return effect.type != AnimEffectType::Sound || effect.userDataSize >= sizeof(zAnimFxSound);
    };
    if (state.fileIndex >= asset.files.size()) {
        return "a state names a file past its list of files";
    }
    if (!std::isfinite(state.speed.get())) {
        return "a state's speed is not a finite number";
    }
    // Bounds come first of the three walks. Were the kinds tested first, an effect that runs past
    // the end would be reported as one of unknown kind.
    if (!asset.allEffects(state, anyKind)) {
        return "a state's effects run past its end";
    }
    if (!asset.allEffects(state, knownKind)) {
        return "a state has an effect of no known kind";
    }
    if (!asset.allEffects(state, holdsItsSound)) {
        return "a state's sound effect is shorter than its sound";
    }
    if (isChoice(state) && (state.subStateCount == 0 || state.subStateCount > asset.states.size())) {
        return "a state's count of choices lies outside 1 to its table's states";
    }
    return nullptr;
}

/// The first state to make a choice of files sets how many it holds, so every entry that joins
/// the choice must count at least as many as join it.
const char* failedChoiceCheck(const TableAsset& asset) {
    // Counts the entries per state id. If three entries join state 7, an entry of that state with
    // a count of 2 is refused, while counts of 3 or 5 pass.
    std::unordered_map<u32, u32> choicesOf;
    for (const zAnimStateEntry& state : asset.states) {
        if (isChoice(state)) {
            ++choicesOf[state.stateId];
        }
    }
    for (const zAnimStateEntry& state : asset.states) {
        if (isChoice(state) && choicesOf[state.stateId] > state.subStateCount) {
            return "a state has more choices than its count of choices";
        }
    }
    return nullptr;
}

/// The first check that an entry of `entries` fails, or null.
template <class Entry>
const char* firstFailedCheck(const TableAsset& asset, std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        // The type of `Entry` selects the overload of failedCheck, so one loop serves both files
        // and states.
        if (const char* fault = failedCheck(asset, entry)) {
            return fault;
        }
    }
    return nullptr;
}

std::optional<TableAsset> parse(const AssetView& view) {
    const zAnimTableAsset* const header = view.record<zAnimTableAsset>();
    if (!header) {
        refuseAsset("it is shorter than its head");
        return std::nullopt;
    }
    // The lists follow the head without gaps: raw ids, files, states. With 2 raw ids the files
    // start 8 bytes after the head, and the states start right after the last file.
    const std::size_t filesAt = sizeof *header + header->rawCount * sizeof(u32);
    const std::size_t statesAt = filesAt + header->fileCount * sizeof(zAnimFileEntry);
    const auto rawIds = view.array<be<u32>>(sizeof *header, header->rawCount);
    const auto files = view.array<zAnimFileEntry>(filesAt, header->fileCount);
    const auto states = view.array<zAnimStateEntry>(statesAt, header->stateCount);
    if (!rawIds || !files || !states) {
        refuseAsset("its lists of blocks, files and states run past its end");
        return std::nullopt;
    }
    const TableAsset asset = {view, *rawIds, *files, *states};
    // Each stage runs only when the one before found nothing, so the reported reason is the first
    // fault in the order files, states, choices.
    const char* fault = firstFailedCheck<zAnimFileEntry>(asset, asset.files);
    if (!fault) {
        fault = firstFailedCheck<zAnimStateEntry>(asset, asset.states);
    }
    if (!fault) {
        fault = failedChoiceCheck(asset);
    }
    if (fault) {
        refuseAsset("%s", fault);
        return std::nullopt;
    }
    return asset;
}

/// A block that is not loaded plays as the first one that is. Empty when none is.
std::vector<xAnimRaw> findRawBlocks(const TableAsset& asset, xAssetLookup lookup) {
    std::vector<xAnimRaw> blocks;
    for (const u32 id : asset.rawIds) {
        // A missing block still takes its slot. Files name blocks by position, so leaving one out
        // would shift every index after it.
        blocks.push_back(xAnimRawFromAsset(lookup(id, nullptr), lookup));
    }
    const auto isMissing = [](const xAnimRaw& block) { return !block; };
    const auto firstPresent = std::ranges::find_if_not(blocks, isMissing);
    if (firstPresent == blocks.end()) {
        return {};
    }
    // With blocks {none, A, none, B} the result is {A, A, A, B}. The replacement is a copy, so it
    // does not refer into the list that is being rewritten.
    std::ranges::replace_if(blocks, isMissing, xAnimRaw(*firstPresent));
    return blocks;
}

// Needs an asset that passed parse, and `blocks` with one entry per raw id. The result keeps the
// order of the asset's files, because attachFiles picks from it by `fileIndex`.
std::vector<xAnimFile*> makeFiles(const TableAsset& asset, std::span<const xAnimRaw> blocks) {
    std::vector<xAnimFile*> files;
    for (const zAnimFileEntry& entry : asset.files) {
        const std::span<be<u32>> indices = *asset.rawIndicesOf(entry);
        std::vector<xAnimRaw> grid;
        for (const u32 index : indices) {
            grid.push_back(blocks[index]);
        }
        files.push_back(xAnimFileNewBilinear(grid.data(), "", entry.flags, nullptr,
                                             entry.gridSize[0], entry.gridSize[1]));
        // Only a file with an offset of 0 or more gets a duration and offset of its own. The
        // others keep what xAnimFileNewBilinear gave them.
        if (!playsWholeBlock(entry)) {
            xAnimFileSetZoru(files.back(), entry.duration, entry.zoruOffset);
        }
    }
    return files;
}

/// For an animation that the builder has no state for: it plays once and returns to the start.
xAnimState* addFallbackState(xAnimTable* table, int number) {
    // Sized by the longest text that a 32-bit number can produce: 5 letters, 11 characters for the
    // lowest value and the terminator make 17 bytes. Number 0 gives "Debug00".
    constexpr std::size_t nameSize = sizeof "Debug-2147483648";
    char* const name = xAnimAllocate<char>(nameSize);
    std::snprintf(name, nameSize, "Debug%02d", number);
    xAnimState* const state = xAnimTableNewState(
        table,
        {.name = name, .flags = AnimStateFlag::Once, .userFlags = AnimStateOrigin::Fallback});
    xAnimTableNewTransition(table, {.from = name,
                                    .to = table->stateList->name,
                                    .blend = 0.2f,
                                    .flags = AnimTransitionFlag::Default});
    return state;
}

void attachFiles(xAnimTable* table, const TableAsset& asset, std::span<xAnimFile* const> files) {
    int fallbackCount = 0;
    for (const zAnimStateEntry& entry : asset.states) {
        xAnimFile* const file = files[entry.fileIndex];
        assert(!isChoice(entry) || entry.subStateCount <= asset.states.size());
        xAnimState* state =
            xAnimTableAddFileID(table, file, entry.stateId, entry.subStateId, entry.subStateCount);
        // No state came back for the entry's id, so the file goes to a new state under that
        // state's own id. The two zeros attach it as a single file and not as a choice.
        if (!state) {
            state = addFallbackState(table, fallbackCount++);
            xAnimTableAddFileID(table, file, state->id, 0, 0);
        }
        // Set for each entry in turn, so where several entries lead to the same state, the speed
        // of the last one stays.
        state->speed = entry.speed;
    }
}

// Gives each state that is still without a file the file of the first state in the list that has
// one. It has to run after attachFiles, or states would borrow although a file of their own was
// coming. If no state has a file, nothing changes.
void lendFirstFile(xAnimTable* table) {
    const xAnimState* lender = table->stateList;
    while (lender && !lender->file) {
        lender = lender->next;
    }
    for (xAnimState* state = table->stateList; state && lender; state = state->next) {
        if (!state->file) {
            state->file = lender->file;
            state->userFlags |= Flags(AnimStateOrigin::BorrowedFile).raw();
        }
    }
}

void attachEffects(xAnimTable* table, const TableAsset& asset) {
    for (const zAnimStateEntry& entry : asset.states) {
        xAnimState* const state = xAnimTableGetStateID(table, entry.stateId);
        // The entry's id names no state in the table, as can happen where attachFiles had to add a
        // fallback. The effects of such an entry are dropped.
        if (!state) {
            continue;
        }
        // The result of the walk can be ignored: parse has walked the same effects within bounds,
        // and this visitor never refuses one.
        asset.allEffects(entry, [state](const zAnimEffectEntry& stored) {
            const xAnimEffectCB callback = effectFuncList[static_cast<u32>(stored.type.get())];
            xAnimEffect* const effect =
                xAnimStateNewEffect(state, stored.flags, stored.startZoru, stored.endZoru, callback,
                                    stored.userDataSize);
            // `&stored + 1` is the first byte after the record, where the user data lies. The size
            // copied is the size that the new effect was asked to hold.
            std::memcpy(effect->userData<u8>(), &stored + 1, stored.userDataSize);
            return true;
        });
    }
}

}  // namespace

xAnimTable* Anim_ATBL_getTable(xAnimTableBuilder builder) {
    return builder();
}

xAnimTable* zAnimTableFromAsset(const AssetView& view, xAnimTableBuilder builder,
                                xAssetLookup lookup) {
    // Empties the shared reason first, so that the report below can only show what parse found in
    // this asset.
    clearAssetRefusal();
    const std::optional<TableAsset> asset = parse(view);
    if (!asset) {
        reportProblem("%s: animation table %08X is damaged: %s", xSTPackageOf(view.id()), view.id(),
                      assetRefusal());
        return nullptr;
    }
    const std::vector<xAnimRaw> blocks = findRawBlocks(*asset, lookup);
    if (blocks.empty()) {
        reportProblem("%s: animation table %08X has none of its animations loaded",
                      xSTPackageOf(view.id()), view.id());
        return nullptr;
    }
    const std::vector<xAnimFile*> files = makeFiles(*asset, blocks);

    // Switched on just for building the table. Both early returns lie before this line, so neither
    // can leave it on.
    gxAnimUseGrowAlloc = true;
    xAnimTable* const table = Anim_ATBL_getTable(builder);
    // The three steps depend on their order: attachFiles may add states, lendFirstFile then fills
    // those left without a file, and attachEffects looks states up in the finished list.
    attachFiles(table, *asset, files);
    lendFirstFile(table);
    attachEffects(table, *asset);
    gxAnimUseGrowAlloc = false;
    return table;
}
