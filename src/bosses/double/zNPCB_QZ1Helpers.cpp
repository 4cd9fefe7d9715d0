// The hero's double's helper objects, its facing, its feet and its rings.

#include "bosses/double/zNPCB_QZ1.h"

#include <cmath>

#include "collision/grid/zGrid.h"
#include "effects/bursts/xFXRing.h"
#include "effects/game/zFX.h"
#include "foundation/math/xMath.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

/// The arms' collision objects test the arm's posed triangles, and draw nothing.
constexpr Flags<ModelFlag> armCollisionModelFlags = {ModelFlag::AnimColl, ModelFlag::ShareParent};
constexpr Flags<ModelFlag> bodyCollisionModelFlags = ModelFlag::ShareParent;

/// Centred on the world's origin, so that any arm of an arena about it lies within.
constexpr float armCollisionRadius = 100.0f;
constexpr xBox bodyBox = {.upper = {3.5f, 10.0f, 2.0f}, .lower = {-3.5f, 0.0f, -2.0f}};
constexpr float armTargetRadius = 0.6f;

constexpr float turnRate = pi / 2.0f;  ///< Radians a second.
/// Closer than this, on the ground, there is no direction to turn to.
constexpr float shortestFacing = 1e-5f;

constexpr float stompRadius = 8.0f;
constexpr float ringHeight = 0.25f;

// Undoes the model swap that ends a deflation. Either model of a side may be missing and is then
// passed over.
void showArms(zNPCB_QZ1& boss) {
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        if (xModelInstance* arm = boss.armModel(side)) {
            arm->flags.set(ModelFlag::Visible);
        }
        if (xModelInstance* flat = boss.deflatedArmModel(side)) {
            flat->flags.clear(ModelFlag::Visible);
        }
    }
}

void followModel(xEnt& helper) {
    helper.update = QZ1Dummy_UpdateFunc;
    helper.boundUpdate = QZ1Dummy_BoundFunc;
    helper.gatheredBy = CollisionClass::Player;
    helper.pushedBy = CollisionClass::Player;
}

void setUpArmCollision(xEnt& helper, const xModelInstance& arm) {
    helper.model->flags = armCollisionModelFlags;
    helper.model->next = nullptr;
    // The arm's geometry is borrowed, not copied, so the blend of a deflation also flattens what
    // the player meets. After an earlier deflation this points the helper back at the full arm.
    helper.model->data = arm.data;
    helper.model->mat = arm.mat;
    helper.bound.kind = XBOUND_SPHERE;
    helper.bound.sphere = {g_O3, armCollisionRadius};
    followModel(helper);
    QZ1Dummy_BoundFunc(&helper, g_O3);
}

void setUpBodyCollision(xEnt& helper, const zNPCB_QZ1& boss) {
    helper.model->flags = bodyCollisionModelFlags;
    helper.bound.kind = XBOUND_OBB;
    helper.bound.box = bodyBox;
    // Points into the boss's own model frame, so the box turns and moves with the boss while its
    // corners stay in model space.
    helper.bound.mat = &xModelGetFrame(boss.model);
    followModel(helper);
    QZ1Dummy_BoundFunc(&helper, boss.Pos());
}

void setUpArmTarget(xEnt& target) {
    target.render = QZ1Dummy_RenderFunc;
    target.boundUpdate = QZ1Dummy_BoundFunc;
    target.eventFunc = QZ1Dummy_TgtEventFunc;
    target.bound.kind = XBOUND_SPHERE;
    target.bound.sphere = {xEntGetPos(&target), armTargetRadius};
    QZ1Dummy_BoundFunc(&target, xEntGetPos(&target));
}

}  // namespace

// `sQZ1_Ptr` must be set before this runs, while a helper that the scene lacks is skipped.
void QZ1_ResetGlobalStuff() {
    zNPCB_QZ1& boss = *sQZ1_Ptr;
    showArms(boss);
    boss.tauntCooldown = 0.0f;
    sQZ1_deflated[0] = sQZ1_deflated[1] = false;
    sQZ1_armTgtHit = nullptr;
    std::fill(std::begin(boss.stompRings), std::end(boss.stompRings), nullptr);

    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        xEnt* collision = boss.armCollision(side);
        const xModelInstance* arm = boss.armModel(side);
        if (collision && arm) {
            setUpArmCollision(*collision, *arm);
        }
    }
    if (boss.bodyColl) {
        setUpBodyCollision(*boss.bodyColl, boss);
    }
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        if (xEnt* target = boss.armTarget(side)) {
            setUpArmTarget(*target);
        }
    }
}

void QZ1_FaceTarget(zNPCB_QZ1& boss, float dt) {
    xMat4x3& frame = boss.frame->mat;
    const xVec3 offset = (xEntGetPos(&globals.player.ent) - frame.pos).horizontal();
    if (offset.length() < shortestFacing) {
        return;
    }
    const xVec3 wantedAt = offset.normal();
    const float yaw = std::atan2(frame.at.x, frame.at.z);
    // The clamp picks the short way round: from 170 to -170 degrees the plain difference is -340,
    // which becomes a turn of 20.
    const float turn = xDangleClamp(std::atan2(wantedAt.x, wantedAt.z) - yaw);
    const float step = dt * turnRate;
    // At 30 steps a second a step is 3 degrees. A smaller remainder is taken whole, so the boss
    // does not swing to and fro past the player.
    if (std::fabs(turn) < step) {
        frame.at = wantedAt;
    } else {
        const float turned = yaw + std::copysign(step, turn);
        frame.at = {std::sin(turned), 0.0f, std::cos(turned)};
    }
    frame.right = frame.up.cross(frame.at);
    boss.frame->rot.angle = std::atan2(frame.at.x, frame.at.z);
}

GoalRequest QZ1_CheckFeetStomp(const zNPCB_QZ1& boss) {
    // Height counts too: a player 7 units off and 4 up gives 49 + 16 = 65, which is not under 64,
    // so no stomp.
    if (boss.XYZDstSqToPlayer() < SQ(stompRadius)) {
        return GoalRequest::set(GoalId::BossQZ1Stomp);
    }
    return {};
}

void AddStompRing(zNPCB_QZ1& boss, const xVec3& pos) {
    for (xFXRing*& slot : boss.stompRings) {
        if (slot) {
            continue;
        }
        if (xFXRing* ring = zFXMuscleArmWave({pos.x, ringHeight, pos.z})) {
            // The ring gets the address of its slot, not of the boss, so that it can empty that
            // slot itself. One call tries one free slot, even if the pool gives no ring.
            ring->owner = &slot;
            slot = ring;
        }
        return;
    }
}

void QZ1Dummy_UpdateFunc(xEnt* ent, xScene*, float) {
    if (ent->frame) {
        // The old matrix has to be saved before the new one overwrites it.
        ent->frame->oldMat = ent->frame->mat;
        ent->frame->mat = xModelGetFrame(ent->model);
    }
}

void QZ1Dummy_BoundFunc(xEnt* ent, const xVec3&) {
    // The bound comes first, because the grid files the entity by it. The position passed in is
    // ignored, so a caller must have moved the bound's centre already.
    xBoundUpdate(ent->bound);
    zGridUpdateEnt(ent);
}

void QZ1Dummy_RenderFunc(xEnt*) {}

void QZ1Dummy_TgtEventFunc(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    if (event == Event::HitByThrowable) {
        // The cast holds because this callback is installed on the arm targets alone. A later hit
        // replaces an earlier one.
        sQZ1_armTgtHit = static_cast<xEnt*>(to);
    }
}
