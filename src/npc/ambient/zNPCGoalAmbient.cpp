/*
 * Drives a jellyfish through its attack, its reaction to a bump and its birth. The attack holds
 * lightning bolts from entry to exit and moves their ends on each update. The bump fixes a start
 * and an end point on entry, then lets the remaining share of the animation decide position, play
 * speed and fade. The birth sinks the creature to the height of its path before it goes idle.
 */
#include "npc/ambient/zNPCGoalAmbient.h"

#include "collision/motion/zMovePoint.h"
#include "collision/shapes/xCollis.h"
#include "effects/game/zFXBubbles.h"
#include "effects/lightning/zLightning.h"
#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMath.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "player/zEntPlayerDamage.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

#include <utility>
#include "npc/brain/xFactory.h"

namespace {

/// Bolts that live until they are killed.
constexpr float boltLife = 1000000.0f;

/// Shared by all jellyfish: the bone that the bolts start from, one further each frame.
int idx_fromBone = zNPCJelly::firstBellBone;

/// Seconds into the attack at which the bolts turn on the player.
constexpr float tym_attackOn = 0.5f;

/// How far the bolts' ends stray along the player's facing, up and right.
constexpr xVec3 wt_tgt = {0.25f, 0.75f, 0.25f};

constexpr float bumpDistance = 4.0f;
constexpr int calmingPerBump = 40;
constexpr float bumpSpeedUp = 2.0f;
// Must stay below `goneBelow`: the fade never drops under this value, and a jellyfish without hit
// points is declared dead only once its fade is under the other.
constexpr float faintest = 0.01f;
constexpr float goneBelow = 0.1f;
constexpr u32 bubblesPerFrame = 4;
constexpr int streakBones[] = {zNPCJelly::firstBellBone, zNPCJelly::firstBellBone + 1};

constexpr float sinkingFast = 5.0f;  ///< Units a second, while more than this above its path.
constexpr float sinkingSlow = 1.5f;
constexpr float sinkingEase = 1.0f;
constexpr float usualBirthTime = 1.0f;

// The goals here take their owner to be a jellyfish, so they must not be given to another kind of
// creature.
zNPCJelly& jellyOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCJelly>();
}

/// A share of the animation playing; 0 for one that has no length.
float shareLeft(const zNPCCommon& npc) {
    const float duration = npc.AnimDuration();
    return duration > 0.0f ? npc.AnimZoruRemain() / duration : 0.0f;
}

xVec3 strayingAboutPlayer() {
    const xEnt& player = globals.player.ent;
    const xVec3 spread = {xurand() * wt_tgt.x, xurand() * wt_tgt.y, xurand() * wt_tgt.z};
    return player.bound.center() + NPCC_faceDir(&player) * spread.x +
           NPCC_upDir(&player) * spread.y + NPCC_rightDir(&player) * spread.z;
}

}  // namespace

