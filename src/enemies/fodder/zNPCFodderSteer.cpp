/*
 * Turns a goal's wish to go somewhere into one frame of throttle and turning, and judges whether
 * an attack would reach the player. Movement follows the robot's facing, so a slow turn rate makes
 * it swing round in an arc.
 */
#include "enemies/fodder/zNPCFodderSteer.h"

#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMatrix.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerMove.h"
#include "world/flow/zGlobals.h"

void steerAlong(zNPCRobot& robot, float dt, const xVec3& way, const Steering& steering) {
    robot.ThrottleAdjust(dt, steering.speed, steering.accel);
    const float turned = robot.TurnToFace(dt, way, steering.turnRate);
    robot.ThrottleApply(dt, NPCC_ang_toXZDir(robot.frame->rot.angle + turned), false);
}

void steerToward(zNPCRobot& robot, float dt, const xVec3& target, const xVec3& fallback,
                 const Steering& steering) {
    const xVec3 way = robot.XZVecToPos(target);
    const float distance = way.length();
    steerAlong(robot, dt, distance < 1.0f ? fallback : way / distance, steering);
}

// Measures to the nearer of the player's present and predicted places, so one running past is not
// missed.
bool playerInReach(const zNPCRobot& robot, const SpotRule& rule) {
    const xVec3& now = xEntGetPos(&globals.player.ent);
    xVec3 target;
    zEntPlayer_PredictPos(target, rule.lead, 1.0f, true);
    if (robot.XZDstSqToPos(now) < robot.XZDstSqToPos(target)) {
        target = now;
    }
    xVec3 offset;
    float height = 0.0f;
    const float distance = std::sqrt(robot.XZDstSqToPos(target, &offset, &height));
    if (std::fabs(height) > rule.mostHeight) {
        return false;
    }
    // Facing does not matter this close. It also keeps the division below away from a distance of
    // zero, provided the rule's alwaysWithin is above 0.
    if (distance < rule.alwaysWithin) {
        return true;
    }
    if (distance > rule.neverBeyond) {
        return false;
    }
    return (offset / distance).dot(NPCC_faceDir(&robot)) >= rule.leastFacing;
}

xVec3 boneToWorld(const zNPCRobot& robot, int bone, const xVec3& offset) {
    return xMat4x3Toworld(robot.BoneMat(0), xMat4x3Toworld(robot.BoneMat(bone), offset));
}
