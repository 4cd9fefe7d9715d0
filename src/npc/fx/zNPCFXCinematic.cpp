/*
 * Plays the timed effects of a cutscene from the table that its asset ID selects. Prep resets the
 * entries and binds the observer; each frame step then starts, updates or closes entries by
 * cutscene time and attaches the observer for what the active ones need. Between steps the
 * observer passes models and the render call to active entries, and Done closes those still
 * running. Progress is kept in the entries' own flags and state, so zNPCFXStartup must have set
 * the observer, and Prep must have run, before the first step.
 */
#include "npc/fx/zNPCFXCinematic.h"

#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCFXCinematicTables.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/model/iModel.h"

namespace {

using Interest = XCSNNosey::Interest;

xCutscene* cutsceneOf(const zCutsceneMgr* manager) {
    return manager ? manager->cutscene : nullptr;
}

/// Entries until the one that ends the table.
template <class Visit>
void forEachEntry(NCINEntry* table, Visit visit) {
    for (NCINEntry* entry = table; entry->kind != NCINKind::End; ++entry) {
        visit(*entry);
    }
}

void hashNamesOnce() {
    static bool hashed = false;
    // exchange returns the old value while setting the flag, so the names are hashed on the first
    // lookup only.
    if (std::exchange(hashed, true)) {
        return;
    }
    for (NCINCutMap* row = g_cutmap; row->name; ++row) {
        row->hash = xStrHash(row->name);
    }
}

void prepareEntry(NCINEntry& entry) {
    // Replaces the whole flag set, which also drops Active and Finished from an earlier showing.
    // Without this a replayed cutscene would skip each entry that had finished.
    entry.flags = {NCINFlag::FirstUpdate, NCINFlag::FirstFrame};
    entry.state = std::monostate();
}

void startOrContinue(const zCutsceneMgr* manager, NCINEntry& entry) {
    entry.flags.set(NCINFlag::Active);
    entry.cbUpdate(manager, &entry, false);
    // FirstUpdate is still set during the first call, so FirstFrame outlives it and is seen by the
    // model and render callbacks that follow. The second call finds FirstUpdate clear, and
    // FirstFrame goes once its callback has returned.
    if (!entry.flags.has(NCINFlag::FirstUpdate)) {
        entry.flags.clear(NCINFlag::FirstFrame);
    }
    entry.flags.clear(NCINFlag::FirstUpdate);
    if (entry.flags.has(NCINFlag::Finished)) {
        entry.flags.clear(NCINFlag::Active);
    }
}

void close(const zCutsceneMgr* manager, NCINEntry& entry) {
    // The callback has to set Finished here. If it did not, the next step would find the entry
    // neither finished nor active and start it again.
    entry.cbUpdate(manager, &entry, true);
    entry.flags.clear(NCINFlag::Active);
}

/// An entry whose window fell between two frames is started once, and closed on the next.
void stepEntry(const zCutsceneMgr* manager, NCINEntry& entry, float time) {
    if (time < entry.tym_beg || entry.flags.has(NCINFlag::Finished)) {
        return;
    }
    // Active is tested as well as the time. For a window of 2.00 to 2.01 and frames at 1.99, 2.02
    // and 2.05, the entry waits, is started at 2.02 although its end has passed, and is closed at
    // 2.05.
    if (time > entry.tym_end && entry.flags.has(NCINFlag::Active)) {
        close(manager, entry);
    } else {
        startOrContinue(manager, entry);
    }
}

/// What the observer must be told of for the entries that are now active.
Flags<Interest> interestsOf(NCINEntry* table) {
    Flags<Interest> mode;
    forEachEntry(table, [&](const NCINEntry& entry) {
        if (!entry.flags.has(NCINFlag::Active)) {
            return;
        }
        if (entry.cbModel) {
            mode.set(Interest::UpdatedAnimated);
        }
        if (entry.cbRender) {
            mode.set(Interest::CanRenderNow);
        }
    });
    return mode;
}

void attachObserver(const zCutsceneMgr* manager, Flags<Interest> mode) {
    xCutscene* const cutscene = cutsceneOf(manager);
    if (!cutscene) {
        return;
    }
    // With no active entry that has a model or render callback, the cutscene is left without an
    // observer until a later step needs one.
    if (mode.none()) {
        cutscene->NoseyClear();
        return;
    }
    g_noz_ncin->interests = mode;
    cutscene->NoseySet(g_noz_ncin);
}

void detachObserver(const zCutsceneMgr* manager) {
    if (xCutscene* cutscene = cutsceneOf(manager)) {
        cutscene->NoseyClear();
    }
}

}  // namespace

