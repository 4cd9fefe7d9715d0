// The ring wrestler's frame outside its goals: the rounds and their cutscenes, the fading ropes,
// the bubble bounce that pops its head, the shockwave, the light show, the hazard board's arcs, and
// the limb bounds that follow the skeleton and hurt the player while an attack is on.

#include <algorithm>
#include <cmath>

#include "bosses/wrestler/tewlaSounds.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "collision/grid/zGrid.h"
#include "collision/movers/xEntBoulder.h"
#include "collision/response/xEntCollis.h"
#include "effects/effectDrawing.h"
#include "effects/emitters/xParEmitter.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "player/zEntPlayerDamage.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xJaw.h"
#include "render/camera/zCamera.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

using namespace tewla;

namespace {

constexpr float fadedAlpha = 0.1f;
// At 60 frames a second a rope fades from 1 to 0.1 in about 0.225 seconds; coming back uses a rate
// of 1 and takes 0.9.
constexpr float fadeRate = 4.0f;
constexpr float opaqueEnough = 0.9f;
constexpr float ropeRestTime = 0.00001f;
constexpr float footstepSeconds = 0.5f;
constexpr float knockSpeed = 10.0f;
constexpr float knockLift = 7.0f;
constexpr float ropeDistanceLimit = 30.0f;
constexpr float legReach = 2.0f;
constexpr float armReach = 1.0f;
constexpr float stepVolume = 2.31f;
constexpr float stepRadius = 30.0f;
constexpr u32 soundPriority = 0x80;

/// The round's health at its start, and its cutscene manager's index.
constexpr s32 roundHealth[tewlaRounds] = {9, 6, 3};

bool cutscenePlaying() {
    return globals.cutsceneMgr != nullptr;
}

xEnt& playerEnt() {
    return globals.player.ent;
}

void preload(xBase* manager) {
    if (manager) {
        zEntEvent(manager, Event::Preload);
    }
}

void switchEmitter(xParEmitter* emitter, bool on) {
    if (emitter) {
        emitter->flags.set(ParEmitterFlag::On, on);
    }
}

// For a target that counts as opaque the value only climbs; otherwise it moves toward the target
// from whichever side it is on. The min and max stop it exactly there, so it can't overshoot and
// flicker: 0.15 with target 0.1 and a step down of 0.07 gives 0.1, not 0.08.
float towardTarget(float value, float target, float up, float down) {
    if (target > opaqueEnough) {
        return std::min(value + up, target);
    }
    return value > target ? std::max(value - down, target) : std::min(value + up, target);
}

void fade(xEnt* ent, float target, float up, float down) {
    if (ent && ent->model) {
        ent->model->alpha = towardTarget(ent->model->alpha, target, up, down);
    }
}

// A rope without a model or a playing animation reports 0, which restRopes takes as being at rest.
float ropeTime(const xEnt* rope) {
    if (!rope || !rope->model || !rope->model->anim || rope->model->anim->numSingles == 0) {
        return 0.0f;
    }
    return rope->model->anim->singles[0].zoru;
}

/// Of -1 to 1, squashed toward the ends.
float spread(float r) {
    // An r of 0.75 gives s = 0.5 and a result of 0.6875, while 0, 0.5 and 1 give exactly -1, 0 and
    // 1.
    const float s = 2.0f * (r - 0.5f);
    return s * (1.5f - 0.5f * s * s);
}

/// Along the model's own x axis, in which its bone matrices lie.
void moveBones(xModelInstance* model, std::span<const int> bones, float distance) {
    // The distance is added to the pose already in the matrices, so a second call on the same pose
    // would move the bones twice as far.
    for (const int bone : bones) {
        model->mat[bone].pos.x += distance;
    }
}

}  // namespace

// Small shared steps.

bool zNPCBTewla::controlOn() const {
    return globals.player.inControl();
}

bool zNPCBTewla::playerOnGround() const {
    return globals.player.jumpState == JumpState::Grounded;
}

float zNPCBTewla::distSqToPlayer() const {
    return (xEntGetPos(&playerEnt()) - Pos()).horizontal().length2();
}

bool zNPCBTewla::isHidden() const {
    return cutscenePlaying() || !xBaseIsEnabled(this);
}

bool zNPCBTewla::defeated() const {
    return round >= tewlaRounds && health <= 0;
}

