/*
 * Builds animation tables as linked records: states, transitions, timed effects and the files that
 * states play. A transition is recorded once in the table's list and then reaches its source
 * states through small nodes, so several states can share one record. Names are looked up at the
 * moment a transition or file is added, and one that matches no state is skipped without an error,
 * so states have to be added first. Files set the table's layer bits, which the player setup
 * reads, so they belong before the first player.
 */
#include "render/anim/xAnimTable.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "foundation/text/xStrHash.h"
#include "platform/base/convert.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimMemory.h"
#include "render/anim/xAnimPattern.h"

bool gxAnimUseGrowAlloc = false;

namespace {

constexpr std::string_view nameSeparators = " ,\t\n\r";
constexpr std::string_view captureMarkers = "@~";

template <class Visit>
void forEachToken(const char* list, Visit visit) {
    const std::string_view text = list ? list : "";
    std::size_t begin = text.find_first_not_of(nameSeparators);
    while (begin != std::string_view::npos) {
        // For the last token `end` is npos: substr then cuts at the end of the text, and the next
        // search from npos finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(nameSeparators, begin);
        visit(text.substr(begin, end - begin));
        begin = text.find_first_not_of(nameSeparators, end);
    }
}

/// The reciprocal of the time that the slowest bone takes.
float curveRecip(const xAnimBoneBlend* curve) {
    // In scaled units, a bone with delay 1.5 and rate 2 takes 1.5 + 1/2 = 2, and if it is the
    // slowest the result is 0.5. A curve without bones leaves 0 here and gives 0, which means no
    // blend.
    float longest = 0.0f;
    for (const xAnimBoneBlend* bone = curve; !bone->isEnd(); ++bone) {
        const float rampTime = divideOr(1.0f, bone->rate * xAnimBoneBlend::unit, 0.0f);
        longest = std::max(longest, bone->delay * xAnimBoneBlend::unit + rampTime);
    }
    return divideOr(1.0f, longest, 0.0f);
}

xAnimTransition* listTransition(xAnimTable& table, const xAnimTransition& settings) {
    xAnimTransition* const transition = xAnimAllocate<xAnimTransition>();
    *transition = settings;
    // Set after the copy, because `settings` may itself be a listed transition whose `next` has
    // just been copied along.
    transition->next = table.transitionList;
    table.transitionList = transition;
    return transition;
}

// `link` may be a list's head or its final null pointer; the node takes over the old value before
// the link is redirected, so both cases work alike.
void insertNode(xAnimTransitionNode*& link, xAnimTransition* transition) {
    xAnimTransitionNode* const node = xAnimAllocate<xAnimTransitionNode>();
    *node = {link, transition};
    link = node;
}

/// An unconditional default goes last, so that it stays the fallback.
void attachDefault(xAnimState& state, xAnimTransition* transition) {
    xAnimTransitionNode** end = &state.defaultTransitions;
    for (; *end; end = &(*end)->next) {
        xAnimTransition*& listed = (*end)->transition;
        // A default with the same condition and user flags is replaced where it stands. Only the
        // node changes, not the old record, which other states may still use.
        if (listed->conditional == transition->conditional &&
            listed->userFlags == transition->userFlags) {
            listed = transition;
            return;
        }
    }
    // New conditional defaults go to the front: adding B to the list A, fallback gives B, A,
    // fallback.
    insertNode(transition->conditional ? state.defaultTransitions : *end, transition);
}

void attachPolled(xAnimState& state, xAnimTransition* transition) {
    // A source list can reach one state twice, by name and by pattern. The test compares records,
    // not their contents, so two equal transitions made separately are both kept.
    for (const xAnimTransitionNode* node = state.transitions; node; node = node->next) {
        if (node->transition == transition) {
            return;
        }
    }
    insertNode(state.transitions, transition);
}

void attach(xAnimState& source, xAnimTransition* transition) {
    // A destination that was not found leaves nothing to attach. The second test lets a broad
    // pattern cover the destination too without making that state lead to itself.
    if (!transition->dest || transition->dest == &source) {
        return;
    }
    if (transition->flags.has(AnimTransitionFlag::Default)) {
        attachDefault(source, transition);
    } else {
        attachPolled(source, transition);
    }
}

template <class Visit>
void forEachMatch(const xAnimTable& table, std::string_view pattern, Visit visit) {
    for (xAnimState* state = table.stateList; state; state = state->next) {
        if (const auto captures = xAnimMatchPattern(pattern, state->name)) {
            visit(*state, *captures);
        }
    }
}

std::string fillTemplate(std::string_view nameTemplate, const xAnimCaptures& captures) {
    // With the single capture "01", "Wave@" becomes "Wave01". A marker without a capture left adds
    // nothing, and surplus captures are ignored.
    std::string name;
    auto capture = captures.begin();
    for (const char character : nameTemplate) {
        if (captureMarkers.find(character) == std::string_view::npos) {
            name += character;
        } else if (capture != captures.end()) {
            name += *capture++;
        }
    }
    return name;
}

/// Each source has a destination of its own, so all but the first get a copy of the record.
void attachWithTemplate(xAnimTable& table, xAnimTransition* first, const char* source,
                        std::string_view destTemplate) {
    forEachToken(source, [&](std::string_view pattern) {
        forEachMatch(table, pattern, [&](xAnimState& state, const xAnimCaptures& captures) {
            xAnimState* const dest =
                xAnimTableGetStateID(&table, xStrHash(fillTemplate(destTemplate, captures)));
            if (dest) {
                // A null `dest` marks the first record as still unused. If "Wave@" resolves for
                // both Idle01 and Idle02, the first match fills that record and the second gets a
                // copy, whose copied `dest` is replaced on the next line.
                xAnimTransition* const own = first->dest ? listTransition(table, *first) : first;
                own->dest = dest;
                attach(state, own);
            }
        });
    });
}

/// The first file of a choice sets how many it holds; the table reader has checked that this
/// counts all that join it.
void addChoice(xAnimState& state, const xAnimMultiFile::Entry& entry, u32 capacity) {
    if (!state.multiFile) {
        assert(capacity >= 1);
        state.multiFile = xAnimAllocate<xAnimMultiFile>();
        state.multiFile->capacity = capacity;
        state.multiFile->files = xAnimAllocate<xAnimMultiFile::Entry>(state.multiFile->capacity);
    }
    xAnimMultiFile& choice = *state.multiFile;
    assert(choice.count < choice.capacity);
    // Ids are not compared, so a file added twice takes two places and is twice as likely to be
    // picked.
    choice.files[choice.count++] = entry;
}

}  // namespace

