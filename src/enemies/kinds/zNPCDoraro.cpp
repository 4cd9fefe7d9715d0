/*
 * Runs a sleeping robot that guards a cone of light, snores while undisturbed, and pushes rolling
 * balls away with a beam. Process gathers signs of anger from the ball, the missile and the active
 * goal, recolours the cone, and snores only if there were none. What it decides reaches the screen
 * through rgba_cone and the PushedBall flag, which RenderExtra reads later. Lamp height, beam
 * raster, texture scroll, ball counter and vertex list are shared by all robots of the kind.
 * SLEP_grul_goAlert tests the player against the same cone that RendConeRange draws, so the two
 * must change together.
 */
#include "enemies/kinds/zNPCDoraro.h"

#include <cassert>

#include "collision/movers/xEntBoulder.h"
#include "enemies/fodder/zNPCTypeFodder.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "player/zEntPlayerMove.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntTeleportBox.h"

#include <array>

float zNPCDoraro::hyt_NightLightCurrent = 4.0f;
RwRaster* zNPCDoraro::rast_killcone = nullptr;
xVec2 zNPCDoraro::uv_deathcone = {0.0f, 0.0f};

namespace {

using enum RoboAnim;

constexpr GoalId doraroGoals[] = {GoalId::AlertDoraro, GoalId::Wound};

constexpr SpotAnims doraroAnims[] = {
    {GoalId::Alert, AlertIdle01, AlertIdle01, AlertIdle01, AlertIdle01},
    {GoalId::AlertDoraro, Attack01, Attack01, Attack01, Attack01},
};

/// While one of these is on top it is angry, and does not snore.
constexpr GoalId g_doraro_angryStates[] = {GoalId::Notice, GoalId::Alert, GoalId::Wound,
                                           GoalId::AlertDoraro};

constexpr const char* beamTexture = npcTexture::doraroBeam;
constexpr float leastDetectRadius = 5.0f;

// The model's pieces.
constexpr int bodyAtomic = 0;
constexpr int beamingAtomic = 1;  ///< Shown only while it is awake.
constexpr int lampAtomic = 4;

// The lamp, which every Doraro-Zoru's rises and sinks with, a frame at a time.
constexpr float lampPeriod = 2.63f;
constexpr float lampLow = 4.0f;
constexpr float lampRise = 0.35f;
float lampCycle = 0.0f;

// The snore: a letter after 3 s, then three more 0.4 s apart.
constexpr float snoreReach2 = 900.0f;
constexpr float burstPause = 3.0f;
constexpr float letterPause = 0.4f;
constexpr float lettersInBurst = 3.0f;
constexpr int letterBone = 6;
constexpr float letterRaise = 0.5f;
constexpr float letterSpeed = 1.5f;

// The ball push.
constexpr float ballReach = 12.0f;
// A cosine of -0.86 is about 149 degrees from its facing, which leaves a blind wedge of roughly 31
// degrees to either side of straight behind.
constexpr float ballBehind = -0.86f;  ///< Cosine: this far behind it, the ball is let be.
constexpr float ballFleeSpeed = 4.0f;
constexpr int ballFleeFrames = 15;
constexpr float ballPushAway = 60.0f;
constexpr float ballPushAside = 15.0f;
constexpr float ballLeastShare = 0.25f;
/// Nearer than this, the ball is where the robot is and has no way to be pushed.
constexpr float ballLeastDistance = 0.00001f;
/// Frames left of pushing a ball that rolls away, for all of them.
int cntBallFlee = ballFleeFrames;

constexpr xVec2 beamScroll = {0.0f, -1.55f};  ///< Texture spans a second.

// The range cone's colours, from peace to anger.
constexpr xVec3 peaceColour = {1.0f, 1.0f, 0.63f};
constexpr xVec3 angerColour = {0.5f, 0.0f, 0.0f};
constexpr float coneNear2 = 400.0f;  ///< Within 20 it is seen full, beyond 30 not at all.
constexpr float coneFar2 = 900.0f;
constexpr float coneFadeStart = 20.0f;
constexpr float coneFadeLength = 10.0f;
constexpr float apexAlpha = 128.0f;
constexpr float baseAlpha = 32.0f;

// The beam: a tube of 16 sides, thin at the robot and wide at the far end.
constexpr int tubeSides = 16;
constexpr float beamNearRadius = 0.1f;
constexpr float beamFarRadius = 0.5f;
constexpr RwRGBA beamNearColour = {0x00, 0xC8, 0xF0, 0x00};
constexpr RwRGBA beamFarColour = {0x50, 0xCC, 0xCC, 0xFF};
constexpr float beamUStep = 0.0625f;

/// The strips of 16 sides, closed by repeating the first pair.
constexpr int stripLength = 2 * tubeSides + 2;
std::array<RxObjSpace3DVertex, stripLength> g_vert_list;

// Eases from a to b with no slope at either end. It expects v within 0 to 1, which its callers
// ensure by clamping: v = 0.2 goes 0.104 of the way, v = 0.5 exactly half.
float SMOOTH(float v, float a, float b) {
    return a + (b - a) * (3.0f * v * v - 2.0f * v * v * v);
}

u8 toByte(float value) {
    return static_cast<u8>(std::clamp(value, 0.0f, 255.0f));
}

// Sides are pi/8, or 22.5 degrees, apart, so 16 of them close the circle.
xVec3 sideOffset(int side) {
    return NPCC_ang_toXZDir(static_cast<float>(side) * pi / 8.0f);
}

bool angry(const zNPCDoraro& robot) {
    // A robot without a brain counts as None, which is not in the list, so it is calm.
    const GoalId active = robot.psy_instinct ? robot.psy_instinct->GIDOfActive() : GoalId::None;
    return std::ranges::find(g_doraro_angryStates, active) != std::end(g_doraro_angryStates);
}

/// Draws the strip in `g_vert_list` under the NPCs' translucent preset.
void drawStrip(RwRaster* raster) {
    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(RenderPreset::NpcTranslucent);
    // Raster and alpha are set after the preset so that they hold on top of it. A null raster
    // draws the strip in plain vertex colours.
    RwRenderStateSet(rwState::textureRaster, raster);
    RwRenderStateSet(rwState::vertexAlpha, true);
    // RwIm3DEnd may only follow a transform that succeeded, so it stays inside this branch.
    if (RwIm3DTransform(g_vert_list)) {
        RwIm3DRenderPrimitive(RwPrimitive::TriangleStrip);
        RwIm3DEnd();
    }
    // None cannot be put back as a preset, so Plain stands in for it.
    zRenderState(previous == RenderPreset::None ? RenderPreset::Plain : previous);
}

}  // namespace