// Opens or closes the player's collision with the limbs and the body together. standingAside
// records the outcome, so that NewZoru does this once after the defeat and Reset knows to undo it.
// Only the body's grid entry is renewed here; followSkeleton renews those of the limbs.
void zNPCBTewla::setLimbsSolid(bool solid) {
    const CollisionMask player = solid ? CollisionMask(CollisionClass::Player) : CollisionMask{};
    for (xEnt& part : boundEnts) {
        part.gatheredBy = player;
        part.pushedBy = player;
    }
    // Its body's own bound as well.
    gatheredBy = solid ? ColChkByFlags() : CollisionMask{};
    pushedBy = solid ? ColPenByFlags() : CollisionMask{};
    zGridUpdateEnt(this);
    standingAside = !solid;
}

void zNPCBTewla::knockPlayer() {
    xVec3 dir = (xEntGetPos(&playerEnt()) - Pos()).horizontal();
    // A player exactly at the boss's place gives no direction, so +z stands in for it and no zero
    // vector is normalised.
    dir = dir.length2() > 0.0f ? dir.normal() : xVec3{0, 0, 1};
    xMat4x3& facing = xEntGetFrame(&playerEnt());
    // The player is turned to face the boss and so flies backward. Right is rebuilt as up cross
    // at, which keeps the axes square.
    facing.at = -dir;
    facing.right = g_Y3.cross(facing.at);
    // The speed is outward along the floor plus a fixed lift: a direction of (0.6, 0, 0.8) gives
    // (6, 7, 8).
    const xVec3 velocity = {knockSpeed * dir.x, knockLift, knockSpeed * dir.z};
    zEntPlayer_Damage(nullptr, 1, &velocity);
    state.set(TewlaState::PlayerHurt);
}

void zNPCBTewla::say(int line) {
    // Without a presenter, or for a line outside the table, nothing is said; callers need not
    // check either.
    if (newsFish && line >= 0 && line < tewlaNewsLines) {
        newsFish->SpeakStart(sNFSoundValue[line], 0, -1);
    }
}

void zNPCBTewla::startShockwave() {
    state.set(TewlaState::Shockwave);
    // The emitter asset's position doubles as the wave's centre. spreadShockwave reads it back, so
    // the ring stays where it began even if the boss moves on.
    if (shockwaveEmitter && shockwaveEmitter->asset) {
        shockwaveEmitter->asset->pos = xVec3{Pos().x, 0, Pos().z};
    }
    // The radius has to start above 0, because spreadShockwave divides by its square root.
    shockwaveRadius = 1.0f;
}

// Each kind of remark keeps its own count in commentState, in the bits at shift. Counts 0, 1 and 2
// speak firstLine, firstLine + 1 and firstLine + 2. From 3 on the last of these is repeated, and
// only when the masked random bits are all zero. The stored count stops at 3, so the field needs
// at least two bits.
void zNPCBTewla::comment(int shift, int firstLine) {
    const u32 mask = tewlaComment::countBits << shift;
    const int count = static_cast<int>((commentState & mask) >> shift);
    if (count >= 3 && (xrand() & tewlaComment::oneInFourBits) != 0) {
        return;
    }
    const int said = std::min(count, 2);
    say(firstLine + said);
    commentState = (commentState & ~mask) | (static_cast<u32>(said + 1) << shift);
}

void zNPCBTewla::playSound(const char* name, float volume, float radius, float delay) const {
    xSndPlay3D(xStrHash(name), volume, 0.0f, soundPriority, {}, static_cast<const xEnt*>(this),
               radius, sound_category::Effects, delay);
}

void zNPCBTewla::turnToward(const xVec3& point, float weight) {
    xMat4x3& mat = frame->mat;
    const xVec3 offset = (point - mat.pos).horizontal();
    // Straight above or below there is no way to face: the boss keeps its own.
    if (offset.length2() < SQ(1e-5f)) {
        return;
    }
    // The blend starts from the facing of the posed model, not of the frame. Weight 1 faces the
    // point at once, and smaller weights turn part of the way with each call.
    xVec3 at = model->mat[0].at * (1.0f - weight) + offset.normal() * weight;
    at.y = 0.0f;
    // Opposite directions at a weight of 0.5 cancel out; the old facing then stays, as nothing
    // could be normalised.
    if (at.length2() < SQ(1e-5f)) {
        return;
    }
    mat.at = at.normal();
    mat.up = g_Y3;
    mat.right = g_Y3.cross(mat.at);
    // The angle has to agree with the matrix just built: facing +z is 0 and facing +x is pi / 2.
    frame->rot.angle = std::atan2(mat.at.x, mat.at.z);
}

