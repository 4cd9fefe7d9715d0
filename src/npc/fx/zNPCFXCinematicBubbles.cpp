/// Cinematic bubbles: slams, walls, bursts and trails from the models' bones.

#include "effects/effectRandom.h"
#include "effects/game/BubbleBatch.h"
#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCSupplement.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/model/iModel.h"
#include "world/flow/zGlobals.h"

namespace {

// One slam's settings, handed to zFX_SpawnBubbleSlam in this same order; the two constants below
// fill them by position, so a reordered field would silently swap values.
struct BubbleSlam {
    u32 count;
    float angleJitter;
    float speed;
    float spread;
};

constexpr BubbleSlam largeSlam = {128, pi, 5.0f, 5.0f};
constexpr BubbleSlam smallSlam = {64, pi, 2.0f, 2.0f};

constexpr u32 wipeBubbles = 50;
// A multiple of posA[1] as it stands, not normalized: with posA[0] at the origin and posA[1] = (0,
// 0, 5), the wall stands at z = 6.
constexpr float wipeLead = 1.2f;  ///< How far ahead along its direction the wall stands.
constexpr xVec3 wipeSpread = {3.0f, 3.0f, 3.0f};
constexpr xVec3 wipeDrift = {1.0f, 0.5f, 0.5f};

constexpr u32 hitBurst = 16;
constexpr u32 hitBubbles = 3;

// Shared by the bomb's and the bone's trails, since both go through modelTrail.
constexpr u32 bombTrailBubbles = 4;
constexpr s32 bombModel = 4;
constexpr s32 boneModel = 7;

/// The fish's fins, along its back, and the henchmen's hands.
constexpr s32 midFishModel = 0;
// The loop steps by two, so the bubbles come from bones 2, 4 and so on up to 22, eleven in all.
constexpr s32 firstFinBone = 2;
constexpr s32 lastFinBone = 22;
constexpr s32 henchmanHandBones[] = {11, 16, 27, 36, 41};
constexpr s32 firstHenchman = 2;
constexpr s32 lastHenchman = 3;

/// The model that the hook leaves, by cutscene time.
struct HookHolder {
    // Exclusive: at exactly this time the next row already holds the hook.
    float until;
    s32 model;
};

// Rows must stay in ascending order of time, because the first one that lies beyond the time wins.
// At 10.0 the first row fails and the second gives model 1; the huge last bound catches the rest
// of the scene.
constexpr HookHolder hookHolders[] = {{7.3667f, 5}, {12.8f, 1}, {hugeFloat, 2}};

// Asks for one bubble per call, so the density follows how often the model callback runs. A trail
// with a set rate needs its own count, as NCIN_BubbleTrail_AR keeps.
void oneBubbleAt(RpAtomic* model, const xMat4x3* matrices, s32 bone) {
    zFX_SpawnBubbleTrail(ncin::bonePoint(model, matrices, bone, {}), 1);
}

s32 hookHolderAt(float time) {
    for (const HookHolder& holder : hookHolders) {
        if (time < holder.until) {
            return holder.model;
        }
    }
    // Reached only if the time is below no bound, as with a NaN; the last holder then stands.
    return hookHolders[std::size(hookHolders) - 1].model;
}

/// A trail from the model's own place.
void modelTrail(RpAtomic* model, const xMat4x3* matrices, u32 ordinal, s32 wanted) {
    if (ncin::isModel(wanted, ordinal)) {
        zFX_SpawnBubbleTrail(ncin::bonePoint(model, matrices, 0, {}), bombTrailBubbles);
    }
}

}  // namespace

void NCIN_Generic_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    entry->finishOnClose(closing);
}

void NCIN_BubSlam(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (!closing && entry->isFirstUpdate()) {
        // Any other kind leaves this null: nothing is spawned, yet the entry still goes through
        // finishOnClose below.
        const BubbleSlam* slam = entry->kind == NCINKind::BubSlamLarge   ? &largeSlam
                                 : entry->kind == NCINKind::BubSlamSmall ? &smallSlam
                                                                         : nullptr;
        if (slam) {
            zFX_SpawnBubbleSlam(entry->posA[0], slam->count, slam->angleJitter, slam->speed,
                                slam->spread);
        }
    }
    entry->finishOnClose(closing);
}

// There is no first-update test here: each update before the closing one releases another 50
// bubbles, so the wall lasts as long as the entry runs.
void NCIN_BubWipe(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        entry->finish();
        return;
    }
    const xVec3 centre = entry->posA[0] + entry->posA[1] * wipeLead;
    // Holds the centre by reference, so the batch has to be released before this function returns.
    // The bubble's index is ignored, as each start is random.
    const auto inTheWall = [&](u32) -> BubbleStart {
        return {centre + randomInCube(1.0f) + randomInBox(wipeSpread), randomInBox(wipeDrift)};
    };
    BubbleBatch(wipeBubbles, inTheWall).release(1.0f);
}

void NCIN_BubHit(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        entry->finish();
        return;
    }
    // A steady 3 on each update, with 16 more on the first, which therefore asks for 19.
    zFX_SpawnBubbleHit(entry->posA[0], hitBubbles);
    if (entry->isFirstUpdate()) {
        zFX_SpawnBubbleHit(entry->posA[0], hitBurst);
    }
}