u32 clamp_bone_index(s32 bone, RpAtomic* model) {
    const u32 matrixCount = 1 + iModelNumBones(model);
    // Matrix 0 is the frame, so a skin of 20 bones has valid indices 1 to 20. Here 21, 0 and
    // negative numbers all give 0; the sign is tested before the cast, which would turn a negative
    // into a large unsigned number.
    return bone > 0 && static_cast<u32>(bone) < matrixCount ? static_cast<u32>(bone) : 0;
}

xMat4x3 ncin::boneMatrix(RpAtomic* model, const xMat4x3* matrices, s32 bone) {
    const u32 index = clamp_bone_index(bone, model);
    xMat4x3 matrix = matrices[index];
    // Matrix 0 is skipped because adding its position to itself would double it. For a frame at
    // (10, 0, 0), a bone stored at (1, 2, 0) ends at (11, 2, 0).
    if (index != 0) {
        matrix.pos += matrices[0].pos;
    }
    return matrix;
}

xVec3 ncin::bonePoint(RpAtomic* model, const xMat4x3* matrices, s32 bone, const xVec3& offset) {
    return xMat4x3Toworld(ncin::boneMatrix(model, matrices, bone), offset);
}

void get_bone_matrix(xMat4x3& out, const NCINEntry* entry, RpAtomic* model,
                     const xMat4x3* matrices) {
    out = ncin::boneMatrix(model, matrices, entry->bone());
}

void NCINBeNosey::Init(const zCutsceneMgr* manager, NCINEntry* table, Flags<Interest> mode) {
    manager_ = manager;
    table_ = table;
    interests = mode;
}

void NCINBeNosey::Done() {
    manager_ = nullptr;
    table_ = nullptr;
    interests = {};
}

void NCINBeNosey::CanRenderNow() {
    if (!manager_ || !table_) {
        return;
    }
    forEachEntry(table_, [&](NCINEntry& entry) {
        if (entry.cbRender && entry.flags.has(NCINFlag::Active)) {
            entry.cbRender(manager_, &entry);
        }
    });
}

void NCINBeNosey::UpdatedAnimated(RpAtomic* model, xMat4x3* matrices, u32 modelOrdinal,
                                  u32 dataIndex) {
    if (!manager_ || !table_) {
        return;
    }
    forEachEntry(table_, [&](NCINEntry& entry) {
        if (entry.cbModel && entry.flags.has(NCINFlag::Active)) {
            entry.cbModel(manager_, &entry, model, matrices, modelOrdinal, dataIndex);
        }
    });
}

void zNPCFXStartup() {
    static NCINBeNosey observer;
    g_noz_ncin = &observer;
}

void zNPCFXShutdown() {}

NCINEntry* zNPCFXCutscenePickTable(const zCutsceneMgr* manager) {
    hashNamesOnce();
    const u32 cutsceneID = manager->asset->cutsceneAssetID;
    for (const NCINCutMap* row = g_cutmap; row->name; ++row) {
        if (row->hash == cutsceneID) {
            return row->table;
        }
    }
    return nullptr;
}

bool zNPCFXCutscenePrep(const xScene*, float, const zCutsceneMgr* manager) {
    NCINEntry* const table = zNPCFXCutscenePickTable(manager);
    if (!table) {
        return false;
    }
    detachObserver(manager);
    // Binds the table but does not attach the observer to the cutscene; the first frame step does
    // that, with interests narrowed to the active entries.
    g_noz_ncin->Init(manager, table, {Interest::CanRenderNow, Interest::UpdatedAnimated});
    forEachEntry(table, prepareEntry);
    return true;
}

void zNPCFXCutscene(const xScene*, float, const zCutsceneMgr* manager) {
    NCINEntry* const table = zNPCFXCutscenePickTable(manager);
    if (!table) {
        return;
    }
    const float time = manager->cutscene->time;
    forEachEntry(table, [&](NCINEntry& entry) { stepEntry(manager, entry, time); });
    // Comes after the stepping, so that entries started or ended in this frame are already
    // counted.
    attachObserver(manager, interestsOf(table));
}

void zNPCFXCutsceneDone(const xScene*, float, const zCutsceneMgr* manager) {
    NCINEntry* const table = zNPCFXCutscenePickTable(manager);
    if (!table) {
        return;
    }
    // The observer is detached and emptied before the closing calls release what the effects hold,
    // so it no longer leads to the entries.
    detachObserver(manager);
    g_noz_ncin->Done();
    forEachEntry(table, [&](NCINEntry& entry) {
        // Entries that never started hold nothing and get no closing call; finished ones have
        // already released theirs.
        if (entry.flags.has(NCINFlag::Active) && !entry.flags.has(NCINFlag::Finished)) {
            close(manager, entry);
        }
    });
}
