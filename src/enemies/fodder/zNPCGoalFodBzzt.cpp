/// The BzzT's goals: its alert, in which it circles the player firing its ray, and its dance.

#include "collision/shapes/xCollis.h"
#include "effects/game/zFXBubbles.h"
#include "enemies/fodder/zNPCFodderSteer.h"
#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/fodder/zNPCTypeFodder.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "player/zEntPlayerDamage.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// While it warms up the ray flickers, harmless, turning from green to yellow.
constexpr float warmupSeconds = 1.25f;
/// The shares of the warm-up, counted down from 1, in which the ray shows.
constexpr std::pair<float, float> flickers[] = {
    {0.9f, 0.95f}, {0.7f, 0.8f}, {0.45f, 0.6f}, {0.1f, 0.3f}};
constexpr RwRGBA benign = {0, 255, 0, 128};
constexpr RwRGBA warm = {255, 255, 0, 176};
constexpr RwRGBA deadly = {255, 255, 255, 255};
// Alpha of the ray's far end, so that it thins out from the start.
constexpr u8 rayGlowAlpha = 32;

constexpr int rayBone = 3;
constexpr xVec3 rayFromBone = {0, 0.2f, 0};
// How far ahead of the robot the ray is aimed, at the height of its own position. It sets the
// slant, not the length: the ray runs on past that point unless something stops it.
constexpr float closeReach = 5.0f;
constexpr float wideReach = 6.0f;
constexpr float longestRay = 10.0f;
constexpr float shortestRay = 0.25f;
/// No ray is that long; it is cut back at the first test.
constexpr float untestedRay = 50.0f;
/// The ray hurts only once it has found the player on more tests than this, less one for each miss.
constexpr int hitsBeforeHurting = 3;
/// Frames between tests: this, or one more.
constexpr int testEveryFrames = 5;
/// Bit 23 of a random word: a bubble at the ray's end in about half the frames.
constexpr u32 bubbleBit = 1u << 23;

// The orbit. Units and seconds.
constexpr float turnRate = 0.35f * pi;
constexpr float closeIn = 3.0f;
constexpr float closeOut = 4.0f;
constexpr float wideIn = 5.0f;
constexpr float wideOut = 6.0f;
/// Beyond this it only closes in.
constexpr float circlingRange = 7.0f;
constexpr float tooCloseToAim = 0.25f;
constexpr float orbitSpeed = 2.5f;

// The dance.
constexpr float spinUpRate = 6.0f * pi;  ///< Radians a second, each second.
// Reached in about a twelfth of a second at the rate above.
constexpr float topSpin = 0.5f * pi;
// Taken once a frame, whatever dt is. From top spin it needs eight or nine frames to fall below
// stoppedSpin; at 60 frames a second there are about eleven between spinDownFrom and stopBefore.
constexpr float spinDown = 0.8f;  ///< Of the spin kept each frame, near the end.
constexpr float spinDownFrom = 0.5f;
constexpr float stopBefore = 0.32f;
constexpr float stoppedSpin = 0.1f * pi;
constexpr float danceOnWhile = 0.4f;
constexpr float faceAfterDanceRate = pi;

RwRGBA mixed(float t, const RwRGBA& from, const RwRGBA& to) {
    return {LERP(t, from.r, to.r), LERP(t, from.g, to.g), LERP(t, from.b, to.b),
            LERP(t, from.a, to.a)};
}

bool flickersAt(float share) {
    return std::ranges::any_of(flickers, [&](const std::pair<float, float>& window) {
        return share >= window.first && share <= window.second;
    });
}

}  // namespace

zNPCGoalAlertFodBzzt::zNPCGoalAlertFodBzzt(GoalId id) : zNPCGoalAlertFodderKind(id) {}

// Used on entry and on every return from a pushed goal, so the ray always warms up again before it
// can hurt. With the wait at 0, the first frame that shows the ray also tests it.
void zNPCGoalAlertFodBzzt::restartRay() {
    flg_orbit = (xrand() & 1) ? BzztOrbit::Wide : BzztOrbit::Close;
    tmr_warmup = warmupSeconds;
    len_ray = untestedRay;
    cnt_rayWait = 0;
    cnt_rayHits = 0;
    pos_rayStart = {};
    pos_rayEnd = {};
}