void zNPCBTewla::keepOnMat() {
    frame->mat.pos.y = 0.0f;
}

// The marks hold only until the end of the next NewZoru, which clears them together with
// Attacking. An attack must therefore set them anew in each frame in which it should hurt. The
// indices are not checked here.
void zNPCBTewla::setHarmful(std::initializer_list<int> bounds) {
    for (const int index : bounds) {
        boundFlags[index].set(TewlaBoundFlag::Harmful);
    }
    state.set(TewlaState::Attacking);
}

// Both ends are included, so a range of 3 to 5 marks three bounds.
void zNPCBTewla::setHarmfulRange(int first, int last) {
    for (int index = first; index <= last; ++index) {
        boundFlags[index].set(TewlaBoundFlag::Harmful);
    }
    state.set(TewlaState::Attacking);
}

// Unlike the harmful marks, these survive NewZoru and stay until they are switched again.
void zNPCBTewla::setFootsteps(bool on) {
    boundFlags[BoundLeftFoot].set(TewlaBoundFlag::Footsteps, on);
    boundFlags[BoundRightFoot].set(TewlaBoundFlag::Footsteps, on);
}

void zNPCBTewla::sendSelf(Event event) {
    zEntEvent(this, this, event);
}

xMat4x3 zNPCBTewla::headMatrix() const {
    xMat4x3 world;
    xModelGetBoneMat(world, model, tewlaHeadBone);
    return world;
}

xVec3 zNPCBTewla::neckPoint() const {
    return GetBonePos(model->mat, tewlaHeadBone, &tewlaNeckOffset);
}

// Process.

