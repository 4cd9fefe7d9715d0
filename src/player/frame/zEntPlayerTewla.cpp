// Tewla's share of the frame: the copter, the rope, her blows, and what the lasso aims at.

#include <utility>

#include "collision/shapes/xCollis.h"
#include "foundation/math/xMath3.h"
#include "npc/common/zNPCCommon.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/lasso/zLasso.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr zPlayerLassoInfo& lassoInfo = globals.player.lassoInfo;
constexpr PlayerTewlaState& tewla = sPlayer.tewla;

// This bounds the search in NearestAhead, makes keepTargetCurrent drop a target that is farther
// off, and scales the range of a throw to at most 1.
constexpr float lassoReach = 10.0f;

std::span<xEnt* const> hitches() {
    return {tewla.sHitch, tewla.sNumHitches};
}

// The rope.

void updateCopter(xEntFrame& frame) {
    // The exchange stores this frame's answer and hands back the last one, so the frame in which
    // the copter ends can be told apart. In that frame alone the playback speed goes back to 1. In
    // later frames it is left as it is, because other states may have set it.
    const bool wasFlying = std::exchange(
        player.lassoCopter, playerStateIs(animState::lCopter01, animState::lCopterHeadUp01));
    float& speed = playerLayer().speed;
    if (!player.lassoCopter) {
        speed = wasFlying ? 1.0f : speed;
        return;
    }

    // This replaces the whole velocity, so no speed from before the copter carries on.
    frame.vel = g_NY3;
    constexpr float windDownTime = 2.0f;
    // In the last two seconds the animation slows down and the pitch sinks with it. With 1 second
    // left, speed is 1 - 0.375 * 1 = 0.625 and the pitch is 5 * -0.375 = -1.875. As the time
    // reaches 0 they come to 0.25 and -3.75.
    if (lassoInfo.copterZoru < windDownTime) {
        speed = 1.0f - 0.375f * (windDownTime - lassoInfo.copterZoru);
        zEntPlayer_SNDSetPitch(PlayerSound::Copter, 5.0f * (speed - 1.0f));
    }
}

/// Keeps the loop on a hitch or an object that moves. A roped NPC has guides of its own.
void followLassoTarget(const xMat4x3& thrower) {
    xVec3& aim = player.lasso.tgCenter;
    const xEnt* hitch = lassoInfo.swingTarget;
    const xEnt* object = lassoInfo.npcRoped ? nullptr : lassoInfo.target;

    if (hitch && playerStateIs(animState::lassoSwingCatch02, animState::lassoSwing)) {
        // The loop sits 0.6 from the hitch's centre, against the hitch's own up axis, so it stays
        // in place on a tilted hitch.
        aim = xEntGetCenter(hitch) + xEntGetFrame(hitch).up * -0.6f;
        // Once its phase is over, the loop would otherwise move with her.
        if (player.lasso.flags.has(LassoFlag::PhaseOver)) {
            player.lasso.crCenter = aim - thrower.pos;
        }
    } else if (object && playerStateIs(animState::lassoFly)) {
        // The throw aims past the centre, forward and up by the same amount, and farther for large
        // or distant objects. With a radius of 2 and a target 5 away, range is 0.5 and the aim
        // lies 1 ahead of and 1 above the centre. Once the state is lassoDestroy, the aim is the
        // centre itself.
        const float overshoot = xModelGetLocalSBound(object->model).r * lassoInfo.range;
        aim = xEntGetCenter(object) + (thrower.at + thrower.up) * overshoot;
    } else if (object && playerStateIs(animState::lassoDestroy)) {
        aim = xEntGetCenter(object);
    }
}

void updateRope(xEnt* ent, float dt) {
    if (player.jumpState == JumpState::Grounded) {
        lassoInfo.groundFlag = true;
    }
    // The aim has to be set before the lasso is updated, or the rope would run one frame behind a
    // moving target.
    followLassoTarget(xEntGetFrame(ent));
    zLasso_Update(&player.lasso, ent, dt);

    // The flag is cleared along with sending the event, so one catch gives one hit. While there is
    // no target, the hit stays pending.
    if (lassoInfo.hitPending && lassoInfo.target) {
        lassoInfo.hitPending = false;
        zEntEvent(lassoInfo.target, Event::Hit);
    }
    // Only a running timer is counted down, so its end is seen once. With 0.01 left and a dt of
    // 0.016 it drops to -0.006 and clears groundFlag; in the next frame the first test already
    // fails. Being grounded sets the flag again.
    if (lassoInfo.copterZoru > 0.0f && (lassoInfo.copterZoru -= dt) <= 0.0f) {
        lassoInfo.groundFlag = false;
    }
}