void zNPCDoraro::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.set(NpcMoveFlag::Walks);
    flg_vuln.clear({Vulnerable::Stun, Vulnerable::Carry, Vulnerable::Throw});
    idx_headBone = -1;
    rast_killcone = nullptr;
    ++g_cnt_doraro;
    NPAR_PartySetup(en_nparptyp::DoraroZeez);
}

void zNPCDoraro::Reset() {
    zNPCRobot::Reset();
    ModelAtomicShow(bodyAtomic);
    ModelAtomicHide(beamingAtomic);
    ModelAtomicShow(lampAtomic);
    if (!rast_killcone) {
        rast_killcone = NPCC_FindRWRaster(beamTexture);
    }
}

void zNPCDoraro::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Doraro);
    // The radius sizes the cone and is squared as a divisor in ConeOfRange, so it must stay above
    // 0. A configured 3 becomes 5.
    cfg_npc->DetectRadius = std::max(cfg_npc->DetectRadius, leastDetectRadius);
}

void zNPCDoraro::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = SLEP_grul_goAlert, .alert = SLEP_grul_alert, .goals = doraroGoals});
    xVec3 muzzle;
    if (!GetVertPos(NpcVertex::Attack, muzzle)) {
        complainOfModel("attack vertex for its beam", "the beam leaves its bound's centre");
    }
    if (!ModelAtomicFind(lampAtomic)) {
        complainOfModel("fifth piece for its night light", "the lamp is not seen");
    }
}

u32 zNPCDoraro::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return animPickFrom(doraroAnims, goal, spot, which);
}

void zNPCDoraro::Process(xScene* scene, float dt) {
    zNPCRobot::Process(scene, dt);
    if (IsDead()) {
        return;
    }
    // Each source adds to the sum, and a single one is enough to stop the snoring below.
    int anger = globals.player.bowlBoulder ? RepelBowlBall(dt) : 0;
    anger += RepelMissile(dt);
    anger += angry(*this) ? 1 : 0;
    ConeOfRange(dt, anger);
    if (anger == 0) {
        SnoreNZeez(dt);
    }
    // The scroll is shared, so the first living robot to see the flag takes it down and steps for
    // the others. Without this the beam would scroll faster the more robots there are.
    if (g_needuvincr_nightlight) {
        g_needuvincr_nightlight = false;
        NightLightUVStep(dt);
    }
}