void NCIN_BubTrailBone_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                          u32 modelOrdinal, u32) {
    if (ncin::isModel(entry->model(), modelOrdinal)) {
        oneBubbleAt(model, matrices, entry->bone());
    }
}

// Only sets up the account that the model callback spends from. Until it is in the entry's state,
// NCIN_BubbleTrail_AR returns early.
void NCIN_BubbleTrail_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        entry->finish();
    } else if (entry->isFirstUpdate()) {
        entry->state.emplace<NCINLeak>();
    }
}

void NCIN_BubbleTrail_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                         u32 modelOrdinal, u32) {
    NCINLeak* const leak = std::get_if<NCINLeak>(&entry->state);
    if (!leak || !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    const float perSecond = entry->posA[1].z;
    // Bubbles are owed by time, not by frame. At 8 a second and a step of 0.0625 s each call adds
    // 0.5, so the second call reaches 1 and buys a bubble; what is not spent stays owed.
    leak->owed += perSecond * globals.frameStep;
    const u32 count = saturate<u32>(leak->owed);
    // Leaves the previous position alone, so the next batch covers the whole way since the last
    // spawn and the trail has no gaps.
    if (count < 1) {
        return;
    }
    leak->owed -= static_cast<float>(count);

    xMat4x3 bone;
    get_bone_matrix(bone, entry, model, matrices);
    // The offset is a point and takes the bone's full transform; the velocity below is a direction
    // and is only rotated.
    const xVec3 pos = xMat4x3Toworld(bone, entry->posA[0]);
    const xVec3 vel = xMat3x3RMulVec(bone, entry->posB[0]);
    // The first batch has no earlier place, so it starts and ends at the present one. Otherwise it
    // would be strung out from whatever the fields held before.
    if (!std::exchange(leak->started, true)) {
        leak->previousPos = pos;
        leak->previousVel = vel;
    }
    // posB[1] is no vector here but three settings: the spread of position, the spread of velocity
    // and the last argument of the spawn.
    const xVec3 posSpread = xVec3::create(entry->posB[1].x);
    const xVec3 velSpread = xVec3::create(entry->posB[1].y);
    zFX_SpawnBubbleTrail(leak->previousPos, pos, leak->previousVel, vel, count, &posSpread,
                         &velSpread, entry->posB[1].z);
    leak->previousPos = pos;
    leak->previousVel = vel;
}

void NCIN_MidFish_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    entry->finishOnClose(closing);
}

// Ignores its entry: the models and bones are fixed above. One call for the fish asks for 12
// bubbles, eleven along the fins and one at bone 0, and one for a henchman asks for 5.
void NCIN_MidFish_AR(const zCutsceneMgr*, NCINEntry*, RpAtomic* model, xMat4x3* matrices,
                     u32 modelOrdinal, u32) {
    if (ncin::isModel(midFishModel, modelOrdinal)) {
        for (s32 bone = firstFinBone; bone <= lastFinBone; bone += 2) {
            oneBubbleAt(model, matrices, bone);
        }
        oneBubbleAt(model, matrices, 0);
    } else if (modelOrdinal >= firstHenchman && modelOrdinal <= lastHenchman) {
        for (const s32 bone : henchmanHandBones) {
            oneBubbleAt(model, matrices, bone);
        }
    }
}

void NCIN_HookRecoil_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    entry->finishOnClose(closing);
}

void NCIN_HookRecoil_AR(const zCutsceneMgr* manager, NCINEntry*, RpAtomic* model, xMat4x3* matrices,
                        u32 modelOrdinal, u32) {
    // Looked up anew on each call, so the trail passes to the next model by itself when the
    // cutscene time crosses a bound.
    if (!ncin::isModel(hookHolderAt(manager->cutscene->time), modelOrdinal)) {
        return;
    }
    const u32 boneCount = iModelNumBones(model);
    // Starts at 1, leaving out bone 0; a model with a single bone gives no bubbles.
    for (u32 bone = 1; bone < boneCount; ++bone) {
        oneBubbleAt(model, matrices, static_cast<s32>(bone));
    }
}

void NCIN_BombTrail_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    entry->finishOnClose(closing);
}

void NCIN_BombTrail_AR(const zCutsceneMgr*, NCINEntry*, RpAtomic* model, xMat4x3* matrices,
                       u32 modelOrdinal, u32) {
    modelTrail(model, matrices, modelOrdinal, bombModel);
}

void NCIN_BoneTrail_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    entry->finishOnClose(closing);
}

void NCIN_BoneTrail_AR(const zCutsceneMgr*, NCINEntry*, RpAtomic* model, xMat4x3* matrices,
                       u32 modelOrdinal, u32) {
    modelTrail(model, matrices, modelOrdinal, boneModel);
}

void NCIN_ShieldPop(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (!closing && entry->isFirstUpdate()) {
        NPCC_BurstBubble(en_npcburst::OilShieldPop, entry->posA[0]);
    }
    // Finishes whether closing or not, as the burst is handed over at once and the entry holds
    // nothing to release.
    entry->finish();
}