void xAnimDefaultBeforeEnter(xAnimPlay*, xAnimState* state) {
    // addChoice stores a file in the same call that creates the choice, so the count to divide by
    // is at least 1. The pick is written to the state, which belongs to the table, so it holds for
    // every player that uses this table.
    if (const xAnimMultiFile* const choice = state->multiFile) {
        state->file = choice->files[static_cast<u32>(std::rand()) % choice->count].file;
    }
}

xAnimTable* xAnimTableNew(const char* name, xAnimTable** list, u32 userFlags) {
    auto* const table = xMemNew<xAnimTable>(xAnimTable{.name = name, .userFlags = userFlags});
    if (list) {
        table->next = *list;
        *list = table;
    }
    return table;
}

xAnimState* xAnimTableNewState(xAnimTable* table, const xAnimStateRow& row) {
    // New states go in behind the head, so the first one added stays the starting state: adding A,
    // B, C gives A, C, B.
    xAnimState*& link = table->stateList ? table->stateList->next : table->stateList;
    // A fade curve overrides the row's own fadeRecip. The state has no file until
    // xAnimTableAddFileID gives it one.
    xAnimState* const state = xAnimAllocate<xAnimState>();
    *state = {
        .next = link,
        .name = row.name,
        .id = xStrHash(row.name),
        .flags = row.flags,
        .userFlags = row.userFlags.value,
        .speed = row.speed,
        .boneWeights = row.boneWeights,
        .boneTable2 = row.boneTable2,
        .fadeRecip = row.fadeOffsets ? curveRecip(row.fadeOffsets) : row.fadeRecip,
        .fadeOffsets = row.fadeOffsets,
        .userData = row.userData,
        .beforeEnter = row.beforeEnter,
        .stateCallback = row.stateCallback,
        .beforeAnimMatrices = row.beforeAnimMatrices,
    };
    link = state;
    return state;
}

xAnimState* xAnimTableNewState(xAnimTable* table, const char* name, Flags<AnimStateFlag> flags,
                               u32 userFlags, float speed, const float* boneWeights,
                               const float* boneTable2, float fadeRecip,
                               const xAnimBoneBlend* fadeOffsets, void* userData,
                               xAnimBeforeEnterCB beforeEnter, xAnimStateCB stateCallback,
                               xAnimPoseCB beforeAnimMatrices) {
    return xAnimTableNewState(
        table, {name, flags, userFlags, speed, boneWeights, boneTable2, fadeRecip, fadeOffsets,
                userData, beforeEnter, stateCallback, beforeAnimMatrices});
}

xAnimTransition* xAnimTableNewTransition(xAnimTable* table, const xAnimTransitionRow& row) {
    // A blend of 0.2 seconds is stored as 5. When there are blend offsets, `blend` is ignored and
    // the curve decides the length.
    const xAnimTransition settings = {
        .conditional = row.when,
        .callback = row.then,
        .flags = row.flags,
        .userFlags = row.userFlags.value,
        .srcZoru = row.srcZoru,
        .destZoru = row.destZoru,
        .priority = row.priority,
        .queuePriority = row.queuePriority,
        .blendRecip =
            row.blendOffsets ? curveRecip(row.blendOffsets) : divideOr(1.0f, row.blend, 0.0f),
        .blendOffsets = row.blendOffsets,
    };
    // Listed before the destination is known, so the record stays in the table even if `to` is
    // missing or unknown; in that case no source state gets it.
    xAnimTransition* const transition = listTransition(*table, settings);
    const std::string_view dest = row.to ? row.to : "";
    if (dest.find_first_of(captureMarkers) != std::string_view::npos) {
        attachWithTemplate(*table, transition, row.from, dest);
    } else if (!dest.empty()) {
        transition->dest = xAnimTableGetState(table, row.to);
        xAnimTableAddTransition(table, transition, row.from);
    }
    // With a template this is only the first record, so changes the caller makes to it do not
    // reach the copies made for other sources.
    return transition;
}