void zNPCDoraro::NewZoru(xScene* scene, float dt) {
    if (!IsDead()) {
        if (xModelInstance* lamp = ModelAtomicFind(lampAtomic)) {
            // Only the position of the lamp piece is replaced; its rotation stays as it was.
            lamp->mat[0].pos = NightLightPos();
        }
    }
    zNPCRobot::NewZoru(scene, dt);
}

xVec3 zNPCDoraro::NightLightPos() const {
    return Pos() + xVec3{0.0f, hyt_NightLightCurrent, 0.0f};
}

void zNPCDoraro::NightLightUVStep(float dt) {
    uv_deathcone += beamScroll * dt;
    // The scroll keeps running in one direction, so it is wrapped to keep the coordinates small
    // however long the level lasts.
    RANGEWRAP(uv_deathcone.x, 0.0f, 1.0f);
    RANGEWRAP(uv_deathcone.y, 0.0f, 1.0f);
}

void zNPCDoraro::SnoreNZeez(float dt) {
    // The limit is squared: 900 means 30 units from the camera. Further off the timer stands
    // still, and the burst goes on from there when the camera returns.
    if (NPCC_ds2_toCam(Pos()) > snoreReach2) {
        return;
    }
    countDown(tmr_zeez, dt);
    if (tmr_zeez >= 0.0f) {
        return;
    }
    // A letter leaves whichever branch is taken; the branch only picks the wait after it. From 0
    // the count drops to -1, is refilled to 3 and the wait is 3 s. The next three letters bring it
    // to 2, 1 and 0 with 0.4 s after each, and the one after that refills it again.
    cnt_zeez -= 1.0f;
    if (cnt_zeez < 0.0f) {
        cnt_zeez = lettersInBurst;
        tmr_zeez = burstPause;
    } else {
        tmr_zeez = letterPause;
    }
    const xVec3 mouth =
        xMat4x3Toworld(BoneMat(0), BonePos(letterBone)) + xVec3{0.0f, letterRaise, 0.0f};
    // Up minus the facing direction makes the letters rise and trail off behind its head.
    const xVec3 drift = (g_Y3 - NPCC_faceDir(this)).normal() * letterSpeed;
    NPAR_EmitDoraroZeez(mouth, drift);
}

int zNPCDoraro::RepelMissile(float dt) {
    countDown(tmr_repelMissile, dt);
    if (ent_missile && tmr_repelMissile >= 0.0f) {
        return 1;
    }
    ent_missile = nullptr;
    return 0;
}

int zNPCDoraro::RepelBowlBall(float) {
    xEntBoulder* ball = globals.player.bowlBoulder;
    if (!ball || !xEntIsVisible(ball)) {
        return 0;
    }
    const xVec3 d = xEntGetPos(ball) - Pos();
    const float dist = d.length();
    // The lower bound also protects the division by dist just below.
    if (dist > ballReach || dist < ballLeastDistance) {
        return 0;
    }
    const xVec3 dir = d / dist;
    if (NPCC_faceDir(this).dot(dir) < ballBehind) {
        return 0;
    }
    const float speed = ball->vel.length();
    // A ball at rest has no direction, so vdir is zero. The nearest point is then the ball itself,
    // and both pushes go straight away from the robot.
    const xVec3 vdir = speed > 0.0f ? ball->vel / speed : g_O3;
    if (vdir.dot(dir) > 0.0f && speed > ballFleeSpeed) {
        // A ball already leaving faster than 4 is pushed only for a short while, so the beam does
        // not chase it forever. The counter is shared, so every robot pushing such a ball uses it
        // up. It refills once a ball in reach slows down or comes closer.
        if (cntBallFlee-- < 0) {
            return 0;
        }
    } else {
        cntBallFlee = ballFleeFrames;
    }
    // The point on the ball's line of travel closest to the robot. Pushing from the robot towards
    // it bends the path outwards on the side where the ball would pass anyway.
    const xVec3 nearest = xEntGetPos(ball) + vdir * (Pos() - xEntGetPos(ball)).dot(vdir);
    const xVec3 side = xVec3Normalized(nearest - Pos());
    // The push weakens with distance but never below a quarter. At 3 units the share is 0.75,
    // giving forces of 45 and 11.25; at 10 units 0.17 is raised to 0.25, giving 15 and 3.75.
    const float share = std::max(ballLeastShare, 1.0f - dist / ballReach);
    xEntBoulder_AddForce(ball, dir * (ballPushAway * share));
    xEntBoulder_AddForce(ball, side * (ballPushAside * share));
    // Leaves word for RenderExtra, which draws the beam to the ball and takes the flag down again.
    flg_doraro.set(DoraroFlag::PushedBall);
    return 1;
}