GoalStep zNPCGoalAlertFodBzzt::Enter(float dt, void* ctxt) {
    ++zNPCFodBzzt::cnt_alerthokey;
    restartRay();
    stage = Start;
    return zNPCGoalAlertFodderKind::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertFodBzzt::Exit(float dt, void* ctxt) {
    // Held at 0 because zNPCFodBzzt_ResetDanceParty may already have cleared the count while this
    // goal was still in force.
    zNPCFodBzzt::cnt_alerthokey = std::max(0, zNPCFodBzzt::cnt_alerthokey - 1);
    zNPC_SNDStop(NpcLoopSound::FodBzztAttack);
    return xGoal::Exit(dt, ctxt);
}

GoalStep zNPCGoalAlertFodBzzt::Suspend(float dt, void* ctxt) {
    zNPC_SNDStop(NpcLoopSound::FodBzztAttack);
    return xGoal::Suspend(dt, ctxt);
}

GoalStep zNPCGoalAlertFodBzzt::Resume(float dt, void* ctxt) {
    restartRay();
    // The ray's ends have just been zeroed; DeathRayUpdate raises the flag again once it has
    // placed them.
    robot().flg_xtrarend.clear(ExtraRender::AfterScene);
    zNPC_SNDPlay3D(NpcLoopSound::FodBzztAttack, &robot());
    return zNPCGoalAlertFodderKind::Resume(dt, ctxt);
}

// Unlike the others, it stops its hum for the taunt and joins a dance that runs.
GoalRequest zNPCGoalAlertFodBzzt::requestBeforeStages() {
    const GoalRequest request = zNPCGoalAlertFodderKind::requestBeforeStages();
    if (request.goal == GoalId::Taunt && globals.player.health >= 1) {
        zNPC_SNDStop(NpcLoopSound::FodBzztAttack);
    }
    // What the family's shared checks ask for comes before the dance.
    if (request) {
        return request;
    }
    return zNPCFodBzzt::tmr_hokeypokey >= 0.0f ? GoalRequest::push(GoalId::HokeyPokey)
                                               : GoalRequest();
}

GoalRequest zNPCGoalAlertFodBzzt::runStages(float dt, bool begun) {
    if (stage == Start) {
        stage = Orbiting;
        zNPC_SNDPlay3D(NpcLoopSound::FodBzztAttack, &robot());
        return GoalRequest::push(GoalId::Notice);
    }
    if (begun) {
        playStageAnim();
    }
    OrbitPlayer(dt);
    DeathRayUpdate(dt);
    return {};
}

// Keeps a ring about the player, 3 to 4 units out or 5 to 6, the two kinds circling opposite ways.
// Inside the ring it backs off and outside it closes in, both while circling, so it spirals back.
// It turns to face him separately from the way it moves.
void zNPCGoalAlertFodBzzt::OrbitPlayer(float dt) {
    zNPCRobot& bzzt = robot();
    xVec3 toPlayer = bzzt.XZVecToPlayer();
    const float distance = toPlayer.length();
    toPlayer = distance > tooCloseToAim ? toPlayer / distance : NPCC_faceDir(&globals.player.ent);
    // About 63 degrees a second. The ray follows the facing, so this limit is what lets the player
    // outrun it.
    bzzt.TurnToFace(dt, toPlayer, turnRate);

    const bool close = flg_orbit.has(BzztOrbit::Close);
    const float inner = close ? closeIn : wideIn;
    const float outer = close ? closeOut : wideOut;
    xVec3 move;
    if (distance < inner) {
        move = -toPlayer;
    } else if (distance > outer) {
        move = toPlayer;
    }
    // This range must stay beyond the outer edge of both rings. Then at least one of the two parts
    // of the move is set at any distance, and the vector normalized below is not zero.
    if (distance < circlingRange) {
        const xVec3 side = g_Y3.cross(toPlayer);
        move += close ? -side : side;
    }
    bzzt.ThrottleAdjust(dt, orbitSpeed, zNPCCommon::configured);
    bzzt.ThrottleApply(dt, xVec3Normalized(move), false);
}

// Colours, tests and places the ray for this frame. The share runs from 1 down to 0, so the window
// from 0.1 to 0.3 is the last flash, 0.875 to 1.125 seconds into the warm-up.
void zNPCGoalAlertFodBzzt::DeathRayUpdate(float dt) {
    zNPCRobot& bzzt = robot();
    if (tmr_warmup >= 0.0f) {
        const float share = tmr_warmup / warmupSeconds;
        const bool shown = flickersAt(share);
        rgba_ray = mixed(1.0f - share, benign, warm);
        countDown(tmr_warmup, dt);
        if (!shown) {
            // Each dark spell forgets the hits of the flash before it. As the warm-up ends dark,
            // the deadly ray has to find the player afresh.
            cnt_rayWait = 0;
            cnt_rayHits = 0;
            return;
        }
    } else {
        rgba_ray = deadly;
    }
    const bool dangerous = tmr_warmup < 0.0f;

    const float reach = flg_orbit.has(BzztOrbit::Close) ? closeReach : wideReach;
    const xVec3 start = boneToWorld(bzzt, rayBone, rayFromBone);
    const xVec3 aim = bzzt.Pos() + NPCC_faceDir(&bzzt) * reach;
    const xVec3 along = xVec3Normalized(aim - start);

    if (--cnt_rayWait < 0) {
        xCollis wall = {.flags = xCollisAllVectors};
        const bool blocked = !bzzt.HaveLOSToPos(aim, longestRay, globals.sceneCur, nullptr, &wall);
        len_ray = blocked && wall.hit() ? wall.dist : longestRay;

        xCollis onPlayer = {.flags = xCollisAllVectors};
        if (NPCC_LineHitsBound(start, aim, globals.player.ent.bound, &onPlayer)) {
            // Ends the ray one radius beyond where it enters his bound, so it is seen to go into
            // him and not stop at the surface.
            const float throughPlayer = onPlayer.dist + globals.player.ent.bound.sphere.r;
            if (throughPlayer < len_ray) {
                len_ray = throughPlayer;
                ++cnt_rayHits;
                // The fourth hit is the first to hurt. With a test every six or seven frames, that
                // takes 18 to 21 frames of steady contact after the first hit, about a third of a
                // second at 60 frames a second.
                if (dangerous && cnt_rayHits > hitsBeforeHurting) {
                    zEntPlayer_DamageNPCKnockBack(&bzzt, 1, bzzt.Pos());
                }
            } else if (throughPlayer <= longestRay) {
                ++cnt_rayHits;
            } else {
                cnt_rayHits = std::max(0, cnt_rayHits - 1);
            }
        } else {
            cnt_rayHits = std::max(0, cnt_rayHits - 1);
        }
        cnt_rayWait = testEveryFrames + static_cast<int>(2.0f * xurand());
    }

    len_ray = std::clamp(len_ray, shortestRay, longestRay);
    pos_rayStart = start;
    pos_rayEnd = start + along * len_ray;
    if (xrand() & bubbleBit) {
        zFX_SpawnBubbleTrail(pos_rayEnd, 1);
    }
    bzzt.flg_xtrarend.set(ExtraRender::AfterScene);
}

void zNPCGoalAlertFodBzzt::DeathRayRender() const {
    RwRGBA glow = rgba_ray;
    glow.a = rayGlowAlpha;
    // All BzzTs draw with one laser, so the colours have to be set just before each ray.
    zNPCFodBzzt::laser.ColorSet(rgba_ray, glow);
    zNPCFodBzzt::laser.Render(pos_rayStart, pos_rayEnd);
}

zNPCGoalHokeyPokey::zNPCGoalHokeyPokey(GoalId id) : zNPCGoalLoopAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalHokeyPokey::Enter(float dt, void* ctxt) {
    // Assigned, not added, so that the direction of the last dance is wiped before a new one is
    // drawn.
    flg_spin = SpinFlag::Spinning;
    if (xrand() & 1) {
        flg_spin.set(SpinFlag::Clockwise);
    }
    spd_spin = 0.0f;
    npc<zNPCFodBzzt>()->DiscoReset();
    return zNPCGoalLoopAnim::Enter(dt, ctxt);
}

// Spins up, holds and winds down by the shared dance timer. A spoiled party sets that timer to -1,
// which meets every winding-down test below, so the dancers slow and leave early without a case of
// their own.
GoalRequest zNPCGoalHokeyPokey::Process(float dt, void* ctxt) {
    zNPCFodBzzt& bzzt = *npc<zNPCFodBzzt>();
    const float dance = zNPCFodBzzt::tmr_hokeypokey;
    if (globals.player.health < 1) {
        robotTauntForever(bzzt);
        return GoalRequest::swap(GoalId::Taunt);
    }
    if (bzzt.SomethingWonderful().any()) {
        return GoalRequest::set(GoalId::Idle);
    }
    if (dance > danceOnWhile) {
        keepLooping();
    } else if (!bzzt.npcset.allowDetect) {
        return GoalRequest::set(GoalId::Idle);
    }

    // The first dancer to get here takes the cue, and the others find it gone.
    if (g_needMusician) {
        bzzt.SndPlayRandom(NpcSound::Dance);
        g_needMusician = false;
    }

    if (dance < spinDownFrom) {
        spd_spin *= spinDown;
    } else if (std::fabs(spd_spin) < topSpin) {
        spd_spin += (flg_spin.has(SpinFlag::Clockwise) ? spinUpRate : -spinUpRate) * dt;
    }
    if (dance < stopBefore && flg_spin.has(SpinFlag::Spinning) &&
        std::fabs(spd_spin) < stoppedSpin) {
        // Clearing the flag lets TriggerExit be called only once. From then on the robot turns to
        // the player until the goal ends.
        flg_spin.clear(SpinFlag::Spinning);
        TriggerExit();
    }
    if (flg_spin.has(SpinFlag::Spinning)) {
        bzzt.turnBy(spd_spin * dt);
    } else {
        bzzt.FacePlayer(dt, faceAfterDanceRate);
    }

    bzzt.VelStop();
    bzzt.DiscoUpdate(dt);
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}