namespace {

void startRound(zNPCBTewla& boss) {
    boss.roundStartDue = 0;
    // The very first start of round 1 skips the preload; a later start, such as a retry after
    // Reset, preloads the manager of the current round. round counts from 1, hence the index one
    // lower.
    if (boss.round == 1 && boss.firstRound) {
        boss.firstRound = 0;
    } else {
        preload(boss.roundManagers[boss.round - 1]);
    }
    // Reset leaves round alone, so a retry of round 2 begins with 6 health and not with 9.
    boss.health = roundHealth[boss.round - 1];
}

void keepCutsceneBooks(zNPCBTewla& boss) {
    // The arena is changed only once a cutscene covers the ring. Clearing the flag first limits
    // the change to one frame of the cutscene.
    if (cutscenePlaying() && boss.state.has(TewlaState::VisibilityDue)) {
        boss.state.clear(TewlaState::VisibilityDue);
        boss.hiddenByCutscene();
    }
    // Hidden still holds the last frame's value here, because Process renews it after this call.
    // That order is what makes the end of a cutscene visible; renewed earlier, the flag would
    // already be clear.
    if (!cutscenePlaying() && boss.state.has(TewlaState::Hidden)) {
        boss.state.set(TewlaState::CutsceneJustEnded);
        boss.musicTime = 0.0f;
        sChaseTimer = 0.0f;
    }
}

void handOverCamera(zNPCBTewla& boss, float dt) {
    xCamera& camera = globals.camera;
    // The two flags differ only in the frame of a switch, so the values are handed over once.
    // Leaving the boss camera writes its state into the ordinary camera; entering it reads the
    // ordinary camera's state, so that the view carries on from there.
    if (sUseBossCam != sWasUsingBossCam) {
        if (sWasUsingBossCam) {
            camera.hCur = camera.hGoal = sCurrHeight;
            camera.dCur = camera.dGoal = sCurrRadius;
            float yaw = sCurrYaw + pi;
            // Brings the sum back into one turn: a yaw of 4 gives 7.14, which becomes 0.86.
            if (yaw > twoPi) {
                yaw -= twoPi;
            }
            camera.yawGoal = yaw;
            camera.yawCur = sCurrYaw;
            camera.pitchCur = sCurrPitch;
            camera.pitchPeak = 0.0f;
        } else {
            sCurrYaw = camera.yawCur;
            sCurrHeight = camera.hCur;
            sCurrRadius = camera.dCur;
            sCurrPitch = camera.pitchCur;
        }
        sWasUsingBossCam = sUseBossCam;
    }
    if (sUseBossCam) {
        UpdateTewlaBossCam(boss, dt);
    } else {
        zCameraEnableTracking(CameraOwner::Boss);
    }
}

void fadeRopes(zNPCBTewla& boss, float dt) {
    const xVec3& camera = globals.camera.matrix.pos;
    boss.hazardAlphaTarget = 1.0f;
    const bool hidden = boss.isHidden();
    // All targets are settled before any alpha moves, since a turnbuckle also reads the side
    // before its own, and for side 0 that is the last one.
    for (int side = 0; side < tewlaSides; ++side) {
        float& target = boss.sideAlphaTarget[side];
        target = 1.0f;
        // A negative result puts the camera behind the side's plane, away from the run points,
        // with the ropes between it and the ring. Those ropes are faded. While the boss is hidden
        // every side heads for full opacity.
        if (!hidden && (camera - boss.sideMid[side]).dot(boss.sideNormal[side]) < 0.0f) {
            target = fadedAlpha;
            if (side == tewlaHazardSide) {
                boss.hazardAlphaTarget = fadedAlpha;
            }
        }
    }
    const float down = fadeRate * dt;
    for (int side = 0; side < tewlaSides; ++side) {
        const float target = boss.sideAlphaTarget[side];
        for (xEnt* rope : boss.ropes[side]) {
            fade(rope, target, dt, down);
        }
        fade(boss.lowRopes[side], target, dt, down);
        if (side == tewlaHazardSide) {
            // The slot past the last side holds the intact low rope of the hazard side. It fades
            // along with the damaged one, so whichever is shown after a swap has a fitting alpha.
            fade(boss.lowRopes[tewlaSides], target, dt, down);
            fade(boss.damagedLowRope, target, dt, down);
        }
        // A turnbuckle stands at the corner between this side and the one before, and fades if
        // either does. Adding tewlaSides keeps the index from going negative: side 0 wraps round
        // to the last side.
        const float before = boss.sideAlphaTarget[(side + tewlaSides - 1) % tewlaSides];
        xEnt* buckle = boss.turnbuckles[side];
        if (!buckle || !buckle->model) {
            continue;
        }
        float& alpha = buckle->model->alpha;
        if (target < opaqueEnough) {
            alpha = std::max(alpha - down, target);
        } else if (before < opaqueEnough) {
            alpha = std::max(alpha - down, before);
        } else {
            alpha = std::min(alpha + dt, target);
        }
    }
    fade(boss.hazardScoreboard, boss.hazardAlphaTarget, dt, down);
}

void trackBubbleBounce() {
    if (playerStateIs(animState::bbounceAttack01, animState::stunFall)) {
        sPCWasBubbleBouncing = true;
        return;
    }
    // The factor is 1.1 for exactly one frame, the first after a bounce, and -1 from the next
    // frame on. During the bounce it keeps its earlier value because of the return above.
    sHeadPopOffFactor = sPCWasBubbleBouncing ? 1.1f : -1.0f;
    sPCWasBubbleBouncing = false;
}

void advanceRound(zNPCBTewla& boss) {
    if (!boss.state.has(TewlaState::RoundMayAdvance) || !boss.controlOn()) {
        return;
    }
    const s32 before = boss.round;
    // The thresholds equal the next round's starting health. From 9, three points of damage leave
    // 6 and bring round 2. One call moves at most one round, even if the health has dropped
    // further.
    if (boss.round == 1 && boss.health <= 6) {
        boss.round = 2;
    } else if (boss.round == 2 && boss.health <= 3) {
        boss.round = 3;
    }
    if (boss.round != before) {
        // This asks keepCutsceneBooks to change the arena when the next cutscene is playing. The
        // remark counts start over, so the new round hears the first lines again.
        boss.state.set(TewlaState::VisibilityDue);
        preload(boss.roundManagers[boss.round - 1]);
        boss.commentState = 0;
    }
}

/// A side whose ropes all rest at the start of their animation shows its low rope instead.
void restRopes(zNPCBTewla& boss) {
    for (int side = 0; side < tewlaSides; ++side) {
        const bool moving = std::ranges::any_of(
            boss.ropes[side], [](const xEnt* rope) { return ropeTime(rope) > ropeRestTime; });
        if (moving) {
            continue;
        }
        // The ropes stop being evaluated and give way to the single low rope. Their models need no
        // check, since findRing leaves the boss inert if a found rope has none.
        for (xEnt* rope : boss.ropes[side]) {
            if (rope) {
                rope->model->flags.clear(ModelFlag::Evaluate);
                xEntHide(rope);
            }
        }
        if (xEnt* low = boss.lowRopes[side]) {
            xEntShow(low);
        }
    }
}

float musicLevel(zNPCBTewla& boss, float dt) {
    boss.musicTime += dt;
    const u32 samples = boss.musicJaw ? boss.musicJaw->sampleCount() : 0;
    // The track repeats with the remainder kept: on a track of 10 seconds, 10.02 becomes 0.02. At
    // most one length is taken off per call.
    if (samples > 0 && xJawTrack::samplesPerSecond * boss.musicTime > static_cast<float>(samples)) {
        boss.musicTime -= static_cast<float>(samples) / xJawTrack::samplesPerSecond;
    }
    const float level = boss.musicJaw ? xJaw_EvalData(boss.musicJaw, boss.musicTime) : 0.0f;
    // Both averages move per frame, not per second. After a jump from 0 to 1 the fast one reads
    // 0.1 and then 0.19, the slow one 0.01 and then 0.0199.
    boss.fastLevel = 0.9f * boss.fastLevel + 0.1f * level;
    boss.slowLevel = 0.99f * boss.slowLevel + 0.01f * level;
    return level;
}

u8 channel(float share) {
    return saturate<u8>(255.0f * share);
}

void lightShow(zNPCBTewla& boss, float level, float dt) {
    const s32 beat = level > 0.5f ? 1 : 0;
    // Only the step from quiet to loud counts as a beat; a level that stays above 0.5 doesn't pick
    // new colours in every frame.
    if (beat == 1 && boss.beat == 0) {
        for (float& component : boss.laserColor) {
            component = 0.5f * xurand();
        }
        // One component is raised by a half, so it is at least as strong as the other two and
        // can't exceed 1. The min keeps the index within the three components.
        boss.laserColor[std::min(2, saturate<int>(2.95f * xurand()))] += 0.5f;
        boss.laserFlash = 1.0f;
    }
    boss.beat = beat;
    boss.laserFlash -= dt;
    const float base = 0.25f + 0.25f * boss.fastLevel;
    // Between beats the flash sinks by 1 a second and springs back to base. With a fast level of
    // 0.4 it swings between 0.2 and 0.35.
    if (boss.laserFlash < 0.5f * boss.fastLevel) {
        boss.laserFlash = base;
    }
    const iColor_tag color = {channel(boss.laserColor[0]), channel(boss.laserColor[1]),
                              channel(boss.laserColor[2]), 0};
    boss.laserCurve[0].color = withAlpha(color, channel(boss.laserFlash));
    boss.laserCurve[1].color = withAlpha(color, channel(base));
    boss.laser.set_curve(boss.laserCurve);

    const int marker = std::min(tewlaLaserMarkers - 1, saturate<int>(15.5f * xurand()));
    const xVec3& from = boss.laserMarkers[marker];
    // This is level and at right angles to the line from the origin to the marker. A marker above
    // the origin, or one not found and left at zero, has no such direction and takes the x axis.
    const xVec3 flat = {-from.z, 0, from.x};
    const xVec3 normal = flat.length2() > 0.0f ? flat.normal() : g_X3;
    boss.laser.insert(from, normal, 1.0f, 1.0f);
    const float x = spread(xurand());
    const float z = spread(xurand());
    // The second point of the frame lies 40 up, within 20 of the centre on each axis; spread draws
    // it toward the edges.
    boss.laser.insert({20.0f * x, 40.0f, 20.0f * z}, normal, 1.0f, 1.0f);
}

void spreadShockwave(zNPCBTewla& boss, float dt) {
    xParEmitter* emitter = boss.shockwaveEmitter;
    if (!boss.state.has(TewlaState::Shockwave)) {
        switchEmitter(emitter, false);
        return;
    }
    // The wave slows as it widens: with a growth of 20 it gains 20 a second at radius 1 and 10 a
    // second at radius 4.
    boss.shockwaveRadius += dt * boss.shockwaveGrowth / std::sqrt(boss.shockwaveRadius);
    if (boss.shockwaveRadius > boss.shockwaveMax) {
        boss.state.clear(TewlaState::Shockwave);
        switchEmitter(emitter, false);
        return;
    }
    switchEmitter(emitter, true);
    const float radius = boss.shockwaveRadius;
    xVec3 centre = {boss.Pos().x, 0, boss.Pos().z};
    if (emitter && emitter->asset) {
        if (be<float>* stored = xParEmitterShapeRadius(*emitter->asset)) {
            *stored = radius;
        }
        centre = emitter->asset->pos.get();
    }
    const float apart = (xEntGetPos(&playerEnt()) - centre).length2();
    // The wave hurts only in the outer tenth of its radius, as 0.81 is 0.9 squared: at radius 5,
    // between 4.5 and 5 from the centre. A player in the air is passed over.
    if (boss.playerOnGround() && apart > 0.81f * radius * radius && apart < radius * radius) {
        boss.knockPlayer();
    }
}

void pointArcs(zNPCBTewla& boss) {
    if (boss.round == 1 || !boss.hazardScoreboard || !boss.hazardScoreboard->model) {
        return;
    }
    constexpr xVec3 outward = {0, 0, 0.5f};
    const xMat4x3* bones = boss.hazardScoreboard->model->mat;
    const xVec3 five = GetBonePos(bones, 5, &outward);
    const xVec3 eight = GetBonePos(bones, 8, &outward);
    // Both arcs join the same two bones but run in opposite directions.
    boss.arcStart = {five, eight};
    boss.arcEnd = {eight, five};
    for (int index = 0; index < 2; ++index) {
        if (boss.arcs[index]) {
            zLightningModifyEndpoints(boss.arcs[index], &boss.arcStart[index], &boss.arcEnd[index]);
        }
    }
}

}  // namespace