xAnimTransition* xAnimTableNewTransition(xAnimTable* table, const char* source, const char* dest,
                                         xAnimCondition conditional, xAnimAction callback,
                                         Flags<AnimTransitionFlag> flags, u32 userFlags,
                                         float srcZoru, float destZoru, u16 priority,
                                         u16 queuePriority, float blendZoru,
                                         const xAnimBoneBlend* blendOffsets) {
    // The braces follow the field order of the row, where priority and blend come before the
    // flags, unlike in the parameter list.
    return xAnimTableNewTransition(
        table, {source, dest, conditional, callback, priority, blendZoru, flags, userFlags, srcZoru,
                destZoru, queuePriority, blendOffsets});
}

void xAnimTableAddTransition(xAnimTable* table, xAnimTransition* transition, const char* source) {
    forEachToken(source, [&](std::string_view token) {
        // A plain name is found by its hash and reaches at most one state, while a pattern is
        // tried on all of them. `dest` has to be set by now, or attach drops the transition.
        if (xAnimIsPattern(token)) {
            forEachMatch(*table, token, [&](xAnimState& state, const xAnimCaptures&) {
                attach(state, transition);
            });
        } else if (xAnimState* const state = xAnimTableGetStateID(table, xStrHash(token))) {
            attach(*state, transition);
        }
    });
}

void xAnimTableAddStates(xAnimTable* table, std::span<const xAnimStateRow> rows) {
    for (const xAnimStateRow& row : rows) {
        xAnimTableNewState(table, row);
    }
}

void xAnimTableAddTransitions(xAnimTable* table, std::span<const xAnimTransitionRow> rows) {
    for (const xAnimTransitionRow& row : rows) {
        xAnimTableNewTransition(table, row);
    }
}

xAnimTable* xAnimTableBuild(const char* name, std::span<const xAnimStateRow> states,
                            std::span<const xAnimTransitionRow> transitions) {
    xAnimTable* const table = xAnimTableNew(name);
    xAnimTableAddStates(table, states);
    xAnimTableAddTransitions(table, transitions);
    return table;
}

void xAnimTableAddFile(xAnimTable* table, xAnimFile* file, const char* names) {
    forEachToken(names, [&](std::string_view name) {
        // The zero sub-state id makes this a plain file that joins no choice.
        xAnimTableAddFileID(table, file, xStrHash(name), 0, 0);
    });
}

xAnimState* xAnimTableAddFileID(xAnimTable* table, xAnimFile* file, u32 stateId, u32 subStateId,
                                u32 subStateCount) {
    xAnimState* const state = xAnimTableGetStateID(table, stateId);
    if (!state) {
        return nullptr;
    }
    if (subStateId != 0) {
        addChoice(*state, {subStateId, file}, subStateCount);
    }
    // The latest file becomes the current one, even when it joins a choice. A file added with id 0
    // to a state that has a choice lasts only until xAnimDefaultBeforeEnter picks from the list.
    state->file = file;
    u32& layers = file->flags.has(AnimFileFlag::Morph) ? table->morphLayers : table->boneLayers;
    // A state on layer 2 sets bit 0b100. Bits are only ever added here, so replacing a morph file
    // with a skeletal one leaves the layer marked in both masks.
    layers |= 1u << state->layer();
    return state;
}

xAnimState* xAnimTableGetStateID(const xAnimTable* table, u32 id) {
    // Only hashes are compared, and the first hit wins. Of two states with the same name, that is
    // the starting state if it is one of them, otherwise the newer.
    xAnimState* state = table->stateList;
    while (state && state->id != id) {
        state = state->next;
    }
    return state;
}

xAnimState* xAnimTableGetState(const xAnimTable* table, const char* name) {
    return xAnimTableGetStateID(table, xStrHash(name));
}

xAnimEffect* xAnimStateNewEffect(xAnimState* state, Flags<AnimEffectFlag> flags, float startZoru,
                                 float endZoru, xAnimEffectCB callback, u32 userDataSize) {
    xAnimEffect** link = &state->effects;
    // The strict comparison puts a new effect ahead of those with the same start: adding 0.5 to
    // 0.1, 0.5 places it right after 0.1.
    while (*link && (*link)->startZoru < startZoru) {
        link = &(*link)->next;
    }
    // The extra bytes for the creator's data are part of the same allocation, and the assignment
    // below fills just the record in front of them.
    xAnimEffect* const effect = xAnimAllocate<xAnimEffect>(1, userDataSize);
    *effect = {*link, flags, startZoru, endZoru, userDataSize, callback};
    *link = effect;
    return effect;
}