void zNPCDoraro::ConeOfRange(float, int) {
    const float r = cfg_npc->DetectRadius;
    const float d2 = XZVecToPos(xEntGetPos(&globals.player.ent)).length2();
    // The cone starts to redden shortly before the player reaches its edge. With a radius of 10, v
    // is 0 from about 10.95 outwards, 0.2 at the edge itself, and 1 from about 4.47 inwards.
    // Height is ignored, since the distance is measured level.
    const float v = std::clamp(1.2f - d2 / SQ(r), 0.0f, 1.0f);
    rgba_cone.r = toByte(SMOOTH(v, peaceColour.x, angerColour.x) * 255.0f);
    rgba_cone.g = toByte(SMOOTH(v, peaceColour.y, angerColour.y) * 255.0f);
    rgba_cone.b = toByte(SMOOTH(v, peaceColour.z, angerColour.z) * 255.0f);
    // Only the colour is settled here. RendConeRange puts its own alpha into copies, a different
    // one for the tip and the rim.
    rgba_cone.a = 0;
    flg_xtrarend.set(ExtraRender::AfterScene);
}

void zNPCDoraro::RenderExtra() {
    // Leaving here also keeps PushedBall set, so a push made before the cutscene is still drawn
    // once after it.
    if (SomethingWonderful().has(Wonder::Cutscene)) {
        return;
    }
    assert(model);  // An NPC without a model is left out of the scene.
    if (psy_instinct && xEntIsVisible(this)) {
        const GoalId active = psy_instinct->GIDOfActive();
        if (active == GoalId::AlertDoraro) {
            RendConeOfDeath(false);
        }
        if (active != GoalId::None && active != GoalId::Respawn) {
            RendConeRange();
        }
    }
    // Stands outside the goal tests because a ball is repelled whatever the robot is doing, even
    // asleep.
    if (flg_doraro.has(DoraroFlag::PushedBall)) {
        RendConeOfDeath(true);
    }
    flg_doraro.clear(DoraroFlag::PushedBall);
    zNPCCommon::RenderExtra();
}

xVec3 zNPCDoraro::beamStart() const {
    xVec3 start = Center();
    GetVertPos(NpcVertex::Attack, start);
    return start;
}

void zNPCDoraro::RendConeOfDeath(bool toBall) {
    xVec3 farEnd = xEntGetPos(&globals.player.ent);
    if (toBall) {
        const xEntBoulder* ball = globals.player.bowlBoulder;
        // The ball was there when the flag was set in Process, but may be gone by the time of
        // drawing.
        if (!ball) {
            return;
        }
        farEnd = ball->bound.center();
    }
    const xVec3 nearEnd = beamStart();
    const xVec2 uv = uv_deathcone;
    for (int side = 0; side < tubeSides; ++side) {
        const xVec3 o = sideOffset(side);
        // Neighbouring sides share an odd number: sides 0 and 1 use 1, sides 2 and 3 use 3. So u
        // stands still across one side and climbs by 0.125 across the next.
        const int k = (side % 2 == 1) ? side : side + 1;
        const float u = uv.x + static_cast<float>(k) * beamUStep;
        g_vert_list[2 * side] = {nearEnd + o * beamNearRadius, {}, beamNearColour, u, uv.y};
        g_vert_list[2 * side + 1] = {
            farEnd + o * beamFarRadius, {}, beamFarColour, u, uv.y + uv_slice_deathcone.y};
    }
    g_vert_list[2 * tubeSides] = g_vert_list[0];
    g_vert_list[2 * tubeSides + 1] = g_vert_list[1];
    g_vert_list[2 * tubeSides].u = uv.x + uv_slice_deathcone.x;
    g_vert_list[2 * tubeSides + 1].u = uv.x + uv_slice_deathcone.x;
    drawStrip(rast_killcone);
}

