/// Tewla as a pendulum on her lasso.

#include <algorithm>

#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"

namespace {

// Moves the player on a rope around the swing target, with the stick, gravity and walls acting on
// a velocity kept in the player record. PlayerSwingUpdate first takes wall contacts out of that
// velocity, then adds the forces, and finally places the body on the line from the pivot. The pose
// blend, the camera and the lean follow from the result. The limit here lies just under the length
// of 4 toward which a long rope is drawn, so a settled rope still counts as taut.
constexpr float tautLength = 3.96f;
constexpr float swingGravity = 15.0f;
constexpr float pushStrength = 2.0f;
constexpr float crossDamping = 1.5f;

// The rope creaks as the pose passes these ends of its blend.
constexpr float poseForward = 0.2f;
constexpr float poseBack = 1.8f;

zPlayerRecord& player = globals.player;

xVec3 without(const xVec3& vector, const xVec3& direction) {
    // Needs a direction of unit length, or the wrong amount is taken off.
    return vector - direction * vector.dot(direction);
}

/// The stick always feeds the swing, whichever way that is going, and damps motion across it.
xVec3 pumping(const xVec3& stickPush, const xVec3& outward) {
    const xVec3 push = without(stickPush, outward);
    xVec3 along;
    // A stick at rest, or one pointing along the rope, leaves no direction to feed or to damp
    // across.
    if (xVec3Normalize(along, push) <= 0.00001f) {
        return push;
    }
    const xVec3 feed = along.dot(player.swingVel) < 0.0f ? -push : push;
    return feed - without(player.swingVel, along) * crossDamping;
}

void blendPose(float target, float dt) {
    xAnimSingle& layer = playerLayer();
    const float before = layer.bilinear[0];
    // The partner gets the same change and not its own easing, so a difference between the two
    // blends is kept.
    const float change = 6.0f * dt * (target - before);
    layer.bilinear[0] += change;
    if (layer.partner) {
        layer.partner->bilinear[0] += change;
    }
    const float after = layer.bilinear[0];
    if ((before <= poseBack && after > poseBack) ||
        (before >= poseForward && after < poseForward)) {
        zEntPlayer_SNDPlay(PlayerSound::LassoStretch);
    }
}

void easeLassoCamera(const xVec3& outward) {
    const float towardCamera = 0.5f - 0.5f * globals.camera.matrix.at.dot(outward);
    // The target is 0 when the rope points the way the camera looks and 1 when it points back at
    // it. A fifth of the gap is closed per call, whatever dt is.
    zCameraSetLassoCamFactor(LERP(0.2f, zCameraGetLassoCamFactor(), towardCamera));
}

}  // namespace

void PlayerSwingUpdate(xEnt* ent, float stickMagnitude, float stickAngle, float dt) {
    const xVec3 toCenter = g_Y3 * ent->bound.sphere.r;
    const xVec3 pivot = xEntGetPos(player.lassoInfo.swingTarget);
    const xVec3 stick = xVec3{isin(stickAngle), 0.0f, icos(stickAngle)} * stickMagnitude;

    xVec3& velocity = player.swingVel;
    for (const xCollis& wall : sideContacts(*ent->collis)) {
        if (wall.hit()) {
            velocity = without(velocity, wall.normal);
        }
    }
    // Taken before the stick and gravity act, so the pose answers the motion the player came in
    // with.
    const xVec3 travel = xVec3Normalized(velocity);

    const xVec3 rope = xEntGetPos(ent) + toCenter - pivot;
    xVec3 outward;
    const bool taut = xVec3Normalize(outward, rope) > tautLength;
    velocity += (pumping(stick * pushStrength, outward) - g_Y3 * swingGravity) * dt;
    // A slack rope leaves the motion free; a taut one stops it from leading farther out.
    if (taut && velocity.dot(outward) > 0.0f) {
        velocity = without(velocity, outward);
    }

    float length = xVec3Normalize(outward, rope + velocity * dt);
    if (length > tautLength) {
        // A length of 5 becomes 4.95, then 4.9025.
        length = 0.95f * length + 0.2f;  // Toward 4, per frame and not per second.
    }
    // The frame step takes its collision lift off again, which would drag her down the rope.
    const xVec3 lift = g_Y3 * sPlayer.step.sPlayerCollAdjust;
    ent->frame->mat.pos = pivot + outward * length - toCenter + lift;
    ent->frame->mode.set(FrameMode::PositionSet);

    player.upTarget = -outward;
    player.tiltFactor += dt;
    player.swingBlend = std::min(1.0f, player.swingBlend + 5.0f * dt);
    // With the stick fully along the travel the target is 0, with it fully against 2, and without
    // it 1.
    blendPose(1.0f - stick.dot(travel), dt);
    sPlayer.tewla.sSwingZoruElapsed += dt;
    easeLassoCamera(outward);
}
