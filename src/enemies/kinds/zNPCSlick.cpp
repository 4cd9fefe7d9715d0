/*
 * Runs a floating robot whose shield is a level, lvl_shield, that moves towards a target of either
 * nothing or full strength. The level gives the bubble its radius, width and alpha, while IsShield
 * reads the target alone, so protection starts and stops at once and the bubble follows. Hits
 * lower the target and start tmr_regrow; ShieldUpdate counts that down and raises the target
 * again. While the robot lives, Process does the shield's work before the base update. The
 * scrolling texture, the owner of the slip vapour and its pace are shared by all of these robots.
 */
#include "enemies/kinds/zNPCSlick.h"

#include "collision/grid/zGrid.h"
#include "collision/shapes/xBound.h"
#include "collision/shapes/xCollis.h"
#include "collision/shapes/xQuickCull.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/util/xUtil.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/support/UVAModelInfo.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "player/zEntPlayerDamage.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

#include <algorithm>
#include <vector>

namespace {

using enum RoboAnim;

constexpr GoalId slickGoals[] = {GoalId::AlertSlick, GoalId::AttackSlick, GoalId::Wound};

constexpr int shieldAtomic = 1;
constexpr float shieldScrollV = -0.7f;
/// Below this strength the bubble is not drawn.
constexpr float shieldShown = 0.01f;
constexpr float shieldThinnest = 0.01f;
/// The bubble blends over what lies behind it, clipped, and with its back faces culled.
PipeFlags shieldPipe(PipeFlags was) {
    constexpr u32 clipped = 0x1;
    constexpr u32 backFaces = 0x20;
    was.setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha);
    return PipeFlags::fromRaw(was.raw() | clipped | backFaces);
}
/// Up, the shield's bound is a sphere this far above the Dodav, and at least this wide.
constexpr float shieldBoundRise = 2.5f;
constexpr float shieldBoundLeast = 1.25f;
/// The player's collision leaves it resting against the shield's bound, never inside it, and the
/// shield is tested before the player moves: this close counts as touching.
constexpr float shieldTouchSlack = 0.05f;

constexpr float hitInvulnSeconds = 1.0f;
constexpr float regrowSeconds = 7.0f;
constexpr float ropedRegrowSeconds = 5.0f;
constexpr xVec3 bareShieldPop = {0.0f, -0.5f, 0.0f};

/// Pops are spread over at most about fifty of the shield's vertices.
constexpr u32 leastPopVertices = 10;
constexpr u32 popsSpread = 50;

/// Four clouds of vapour on the first call and on every ninth after it.
constexpr s32 vapourEvery = 8;
constexpr int vapourClouds = 4;
constexpr float vapourSpread = 1.2f;
constexpr float vapourRise = 0.35f;

/// The Dodav that last oiled the player, and the vapours' pace, which nothing resets.
zNPCSlick* g_slick_slipfx_owner = nullptr;
s32 moreorless = 0;

/// Alert, it moves when it heads back home and idles otherwise.
constexpr SpotAnims slickAnims[] = {
    {GoalId::AlertSlick, Idle01, Idle01, Move01, Idle01},
    {GoalId::Alert, Idle01, Idle01, Move01, Idle01},
};

constexpr RoboAnim woundAnims[] = {HurtKnock01, HurtBash01, HurtSmash01};

}  // namespace

void zNPCSlick::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.clear(NpcMoveFlag::Walks);
    flg_move.set(NpcMoveFlag::Flies);
    flg_vuln.clear({Vulnerable::Carry, Vulnerable::Throw});
    flg_vuln.set(Vulnerable::Rope);
    idx_headBone = -1;
    xModelInstance* shield = shieldModel();
    // The texture animation is shared, so the first robot with a shield model sets it up and later
    // ones find it valid.
    if (!g_uvaShield.Valid() && shield && shield->data) {
        g_uvaShield.Init(shield->data, {});
        g_uvaShield.UVVelSet(0.0f, shieldScrollV);
    }
    NPAR_PartySetup(en_nparptyp::OilBubble);
}

void zNPCSlick::Reset() {
    zNPCRobot::Reset();
    rad_shield = shieldSmallest;
    tmr_regrow = -1.0f;
    tmr_invuln = -1.0f;
    // The shield starts at no strength but with a full target, so it protects from the first step
    // while the bubble is still growing.
    lvl_shield = 0.0f;
    lvl_shieldTarget = shieldFull;
}

void zNPCSlick::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Slick);
}

void zNPCSlick::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = ROBO_grul_goAlertLobber, .alert = SLCK_grul_alert, .goals = slickGoals});
    xVec3 spout;
    if (!GetVertPos(NpcVertex::Attack, spout)) {
        complainOfModel("attack vertex for its oil", "its bubbles leave before its centre");
    }
    if (!shieldModel()) {
        complainOfModel("second piece for its shield",
                        "the shield is not seen and pops as a dome below it");
    }
}

