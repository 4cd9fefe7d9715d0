/// The tikis' brains: the goals, the kinds' callbacks, death and the burst, and the scene's tiki
/// effects.

#include "enemies/tiki/zNPCGoalTiki.h"

#include <cassert>

#include "collision/motion/zMovePoint.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/lightning/zLightning.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/zEffectTextureNames.h"
#include "enemies/tiki/zNPCTiki.h"
#include "foundation/input/zRumble.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCGeometry.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowSimple.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

// The casts are unchecked, so this holds only for goals in a psyche that `zNPCTiki::SelfSetup`
// built, where the owner is a tiki.
zNPCTiki& tikiOf(xGoal* goal) {
    return *static_cast<zNPCGoalCommon*>(goal)->npc<zNPCTiki>();
}

// The scene's tiki effects, made ready at every set-up and reset.

xParEmitter* cloudEmitter = nullptr;
// `prepareCloud` fills this once; afterwards `thunderCountCB` changes only the position before
// each emission, so all thunder tikis share the rest.
xParEmitterCustomSettings thunderEmitterInfo;
_tagLightningAdd sThunderLightningInfo;
RwRaster* sHelmetRast = nullptr;
/// The floating tiki's mark lies on the ground below this point, seen from this far above it.
constexpr float sLoveyIconDist = 4.5f;
constexpr float sLoveyIconOffset = -1.375f;
constexpr float loveyIconRadius = 0.7f;
/// The hero sees the mark within this.
constexpr float loveyIconRange2 = 25.0f;
constexpr float loveyShadowDrop = 10.0f;
constexpr float loveyShadowRadius = 0.667f;

// Both ends carry the same value, so a particle setting made with this does not vary.
constexpr xParInterp steady(float value) {
    return {value, value, ParInterpMode::ConstA, 0.0f, 1.0f};
}

// The thunder emitter is preferred and the common cloud one is the fallback. Both may be missing,
// which leaves the pointer null; `thunderCountCB` checks for that and counts down without a cloud.
void prepareCloud() {
    cloudEmitter = zParEmitterFind("PAREMIT_THUNDER_CLOUD");
    if (!cloudEmitter) {
        cloudEmitter = zParEmitterFind(emitterName::cloud);
    }
    xParEmitterCustomSettings& info = thunderEmitterInfo;
    info = {};
    // Without `ThisCallOnly`, so that the emitter keeps these after use.
    info.flags = {ParCustomFlag::Life,     ParCustomFlag::SizeBirth,     ParCustomFlag::SizeDeath,
                  ParCustomFlag::Rate,     ParCustomFlag::VelocityAngle, ParCustomFlag::Position,
                  ParCustomFlag::Velocity, ParCustomFlag::ColorBirth,    ParCustomFlag::ColorDeath};
    info.rate = steady(100.0f);
    info.life = steady(2.0f);
    info.sizeBirth = steady(0.8f);
    info.sizeDeath = steady(0.0f);
    // A particle is born grey with zero alpha and dies black at full alpha, while its size falls
    // from 0.8 to 0. It therefore fades in as it shrinks, and neither end shows a hard pop.
    constexpr float birthColour[4] = {75, 75, 75, 0};
    constexpr float deathColour[4] = {0, 0, 0, 255};
    for (int channel = 0; channel < 4; ++channel) {
        info.colorBirth[channel] = steady(birthColour[channel]);
        info.colorDeath[channel] = steady(deathColour[channel]);
    }
    info.vel = {0, -0.3f, 0};
    info.velAngleVariation = 4.712389f;
}

// Death.

GoalRequest tikiDyingCB(xGoal* goal, void*, float dt, void*) {
    auto& dying = *static_cast<zNPCGoalTikiDying*>(goal);
    // The floor of -1 keeps the timer bounded yet still below zero, which is what asks for the
    // next goal. A delay of 0 ends on the first frame with a positive `dt`.
    dying.tmr_dying = std::max(-1.0f, dying.tmr_dying - dt);
    return dying.tmr_dying < 0.0f ? GoalRequest::set(GoalId::TikiDead) : GoalRequest();
}

