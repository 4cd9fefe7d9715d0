/*
 * Keeps a fixed-size list of goo entities with their levels, and sinks each by its level for the
 * length of a collision pass. zGooInit must come before anything is added, and zGooCollsBegin and
 * zGooCollsEnd must be called in pairs, or the entities stay displaced. The tide calls pause and
 * restart the entities through platform events.
 */
#include "world/objects/zGoo.h"

#include <algorithm>

#include "effects/game/zFXGoo.h"
#include "foundation/memory/xMemMgr.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"

namespace {

struct GooRecord {
    xEnt* ent = nullptr;
    float level = 0.0f;

    /// For this collision pass. The player may step onto ice during it, so it cannot be asked
    /// again.
    float loweredBy = 0.0f;
};

std::span<GooRecord> sRecords;
std::size_t sUsedCount = 0;

std::span<GooRecord> usedRecords() {
    return sRecords.first(sUsedCount);
}

GooRecord* findRecord(const xEnt* ent) {
    const std::span<GooRecord> used = usedRecords();
    const auto record = std::ranges::find(used, ent, &GooRecord::ent);
    return record != used.end() ? &*record : nullptr;
}

/// The effect makes the level 0 where the goo is frozen.
bool askEffect(const GooRecord& record, float& level, u32 flags) {
    level = record.level;
    return zFXGooIs(record.ent, level, flags);
}

void raise(xEnt* ent, float height) {
    const xVec3 offset = g_Y3 * height;
    // An entity without this callback is skipped both when lowered and when raised, so the pair
    // still balances.
    if (ent->translate) {
        ent->translate(ent, &offset, nullptr);
    }
}

}  // namespace

void zGooInit(int capacity) {
    sRecords = xMemNewSpan<GooRecord>(capacity);
    sUsedCount = 0;
}

void zGooExit() {
    sRecords = {};
    sUsedCount = 0;
}

bool zGooAdd(xEnt* ent, float level, int mode) {
    // Checked before the room is, so adding an entity again succeeds even when the list is full.
    // Its first level and mode stay.
    if (findRecord(ent)) {
        return true;
    }
    if (sUsedCount == sRecords.size()) {
        return false;
    }
    sRecords[sUsedCount++] = {ent, level};
    if (ent->model && ent->model->data) {
        zFXGooEnable(ent->model->data, mode);
    }
    return true;
}

bool zGooIs(xEnt* ent, float& level, u32 flags) {
    const GooRecord* record = findRecord(ent);
    // The caller's level is left untouched if the entity is not goo.
    return record && askEffect(*record, level, flags);
}

bool zGooIs(xEnt* ent) {
    float level = 0.0f;
    return zGooIs(ent, level, 0);
}

void zGooCollsBegin() {
    for (GooRecord& record : usedRecords()) {
        // A level of 0.5 lowers the entity by 0.5 and is kept for zGooCollsEnd to add back; frozen
        // goo gives 0 and stays put.
        askEffect(record, record.loweredBy, 0);
        raise(record.ent, -record.loweredBy);
    }
}

void zGooCollsEnd() {
    for (const GooRecord& record : usedRecords()) {
        raise(record.ent, record.loweredBy);
    }
}

void zGooStopTide() {
    for (const GooRecord& record : usedRecords()) {
        zEntEvent(record.ent, Event::PlatformPause, 0.0f);
    }
}

void zGooMeltFinished(const RpAtomic* atomic) {
    constexpr float restartSeconds = 0.25f;
    // The search goes on after a match, since several entities can share one atomic.
    for (const GooRecord& record : usedRecords()) {
        if (record.ent->model && record.ent->model->data == atomic) {
            zEntEvent(record.ent, Event::PlatformUnpause, restartSeconds);
        }
    }
}
