/// Platforms that move and turn as events command. Different commands run side by side.

#include <algorithm>

#include "collision/movers/zPlatformTypes.h"
#include "foundation/math/xMatrix.h"
#include "world/events/zEvent.h"

namespace {

using Command = zPlatFMRun::Command;

/// The commands come in threes, for x, y and z.
enum class CommandGroup { TranslateLocal, TranslateWorld, RotateLocal, RotateWorld };

// Indexed by a command's number modulo 3.
constexpr xVec3 axes[] = {g_X3, g_Y3, g_Z3};

/// The area under the trapezoid of its speed, from now to the end.
float distanceToGo(const Command& command) {
    // Time that has run past the end counts as zero, which makes the distance exactly 0 and lets
    // the last step land on the target.
    const float left = std::max(command.secondsLeft, 0.0f);
    // While slowing down, what is left is a triangle. The strict comparison also keeps a slowdown
    // of zero seconds out of the division.
    if (left < command.decelTime) {
        return command.topSpeed * SQ(left) / (2.0f * command.decelTime);
    }
    // A ramp covers half of what full speed would. For 10 units in 4 seconds with ramps of 1 and
    // 1, top speed is 3.33; at the start this gives 4 - 0.5 = 3.5, the speeding up below takes off
    // 0.5, and 3 * 3.33 = 10.
    float atTopSpeed = left - 0.5f * command.decelTime;
    // Reached only during the speeding up, so the acceleration time is above zero when it divides.
    if (left > command.afterAccelTime) {
        const float accelTime = command.totalTime - command.afterAccelTime;
        atTopSpeed -= SQ(left - command.afterAccelTime) / (2.0f * accelTime);
    }
    return command.topSpeed * atTopSpeed;
}

void advance(xMat4x3& mat, int command, float step) {
    const xVec3& axis = axes[command % 3];
    xMat3x3 turn;
    switch (CommandGroup{command / 3}) {
        case CommandGroup::TranslateLocal:
            mat.pos += xMat3x3RMulVec(mat, axis) * step;
            break;
        case CommandGroup::TranslateWorld:
            mat.pos += axis * step;
            break;
        case CommandGroup::RotateLocal:
            xMat3x3Rot(turn, axis, step);
            // The order of the factors makes the difference: with the turn first it is about the
            // platform's own axis, and with the turn last, as below, about the world's. Neither
            // touches the position, so the platform spins in place.
            xMat3x3Mul(mat, turn, mat);
            break;
        case CommandGroup::RotateWorld:
            xMat3x3Rot(turn, axis, step);
            xMat3x3Mul(mat, mat, turn);
            break;
    }
}

xVec3 toHundredths(xVec3 v) {
    for (int axis = 0; axis < 3; ++axis) {
        v[axis] = std::round(v[axis] * 100.0f) / 100.0f;
    }
    return v;
}

/// Keeps the rounding of many small steps from adding up, command after command.
void snapToGrid(xMat4x3& mat) {
    // Rounding spoils unit lengths and right angles, so the axes are rebuilt: right is kept, up
    // loses its part along right, and at is their cross product. The old lengths go back on, which
    // preserves the scale.
    const xVec3 right = xVec3Normalized(toHundredths(mat.right));
    const xVec3 roughUp = xVec3Normalized(toHundredths(mat.up));
    const xVec3 up = xVec3Normalized(roughUp - right * right.dot(roughUp));
    mat.pos = toHundredths(mat.pos);
    mat.right = right * mat.right.length();
    mat.up = up * mat.up.length();
    mat.at = right.cross(up) * mat.at.length();
}

// Needs the Done events in the same order as the events that start the commands.
Event doneEventOf(int command) {
    return static_cast<Event>(static_cast<int>(Event::TranslateLocalXDone) + command);
}

}  // namespace

void zPlatFM_EventSetup(zPlatform* platform, EventParams params, int command) {
    zPlatFMRun& motion = *platform->freeMotion;
    const float distance = params[0];
    const float seconds = params[1];
    // A command that is still running is not replaced; the new one is dropped. The negated test
    // also turns away a time that is not a number.
    if (motion.isRunning(command) || !(seconds > 0.0f)) {
        return;
    }
    // The ramps are cut to fit, speeding up first: 3 and 3 in a 4-second move become 3 and 1. The
    // divisor of the top speed therefore never falls below the move's own seconds.
    const float speedUp = range_limit(params[2], 0.0f, seconds);
    const float slowDown = range_limit(params[3], 0.0f, seconds - speedUp);
    motion.running |= 1u << command;
    motion.commands[command] = {.secondsLeft = seconds,
                                .totalTime = seconds,
                                .afterAccelTime = seconds - speedUp,
                                .decelTime = slowDown,
                                .topSpeed = 2.0f * distance / (2.0f * seconds - speedUp - slowDown),
                                .distanceLeft = distance};
}

// Commands apply in the order of their numbers, each to the matrix that the one before it left, so
// local moves come ahead of the turns of the same update.
void zPlatFM_Update(zPlatform* platform, float dt) {
    zPlatFMRun& motion = *platform->freeMotion;
    xMat4x3& mat = xEntGetFrame(platform);
    for (int index = 0; index < motion.commandCount; ++index) {
        if (!motion.isRunning(index)) {
            continue;
        }
        Command& command = motion.commands[index];
        command.secondsLeft -= dt;
        const float toGo = distanceToGo(command);
        // The step is the drop in remaining distance, not speed times dt, so the steps add up to
        // the commanded distance at any frame rate.
        advance(mat, index, command.distanceLeft - toGo);
        command.distanceLeft = toGo;

        if (command.secondsLeft < 0.0f) {
            snapToGrid(mat);
            command = {};
            motion.running &= ~(1u << index);
            // The command is cleared before its event goes out; otherwise a link that answers by
            // starting the same command again would be refused as still running.
            zEntEvent(platform, platform, doneEventOf(index));
        }
    }
}