void zNPCDoraro::RendConeRange() {
    const float distance = XZVecToPos(xEntGetPos(&globals.player.ent)).length();
    const float d2 = SQ(distance);
    RwRGBA apex = rgba_cone;
    RwRGBA base = rgba_cone;
    // The outer limits are compared squared, but the fade between them needs the real distance. At
    // 25 units t is 0.5, which gives an alpha of 64 at the lamp and 16 at the rim.
    if (d2 < coneNear2) {
        apex.a = toByte(apexAlpha);
        base.a = toByte(baseAlpha);
    } else if (d2 > coneFar2) {
        apex.a = 0;
        base.a = 0;
    } else {
        const float t = std::clamp(1.0f - (distance - coneFadeStart) / coneFadeLength, 0.0f, 1.0f);
        apex.a = toByte(SMOOTH(t, 0.0f, apexAlpha));
        base.a = toByte(SMOOTH(t, 0.0f, baseAlpha));
    }
    const xVec3 top = NightLightPos();
    const float radius = cfg_npc->DetectRadius;
    for (int side = 0; side < tubeSides; ++side) {
        // Every upper vertex is the same point, so the strip narrows to a cone. Its rim lies at
        // the robot's own height with the detection radius, matching the edge insideCone uses.
        g_vert_list[2 * side] = {top, {}, apex};
        g_vert_list[2 * side + 1] = {Pos() + sideOffset(side) * radius, {}, base};
    }
    g_vert_list[2 * tubeSides] = g_vert_list[0];
    g_vert_list[2 * tubeSides + 1] = g_vert_list[1];
    drawStrip(nullptr);
}

void zNPCDoraro_Timestep(float) {
    // The step is the nominal frame, not the time passed in, so each call moves the lamp equally
    // far however long the frame took.
    const float phase = NPCC_TmrCycle(lampCycle, nominalFrameStep, lampPeriod);
    // Half a sine wave: a phase of 0 or 1 puts the lamp at 4, a phase of 0.5 at 4.35.
    zNPCDoraro::hyt_NightLightCurrent = lampLow + lampRise * isin(pi * phase);
}

// The detection rule: the player must run into the cone under the lamp.

namespace {

// The cone would go on widening below the ground, so a player more than 3 lower is refused, even
// if he is right beneath the lamp.
constexpr float mostBelow = -3.0f;  ///< How far below the robot the player may stand.

zNPCDoraro& doraroOf(const xGoal* goal) {
    // The cast is unchecked, so this rule may only be given to the brain of a zNPCDoraro.
    return *static_cast<zNPCDoraro*>(goal->GetPsyche()->GetClient());
}

bool insideCone(const zNPCDoraro& robot, const xVec3& player) {
    const xVec3 lamp = robot.NightLightPos();
    const xVec3 rim = robot.Pos() + xVec3{robot.cfg_npc->DetectRadius, 0.0f, 0.0f};
    const xVec3 edge = xVec3Normalized(rim - lamp);
    const xVec3 toPlayer = xVec3Normalized(player - lamp);
    const xVec3 down = -g_Y3;
    // Compares cosines of the angle from straight down, where larger means nearer the axis. With
    // the lamp 4 up and a radius of 5 the edge has 0.62. A player 3 away on the ground has 0.8 and
    // is inside; 3 away but 2 up he has 0.55 and is above the light.
    return toPlayer.dot(down) >= edge.dot(down);
}

}  // namespace

// Answers with an empty request as soon as one condition fails, and asks for Alert only when all
// of them hold.
GoalRequest SLEP_grul_goAlert(xGoal* goal, void*, float, void*) {
    zNPCDoraro& robot = doraroOf(goal);
    if (globals.player.health < 1 || !robot.npcset.allowDetect || zEntTeleportBox_playerIn()) {
        return {};
    }
    // The arena is refreshed before it is asked who is inside, and a failed refresh counts as no
    // detection.
    if (!robot.arena.Refresh(robot) || !robot.arena.IncludesNPC(robot, 0.0f) ||
        !robot.arena.IncludesPlayer(0.0f)) {
        return {};
    }
    const xVec3& player = xEntGetPos(&globals.player.ent);
    // The level distance is tested as well as the angle, because the angle alone would let in a
    // player far out but below the robot.
    if (robot.XZVecToPos(player).length2() > SQ(robot.cfg_npc->DetectRadius) ||
        player.y - robot.Pos().y < mostBelow) {
        return {};
    }
    if (!insideCone(robot, player)) {
        return {};
    }
    // Moving quietly helps only this one character; any other wakes the robot however he moves.
    if (gCurrentPlayer == Character::Corvel && zEntPlayer_MoveInfo().has(MoveInfo::Quiet)) {
        return {};
    }
    return GoalRequest::set(GoalId::Alert);
}