u32 zNPCSlick::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    if (goal == GoalId::AttackSlick) {
        switch (spot) {
            case GoalSpot::Resume:
                return stateIDOf(AttackLoop01);
            case GoalSpot::Finish:
                return stateIDOf(AttackEnd01);
            default:
                return stateIDOf(AttackBegin01);
        }
    }
    if (goal == GoalId::Wound) {
        // The clip is drawn afresh on each call, so asking twice for one wound may give two
        // different clips.
        return stateIDOf(xUtil_choose(woundAnims, std::size(woundAnims)));
    }
    return animPickFrom(slickAnims, goal, spot, which);
}

xModelInstance* zNPCSlick::shieldModel() const {
    return ModelAtomicFind(shieldAtomic);
}

void zNPCSlick::Process(xScene* scene, float dt) {
    if (!IsDead()) {
        StuffToDoIfAlive(dt);
    }
    // Only the robot that last oiled the player makes vapour, so several of them do not multiply
    // it. This stands outside the test for being alive, so a dead owner still counts.
    if (globals.player.forcedSlipTimer > 0.0f) {
        if (g_slick_slipfx_owner == this) {
            SlipSlidenAway(dt);
        }
    } else {
        g_slick_slipfx_owner = nullptr;
    }
    zNPCRobot::Process(scene, dt);
}

void zNPCSlick::StuffToDoIfAlive(float dt) {
    tmr_invuln = std::max(-1.0f, tmr_invuln - dt);
    ShieldUpdate(dt);
    ShieldCollide(dt);
    ShieldFX(dt);
    // Health is filled up on every step with the shield up, so damage done to the bare robot lasts
    // only until the shield returns. ShieldUpdate has to run first for the refill to come in the
    // same step.
    if (IsShield()) {
        hitpoints = cfg_npc->HitPoints;
    }
}

void zNPCSlick::ShieldUpdate(float dt) {
    tmr_regrow = std::max(-1.0f, tmr_regrow - dt);
    // Any timer below 0 raises the shield, on every step. Whoever hides it must therefore also set
    // tmr_regrow, or it would be back on the next update.
    if (tmr_regrow < 0.0f) {
        ShieldShow();
    }
    // Full strength takes one second to grow or fade, whatever the frame rate.
    const float step = shieldFull * dt;
    if (lvl_shield < lvl_shieldTarget) {
        lvl_shield = std::min(lvl_shield + step, lvl_shieldTarget);
    } else if (lvl_shield > lvl_shieldTarget) {
        lvl_shield = std::max(lvl_shield - step, lvl_shieldTarget);
    }
    lvl_shield = std::clamp(lvl_shield, 0.0f, shieldFull);
    const float t = lvl_shield / shieldFull;
    // The radius eases in and out: at a quarter of full strength the curve gives 0.156 and a
    // radius of about 0.64, at half strength 0.5 and 1.4.
    rad_shield =
        shieldSmallest + (shieldLargest - shieldSmallest) * (3.0f * t * t - 2.0f * t * t * t);

    xModelInstance* shield = shieldModel();
    if (!shield) {
        return;
    }
    if (lvl_shield < shieldShown) {
        ModelAtomicHide(-1, shield);
        return;
    }
    ModelAtomicShow(-1, shield);
    // Only the width and depth grow with the strength; the height stays at full scale.
    const float across = std::max(shieldThinnest, t);
    shield->scale = {across, 1.0f, across};
    shield->flags.set(ModelFlag::Tinted);
    shield->alpha = lvl_shield;
    shield->pipeFlags = shieldPipe(shield->pipeFlags);
}

void zNPCSlick::knockAndOilThePlayer() {
    zEntPlayer_DamageNPCKnockBack(this, 1, Pos());
    NPCC_Slick_MakePlayerSlip(this);
}

void zNPCSlick::ShieldCollide(float) {
    if (!IsShield()) {
        return;
    }
    // A copy, so that the slack does not build up in the real bound step after step. The kind is
    // checked because the bound turns into a sphere only when BUpdate has run with the shield up.
    xBound shield = bound;
    if (shield.kind == XBOUND_SPHERE) {
        shield.sphere.r += shieldTouchSlack;
        // The cull data was made for the smaller radius and has to match the widened sphere.
        xQuickCullForBound(shield.cull, shield);
    }
    xCollis contact;
    xBoundHitsBound(shield, globals.player.ent.bound, contact);
    if (contact.hit()) {
        knockAndOilThePlayer();
    }
}

void zNPCSlick::ShieldFX(float dt) {
    // The first robot to run while the flag is raised moves the texture on and lowers the flag.
    // Without it the shared texture would scroll faster with every further robot.
    if (g_needuvincr_slickshield) {
        g_uvaShield.Update(dt, nullptr);
        g_needuvincr_slickshield = false;
    }
}