// An empty request keeps the goal, so a dead tiki stays dead until something other than this
// callback changes its goal.
GoalRequest tikiDeadCB(xGoal*, void*, float, void*) {
    return {};
}

// The floating tiki.

void loveyFloat(zNPCTiki& tiki, float dt) {
    constexpr float bobHeight = 0.2f;
    constexpr float bobRate = 4.0f;
    // The position is rebuilt from `pos_float` each time, so the bob never adds up into drift.
    // Movement must go into `pos_float`; anything written straight to `Pos()` is lost here.
    tiki.Pos() = tiki.pos_float + xVec3{0, bobHeight * std::cos(bobRate * tiki.val_phase), 0};
    tiki.val_phase += dt;
    // Wrapping at two pi is seamless because the rate is a whole number: 4 times two pi is exactly
    // four turns of the cosine. A rate of 4.5 would make the tiki jump at each wrap.
    if (tiki.val_phase > twoPi) {
        tiki.val_phase -= twoPi;
    }
}

// Without a current move point the tiki only floats. With one, it waits out the delay, or leaves
// early if the point is switched off, provided that patrolling is allowed.
GoalRequest loveyIdleCB(xGoal* goal, void*, float dt, void*) {
    zNPCTiki& tiki = tikiOf(goal);
    auto& idle = *static_cast<zNPCGoalTikiIdle*>(goal);
    GoalRequest request;
    if (const zMovePoint* current = tiki.nav_curr) {
        idle.tmr_idle = std::max(-1.0f, idle.tmr_idle - dt);
        if (tiki.npcset.allowPatrol && (idle.tmr_idle < 0.0f || !current->IsOn())) {
            if (tiki.MvptCycle()) {
                request = GoalRequest::set(GoalId::TikiPatrol);
            } else {
                // There was nowhere to go on to, so it waits another delay at the same point
                // before it tries again.
                idle.tmr_idle = zMovePointGetDelay(tiki.nav_curr);
            }
        }
    }
    loveyFloat(tiki, dt);
    return request;
}

GoalRequest loveyPatrolCB(xGoal* goal, void*, float dt, void*) {
    zNPCTiki& tiki = tikiOf(goal);
    auto& patrol = *static_cast<zNPCGoalTikiPatrol*>(goal);
    GoalRequest request;
    tiki.pos_float += patrol.vel_move * dt;
    // A negative dot product means that the step went past the goal. With the goal at 10 and a
    // step from 9.9 to 10.1, what remains is -0.1 against a forward velocity, so the tiki is put
    // back on 10 exactly.
    if ((patrol.pos_dest - tiki.pos_float).dot(patrol.vel_move) < 0.0f) {
        tiki.pos_float = patrol.pos_dest;
        request = GoalRequest::set(GoalId::TikiIdle);
    }
    loveyFloat(tiki, dt);
    return request;
}

// The quiet tiki.

constexpr float hideRange2 = 25.0f;
constexpr float stirRange2 = 50.0f;
constexpr float growRate = 0.75f;  ///< Of its scale, a second.
constexpr float shrinkRate = 2.0f;
// Shrinking must stop short of 0, because a scale of 0 stands for full size and the hidden tiki
// would count as whole again.
constexpr float smallestScale = 1e-5f;

/// The hero walking is quiet; running, or as either friend at any pace, the player is not.
bool playerIsNoisy() {
    return globals.player.moveClass == MoveClass::Run || gCurrentPlayer != Character::Corvel;
}

