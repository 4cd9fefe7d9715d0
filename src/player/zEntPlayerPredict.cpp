// Where the player is heading, for those who aim ahead.

#include "foundation/math/xMatrix.h"
#include "player/zEntPlayerMove.h"
#include "player/zPlayerState.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

/// Slower than these, the player counts as standing and as going straight.
constexpr float leastSpeed = 0.05f;
constexpr float leastTurnRate = 0.05f;

/// Per frame, not per second.
float smoothed(float old, float latest) {
    // A jump from 0 to 1 reads 0.1 after one call and 0.19 after two.
    return 0.9f * old + 0.1f * latest;
}

float yawBetween(const xVec3& from, const xVec3& to) {
    // Both directions must be level and of unit length. The arcsine reaches only 90 degrees, so a
    // negative dot product mirrors it: 120 degrees first reads as 60, then becomes 180 - 60.
    const float angle = xasin(from.cross(to).y);
    return from.dot(to) < 0.0f ? std::copysign(pi, angle) - angle : angle;
}

}  // namespace

void zEntPlayer_PredictionUpdate(xEnt* ent, float dt) {
    const xEntFrame& frame = *ent->frame;
    const xMat4x3& model = xEntGetFrame(ent);
    const xVec3 lastDir = player.predictedDir;
    // Taken from the positions, so being carried or blocked counts too.
    const xVec3 velocity =
        (frame.mat.pos - frame.oldMat.pos).horizontal() / sPlayer.step.last_update_dt;
    const float speed = velocity.length();
    player.predictedDir = speed > leastSpeed ? velocity / speed : model.at;
    player.predictedSpeed = smoothed(player.predictedSpeed, speed);

    // The old centre and offset stay behind, but a turn rate of 0 keeps `zEntPlayer_PredictPos`
    // from using them.
    if (player.predictedSpeed <= leastSpeed) {
        player.predictedTurnRate = 0.0f;
        return;
    }
    const xVec3& dir = player.predictedDir;
    player.predictedTurnRate =
        smoothed(player.predictedTurnRate, divideOr(yawBetween(lastDir, dir), dt, 0.0f));
    if (std::fabs(player.predictedTurnRate) > leastTurnRate) {
        // Keeps the sign of the turn, which puts the centre on the correct side. A speed of 6 at 2
        // radians a second gives a radius of 3.
        const float radius = player.predictedSpeed / player.predictedTurnRate;
        player.predictedTurnOffset = xVec3{-dir.z, 0.0f, dir.x} * radius;
        player.predictedTurnCentre = model.pos - player.predictedTurnOffset;
    }
}

void zEntPlayer_PredictPos(xVec3& out, float time, float speedScale, bool useTurning) {
    if (useTurning && std::fabs(player.predictedTurnRate) > leastTurnRate) {
        xMat3x3 turn;
        // Two seconds at a rate of 0.5 and a scale of 1 go one radian round the circle.
        xMat3x3RotY(turn, speedScale * time * player.predictedTurnRate);
        out = player.predictedTurnCentre + xMat3x3RMulVec(turn, player.predictedTurnOffset);
        return;
    }
    out = xEntGetPos(&player.ent);
    const float speed = player.predictedSpeed * speedScale;
    if (speed > leastSpeed) {
        out += player.predictedDir * (time * speed);
    }
}
