/*
 * Draws the fade and the letterbox bars over the whole screen, from state that the setters change
 * and xScrFxUpdate advances. The drawing happens in that update, with the fade first, so that the
 * bars lie on top of it. While the game is paused the fade is neither advanced nor drawn, but the
 * bars are still drawn at their present height.
 */
#include "effects/screen/xScrFx.h"

#include <algorithm>

#include "effects/screen/iScrFX.h"
#include "foundation/math/xMath.h"
#include "platform/kit/engine.h"
#include "world/flow/zGameState.h"
#include "world/flow/zMenu.h"

namespace {

constexpr float screenWidth = rwScreenMode.width;
constexpr float screenHeight = rwScreenMode.height;

enum class FadeState { Off, Running, Holding };

struct Fade {
    FadeState state = FadeState::Off;
    bool holdsAtEnd = false;
    iColor_tag from;
    iColor_tag to;
    float elapsed = 0.0f;
    float duration = 0.0f;
    void (*done)() = nullptr;
};

Fade mFade;

float mLetterboxO = 0.0f;   ///< The height of a bar, in pixels.
float mLetterboxTO = 0.0f;  ///< The height that it moves to.
float sLetterBoxSize = 0.0f;
u8 sLetterBoxAlpha = 255;

void fillScreen(iColor_tag color) {
    iScrFxDrawBox(0.0f, 0.0f, screenWidth, screenHeight, color);
}

iColor_tag InterpCol(float t, iColor_tag from, iColor_tag to) {
    return {LERP(t, from.r, to.r), LERP(t, from.g, to.g), LERP(t, from.b, to.b),
            LERP(t, from.a, to.a)};
}

/// Even a fade that takes no time shows its first colour for a frame.
void updateFade(float dt) {
    if (mFade.state == FadeState::Off || zGameIsPaused()) {
        return;
    }
    if (mFade.state == FadeState::Holding) {
        fillScreen(mFade.to);
        return;
    }
    // Uses the time before this step is added. With a duration of 0 and steps of 0.016 s, t is 0
    // on the first frame and capped at 1 on the second.
    const float t = std::min(mFade.elapsed / std::max(mFade.duration, 0.00001f), 1.0f);
    mFade.elapsed += dt;
    fillScreen(InterpCol(t, mFade.from, mFade.to));
    if (t >= 1.0f) {
        // Set before the callback, which may start a new fade that this line would otherwise
        // overwrite.
        mFade.state = mFade.holdsAtEnd ? FadeState::Holding : FadeState::Off;
        if (mFade.done) {
            mFade.done();
        }
    }
}

void updateLetterbox(float dt) {
    if (!zGameIsPaused()) {
        const float step = letterboxPixelsPerSecond * dt;
        // Moves by one step at most, without overshooting: from 10 with a step of 4, a target of
        // 64 gives 14, and a target of 12 gives 12.
        mLetterboxO = range_limit(mLetterboxTO, mLetterboxO - step, mLetterboxO + step);
    }
    if (mLetterboxO > 0.0f) {
        const iColor_tag black = {0, 0, 0, sLetterBoxAlpha};
        iScrFxDrawBox(0.0f, 0.0f, screenWidth, mLetterboxO, black);
        iScrFxDrawBox(0.0f, screenHeight - mLetterboxO, screenWidth, screenHeight, black);
    }
}

}  // namespace

void xScrFxInit() {
    mFade = {};
    xScrFxLetterboxReset();
    xScrFxReset();
}

void xScrFxUpdate(RwCamera*, float dt) {
    iScrFxBegin();
    updateFade(dt);
    updateLetterbox(dt);
    xScrFXGlareUpdate(dt);
}

void xScrFxRender(RwCamera*) {
    // Draws nothing, but iScrFxEnd ends the state that xScrFxUpdate left set.
    iScrFxBegin();
    iScrFxEnd();
}

void xScrFxDrawScreenSizeRectangle() {
    fillScreen({0, 0, 0, 255});
}

void xScrFxFade(iColor_tag from, iColor_tag to, float seconds, void (*done)(), bool hold) {
    // Replaces a fade that is still running, whose callback is then not called.
    mFade = {FadeState::Running, hold, from, to, 0.0f, seconds, done};
}

void xScrFxStopFade() {
    mFade.state = FadeState::Off;
}

bool xScrFxIsFading() {
    // A fade that holds its last colour still counts, until it is stopped or replaced.
    return mFade.state != FadeState::Off;
}

void xScrFxLetterbox(bool on) {
    // The size is read only here, so it must be set before the bars are asked for.
    mLetterboxTO = on && !zMenuRunning() ? sLetterBoxSize : 0.0f;
}

void xScrFxLetterboxReset() {
    mLetterboxO = mLetterboxTO = 0.0f;
}

void xScrFxLetterBoxSetSize(float pixels) {
    sLetterBoxSize = pixels;
}

void xScrFxLetterBoxSetAlpha(u8 alpha) {
    sLetterBoxAlpha = alpha;
}

bool xScrFxIsLetterbox() {
    // Goes by the target, and xScrFxLetterboxShows by the present height, so the two differ while
    // the bars slide out.
    return mLetterboxTO > 0.0f;
}

bool xScrFxLetterboxShows() {
    return mLetterboxO > 0.0f;
}
