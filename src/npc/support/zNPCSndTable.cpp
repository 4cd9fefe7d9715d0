/*
 * Turns a sound type into a sound to play, and keeps one type from being repeated too soon. Tables
 * are prepared first, which leaves an id of 0 in each row whose sound the scene lacks; picks then
 * draw only on rows with an id. The repeat timers are indexed by type and shared by all NPCs, so a
 * sound from one holds back the same type in the others. Apart from these, a small fixed set of
 * loops is started and stopped by name, with one handle each.
 */
#include "npc/support/zNPCSndTable.h"

#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSoundNames.h"
#include "sound/iSnd.h"
#include "sound/xSnd.h"

#include <algorithm>

namespace {

using enum NpcSoundFlag;

constexpr int typeCount = static_cast<int>(NpcSound::Count);
// Negative, because a type is free only while its timer is below zero; a timer at exactly 0 still
// blocks.
constexpr float noRepeatGuard = -1.0f;

constexpr const char* typeNames[typeCount] = {
    "ListEnd",     "Encounter",   "Clanking", "Exclaim",    "Ouch",        "Cheering", "Respawn",
    "Alert",       "Dizzy",       "Dance",    "Laugh",      "Attack",      "Punch",    "WepLaunch",
    "Lightning",   "WarnBang",    "Death",    "DeathJelly", "Bonked",      "Unbonked", "TikiStack",
    "TikiExplode", "TikiThunder", "XSfxTalk", "OneLiner",   "OneLinerToo",
};

constexpr NPCSndProp g_sndProps[] = {
    {NpcSound::Encounter, Soft, 1.0f},
    {NpcSound::Laugh, {Soft, RandomPitch}, 7.0f},
    {NpcSound::Alert, Soft, 0.0f},
    {NpcSound::Clanking, Soft, 0.75f},
    {NpcSound::Respawn, Normal, 0.75f},
    {NpcSound::WarnBang, Normal, 0.1f},
    {NpcSound::Ouch, Normal, 0.1f},
    {NpcSound::Dizzy, Normal, 0.1f},
    {NpcSound::Exclaim, Normal, 0.5f},
    {NpcSound::Cheering, {Normal, RandomPitch}, 0.25f},
    {NpcSound::Lightning, {Normal, RandomPitch}, 0.1f},
    {NpcSound::Dance, Soft, 0.2f},
    {NpcSound::Death, {Normal, StaysPut}, 1.0f},
    {NpcSound::DeathJelly, {Soft, RandomPitch, StaysPut}, 1.0f},
    {NpcSound::TikiExplode, Soft, 0.1f},
    {NpcSound::TikiThunder, {Normal, RandomPitch, MayOverlap}, 0.1f},
};
constexpr NPCSndProp defaultProps = {NpcSound::ListEnd, Normal, noRepeatGuard};

// These begin as zeros, which count as busy, so `NPCS_SndTimersReset` has to run before any type
// is free.
float g_tmrz_sndplay[typeCount];

float defaultRepeatGuard(NpcSound type) {
    switch (type) {
        case NpcSound::TikiStack:
            return 0.15f;
        case NpcSound::TikiExplode:
            return 2.0f;
        default:
            return noRepeatGuard;
    }
}

struct Candidates {
    static constexpr int capacity = 32;

    u32 ids[capacity];
    float weights[capacity];
    int count = 0;

    // A row without an id is skipped but does not end the run; a row of another type does. From
    // the rows Ouch, Alert, Ouch a search for `Ouch` takes only the first. Rows beyond the
    // capacity are left out.
    void addFirstRun(NPCSndTable table, NpcSound type, float weight) {
        auto row = std::ranges::find(table, type, &NPCSndTrax::type);
        for (; row != table.end() && row->type == type && count < capacity; ++row) {
            if (row->id != 0) {
                ids[count] = row->id;
                weights[count++] = weight;
            }
        }
    }
};

struct Loop {
    // Only the name is given in the list below; `zNPC_SNDInit` works out the id. A `handle` of 0
    // means that the loop is not playing.
    const char* name;
    u32 id = 0;
    u32 handle = 0;
};

/// In the order of `NpcLoopSound`.
Loop loops[] = {
    {npcSound::gloveHoverLoop},    {npcSound::stHit2Loop},       {npcSound::tubeAttack21Loop},
    {npcSound::fodBzztAttackLoop}, {npcSound::jellyfishZapLoop},
};
// This checks the number of loops but not their order, which has to be kept by hand, since the
// enum value is the index.
static_assert(std::size(loops) == static_cast<int>(NpcLoopSound::Count));

}  // namespace

