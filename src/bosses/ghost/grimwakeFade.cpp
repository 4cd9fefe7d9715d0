// How the ghost fades out and in, hides and shows, and glows at the eyes and trails from the hands.

#include "bosses/ghost/grimwakeEffects.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "player/zEntPlayerRender.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"

namespace {

using grimwake::emitters;
using grimwake::tweak;

// Both tables are indexed by side, left first. The eye order has to agree with emitters.eyeGlow,
// and the hand order with handLoc.
constexpr zNPCGrimwake::Bone eyes[] = {zNPCGrimwake::Bone::LeftEye, zNPCGrimwake::Bone::RightEye};
constexpr zNPCGrimwake::Bone hands[] = {zNPCGrimwake::Bone::LeftHand,
                                        zNPCGrimwake::Bone::RightHand};

}  // namespace

/// Faded out: hidden and out of reach. The dissolve emitter, eye glow and hand trail run on.
void zNPCGrimwake::endDissolve() {
    fadeState = FadeState::Vanished;
    grimwake::disable_emitter(emitters.fadeOut);
    set_alpha(0.0f);
    vanish();
}

// Undoes all that dissolve and coalesce switched on. Clearing the sound's handle matters: dissolve
// starts a new vapor sound only when it finds zero there.
void zNPCGrimwake::endCoalesce() {
    fadeState = FadeState::Visible;
    grimwake::disable_emitter(emitters.fadeIn);
    grimwake::disable_emitter(emitters.dissolve);
    set_alpha(1.0f);
    stop_eye_glow();
    stop_hand_trail();
    reappear();
    grimwake::kill_sound(grimwake::SOUND_VAPOR, vaporSound);
    vaporSound = 0;
}

void zNPCGrimwake::dissolve(float zoru) {
    float vaporVolume = 0.0f;
    // No time to fade means going straight to the end state, which also keeps the division below
    // away from zero.
    if (zoru <= 0.0f) {
        endDissolve();
        vaporVolume = 1.0f;
    } else {
        fadeState = FadeState::Dissolving;
        fadeTimer = 0.0f;
        fadeDuration = zoru;
        fadeRate = 1.0f / zoru;
        grimwake::enable_emitter(emitters.fadeOut);
        // A dissolve starts from fully opaque and visible, even if it interrupts a coalesce
        // halfway.
        set_alpha(1.0f);
        reappear();
    }
    grimwake::enable_emitter(emitters.dissolve);
    start_eye_glow();
    start_hand_trail();
    // The vapor sound of an earlier dissolve runs on until endCoalesce, so a second dissolve
    // before that takes over the running one and does not stack another on it.
    if (vaporSound) {
        grimwake::set_volume(grimwake::SOUND_VAPOR, vaporSound, vaporVolume);
    } else {
        vaporSound = grimwake::play_sound(grimwake::SOUND_VAPOR, &bound.center(), vaporVolume);
    }
}

void zNPCGrimwake::coalesce(float zoru) {
    // Shown before the fade starts, since a hidden model could not be seen fading in. The alpha of
    // 0 set below keeps it from popping up.
    reappear();
    if (zoru <= 0.0f) {
        endCoalesce();
        return;
    }
    fadeState = FadeState::Coalescing;
    fadeTimer = 0.0f;
    fadeDuration = zoru;
    fadeRate = 1.0f / zoru;
    grimwake::enable_emitter(emitters.fadeIn);
    grimwake::enable_emitter(emitters.dissolve);
    set_alpha(0.0f);
    start_eye_glow();
    start_hand_trail();
    // Adjusts a vapor sound left by a dissolve, but starts none of its own.
    if (vaporSound) {
        grimwake::set_volume(grimwake::SOUND_VAPOR, vaporSound, 1.0f);
    }
}