// The order matters. The goals run in Timestep after Hidden is renewed, and the camera comes after
// them, so a goal's change of sUseBossCam counts in the same frame. lightShow uses the averages
// that musicLevel has just refreshed. An inert boss skips all of this, because ring pointers may
// be null.
void zNPCBTewla::Process(xScene* scene, float dt) {
    if (inert) {
        zNPCCommon::Process(scene, dt);
        return;
    }
    if (roundStartDue) {
        startRound(*this);
    }
    keepCutsceneBooks(*this);
    state.set(TewlaState::Hidden, isHidden());
    psy_instinct->Timestep(dt);
    handOverCamera(*this, dt);
    fadeRopes(*this, dt);
    UpdateFX(dt);
    trackBubbleBounce();
    advanceRound(*this);
    restRopes(*this);
    const float level = musicLevel(*this, dt);
    lightShow(*this, level, dt);
    spreadShockwave(*this, dt);
    pointArcs(*this);
    zNPCCommon::Process(scene, dt);
    zNPCBTewla_BossDamageEffect_Update(dt);
}

// NewZoru.

namespace {

/// How far the ropes are to the boss's left and right, along its right axis.
std::pair<float, float> ropeDistances(const zNPCBTewla& boss) {
    const xVec3& right = boss.model->mat[0].right;
    float left = ropeDistanceLimit;
    float rightDistance = ropeDistanceLimit;
    for (int side = 0; side < tewlaSides; ++side) {
        const float facing = boss.sideNormal[side].dot(right);
        // A side that runs along the right axis is never met by it, and the division below would
        // blow up.
        if (std::fabs(facing) < 0.00001f) {
            continue;
        }
        // This is the signed distance along the right axis to the side's plane. Five units in from
        // a side whose normal equals that axis, t is -5, so those ropes are 5 to the left. The
        // nearest plane on each hand wins.
        const float t = (boss.Pos() - boss.sideMid[side]).dot(boss.sideNormal[side]) / -facing;
        if (t < 0.0f) {
            left = std::min(left, -t);
        } else {
            rightDistance = std::min(rightDistance, t);
        }
    }
    return {left, rightDistance};
}

void stretchLimbs(zNPCBTewla& boss) {
    const auto [left, right] = ropeDistances(boss);
    if (boss.state.has(TewlaState::LegsStretched)) {
        // The feet end up short of the ropes by legReach: with ropes 6 away, the bones move out by
        // 4. Nearer than 2 the sign turns and they move inward.
        moveBones(boss.model, tewlaLeftFootBones, -(left - legReach));
        moveBones(boss.model, tewlaRightFootBones, right - legReach);
    }
    if (boss.state.has(TewlaState::ArmsStretched)) {
        moveBones(boss.model, tewlaLeftHandBones, -(left - armReach));
        moveBones(boss.model, tewlaRightHandBones, right - armReach);
    }
}

void footfall(zNPCBTewla& boss, int index, float dt, bool hidden) {
    xEnt& part = boss.bound(index);
    const xVec3& centre = part.bound.center();
    Flags<TewlaBoundFlag>& flags = boss.boundFlags[index];
    float& timer = boss.stepTimers[index];
    // A step is the moment when a sphere that was above the floor touches it again, so a foot at
    // rest makes no sound.
    if (centre.y - part.bound.sphere.r > 0.0f) {
        flags.set(TewlaBoundFlag::AboveFloor);
    } else if (flags.has(TewlaBoundFlag::AboveFloor)) {
        flags.clear(TewlaBoundFlag::AboveFloor);
        if (timer <= 0.0f && flags.has(TewlaBoundFlag::Footsteps) && !hidden) {
            boss.playSound((xrand() & 1) != 0 ? tewlaSound::b101WlStep1 : tewlaSound::b101WlStep2,
                           stepVolume, stepRadius);
        }
        // Every landing restarts the timer, with or without a sound. A second landing within half
        // a second is silent but prolongs the dust.
        timer = footstepSeconds;
    }
    if (timer > 0.0f && !hidden) {
        timer -= dt;
        if (boss.dustEmitter) {
            boss.dustSettings.pos = {centre.x, 0, centre.z};
            xParEmitterEmitCustom(boss.dustEmitter, dt, &boss.dustSettings);
        }
    }
}

void followSkeleton(zNPCBTewla& boss, float dt, bool hidden) {
    for (int index = 0; index < tewlaBoundCount; ++index) {
        const TewlaBoundRow& row = tewlaBoundTable[index];
        // A radius of 0 marks a box, which has no sphere to place and is built from its two end
        // rows below.
        if (row.radius <= 0.0f) {
            continue;
        }
        xEnt& part = boss.bound(index);
        part.bound.center() = GetBonePos(boss.model->mat, row.bone, &row.offset);
        xBoundUpdate(part.bound);
        zGridUpdateEnt(&part);
        footfall(boss, index, dt, hidden);
    }
    for (const int box : tewlaBoxBounds) {
        MakeOBBFor(box, box + 1, boss.bound(box), boss.boxMatrices[box], boss.model->mat);
        xBoundUpdate(boss.bound(box).bound);
        zGridUpdateEnt(&boss.bound(box));
    }
}

bool isHarmfulBound(const zNPCBTewla& boss, const xEnt* object) {
    if (!object || object->baseType != BaseType::BodyPart || object->driver != &boss) {
        return false;
    }
    // For the boss's body parts, id is the index given by initBound; the range check comes before
    // it is used in boundFlags.
    const int index = static_cast<int>(object->id);
    return index >= 0 && index < tewlaBoundCount &&
           boss.boundFlags[index].has(TewlaBoundFlag::Harmful);
}

void hurtOnContact(zNPCBTewla& boss) {
    if (!boss.state.has(TewlaState::Attacking) || !playerEnt().collis) {
        return;
    }
    for (const xCollis& contact : playerEnt().collis->gathered()) {
        if (contact.hit() && isHarmfulBound(boss, contact.object)) {
            boss.knockPlayer();
            // One knock a frame is enough, even if several limbs touch the player.
            return;
        }
    }
}

}  // namespace

void zNPCBTewla::NewZoru(xScene* scene, float dt) {
    if (inert) {
        zNPCCommon::NewZoru(scene, dt);
        return;
    }
    const bool hidden = isHidden();
    // The limbs are stretched first, so that the bounds follow the stretched pose. Contacts are
    // judged next, while the harmful marks still stand, and the marks are cleared only after that.
    stretchLimbs(*this);
    followSkeleton(*this, dt, hidden);
    // Beaten, it stands where it fell, often over the prize: it must not keep the player from it.
    if (defeated() && !standingAside) {
        setLimbsSolid(false);
    }
    hurtOnContact(*this);
    // Hits reported by BoundEventCB last until here as well, so they must be read before this
    // point. The footstep and floor marks are kept.
    for (Flags<TewlaBoundFlag>& flags : boundFlags) {
        flags.clear({TewlaBoundFlag::Harmful, TewlaBoundFlag::Hit, TewlaBoundFlag::HitByBash});
    }
    state.clear(TewlaState::Attacking);
    zNPCCommon::NewZoru(scene, dt);
}
