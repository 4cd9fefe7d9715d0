/// Leaning the player to floors that ask for it, and back upright elsewhere.

#include <algorithm>

#include "collision/surfaces/zSurface.h"
#include "effects/chains/xFFX.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"

namespace {

// Turns the player's up target toward the floor normal on surfaces that ask for it, and back to
// vertical elsewhere. PlayerRotMatchUpdateEnt picks the direction per frame, and the match record
// carries the timer and the last answer from one frame to the next. The delay here is how long the
// lean is held after such a floor is left.
constexpr float relaxDelay = 0.1f;

zPlayerRecord& player = globals.player;

bool asksToMatch(const xCollis& floor) {
    const xSurface* surface = zSurfaceGetSurface(floor);
    return floor.hit() && surface->isOn() && zSurfaceGetMatchOrient(surface);
}

float shareOf(float duration, float dt) {
    // A duration of 0 gives the full share, so the turn is made at once.
    return std::min(1.0f, divideOr(dt, duration, 1.0f));
}

void tiltTowardFloor(const xFFXRotMatchState& match, float dt) {
    const xVec3 normal = xVec3Normalized(player.floorNormal);
    const xVec3 up = xVec3Normalized(player.upTarget);
    const float slope = xacos(normal.y);
    const float tilt = xacos(up.y);
    const float apart = xacos(normal.dot(up));
    // At an apart of 0 the cross product below would give no axis to turn about.
    if ((tilt >= match.maxAngle && slope >= match.maxAngle) || apart == 0.0f) {
        return;
    }
    float share = shareOf(match.matchZoru, dt);
    if (slope >= match.maxAngle) {
        // The check above leaves tilt below the limit here, so the divisor is positive. With a
        // limit of 0.6, a tilt of 0.2 and a slope of 1.0, at most half the way is taken, which
        // ends at 0.6.
        share = std::min(share, (match.maxAngle - tilt) / (slope - tilt));
    }
    if (share != 0.0f) {
        xMat3x3 turn;
        xMat3x3Rot(turn, xVec3Normalized(player.upTarget.cross(player.floorNormal)),
                   share * apart - 0.001f);
        player.upTarget = xMat3x3RMulVec(turn, up);
        player.tiltFactor = 0.0f;
    }
}

void relaxToUpright(const xFFXRotMatchState& match, float dt) {
    const xVec3 up = xVec3Normalized(player.upTarget);
    const float tilt = xacos(up.y);
    if (tilt == 0.0f) {
        return;
    }
    // The way to upright is left as long as the sine of the tilt, which eases the arrival.
    const xVec3 towardUpright = g_Y3 - up * up.y;
    const float step = shareOf(match.relaxZoru, dt) * tilt;
    player.upTarget = up * icos(step) + towardUpright * isin(step);
    player.tiltFactor = 0.0f;
}

}  // namespace

void PlayerRotMatchUpdateEnt(xEnt* ent, xScene*, float dt, void* record) {
    if (!ent->collis || !ent->frame) {
        return;
    }
    xFFXRotMatchState& match = *static_cast<xFFXRotMatchState*>(record);
    const bool matching = asksToMatch(ent->collis->floor());
    if (matching) {
        if (!match.matching) {
            match.timer = 0.0f;
        }
        tiltTowardFloor(match, dt);
    } else if (!player.hangable) {
        if (match.matching) {
            // The timer starts below 0 and must pass 0 before relaxing begins, so a short gap
            // between two such floors does not make the player bob.
            match.timer = -relaxDelay;
        }
        if (match.timer > 0.0f) {
            relaxToUpright(match, dt);
        }
    }

    // Snapping the last remainder makes the tilt exactly 0, which ends the relaxing.
    if (std::fabs(player.upTarget.y - 1.0f) < 0.00001f) {
        player.upTarget = g_Y3;
        player.tiltFactor = 0.0f;
    }
    match.timer += dt;
    // Stored last, because the branches above compare it with this frame's answer to notice a
    // change.
    match.matching = matching;
}