GoalRequest quietIdleCB(xGoal* goal, void*, float dt, void*) {
    zNPCTiki& tiki = tikiOf(goal);
    const float distance2 = tiki.XYZDstSqToPlayer();
    if (distance2 < hideRange2 && playerIsNoisy()) {
        return GoalRequest::set(GoalId::TikiHide);
    }
    if (distance2 < stirRange2 && playerIsNoisy()) {
        tiki.playOwnAnim();
    }
    // A scale of 0 is none at all: it is whole.
    if (const float shrunk = tiki.model->scale.x; shrunk != 0.0f) {
        // Coming back from hiding takes about 1.33 seconds from nothing to full size. It is shown
        // and its collision flags are restored at the start of the growth, not at its end.
        const float scale = shrunk + growRate * dt;
        xEntShow(&tiki);
        tiki.RestoreColFlags();
        // Past full size the scale goes back to 0, the mark for "none", so this block is skipped
        // from the next frame on. For instance 0.99 + 0.75 * 0.02 = 1.005 is stored as 0.
        tiki.model->scale = scale > 1.0f ? xVec3{} : xVec3::create(scale);
    }
    return {};
}

GoalRequest quietHideCB(xGoal* goal, void*, float dt, void*) {
    zNPCTiki& tiki = tikiOf(goal);
    // Noise sends it into hiding but only distance brings it out: a player who falls quiet within
    // 5 units keeps it hidden.
    if (tiki.XYZDstSqToPlayer() > hideRange2) {
        return GoalRequest::set(GoalId::TikiIdle);
    }
    // A whole tiki may carry a scale of 0. It has to become 1 before the subtraction, or the
    // result would be negative and the tiki would vanish in one frame instead of half a second.
    if (tiki.model->scale.x == 0.0f) {
        tiki.model->scale = xVec3::create(1.0f);
    }
    float scale = tiki.model->scale.x - shrinkRate * dt;
    if (scale < smallestScale) {
        scale = smallestScale;
        xEntHide(&tiki);
        tiki.RestoreColFlags();
    }
    tiki.model->scale = xVec3::create(scale);
    return {};
}

// The thunder tiki.

/// It goes off when the player comes this near, beyond the radius of his bound.
constexpr float thunderTouch = 0.914f;
// Used twice: as the length of the count, and as the extra time given once when the player picks
// the tiki up.
constexpr float countSeconds = 3.0f;
constexpr float glowRate = 0.75f;  ///< Of its phase, a second.
constexpr float cloudHeight = 3.0f;
constexpr float boltHeight = 2.6f;
constexpr float cloudStep = 0.25f;
constexpr float cloudEdge = 0.5f;

bool playerIsSliding() {
    return globals.player.trackFlags.has(TrackFlag::OnTrack);
}

void tint(zNPCTiki& tiki, float red, float green, float blue) {
    tiki.model->redMultiplier = red;
    tiki.model->greenMultiplier = green;
    tiki.model->blueMultiplier = blue;
}

GoalRequest thunderIdleCB(xGoal* goal, void*, float dt, void*) {
    zNPCTiki& tiki = tikiOf(goal);
    auto& idle = *static_cast<zNPCGoalTikiIdle*>(goal);
    tiki.val_phase -= glowRate * dt;
    if (tiki.val_phase < 0.0f) {
        tiki.val_phase += 1.0f;
    }
    // This runs from 1 down to 0.75 at a phase of 0.5 and back to 1. Being equal at phases 0 and
    // 1, it shows no jump when the phase wraps.
    const float glow = tiki.val_phase * tiki.val_phase - tiki.val_phase + 1.0f;
    tint(tiki, glow, glow, glow);
    idle.tmr_idle -= dt;
    // `Enter` sets this timer to 0.1, so a tiki that has just become idle cannot be set off for
    // that first moment.
    if (idle.tmr_idle >= 0.0f) {
        return {};
    }
    const float reach = thunderTouch + globals.player.ent.bound.sphere.r;
    if (tiki.XYZDstSqToPlayer() >= SQ(reach)) {
        return {};
    }
    // A sliding player breaks it at a touch as if by a melee hit, with no count. No goal is
    // requested here; what follows is left to `Damage`.
    if (playerIsSliding()) {
        tiki.Damage(NpcDamage::Melee, nullptr);
        return {};
    }
    tiki.val_phase = 0.0f;
    return GoalRequest::set(GoalId::TikiCount);
}

// Rounding down rather than towards zero keeps negative input in range too: -0.25 gives 0.75. The
// flashes need this once the count has dropped below zero.
float fraction(float value) {
    return value - std::floor(value);
}