/// The hand or foot that hits in this frame, or null.
const xModelTag* strikingLimb() {
    // The ground blow hits only between the two configured times, both included. The jump kick
    // hits for as long as its state lasts, and the top of the double jump only if a blow was asked
    // for.
    const float time = playerLayer().zoru;
    if (playerStateIs(animState::melee01) && time >= globals.g.TewlaMeleeMinFrame &&
        time <= globals.g.TewlaMeleeMaxFrame) {
        return &sPlayer.tags.of(Character::Tewla, Limb::RightArm).tip;
    }
    if (playerStateIs(animState::jumpMelee01) ||
        (playerStateIs(animState::dJumpApex01) && tewla.sShouldMelee)) {
        return &sPlayer.tags.of(Character::Tewla, Limb::LeftLeg).tip;
    }
    return nullptr;
}

// Targets.

/// The nearest of those offered that is visible, within reach, ahead, and suits the caller.
class NearestAhead {
public:
    explicit NearestAhead(const xMat4x3& seeker) : seeker_(seeker) {}

    // The caller's test comes last because it may cast a ray. It is spared for candidates that are
    // hidden, behind the seeker or no nearer than the best so far. Of two at the same distance,
    // the first one offered stays.
    template <class Suits>
    void offer(xEnt* candidate, Suits suits) {
        if (!xEntIsVisible(candidate) || !candidate->model) {
            return;
        }
        const xVec3 offset = xEntGetPos(candidate) - seeker_.pos;
        if (offset.length2() < distance2_ && offset.dot(seeker_.at) > 0.0f && suits(candidate)) {
            distance2_ = offset.length2();
            best_ = candidate;
        }
    }

    xEnt* best() const { return best_; }

private:
    // Held by reference, so the matrix must outlive the search.
    const xMat4x3& seeker_;
    // Starting from the squared reach makes the reach and the nearest-so-far a single test: each
    // accepted candidate shrinks it. Something exactly 10 away is refused.
    float distance2_ = SQ(lassoReach);
    xEnt* best_ = nullptr;
};

bool takesLasso(xEnt* candidate) {
    zNPCCommon* npc = objectCast<zNPCCommon>(candidate);
    // findLassoTarget offers only NPCs and destructibles, so what is no NPC is judged as a
    // destructible.
    if (!npc) {
        return zEntDestructObj_GetHit(objectCast<zEntDestructObj>(candidate),
                                      DestructHit::PlayerBody);
    }
    if (familyOf(npc->SelfType()) == NpcFamily::Tiki &&
        (!npc->IsHealthy() || npc->SelfType() == NpcType::TikiStone)) {
        return false;
    }
    return npc->CanRope();
}

bool isInPlainSight(const xVec3& feet, const xEnt* candidate) {
    xRay3 ray = {.origin = feet + g_Y3 * 0.5f, .flags = {RayFlag::HasMin, RayFlag::HasMax}};
    // The call fills in the direction and returns the distance, so the ray ends at the candidate's
    // centre and things behind it don't count.
    ray.maxT = xVec3Hdng(ray.dir, ray.origin, xEntGetCenter(candidate));
    xCollis obstacle;
    // The ray runs into the candidate's own surface before it gets to the centre, so a hit on the
    // candidate itself still counts as a clear view.
    return !xRayHitsSceneFlags(globals.sceneCur, ray, obstacle, CollisionClass::Player,
                               solidClasses) ||
           obstacle.object == candidate;
}

xEnt* findLassoTarget(const xMat4x3& seeker) {
    // Both kinds go through the same search, so the nearest wins whichever kind it is.
    NearestAhead nearest(seeker);
    for (const BaseType type : {BaseType::Npc, BaseType::Destructible}) {
        for (xBase* object : globals.sceneCur->objectsOf(type)) {
            nearest.offer(static_cast<xEnt*>(object), [&](xEnt* candidate) {
                return takesLasso(candidate) && isInPlainSight(seeker.pos, candidate);
            });
        }
    }
    return nearest.best();
}

xEnt* findHitch(const xMat4x3& seeker, bool grounded) {
    NearestAhead nearest(seeker);
    for (xEnt* hitch : hitches()) {
        nearest.offer(hitch, [&](const xEnt* candidate) {
            // The hitch in use is left out so that she can aim at the next one while she swings.
            // From the ground, a hitch must be more than 1 above her feet; in the air any height
            // will do.
            return candidate != lassoInfo.swingTarget &&
                   (!grounded || xEntGetPos(candidate).y > seeker.pos.y + 1.0f);
        });
    }
    return nearest.best();
}

void searchForTarget(const xMat4x3& seeker) {
    const bool grounded = player.jumpState == JumpState::Grounded;
    const bool mayThrow = grounded && !playerAnimFlags().has(PlayerAnimFlag::NoLassoTarget);
    // Something to rope goes before a hitch, even a nearer one. If neither is found, the target
    // becomes null.
    if (xEnt* target = mayThrow ? findLassoTarget(seeker) : nullptr) {
        setReticleTarget(target, TargetType::Lasso);
    } else {
        setReticleTarget(findHitch(seeker, grounded), TargetType::Hitch);
    }
}

