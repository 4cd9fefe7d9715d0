/*
 * Passes the scene's enter, exit, reset and update calls on to the goo, poppers, entrails and the
 * general effects, and starts fixed sets of rings at a point. Each ring burst is a constant table
 * built at compile time, and the functions hand its rows to xFXRingCreate. Entering builds state
 * that refers to the current scene, and exiting drops it again.
 */
#include "effects/game/zFX.h"

#include "effects/bursts/xFXRing.h"
#include "effects/game/zFXBubbles.h"
#include "effects/game/zFXEntrails.h"
#include "effects/game/zFXGoo.h"
#include "effects/game/zFXPopper.h"
#include "effects/materials/xFXanimUV.h"
#include "effects/screen/xScrFx.h"
#include "effects/xFX.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "world/flow/zGlobals.h"

namespace {

/// A value at a ring's birth, and its change.
struct Course {
    float start;
    float change;
};

// Taking radius, tilt and width as pairs keeps six neighbouring floats from being mixed up in the
// tables. The texture is the same for all rings here.
constexpr xFXRing ring(float lifetime, Course radius, Course tilt, Course width, iColor_tag color,
                       u16 segments, u8 repeats) {
    return {
        .textureID = xStrHash(effectTexture::rainbowFilm),
        .lifetime = lifetime,
        .radius = radius.start,
        .radiusChange = radius.change,
        .tilt = tilt.start,
        .tiltChange = tilt.change,
        .width = width.start,
        .widthChange = width.change,
        .color = color,
        .segments = segments,
        .repeats = repeats,
    };
}

// Tilts in radians. The first two start a quarter turn from zero, on opposite sides, with a change
// that exactly cancels the start; the third has no change and keeps its tilt.
constexpr Course toppling = {halfPi, -halfPi};
constexpr Course lifting = {-halfPi, halfPi};
constexpr Course upright = {halfPi, 0.0f};

// Three rings start together at one point. Each later row lives longer, starts wider in radius, is
// thinner and fainter, and repeats its texture less.
constexpr xFXRing sGrumboStunRing[] = {
    ring(1.0f, {0.5f, 4.0f}, toppling, {0.5f, -0.25f}, {255, 255, 255, 255}, 32, 3),
    ring(1.5f, {0.75f, 5.0f}, toppling, {0.375f, -0.1875f}, {127, 127, 127, 127}, 32, 2),
    ring(2.0f, {1.0f, 6.0f}, toppling, {0.25f, -0.125f}, {63, 63, 63, 63}, 32, 1),
};

constexpr xFXRing sHammerRing =
    ring(0.75f, {0.4f, 2.4f}, toppling, {0.6f, -0.6f}, {255, 255, 255, 127}, 32, 2);

constexpr xFXRing sPorterRing[] = {
    ring(1.2f, {0.0f, 3.0f}, toppling, {0.6f, -0.6f}, {180, 180, 45, 127}, 16, 2),
    ring(0.5f, {1.5f, -3.0f}, lifting, {1.2f, -2.4f}, {64, 128, 128, 127}, 8, 2),
};

constexpr xFXRing sMuscleArmRing =
    ring(3.0f, {0.0f, 90.0f}, upright, {0.6f, 30.0f}, {255, 255, 255, 160}, 48, 1);

}  // namespace

// globals.sceneCur must already point to the new scene, with its objects in place, because the
// entrails are gathered from it here.
void zFX_SceneEnter(RpWorld* world) {
    xFXanimUV2PSetTexture(nullptr);
    xFX_SceneEnter(world);
    zFXGoo_SceneEnter();
    init_poppers();
    setup_entrails(*globals.sceneCur);
}

/// The front-end updates and draws effects without entering its scene here, so nothing that points
/// into this one may stay.
void zFX_SceneExit(RpWorld* world) {
    xFX_SceneExit(world);
    zFXGoo_SceneExit();
    // The same call as on entry, so the poppers are back in their starting state on both sides of
    // a scene.
    init_poppers();
    forgetEntrails();
    xScrFxReset();
}

// Keeps what entering the scene set up and clears running state; the list of entrails, for one, is
// not built again.
void zFX_SceneReset() {
    zFXGoo_SceneReset();
    reset_poppers();
    reset_entrails();
}

void zFXUpdate(float dt) {
    zFXGooUpdate(dt);
    update_poppers(dt);
    update_entrails(dt);
    xFXUpdate(dt);
}

void zFXGrumboStun(const xVec3& pos) {
    for (const xFXRing& description : sGrumboStunRing) {
        xFXRingCreate(pos, description);
    }
}

void zFXHammer(const xVec3& pos) {
    xFXRingCreate(pos, sHammerRing);
    // The remainder adds at most 31, so a slam asks for no more than 63 bubbles. The angle jitter
    // is 0.15 radians, the speed 12 and the spread 2.
    zFX_SpawnBubbleSlam(pos, 32 + xrand() % 32, 0.15f, 12.0f, 2.0f);
}

void zFXPorterWave(const xVec3& pos) {
    for (const xFXRing& description : sPorterRing) {
        xFXRingCreate(pos, description);
    }
}

// Hands the ring back so that the caller can follow it; the other bursts discard theirs.
xFXRing* zFXMuscleArmWave(const xVec3& pos) {
    return xFXRingCreate(pos, sMuscleArmRing);
}