void throwBolt(zNPCTiki& tiki) {
    const xVec3& pos = tiki.Pos();
    const xVec3 from = pos + xVec3{tiki.off_cloudX, boltHeight, tiki.off_cloudZ};
    const float rise = xurand();
    const float across = xurand();
    const float along = xurand();
    // The higher the bolt strikes, the closer it lands to the tiki's axis. At height 0 it may fall
    // up to 0.5 to each side, at height 0.5 up to 0.25, and at height 1 right on the axis.
    const xVec3 to =
        pos + xVec3{(1.0f - rise) * (across - 0.5f), rise, (1.0f - rise) * (along - 0.5f)};
    // The shared record holds pointers to these locals, so both ends must be set again before each
    // `zLightningAdd`.
    sThunderLightningInfo.start = &from;
    sThunderLightningInfo.end = &to;
    zLightningAdd(sThunderLightningInfo);
    tiki.SndPlayRandom(NpcSound::TikiThunder);
}

/// The cloud and the bolt's start walk over a grid of five by five offsets, a step a frame.
void walkCloud(zNPCTiki& tiki) {
    // X moves fastest and Z steps once per row, so the whole grid takes 25 frames. The small slack
    // keeps a rounding error from cutting off the last column.
    tiki.off_cloudX += cloudStep;
    if (tiki.off_cloudX > cloudEdge + 0.0001f) {
        tiki.off_cloudX = -cloudEdge;
        tiki.off_cloudZ += cloudStep;
        if (tiki.off_cloudZ > cloudEdge + 0.0001f) {
            tiki.off_cloudZ = -cloudEdge;
        }
    }
}

GoalRequest thunderCountCB(xGoal* goal, void*, float dt, void*) {
    zNPCTiki& tiki = tikiOf(goal);
    auto& count = *static_cast<zNPCGoalTikiCount*>(goal);
    GoalRequest request;
    count.tmr_count = std::max(-1.0f, count.tmr_count - dt);
    if (count.tmr_count < 0.0f) {
        request = GoalRequest::set(GoalId::TikiDying);
    }
    // The flag makes the extra time a single gift: dropping the tiki and lifting it again adds
    // nothing until `Enter` clears the flag.
    if (!count.flg_carried && globals.player.carried == &tiki) {
        count.flg_carried = 1;
        count.tmr_count += countSeconds;
    }

    // Red flashes, faster as the count runs out.
    const float left = std::max(1.0f + count.tmr_count, 1e-5f);
    // Both flashes speed up because 1 / `left` changes ever faster as `left` falls. From 4 down to
    // 1, red goes from half a flash a second to eight. The floor on `left` prevents a division by
    // zero when the timer sits at -1.
    const float spent = 1.0f - 1.0f / left;
    const float red = 0.75f * fraction(8.0f * spent) + 0.25f;
    tint(tiki, red, 0.75f * fraction(spent) + 0.25f, 1.0f - red);
    tiki.playOwnAnim();

    // In this goal the phase is the time to the next bolt. `Enter` sets it to 0, so the first bolt
    // comes at once; later gaps are 0.9 to 1.4 seconds, with about one in eight cut to 0.2.
    tiki.val_phase -= dt;
    if (tiki.val_phase < 0.0f) {
        tiki.val_phase = 0.9f + 0.5f * xurand();
        if ((xrand() & 7) == 0) {
            tiki.val_phase = 0.2f;
        }
        throwBolt(tiki);
    }
    if (cloudEmitter) {
        thunderEmitterInfo.pos = tiki.Pos() + xVec3{tiki.off_cloudX, cloudHeight, tiki.off_cloudZ};
        // A frame's worth, whatever the frame's time: the cloud's walk counts frames.
        xParEmitterEmitCustom(cloudEmitter, nominalFrameStep, &thunderEmitterInfo);
    }
    // The walk comes last, so that a bolt and the cloud puff of the same frame share one offset.
    walkCloud(tiki);
    return request;
}

