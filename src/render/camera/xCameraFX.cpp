/*
 * Shakes the drawn camera without disturbing its motion. Requests fill free slots in a fixed
 * table, and each update ages the running ones and applies them in turn to the same matrix, so
 * that they add up. The matrix saved at the start is put back at the end; there is a single saved
 * copy, so begin and end must pair up and cannot nest.
 */
#include "render/camera/xCameraFX.h"

#include <algorithm>
#include <array>

#include "render/camera/iCamera.h"
#include "render/camera/xCamera.h"

namespace {

/// A shake, which is the only kind of effect.
struct cameraFX {
    bool active = false;
    float elapsed = 0.0f;
    float duration = 0.0f;  ///< 0 or less never ends.
    float magnitude = 0.0f;
    float sign = 1.0f;  ///< Flips with every swing.
    float cycleTime = 0.0f;
    float cycleLength = 0.0f;
    float rollMagnitude = 0.0f;
    float radius = 0.0f;
    xVec3 epicentre;
    const xVec3* listener = nullptr;
};

constexpr float roughness = 0.1f;  ///< The spread of each swing around the magnitude.
constexpr float rollScale = 0.1f;
constexpr std::size_t effectSlots = 10;

std::array<cameraFX, effectSlots> sCameraFX;
xMat4x3 sCameraFXMatOld;

void advanceCycle(cameraFX& shake, float dt) {
    shake.cycleTime += dt;
    if (shake.cycleTime > shake.cycleLength) {
        // A long frame can span several swings, and an even number of them leaves the sign as it
        // was. With a length of 0.1, a time of 0.12 flips the sign and leaves 0.02; 0.25 keeps it
        // and leaves 0.05.
        const bool oddSwings =
            xfmod(shake.cycleTime, 2.0f * shake.cycleLength) >= shake.cycleLength;
        shake.sign = oddSwings ? -shake.sign : shake.sign;
        shake.cycleTime = xfmod(shake.cycleTime, shake.cycleLength);
    }
}

/// From 1 down to 0, with time and with the listener's distance.
float strengthOf(const cameraFX& shake) {
    const float fade = shake.duration > 0.0f ? 1.0f - shake.elapsed / shake.duration : 1.0f;
    if (shake.radius <= 0.0f || !shake.listener) {
        return fade;
    }
    const float distance = xVec3Dist(*shake.listener, shake.epicentre);
    // A quarter cosine: at half the radius about 0.71 of the shake is left, and at the edge none.
    return distance > shake.radius ? 0.0f : fade * icos(halfPi * distance / shake.radius);
}

void xCameraFXShakeUpdate(cameraFX& shake, float dt, xMat4x3& matrix) {
    advanceCycle(shake, dt);
    const float phase = shake.cycleTime / shake.cycleLength;
    const float strength = phase * strengthOf(shake);
    // The sine is 0 at both ends of a swing, so the sign can flip without a jump. As the strength
    // also grows with the phase, the peak comes after the middle.
    const float swing = strength * shake.sign * isin(pi * phase);
    const auto roughMagnitude = [&] { return shake.magnitude + roughness * (xurand() - 0.5f); };

    xMat4x3MoveLocalRight(matrix, swing * roughMagnitude());
    xMat4x3MoveLocalUp(matrix, swing * roughMagnitude());

    xVec3 angles = xMat3x3GetEuler(matrix);
    angles.z += shake.rollMagnitude * strength * rollScale / halfPi;
    xMat3x3Euler(matrix, angles);
}

}  // namespace

void xCameraFXInit() {
    sCameraFX = {};
}

void xCameraFXShake(float duration, float magnitude, float cycle, float rollMagnitude, float radius,
                    const xVec3* epicentre, const xVec3* listener) {
    const auto slot = std::ranges::find(sCameraFX, false, &cameraFX::active);
    // The cycle length is a divisor later, so it must be above 0. The listener is kept as a
    // pointer, which lets the fade follow it as it moves.
    if (slot != sCameraFX.end() && cycle > 0.0f) {
        *slot = {.active = true,
                 .duration = duration,
                 .magnitude = magnitude,
                 .cycleLength = cycle,
                 .rollMagnitude = rollMagnitude,
                 .radius = radius,
                 .epicentre = epicentre ? *epicentre : g_O3,
                 .listener = listener};
    }
}

void xCameraFXBegin(xCamera* cam) {
    sCameraFXMatOld = cam->matrix;
}

void xCameraFXUpdate(xCamera* cam, float dt) {
    for (cameraFX& effect : sCameraFX) {
        if (!effect.active) {
            continue;
        }
        effect.elapsed += dt;
        // Ending the shake before it is applied keeps the time fade from going below 0.
        if (effect.duration > 0.0f && effect.elapsed > effect.duration) {
            effect.active = false;
        } else {
            xCameraFXShakeUpdate(effect, dt, cam->matrix);
        }
    }
    iCameraUpdatePos(cam->rwCamera, cam->matrix);
}

void xCameraFXEnd(xCamera* cam) {
    cam->matrix = sCameraFXMatOld;
    iCameraUpdatePos(cam->rwCamera, cam->matrix);
}
