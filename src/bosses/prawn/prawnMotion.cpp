// The prawn's turning on the spot, its push on the player, and where it is.

#include <cmath>

#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "player/zEntPlayerDamage.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

using prawn::tweak;

/// A yaw speed or acceleration this near 0 is none.
constexpr float still = 0.00001f;
/// A facing this near the wanted one, in its larger component, has arrived.
constexpr float facingTolerance = 0.001f;
/// Slower than this, the time to the target is taken to be for ever.
constexpr float crawl = 0.001f;
constexpr float forever = 1e38f;
// Compared with a squared length, so it stands for a distance of about 0.03.
constexpr float awayTooNear2 = 0.001f;
/// Half the square root of two: up and away at 45 degrees.
constexpr float halfRoot2 = 0.70710677f;

float signOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

bool oppositeSigns(float a, float b) {
    return a * b < 0.0f;
}

}  // namespace

const xVec3& zNPCPrawn::get_center() const {
    return model->mat[0].pos;
}

xVec3 zNPCPrawn::get_facing() const {
    return model->mat[0].at;
}

// Any yaw speed counts as turning, even on target, so that update_turn still gets to brake it. At
// rest it takes both an acceleration and a facing that has not arrived.
bool zNPCPrawn::turning() const {
    if (std::fabs(yawVel) > still) {
        return true;
    }
    if (std::fabs(yawAccel) <= still) {
        return false;
    }
    const xVec2& w = wantedDir;
    const xVec3 f = get_facing();
    if (w.x > w.y && std::fabs(w.x - f.x) < facingTolerance) {
        return false;
    }
    if (w.y > w.x && std::fabs(w.y - f.z) < facingTolerance) {
        return false;
    }
    return true;
}

void zNPCPrawn::update_turn(float dt) {
    if (!turning()) {
        return;
    }
    const xVec3 f = get_facing();
    const float current = std::atan2(f.x, f.z);
    const float goal = std::atan2(wantedDir.x, wantedDir.y);
    float d = goal - current;
    // Takes the short way round: from 170 to -170 degrees, d is -340 and becomes 20.
    if (d > pi) {
        d -= twoPi;
    } else if (d < -pi) {
        d += twoPi;
    }

    const float v = yawVel;
    const float a = yawAccel;
    const float m = yawMaxVel;
    // With v = 1 and a = 5, stopping takes 0.2 s: with 0.3 radians to go it speeds up, with 0.1 it
    // brakes. Near rest or moving the wrong way, the time counts as for ever, so the push is
    // towards the target.
    const float toTarget = std::fabs(v) < crawl || oppositeSigns(v, d) ? forever : d / v;
    const float toStop = std::fabs(v / a);
    const bool speedingUp = toTarget > toStop;
    const float push = speedingUp ? 1.0f : -1.0f;
    const float next = v + a * push * signOf(d) * dt;

    // When the speed is over the limit and the push would raise it further, no branch applies and
    // the old speed stays.
    if (std::fabs(next) <= m) {
        yawVel = next;
    } else if (std::fabs(v) <= m) {
        yawVel = range_limit(next, -m, m);
    } else if (oppositeSigns(next - v, next)) {
        // Faster than a lowered limit: it may only slow down.
        yawVel = next;
    }

    float step = yawVel * dt;
    // Either overshoot ends the turn exactly on target: a step longer than the way left, or
    // braking that has run through zero and turned back.
    if (speedingUp) {
        if (!oppositeSigns(step, d) && std::fabs(step) > std::fabs(d)) {
            yawVel = 0.0f;
            step = d;
        }
    } else if (oppositeSigns(step, d)) {
        yawVel = 0.0f;
        step = d;
    }

    // The new yaw goes to the frame, while the facing was read from the model. Yaw 0 faces +z, and
    // the rows are rebuilt upright, without pitch or roll.
    const float yaw = current + step;
    xMat4x3& turned = frame->mat;
    turned.right = {std::cos(yaw), 0.0f, -std::sin(yaw)};
    turned.up = {0.0f, 1.0f, 0.0f};
    turned.at = {std::sin(yaw), 0.0f, std::cos(yaw)};
}

void zNPCPrawn::update_animation() {
    const u32 state = AnimCurStateID();
    if (state != subBossAnimHash(SubBossAnim::Idle01) &&
        state != subBossAnimHash(SubBossAnim::AttackLoop01)) {
        return;
    }
    if (xAnimSingle* single = AnimCurSingle()) {
        single->bilinear[0] = 1.0f;
    }
}

void zNPCPrawn::repel_player() {
    if (gPlayerDamageImmune) {
        return;
    }
    xEnt& player = globals.player.ent;
    xVec3& playerPos = xEntGetPos(&player);
    const xVec3 d = (playerPos - get_center()).horizontal();
    const float dist2 = d.length2();
    // At the very centre there is no direction to push in, and the division by dist below would
    // break down.
    if (std::fabs(dist2) <= still || dist2 >= tweak.repel_radius * tweak.repel_radius) {
        return;
    }
    const float dist = std::sqrt(dist2);
    const xVec3 n = d / dist;
    if (player.frame) {
        xVec3& vel = player.frame->vel;
        const float inward = vel.dot(n);
        // Only the inward part of the velocity is taken away, so the player can still slide round
        // the edge.
        if (inward < 0.0f) {
            vel -= n * inward;
        }
    }
    playerPos += n * (tweak.repel_radius - dist);
}

// Gives a unit vector, so the caller's factor is the whole strength of the knock. A player due +x
// gives about (0.707, 0.707, 0), and one right above gives straight up.
xVec3 zNPCPrawn::get_away() const {
    const xVec3 d = (globals.player.ent.bound.center() - bound.center()).horizontal();
    const float dist2 = d.length2();
    if (dist2 < awayTooNear2) {
        return {0.0f, 1.0f, 0.0f};
    }
    const float dist = std::sqrt(dist2);
    return {halfRoot2 * d.x / dist, halfRoot2, halfRoot2 * d.z / dist};
}