struct KindBrain {
    NpcType type;
    xGoalProcessCB idle;
    GoalId extraGoal;
    xGoalProcessCB extra;
};

// Each kind listed gets its idle callback and one goal of its own. A kind that is not listed keeps
// an idle goal without a callback, and still has the dying and dead goals.
constexpr KindBrain kindBrains[] = {
    {NpcType::TikiLovey, loveyIdleCB, GoalId::TikiPatrol, loveyPatrolCB},
    {NpcType::TikiQuiet, quietIdleCB, GoalId::TikiHide, quietHideCB},
    {NpcType::TikiThunder, thunderIdleCB, GoalId::TikiCount, thunderCountCB},
};

// The burst.

/// Everything that can be hurt within reach of a thunder tiki goes off in its turn, from the
/// centre outward.
void setOffNeighbours(zNPCTiki& tiki, zScene* scene) {
    for (xEnt* ent : scene->npcs) {
        if (ent == &tiki || ent->baseType != BaseType::Npc) {
            continue;
        }
        auto* npc = static_cast<zNPCCommon*>(static_cast<xNPCBasic*>(ent));
        const float distance2 = xVec3Dist2(npc->Pos(), tiki.Pos());
        // Hiding and dying tikis have no vulnerability left, so they are passed over. This also
        // ends the chain: a tiki already set off cannot be set off again by its neighbours.
        if (npc->flg_vuln.none() || distance2 >= SQ(thunderReach)) {
            continue;
        }
        if (isTiki(npc)) {
            // The delay grows with the square of the distance: a tiki 3 units away waits nine
            // times as long as one at 1 unit. It must be stored before `Damage`, since the dying
            // goal reads it on entry.
            static_cast<zNPCTiki*>(npc)->dly_dying = thunderChainDelay * distance2;
        }
        npc->Damage(NpcDamage::ThunderBlast, nullptr);
    }
    for (xEnt* ent : scene->dynamics) {
        if (ent->baseType == BaseType::Destructible &&
            xVec3Dist2(xEntGetPos(ent), tiki.Pos()) < SQ(thunderReach)) {
            zEntEvent(&tiki, ent, Event::Hit);
        }
    }
    if (xVec3Dist2(xEntGetPos(&globals.player.ent), tiki.Pos()) < SQ(thunderReach)) {
        zEntEvent(&tiki, &globals.player.ent, Event::Hit);
    }
}

/// False when the hazard pool is full, which cuts the burst short.
bool thunderBlast(zNPCTiki& tiki) {
    xScrFXGlareAdd(tiki.Pos(), 0.7f, 0.2f, 5.0f, 1.0f, 1.0f, 0.75f, 1.0f);
    NPCHazard* blast = HAZ_Acquire();
    if (!blast) {
        return false;
    }
    // A hazard that cannot be configured is given back to the pool, and the neighbours are still
    // set off. Only an empty pool stops the whole blast.
    if (blast->ConfigHelper(NPC_HAZ_TIKITHUNDER)) {
        blast->SetNPCOwner(&tiki);
        blast->Start(&xEntGetCenter(&tiki), -1.0f);
    } else {
        blast->Discard();
    }
    setOffNeighbours(tiki, globals.sceneCur);
    return true;
}

}  // namespace

// Every type without a case of its own becomes an idle goal, so a new goal needs a case here as
// well as a place in `SelfSetup`.
xFactoryInst* GOALCreate_Tiki(u32 type, VrzMemGrow* grow, void*) {
    const GoalId id{type};
    switch (id) {
        case GoalId::TikiPatrol:
            return new (type, grow) zNPCGoalTikiPatrol(id);
        case GoalId::TikiHide:
            return new (type, grow) zNPCGoalTikiHide(id);
        case GoalId::TikiCount:
            return new (type, grow) zNPCGoalTikiCount(id);
        case GoalId::TikiDying:
            return new (type, grow) zNPCGoalTikiDying(id);
        case GoalId::TikiDead:
            return new (type, grow) zNPCGoalTikiDead(id);
        default:
            return new (type, grow) zNPCGoalTikiIdle(id);
    }
}

