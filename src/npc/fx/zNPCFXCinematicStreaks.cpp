/// The hammer's cinematic swooshes and impact, and the zaps between two points of the set.

#include "effects/game/zFX.h"
#include "effects/trails/xFXStreak.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

constexpr s32 hammerModel = 2;

/// Each swoosh follows the edge between two bones of the hammer.
struct HammerEdge {
    s32 from;
    s32 to;
};

constexpr HammerEdge purpleEdge = {23, 26};
constexpr HammerEdge greenEdge = {25, 22};

/// A zap outlives its window a little, so that it fades rather than vanishes.
constexpr float zapAfterglow = 0.5f;

// Both ends come from the matrices passed in, with a zero offset, so the swoosh spans the edge
// from bone origin to bone origin.
void feedEdge(u32 streak, RpAtomic* model, const xMat4x3* matrices, HammerEdge edge) {
    xFXStreakUpdate(streak, ncin::bonePoint(model, matrices, edge.from, {}),
                    ncin::bonePoint(model, matrices, edge.to, {}));
}

// Only the monsoon's kind gets the storm preset. Another kind that uses the zapper gets the pink
// one unless it has a case here.
en_npclyt zapPreset(NCINKind kind) {
    return kind == NCINKind::MonsoonZap ? en_npclyt::StormStrike : en_npclyt::PinkJelly;
}

}  // namespace

void NCIN_HammerShock(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (!closing && entry->isFirstUpdate()) {
        zFXHammer(entry->posA[0]);
    }
    // Finishing on the first call keeps the impact to one, and a closing call that comes first
    // makes none.
    entry->finish();
}

void NCIN_HammerStreak_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        // An entry closed before its first update holds no streaks, so there is nothing to stop.
        if (NCINStreaks* streaks = std::get_if<NCINStreaks>(&entry->state)) {
            xFXStreakStop(std::exchange(streaks->first, noStreak));
            xFXStreakStop(std::exchange(streaks->second, noStreak));
        }
        entry->finish();
    } else if (entry->isFirstUpdate()) {
        const u32 purple = NPCC_StreakCreate(en_npcstreak::HammerPurple);
        const u32 green = NPCC_StreakCreate(en_npcstreak::HammerGreen);
        entry->state = NCINStreaks{purple, green};
    }
}

void NCIN_HammerStreak_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                          u32 modelOrdinal, u32) {
    // Until the first update has made the pair, the state holds another alternative and no edge is
    // fed.
    const NCINStreaks* const streaks = std::get_if<NCINStreaks>(&entry->state);
    if (streaks && ncin::isModel(hammerModel, modelOrdinal)) {
        feedEdge(streaks->first, model, matrices, purpleEdge);
        feedEdge(streaks->second, model, matrices, greenEdge);
    }
}

void NCIN_Zapper(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        if (NCINBolt* held = std::get_if<NCINBolt>(&entry->state); held && held->bolt) {
            zLightningKill(std::exchange(held->bolt, nullptr));
        }
        entry->finish();
        return;
    }
    if (!entry->isFirstUpdate()) {
        return;
    }
    _tagLightningAdd request;
    NPCC_MakeLightningInfo(zapPreset(entry->kind), &request);
    request.start = &entry->posA[0];
    request.end = &entry->posA[1];
    // A window from 15.6333 to 15.9667 gives the bolt about 0.8333 seconds.
    request.time = entry->window() + zapAfterglow;
    zLightning* const bolt = zLightningAdd(request);
    entry->state = NCINBolt{bolt};
    // Without a bolt the closing call would have nothing to kill, so the entry ends at once.
    if (!bolt) {
        entry->finish();
    }
}
