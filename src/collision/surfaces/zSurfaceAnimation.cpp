/// A surface's moving texture coordinates and flip-books.

#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMath.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/logic/xGroup.h"

namespace {

/// Into [0, period). A value that is not finite starts again from 0.
float wrapped(float value, float period) {
    // The remainder may be negative, and one period brings it into range: -0.25 with a period of 1
    // becomes 0.75.
    float rest = xfmod(value, period);
    if (rest < 0.0f) {
        rest += period;
    }
    // Adding the period to a tiny negative rest can round up to the period itself, which is
    // outside the range, so it becomes 0. NaN fails the comparison and ends here too.
    return rest < period ? rest : 0.0f;
}

void advanceWrapping(xVec3& uv, const xVec3& step, float period) {
    uv += step;
    uv.x = wrapped(uv.x, period);
    uv.y = wrapped(uv.y, period);
}

void scroll(zSurfacePropUVAnim& anim, float dt) {
    constexpr float scalePeriod = 8.0f;
    anim.rot = wrapped(anim.rot + anim.rot_speed * dt, 360.0f);
    advanceWrapping(anim.trans, anim.trans_speed * dt, 1.0f);
    advanceWrapping(anim.scale, anim.scale_speed * dt, scalePeriod);
}

/// Goes by frames, not by seconds.
void pulse(zSurfacePropUVAnim& anim) {
    // Every pulsing surface reads the same frame counter, so they all move in step. Offset and
    // scale both swing between -1 and 1.
    const float value = isin(2.0f * static_cast<float>(gFrameCount) / framesPerSecond);
    anim.trans.x = value;
    anim.trans.y = value;
    anim.scale.x = value;
    anim.scale.y = value;
}

/// From 0 up to 1 and back along half a sine, once in 2 / `frequency` seconds.
float swing(float& clock, float frequency, float dt) {
    // Without a frequency there is no swing, and the division below would be by zero. The result 0
    // keeps the offset at its minimum.
    if (frequency == 0.0f) {
        return 0.0f;
    }
    clock += dt;
    const float phase = clock * frequency;
    const s32 strokes = saturate<s32>(phase);
    if (strokes > 1) {
        // Takes one full swing of two strokes off the clock to keep it small. At frequency 0.5 a
        // clock of 4.1 goes back to 0.1.
        clock -= 2.0f / frequency;
    }
    // The phase was taken before the clock went back, so its whole swings come off here. A phase
    // of 5.2 has 5 strokes; clearing the low bit gives 4, and 1.2 is left, on the way down.
    const s32 wholeSwings = strokes & ~1;
    return isin((phase - static_cast<float>(wholeSwings)) * halfPi);
}

void oscillate(zSurfacePropUVAnim& anim, float dt) {
    anim.trans.x = LERP(swing(anim.zoru_u, anim.freq.x, dt), anim.min.x, anim.max.x);
    anim.trans.y = LERP(swing(anim.zoru_v, anim.freq.y, dt), anim.min.y, anim.max.y);
    anim.scale.x = 1.0f;
    anim.scale.y = 1.0f;
}

void animateUVs(zSurfacePropUVAnim& anim, float dt) {
    switch (anim.mode) {
        case UVAnimMode::Scroll:
            scroll(anim, dt);
            break;
        case UVAnimMode::Pulse:
            pulse(anim);
            break;
        case UVAnimMode::Oscillate:
            oscillate(anim, dt);
            break;
    }
}

/// Runs the clock, and takes the whole frames off it.
float framesDue(zSurfacePropTexAnim& anim, float dt) {
    float whole = 0.0f;
    anim.frame_zoru += anim.speed * dt;
    if (anim.frame_zoru >= 1.0f) {
        // The fraction stays on the clock, so no time is lost: 0.9 plus 0.35 gives one frame and
        // leaves 0.25.
        anim.frame_zoru = std::modf(anim.frame_zoru, &whole);
    }
    return whole;
}

void animateTexture(zSurfacePropTexAnim& anim, float dt) {
    const xGroup* group = objectCast<xGroup>(anim.group);
    const u32 count = group ? xGroupGetCount(group) : 0;
    // An empty group would make the remainder below divide by zero. The clock also waits until
    // there are textures.
    if (count == 0) {
        return;
    }
    auto frame = static_cast<float>(anim.frame);
    switch (anim.mode) {
        case TextureAnimMode::Forward:
            frame += framesDue(anim, dt);
            break;
        case TextureAnimMode::Backward:
            frame -= framesDue(anim, dt);
            break;
        case TextureAnimMode::Random:
            // One draw is made however many frames are due, and it may give the same texture
            // again.
            if (framesDue(anim, dt) > 0.0f) {
                frame = static_cast<float>(xrand() % count);
            }
            break;
    }
    // Wraps at both ends: with 4 textures, one step back from 0 gives -1, which becomes 3. It also
    // brings the frame into range when the group has become shorter.
    anim.frame = saturate<s32>(wrapped(frame, static_cast<float>(count)));
}

}  // namespace

void zSurfaceUpdate(xBase* surface, xScene*, float dt) {
    // The surface must have properties. Its on or off state is not looked at here; only the flags
    // decide what runs.
    zSurfaceProps& props = *static_cast<xSurface*>(surface)->props;
    for (int pass = 0; pass < surfacePassCount; ++pass) {
        if (props.uv_anim_flags.has(surfacePass(pass))) {
            animateUVs(props.uv_anim[pass], dt);
        }
        if (props.texture_anim_flags.has(surfacePass(pass))) {
            animateTexture(props.texture_anim[pass], dt);
        }
    }
}