void zNPCTiki::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    xPsyche* psyche = psy_instinct;
    psyche->BrainBegin();
    auto* idle = static_cast<zNPCGoalCommon*>(psyche->AddGoal(GoalId::TikiIdle));
    idle->flg_npcgauto = {};
    for (const KindBrain& brain : kindBrains) {
        if (brain.type == SelfType()) {
            idle->SetCallbacks(brain.idle);
            psyche->addGoalWith(brain.extraGoal, brain.extra);
        }
    }
    psyche->addGoalWith(GoalId::TikiDying, tikiDyingCB);
    psyche->addGoalWith(GoalId::TikiDead, tikiDeadCB);
    psyche->BrainEnd();
    psyche->SetSafety(GoalId::TikiIdle);
}

GoalStep zNPCGoalTikiIdle::Enter(float, void*) {
    const zNPCTiki& tiki = *npc<zNPCTiki>();
    // The thunder tiki's timer is its short grace period. For the others it is the stay at the
    // move point just reached, or 2 seconds when there is none.
    if (tiki.SelfType() == NpcType::TikiThunder) {
        tmr_idle = 0.1f;
    } else {
        tmr_idle = tiki.nav_dest ? zMovePointGetDelay(tiki.nav_dest) : 2.0f;
    }
    return GoalStep::Done;
}

GoalStep zNPCGoalTikiPatrol::Enter(float, void*) {
    const zNPCTiki& tiki = *npc<zNPCTiki>();
    pos_dest = zMovePointGetPos(tiki.nav_dest);
    // The heading is fixed here for the whole trip and taken from `pos_float`, not from `Pos()`,
    // so the bob does not tilt the path. `nav_dest` must be set by then, as it is once `MvptCycle`
    // has succeeded.
    vel_move = (pos_dest - tiki.pos_float).normal() * tiki.cfg_npc->MoveSpeed;
    return GoalStep::Done;
}

GoalStep zNPCGoalTikiHide::Enter(float, void*) {
    npc()->flg_vuln = {};
    return GoalStep::Done;
}

// The full tiki set is given back, not whatever the tiki had before it hid.
GoalStep zNPCGoalTikiHide::Exit(float, void*) {
    npc()->flg_vuln = tikiVulnerable;
    return GoalStep::Done;
}

GoalStep zNPCGoalTikiCount::Enter(float, void*) {
    tmr_count = countSeconds;
    flg_carried = 0;
    npc<zNPCTiki>()->val_phase = 0.0f;
    return GoalStep::Done;
}

GoalStep zNPCGoalTikiDying::Enter(float, void*) {
    zNPCTiki& tiki = *npc<zNPCTiki>();
    tmr_dying = tiki.dly_dying;
    tiki.flg_vuln = {};
    return GoalStep::Done;
}

// The burst hangs on leaving the goal, so it comes after the delay has run out, and it also
// happens if the goal is left for any other reason.
GoalStep zNPCGoalTikiDying::Exit(float, void*) {
    zNPCTiki* tiki = npc<zNPCTiki>();
    zNPCTiki_ExplodeFX(tiki);
    zRumbleStart(_tagTWRumbleType::NearEntity, tiki);
    return GoalStep::Done;
}

GoalStep zNPCGoalTikiDead::Enter(float, void*) {
    zNPCTiki& tiki = *npc<zNPCTiki>();
    tiki.flg_tiki.set(TikiFlag::Dead);
    xEntHide(&tiki);
    tiki.gatheredBy = {};
    tiki.pushedBy = {};
    tiki.GiveReward();
    zEntEvent(&tiki, Event::Death);
    return GoalStep::Done;
}

// Undoes the hiding and the cleared collision classes of `Enter`, so that a tiki taken out of
// death can be seen, touched and hurt again. The reward and the death event are not taken back.
GoalStep zNPCGoalTikiDead::Exit(float, void*) {
    zNPCTiki& tiki = *npc<zNPCTiki>();
    xEntShow(&tiki);
    tiki.gatheredBy = CollisionClass::Player;
    tiki.pushedBy = CollisionClass::Player;
    // Every kind, the stone one too: its `Damage` still picks what breaks it.
    tiki.flg_vuln = tikiVulnerable;
    return GoalStep::Done;
}