u32 g_hash_sndgroup[typeCount];

void NPCS_Startup() {
    for (int type = 0; type < typeCount; ++type) {
        g_hash_sndgroup[type] = xStrHash(typeNames[type]);
    }
}

void NPCS_SndTimersReset() {
    std::ranges::fill(g_tmrz_sndplay, noRepeatGuard);
}

void NPCS_SndTimersUpdate(float dt) {
    for (float& timer : g_tmrz_sndplay) {
        countDown(timer, dt);
    }
}

// A `delay` of 0 or less asks for the type's default. `TikiStack` with 0 is held for 0.15, while
// `Alert` with 0 gets -1 and is free again at once.
void NPCS_SndTypePlayed(NpcSound type, float delay) {
    if (type != NpcSound::Any) {
        g_tmrz_sndplay[static_cast<int>(type)] = delay > 0.0f ? delay : defaultRepeatGuard(type);
    }
}

bool NPCS_SndOkToPlay(NpcSound type) {
    return type == NpcSound::Any ||
           (type != NpcSound::ListEnd && g_tmrz_sndplay[static_cast<int>(type)] < 0.0f);
}

void NPCS_SndTablePrepare(NPCSndTable table) {
    for (NPCSndTrax& row : table) {
        const u32 id = xStrHash(row.name);
        // Written either way, so that preparing the table again clears the ids of sounds that are
        // no longer there.
        row.id = id != 0 && iSndLookup(id) ? id : 0;
    }
}

const NPCSndProp* NPCS_SndFindProps(NpcSound type) {
    const NPCSndProp* row = std::ranges::find(g_sndProps, type, &NPCSndProp::type);
    return row != std::end(g_sndProps) ? row : &defaultProps;
}

NpcSound NPCS_SndTypeFromHash(u32 id, NPCSndTable own, NPCSndTable other) {
    NpcSound type = NpcSound::Any;
    // The loop runs on after a match, which is how a later table overrules an earlier one. Within
    // one table the first row with the id counts.
    for (const NPCSndTable table : {own, other, g_sndTrax_General, g_sndTrax_Universal}) {
        const auto row = std::ranges::find(table, id, &NPCSndTrax::id);
        type = row != table.end() ? row->type : type;
    }
    return type;
}

u32 NPCS_SndPickSimilar(NpcSound type, NPCSndTable own, NPCSndTable other) {
    constexpr int varietyEnough = 5;
    Candidates candidates;
    // The weight is given to each row, not to the table: two rows of `own` and one of `other`
    // stand at 4.0 to 1.5.
    candidates.addFirstRun(own, type, 2.0f);
    candidates.addFirstRun(other, type, 1.5f);
    if (candidates.count < varietyEnough) {
        candidates.addFirstRun(g_sndTrax_General, type, 1.0f);
    }
    // Leaves before the choice, so `xUtil_choose` is never given an empty list.
    if (candidates.count == 0) {
        return 0;
    }
    xUtil_wtadjust(candidates.weights, candidates.count, 1.0f);
    return xUtil_choose(candidates.ids, candidates.count, candidates.weights);
}

void zNPC_SNDInit() {
    for (Loop& loop : loops) {
        loop.id = xStrHash(loop.name);
        // Forgets the handle without stopping anything, so that a loop from an earlier scene does
        // not keep this one from starting.
        loop.handle = 0;
    }
}

void zNPC_SNDPlay3D(NpcLoopSound which, xEnt* ent) {
    constexpr float innerRadius = 2.0f;
    constexpr float outerRadius = 15.0f;

    Loop& loop = loops[static_cast<int>(which)];
    // While a handle is held, further calls do nothing, even for another `ent`. A call during a
    // cutscene leaves the handle at 0, so a later call can still start the loop.
    if (loop.id != 0 && loop.handle == 0 && !npcCutsceneIsPlaying()) {
        loop.handle = xSndPlay3D(loop.id, xSndEffectVolume, 0.0f, xSndPriorityNormal, {}, ent,
                                 innerRadius, outerRadius, sound_category::Effects, 0.0f);
    }
}

// The loop does not remember whose it is, so a stop from any NPC ends it. Clearing the handle is
// what lets it be started again.
void zNPC_SNDStop(NpcLoopSound which) {
    Loop& loop = loops[static_cast<int>(which)];
    if (loop.id != 0) {
        xSndStop(loop.handle);
        loop.handle = 0;
    }
}