float distanceToTarget(const xMat4x3& seeker) {
    // Needs a target, so callers test gReticleTarget first.
    return xVec3Dist(xEntGetPos(gReticleTarget), seeker.pos);
}

void keepTargetCurrent(const xMat4x3& seeker, bool mayLook, float dt) {
    float& wait = sPlayer.target.sZoruToRetarget;
    zNPCCommon* npc = objectCast<zNPCCommon>(gReticleTarget);
    // With the wait at 0, the subtraction below takes it under zero, so a lost target can be
    // replaced in this same frame.
    if ((npc && !npc->CanRope()) || (gReticleTarget && distanceToTarget(seeker) > lassoReach)) {
        gReticleTarget = nullptr;
        wait = 0.0f;
    }
    // Pressing X with nothing targeted searches at once. readRequests runs after this, so the same
    // press can already use what is found.
    if (!gReticleTarget && playerPressed(PadButton::X)) {
        wait = 0.0f;
    }
    wait -= dt;

    // A hitch may stay targeted in states that forbid lasso targets. Anything else is dropped, and
    // the full wait holds off the next search.
    if (gReticleTarget && sPlayer.target.sTypeOfTarget != TargetType::Hitch &&
        playerAnimFlags().has(PlayerAnimFlag::NoLassoTarget)) {
        gReticleTarget = nullptr;
        wait = retargetInterval;
    }
    // While looking is not allowed the wait goes on falling, so the search comes in the first
    // frame that allows it.
    if (wait < 0.0f && mayLook) {
        wait = retargetInterval;
        searchForTarget(seeker);
    }
}

/// The animation table takes a request up in the next frame, or it lapses.
void readRequests(const xMat4x3& seeker) {
    // Requests are cleared whenever this runs, but it is not called while she is busy, so the
    // target of a rope in use is kept.
    lassoInfo.target = lassoInfo.swingTarget = nullptr;
    if (playerPressed(PadButton::X) && gReticleTarget) {
        if (sPlayer.target.sTypeOfTarget == TargetType::Lasso) {
            lassoInfo.target = gReticleTarget;
            // The range is 0 to 1 for a throw and 0 to 2.5 for a hitch, since keepTargetCurrent
            // has dropped targets beyond 10. At a distance of 5 they are 0.5 and 1.25.
            lassoInfo.range = distanceToTarget(seeker) / lassoReach;
        } else if (sPlayer.target.sTypeOfTarget == TargetType::Hitch) {
            lassoInfo.swingTarget = gReticleTarget;
            lassoInfo.range = distanceToTarget(seeker) * 0.25f;
        }
    } else if (playerPressedAttack(PadButton::B) && !playerStateIs(animState::ledgeGrab01) &&
               !player.lassoCopter) {
        tewla.sShouldMelee = true;
    }
}

}  // namespace

void spinHitches(float dt) {
    // One angle serves all hitches, about half a turn per second. It also advances while a hitch
    // is hidden, so one that reappears is in step with the rest.
    tewla.sHitchAngle = xAngleClampFast(tewla.sHitchAngle + 3.14f * dt);
    for (const xEnt* hitch : hitches()) {
        if (xEntIsVisible(hitch)) {
            xMat3x3RotY(xEntGetFrame(hitch), tewla.sHitchAngle);
        }
    }
}

void updateTewla(xEnt* ent, float dt) {
    updateCopter(*ent->frame);
    updateRope(ent, dt);

    const xModelTag* limb = strikingLimb();
    if (limb) {
        strikeWithSphere(ent, playerTagPos(*limb), globals.g.TewlaMeleeRadius);
    }

    // The copter uses the rope too, but can be given up for a swing at any time.
    const bool busy = !player.lassoCopter && (player.lasso.flags.has(LassoFlag::Active) || limb);
    // A throw asked for in the last frame may not have made the rope active yet. Searching now
    // could move the reticle off the thing about to be roped.
    const bool throwPending = !player.lassoCopter && lassoInfo.target;
    const xMat4x3& seeker = xEntGetFrame(ent);
    // A swing makes her busy, yet the search goes on, since the next hitch has to be found before
    // she lets go of this one.
    keepTargetCurrent(seeker, !(busy || throwPending) || lassoInfo.swingTarget, dt);

    // Only the double jump keeps a request waiting, until its flip is over.
    if (!playerStateIs(animState::dJumpApex01)) {
        // This must come after strikingLimb has read the flag and before readRequests can set it,
        // so that a new request lives until the next frame.
        tewla.sShouldMelee = false;
    }
    if (!busy) {
        readRequests(seeker);
    }
}