void zNPCTiki_ExplodeFX(zNPCTiki* tiki) {
    // Other kinds skip the blast altogether. A thunder tiki that gets no hazard also goes without
    // shrapnel and sound.
    if (tiki->SelfType() == NpcType::TikiThunder && !thunderBlast(*tiki)) {
        return;
    }
    zShrapnelLaunch(tiki->explosion, tiki->model, nullptr, nullptr);
    tiki->SndPlayRandom(NpcSound::TikiExplode);
}

void zNPCTiki_InitFX(zScene*) {
    prepareCloud();
    sThunderLightningInfo = {};
    NPCC_MakeLightningInfo(en_npclyt::Tiki, &sThunderLightningInfo);
    // This has to follow `NPCC_MakeLightningInfo`, which fills the record, for the tikis' own bolt
    // time to hold.
    sThunderLightningInfo.time = 0.3f;
    sHelmetRast = NPCC_FindRWRaster(effectTexture::target);
}

namespace {

/// The hero alone sees the floating tiki's mark on the ground, brightest right below it.
float iconIntensity(const zNPCTiki& tiki) {
    if (gCurrentPlayer != Character::Corvel) {
        return -1.0f;
    }
    // Beyond 5 units along the ground this is negative, which the caller takes as no mark, like
    // the -1 above. At 3 units it is 1 - 9 / 25 = 0.64. Height plays no part.
    return std::min(1.0f, 1.0f - tiki.XZDstSqToPlayer() / loveyIconRange2);
}

}  // namespace

void loveyTikiRender(xEnt* ent) {
    zNPCTiki& tiki = *static_cast<zNPCTiki*>(static_cast<xNPCBasic*>(ent));
    xModelInstance* model = ent->model;
    assert(model);  // An NPC without a model is left out of the scene.
    if (!xEntIsVisible(ent) || model->flags.has(ModelFlag::Hidden)) {
        return;
    }
    const float intensity = iconIntensity(tiki);
    bool iconOnLevel = false;
    if (intensity > 0.0f) {
        if (!tiki.iconCache) {
            tiki.iconCache = NPCC_ShadowCacheReserve();
        }
        NPCC_RenderProjTextureFaceCamera(
            sHelmetRast, intensity, tiki.Pos() + xVec3{0, sLoveyIconOffset, 0}, loveyIconRadius,
            sLoveyIconDist + sLoveyIconOffset, tiki.iconCache, true, ent);
        // A mark that is bright enough, within about 3.5 units, and really lies on some ground
        // takes the place of the simple shadow below. A cache may not have been granted, hence the
        // null check.
        iconOnLevel = intensity >= 0.5f && tiki.iconCache && tiki.iconCache->polyCount > 0;
    } else if (tiki.iconCache) {
        // The pointer is cleared as the cache is handed back, so it is released once and a new one
        // is reserved when the hero returns.
        NPCC_ShadowCacheRelease(std::exchange(tiki.iconCache, nullptr));
    }

    const xVec3 shadowPoint = tiki.Pos() - xVec3{0, loveyShadowDrop, 0};
    bool shadowCulled = false;
    // Model and shadow are culled separately, because the tiki floats: it can be out of view while
    // the ground up to 10 units below it is still in sight.
    const bool culled =
        iModelCullPlusShadow(model->data, xModelGetFrame(model), shadowPoint, shadowCulled);
    if (!culled && tikiFadeBeforeCamera(*model, ent->bound.center())) {
        // The chained parts take the head model's alpha after the camera fade has been worked out,
        // so that the whole tiki fades as one.
        for (xModelInstance* part = model->next; part; part = part->next) {
            part->alpha = model->alpha;
        }
        xModelRender(model);
    }
    if (!shadowCulled && !iconOnLevel) {
        xShadowSimple_Add(ent->simpleShadow, ent, loveyShadowRadius, 1.0f);
    }
}