void zNPCSlick::BUpdate(const xVec3& pos) {
    if (!IsShield()) {
        zNPCRobot::BUpdate(pos);
        return;
    }
    bound.kind = XBOUND_SPHERE;
    // At the smallest radius, 0.3, this gives a sphere of 1.25 centred 2.5 above the position. At
    // the largest, 2.5, the sphere reaches just down to the position.
    bound.sphere.center = pos + xVec3{0.0f, std::max(rad_shield, shieldBoundRise), 0.0f};
    bound.sphere.r = std::max(rad_shield, shieldBoundLeast);
    // The bound has changed shape and place, so both the cull data and the grid entry have to be
    // brought up to date.
    xQuickCullForBound(bound.cull, bound);
    zGridUpdateEnt(this);
}

void zNPCSlick::Damage(NpcDamage type, xBase* who, const xVec3* dir) {
    const bool struck =
        type == NpcDamage::FromAbove || type == NpcDamage::FromBelow || type == NpcDamage::Melee;
    // This comes before the cool-down test, so striking the shield knocks the player back even
    // when the hit itself is ignored. It also has to come before the shield is hidden below, since
    // IsShield would then be false.
    if (struck && IsShield()) {
        knockAndOilThePlayer();
    } else if (type == NpcDamage::BubbleBowl && who) {
        zEntEvent(this, who, Event::Kill);
    }
    if (tmr_invuln >= 0.0f) {
        return;
    }
    if (IsShield()) {
        ShieldGeneratorDamaged();
        tmr_invuln = hitInvulnSeconds;
    } else {
        zNPCRobot::Damage(type, who, dir);
    }
    // Hits on the bare robot put the shield off as well: popped at 0 s and hit again at 3 s, it
    // returns at about 10 s. Hits ignored during the cool-down return earlier and do not delay it.
    tmr_regrow = regrowSeconds;
}

// Pops the bubble and starts the regrowth without asking whether the shield is up; callers decide
// that. It starts no cool-down either, which Damage does for itself.
void zNPCSlick::ShieldGeneratorDamaged() {
    if (xModelInstance* shield = shieldModel()) {
        WhereTheWildThingsAre(shield);
    } else {
        NPCC_BurstBubble(en_npcburst::OilShieldPop, Pos() + bareShieldPop);
    }
    ShieldHide();
    tmr_regrow = regrowSeconds;
    SndPlayRandom(NpcSound::Ouch);
}

void zNPCSlick::RopePopsShield() {
    ShieldGeneratorDamaged();
    // ShieldHide alone would let the bubble fade over a second; clearing the level removes it at
    // once. The timer is set after the call, which has just put the longer wait into it.
    lvl_shield = 0.0f;
    tmr_regrow = ropedRegrowSeconds;
}

void zNPCSlick::YouOwnSlipFX() {
    g_slick_slipfx_owner = this;
}

void zNPCSlick::SlipSlidenAway(float) {
    // From 0 the first call drops to -1, emits and sets 8. The next eight calls count down from 7
    // to 0 and return, and the ninth emits again.
    if (--moreorless >= 0) {
        return;
    }
    moreorless = vapourEvery;
    const xEnt& player = globals.player.ent;
    const float reach = vapourSpread * player.bound.sphere.r;
    const xVec3 base = xEntGetPos(&player) + xVec3{0.0f, vapourRise, 0.0f};
    const auto spread = [&] { return reach * 2.0f * (xurand() - 0.5f); };
    for (int cloud = 0; cloud < vapourClouds; ++cloud) {
        // The three draws go into locals because the order of evaluation inside one sum is not
        // fixed by the language.
        const float up = spread();
        const float ahead = spread();
        const float aside = spread();
        NPAR_EmitOilVapors(base + NPCC_upDir(&player) * up + NPCC_faceDir(&player) * ahead +
                           NPCC_rightDir(&player) * aside);
    }
}

// A mesh of 10 to 49 vertices, where a fiftieth of them is none, gets a pop on each.
bool WhereTheWildThingsAre(xModelInstance* shield) {
    const u32 count = shield && shield->data ? iModelVertCount(shield->data) : 0;
    if (count < leastPopVertices) {
        return false;
    }
    // The step must be at least 1 or the loop would never end: 30 vertices divided by 50 give 0.
    // With 99 the step is 1 and each vertex is tried; with 100 it is 2 and 50 are.
    const u32 step = std::max(1u, count / popsSpread);
    for (u32 index = 0; index < count; index += step) {
        xVec3 at;
        // A vertex that cannot be evaluated is passed over, so no pop is emitted from an unset
        // point.
        if (iModelVertEval(shield->data, index, 1, shield->mat, nullptr, &at) == 1) {
            NPAR_EmitOilShieldPop(at);
        }
    }
    return true;
}