// With a fade of 2 seconds the rate is 0.5. Half a second into a dissolve the alpha is 0.75 and
// the vapor volume 0.25; at the same point of a coalesce the two are swapped.
void zNPCGrimwake::update_fade(float dt) {
    switch (fadeState) {
        case FadeState::Dissolving:
            fadeTimer += dt;
            if (fadeTimer >= fadeDuration) {
                endDissolve();
                // The ramp's last value may fall short of 1, depending on the step, so the end
                // value is set outright.
                grimwake::set_volume(grimwake::SOUND_VAPOR, vaporSound, 1.0f);
            } else {
                set_alpha(1.0f - fadeTimer * fadeRate);
                grimwake::set_volume(grimwake::SOUND_VAPOR, vaporSound, fadeTimer * fadeRate);
            }
            break;
        case FadeState::Coalescing:
            fadeTimer += dt;
            if (fadeTimer >= fadeDuration) {
                endCoalesce();
            } else {
                set_alpha(fadeTimer * fadeRate);
                grimwake::set_volume(grimwake::SOUND_VAPOR, vaporSound, 1.0f - alpha);
            }
            break;
        case FadeState::Visible:
        case FadeState::Vanished:
            break;
    }
}

// The member alpha keeps the fade's own share, which update_fade reads back for the volume; the
// models get it times tweak.alpha. A tweak below 1 therefore leaves the parts flagged as tinted
// even when the ghost is fully faded in.
void zNPCGrimwake::set_alpha(float a) {
    alpha = a;
    const float shown = a * tweak.alpha;
    for (xModelInstance* part = model; part; part = part->next) {
        part->alpha = shown;
        part->flags.set(ModelFlag::Tinted, shown < 1.0f);
    }
}

void zNPCGrimwake::vanish() {
    hiding.vanish(*this);
}

void zNPCGrimwake::reappear() {
    hiding.reappear(*this);
}

void zNPCGrimwake::start_eye_glow() {
    eyeGlowOn = true;
    glowIntensity = 1.0f;
}

void zNPCGrimwake::update_eye_glow(float dt) {
    if (!eyeGlowOn) {
        return;
    }
    for (int eye = 0; eye < eyeCount; ++eye) {
        xParEmitter* glow = emitters.eyeGlow[eye];
        if (!glow) {
            continue;
        }
        glow->asset->pos = boneLoc(eyes[eye]) + get_facing() * tweak.beam.glow_dist;
        // Must be taken before the scaling and must live until after the emission. Without it the
        // sizes would shrink further on each step: an intensity of 0.5 would give 0.5, then 0.25.
        const grimwake::RestoredAtEnd props(*glow->prop);
        grimwake::scaleEnds(glow->prop->sizeBirth, glowIntensity);
        grimwake::scaleEnds(glow->prop->sizeDeath, glowIntensity);
        grimwake::emit_particles(glow, dt);
    }
}

// Records where the hands are now, so that the first line of the trail does not reach back to
// where an earlier trail ended.
void zNPCGrimwake::start_hand_trail() {
    handTrailOn = true;
    for (int hand = 0; hand < 2; ++hand) {
        handLoc[hand] = boneLoc(hands[hand]);
    }
}

void zNPCGrimwake::update_hand_trail(float dt) {
    if (!handTrailOn) {
        return;
    }
    xParEmitter* trail = emitters.handTrail;
    for (int hand = 0; hand < 2; ++hand) {
        const xVec3 now = boneLoc(hands[hand]);
        if (trail) {
            // The line runs from the hand's place on the last step to its present one, so a fast
            // hand leaves no gaps. Both hands share one emitter, so its shape is set again right
            // before each emission.
            grimwake::setLineShape(*trail, handLoc[hand], now, tweak.teleport.trail_width);
        }
        // Updated even without an emitter, and after the line has used the old place.
        handLoc[hand] = now;
        grimwake::emit_particles(trail, dt);
    }
}

// Follows the bone as it is posed at the time of the call, so it has to be called again whenever
// the ghost has moved.
void zNPCGrimwake::refresh_reticle() {
    grimwake_reticle_center = boneLoc(Bone::Reticle) + g_Y3 * tweak.reticle_y;
}
