/// Cinematic lightning: zaps between two points of the set, and bolts that follow the bones.

#include "effects/lightning/zLightning.h"
#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCFXCinematicEffects.h"

namespace {

/// The bolts that follow bones: smooth, writhing and grey-white.
constexpr float boneBoltThickness = 1.0f;
// Shared by both kinds of bone bolt, as startBoneBolt fills in everything but the flags and the
// time.
constexpr iColor_tag boneBoltColor = {200, 200, 200, 255};
constexpr float boneBoltTime = 1.0f;  ///< Seconds, for a bolt that does not flicker.

/// A flickering bolt lives from 0.05 to 0.3 s before it jumps.
constexpr float shortestFlicker = 0.05f;
constexpr float flickerSpread = 0.25f;

// Both ends start at one point, since the bones' places are known only in the model callbacks,
// which then move the ends. The result may be null, and both callers finish the entry in that
// case.
zLightning* startBoneBolt(Flags<LightningFlag> flags, float time) {
    const xVec3 origin;
    _tagLightningAdd bolt;
    bolt.type = LightningType::Func;
    bolt.start = &origin;
    bolt.end = &origin;
    bolt.thickness = boneBoltThickness;
    bolt.color = boneBoltColor;
    bolt.time = time;
    bolt.flags = flags;
    return zLightningAdd(bolt);
}

// A draw of 0.5 gives 0.05 + 0.125 = 0.175 s.
float flickerTime() {
    return shortestFlicker + flickerSpread * xurand();
}

/// Somewhere in the box from `base` to `base + range`, in the bone's frame.
xVec3 flickerEnd(const NCINEntry& entry) {
    // posB[1] is the base and posB[0] the range, each axis drawn by itself: base (0, 1, 0) and
    // range (2, 0, 0) give x from 0 to 2 with y fixed at 1.
    return entry.posB[1] + entry.posB[0] * xVec3{xurand(), xurand(), xurand()};
}

// Holder is a state type with a bolt pointer. The pointer is cleared as the bolt is killed, so it
// cannot be killed twice, and the entry finishes even if it held none.
template <class Holder>
void killOnClose(NCINEntry& entry) {
    if (Holder* held = std::get_if<Holder>(&entry.state); held && held->bolt) {
        zLightningKill(std::exchange(held->bolt, nullptr));
    }
    entry.finish();
}

}  // namespace

void NCIN_Lightnin2Bones_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        killOnClose<NCINBolt>(*entry);
    } else if (entry->isFirstUpdate()) {
        zLightning* const bolt = startBoneBolt(LightningFlag::NoTimer, boneBoltTime);
        entry->state = NCINBolt{bolt};
        if (!bolt) {
            entry->finish();
        }
    }
}

// Each end belongs to a model, and the models come in separate calls, so each call moves its own
// end and hands back the other as the bolt has it. The tests are independent, so one model may
// carry both ends.
void NCIN_Lightnin2Bones_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model,
                            xMat4x3* matrices, u32 modelOrdinal, u32) {
    const NCINBolt* const held = std::get_if<NCINBolt>(&entry->state);
    if (!held || !held->bolt) {
        return;
    }
    zLightning* const bolt = held->bolt;
    if (ncin::isModel(entry->model(), modelOrdinal)) {
        const xVec3 start = ncin::bonePoint(model, matrices, entry->bone(), entry->posA[0]);
        zLightningModifyEndpoints(bolt, &start, &bolt->curve.end);
    }
    // The second model and its bone are kept as floats in posB[1].x and posB[1].y, and storedIndex
    // turns them back into indices.
    if (ncin::isModel(ncin::storedIndex(entry->posB[1].x), modelOrdinal)) {
        const xVec3 end =
            ncin::bonePoint(model, matrices, ncin::storedIndex(entry->posB[1].y), entry->posB[0]);
        zLightningModifyEndpoints(bolt, &bolt->curve.start, &end);
    }
}

void NCIN_LightninBone_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        killOnClose<NCINFlicker>(*entry);
        return;
    }
    if (entry->isFirstUpdate()) {
        // Keep lets the bolt outlast its timer, so the same one can be timed and shown again
        // below.
        zLightning* const bolt = startBoneBolt(LightningFlag::Keep, flickerTime());
        entry->state = NCINFlicker{bolt, flickerEnd(*entry)};
        if (!bolt) {
            entry->finish();
        }
        return;
    }
    NCINFlicker* const flicker = std::get_if<NCINFlicker>(&entry->state);
    // A hidden bolt is taken as one whose time has run out. It gets a new end and a new life
    // before it is shown, so each flicker strikes elsewhere.
    if (flicker && flicker->bolt && !flicker->bolt->flags.has(LightningFlag::Visible)) {
        flicker->endOffset = flickerEnd(*entry);
        flicker->bolt->totalTime = flicker->bolt->timeLeft = flickerTime();
        zLightningShow(flicker->bolt, true);
    }
}

void NCIN_LightninBone_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                          u32 modelOrdinal, u32) {
    const NCINFlicker* const flicker = std::get_if<NCINFlicker>(&entry->state);
    if (!flicker || !flicker->bolt || !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    xMat4x3 bone;
    get_bone_matrix(bone, entry, model, matrices);
    const xVec3 start = xMat4x3Toworld(bone, entry->posA[0]);
    // The offset is counted from the start point, not from the bone, and is only rotated. For an
    // unrotated bone at (10, 0, 0), a start offset of (0, 1, 0) and an end offset of (0, 0, 2) put
    // the ends at (10, 1, 0) and (10, 1, 2).
    const xVec3 end = start + xMat3x3RMulVec(bone, flicker->endOffset);
    zLightningModifyEndpoints(flicker->bolt, &start, &end);
}