zNPCGoalJellyAttack::zNPCGoalJellyAttack(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalJellyAttack::Enter(float dt, void* ctxt) {
    zNPCJelly& jelly = jellyOf(*this);
    jelly.SndPlayRandom(NpcSound::Encounter);
    jelly.VelStop();
    flg_zap = 0;
    ZapperStart();
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalStep zNPCGoalJellyAttack::Exit(float dt, void* ctxt) {
    ZapperStop();
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalJellyAttack::Process(float dt, void* ctxt) {
    ZapperUpdate();
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

void zNPCGoalJellyAttack::ZapperStart() {
    const zNPCJelly& jelly = jellyOf(*this);
    const xVec3 from = jelly.JellyBoneWorldPos(zNPCJelly::firstBellBone);
    _tagLightningAdd bolt;
    // Comes before the assignments below, so that the ends and the life set there replace whatever
    // it filled in.
    jelly.fillLightning(bolt);
    bolt.start = &from;
    bolt.end = &xEntGetPos(&globals.player.ent);
    bolt.time = boltLife;
    for (zLightning*& each : zap) {
        // A slot may be left null, which is why the update and the stop test each one.
        each = zLightningAdd(bolt);
    }
}

void zNPCGoalJellyAttack::ZapperStop() {
    zNPC_SNDStop(NpcLoopSound::JellyfishZap);
    for (zLightning*& each : zap) {
        if (each) {
            // Emptying the slot as its bolt is killed keeps a second stop from killing the same
            // bolt again.
            zLightningKill(std::exchange(each, nullptr));
        }
    }
}

void zNPCGoalJellyAttack::ZapperUpdate() {
    zNPCJelly& jelly = jellyOf(*this);
    const float time = jelly.AnimZoruCurrent();
    if (++idx_fromBone > jelly.model->boneCount) {
        idx_fromBone = zNPCJelly::firstBellBone;
    }
    if (idx_fromBone < zNPCJelly::firstBellBone) {
        idx_fromBone += zNPCJelly::firstBellBone;
    }
    const xVec3 from = jelly.JellyBoneWorldPos(idx_fromBone);

    // For the first half second the bolts stay on the jellyfish itself, running from the current
    // bone to the position for index -1.
    const bool striking = time >= tym_attackOn;
    if (striking) {
        // Called on every update from that moment on, not once per attack.
        zEntPlayer_DamageNPCKnockBack(&jelly, 1, jelly.Pos());
        zNPC_SNDPlay3D(NpcLoopSound::JellyfishZap, &globals.player.ent);
    }
    for (zLightning* bolt : zap) {
        if (bolt) {
            // Worked out inside the loop, so that each bolt draws its own point about the player.
            const xVec3 to = striking ? strayingAboutPlayer() : jelly.JellyBoneWorldPos(-1);
            zLightningModifyEndpoints(bolt, &from, &to);
        }
    }
}

zNPCGoalJellyBumped::zNPCGoalJellyBumped(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalJellyBumped::Enter(float dt, void* ctxt) {
    zNPCJelly& jelly = jellyOf(*this);
    xVec3 away;
    // The direction has to come first, because the end point is measured along it from where the
    // jellyfish is now.
    ExtractAimDir(away);
    CalcEndPoint(pos_end, away);
    pos_start = jelly.Pos();
    jelly.cnt_angry -= calmingPerBump;
    jelly.hitpoints -= 1;

    jelly.SndPlayRandom(NpcSound::Ouch);
    jelly.ActLikeOctopus();
    StreakPrep();
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

/// Every bump ends with the sound and the bubbles of a death, whether it was one or not.
GoalStep zNPCGoalJellyBumped::Exit(float dt, void* ctxt) {
    zNPCJelly& jelly = jellyOf(*this);
    jelly.VelStop();
    StreakDone();
    jelly.SndPlayRandom(NpcSound::DeathJelly);
    jelly.ActLikeOctopus();
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalJellyBumped::Process(float dt, void* ctxt) {
    zNPCJelly& jelly = jellyOf(*this);
    PlayWithAnimSpd();
    MoveSwoosh(dt);
    zFX_SpawnBubbleTrail(jelly.JellyBoneWorldPos(-1), bubblesPerFrame);
    StreakUpdate();

    // The fade follows the animation: with 0.15 of 2 seconds left it is 0.075, which is below 0.1
    // and ends in death. An animation without length gives 0.01, so a jellyfish out of hit points
    // dies at once. One that still has some keeps its alpha.
    const float fade = range_limit(shareLeft(jelly), faintest, 1.0f);
    if (jelly.hitpoints < 1) {
        jelly.SetAlpha(fade);
        if (fade < goneBelow) {
            return GoalRequest::set(GoalId::Dead);
        }
    }
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

// Gives the horizontal direction away from the blow, or away from the player when no position was
// handed in. A blow from straight above or below leaves no usable direction, and the player's
// facing stands in for it.
void zNPCGoalJellyBumped::ExtractAimDir(xVec3& out) {
    const zNPCJelly& jelly = jellyOf(*this);
    const xVec3 toBlow =
        flg_info.has(GoalInfo::InputGiven) ? jelly.XZVecToPos(pos_hitFrom) : jelly.XZVecToPlayer();
    // Clears the request, so that a later bump without a position of its own does not reuse the
    // old one.
    flg_info = {};
    out = -toBlow.horizontal();
    out = out.length() < 0.00001f ? NPCC_faceDir(&globals.player.ent) : out.normal();
}

// Returns the distance to the end point: the full 4 units when the way is clear, or the distance
// of the contact when something blocks it, so that the bump does not carry the jellyfish through
// it.
float zNPCGoalJellyBumped::CalcEndPoint(xVec3& out, const xVec3& direction) {
    zNPCJelly& jelly = jellyOf(*this);
    const xVec3 wanted = jelly.Pos() + direction * bumpDistance;
    xCollis contact;
    contact.flags = xCollisAllVectors;
    if (jelly.HaveLOSToPos(wanted, bumpDistance, globals.sceneCur, nullptr, &contact)) {
        out = wanted;
        return bumpDistance;
    }
    out = jelly.Pos() + direction * contact.dist;
    return contact.dist;
}

/// Out fast, then settling: the share of the way grows as the time left shrinks, squared.
void zNPCGoalJellyBumped::MoveSwoosh(float) {
    zNPCJelly& jelly = jellyOf(*this);
    const float left = shareLeft(jelly);
    // With half the animation left, 1 - 0.25 puts the jellyfish three quarters of the way along.
    // The place is worked out afresh from the two fixed points, so no error builds up and the time
    // step is not needed.
    const float along = range_limit(1.0f - left * left, 0.0f, 1.0f);
    jelly.frame->mat.pos = pos_start + (pos_end - pos_start) * along;
    jelly.frame->mode.set(FrameMode::PositionSet);
}

/// Three times as fast at the start of the bump, and normal at its end.
void zNPCGoalJellyBumped::PlayWithAnimSpd() {
    zNPCJelly& jelly = jellyOf(*this);
    if (xAnimSingle* single = jelly.AnimCurSingle()) {
        // The position and the fade read the same remaining share, so playing faster also hurries
        // them.
        single->speed = 1.0f + bumpSpeedUp * EASE(range_limit(shareLeft(jelly), 0.0f, 1.0f));
    }
}

void zNPCGoalJellyBumped::StreakPrep() {
    sid_streak = NPCC_StreakCreate(jellyOf(*this).isBlue() ? en_npcstreak::BlueJelly
                                                           : en_npcstreak::PinkJelly);
}

void zNPCGoalJellyBumped::StreakDone() {
    xFXStreakStop(sid_streak);
    // Forgets the stopped streak, so that its handle is not used again.
    sid_streak = noStreakHandle;
}

void zNPCGoalJellyBumped::StreakUpdate() {
    const zNPCJelly& jelly = jellyOf(*this);
    xFXStreakUpdate(sid_streak, jelly.JellyBoneWorldPos(streakBones[0]),
                    jelly.JellyBoneWorldPos(streakBones[1]));
}

zNPCGoalJellyBirth::zNPCGoalJellyBirth(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

// Call this before the goal is entered: entry uses the position once and clears the mark. A time
// of zero or less is replaced there by one second.
void zNPCGoalJellyBirth::BirthInfoSet(const xVec3& pos, float time) {
    flg_info.set(GoalInfo::InputGiven);
    pos_birth = pos;
    tmr_birth = time;
}

GoalStep zNPCGoalJellyBirth::Enter(float dt, void* ctxt) {
    zNPCJelly& jelly = jellyOf(*this);
    if (flg_info.has(GoalInfo::InputGiven)) {
        jelly.MatPosSet(&pos_birth);
    }
    flg_info = {};
    // Restores full hit points, so a jellyfish that was bumped to death can be born again.
    jelly.hitpoints = jelly.cfg_npc->HitPoints;
    if (tmr_birth <= 0.0f) {
        tmr_birth = usualBirthTime;
    }
    jelly.MvptReset();
    jelly.MvptCycle();
    jelly.VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

/// One without a path has no point to sink to, and so is born where it is.
GoalRequest zNPCGoalJellyBirth::Process(float dt, void* ctxt) {
    zNPCJelly& jelly = jellyOf(*this);
    if (!jelly.nav_curr) {
        return GoalRequest::set(GoalId::Idle);
    }
    const xVec3 toPath = jelly.nav_curr->PosGet() - jelly.Pos();
    // The difference is negative while the jellyfish is above its path. At exactly the same height
    // it still sinks, and it goes idle once it is below.
    if (toPath.y > 0.0f) {
        return GoalRequest::set(GoalId::Idle);
    }
    // With the path at height 2, a jellyfish at 10 is 8 above and sinks at 5 units a second; at 6
    // it is only 4 above and eases towards 1.5.
    if (std::fabs(toPath.y) > sinkingFast) {
        jelly.spd_throttle = sinkingFast;
    } else {
        jelly.ThrottleAdjust(dt, sinkingSlow, sinkingEase);
    }
    jelly.ThrottleApply(dt, g_NY3);
    countDown(tmr_birth, dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

namespace {

// The factory function below creates goals from these rows, so a new goal class needs a row here
// to be created by it.
constexpr FactoryClass ambientGoalClasses[] = {
    classRow<zNPCGoalJellyAttack>(GoalId::JellyAttack),
    classRow<zNPCGoalJellyBumped>(GoalId::JellyBumped),
    classRow<zNPCGoalJellyBirth>(GoalId::JellyBirth),
};

}  // namespace

xFactoryInst* GOALCreate_Ambient(u32 type, VrzMemGrow* grow, void*) {
    return createFromClasses(ambientGoalClasses, type, grow);
}
