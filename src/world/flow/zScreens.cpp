/*
 * Draws whole-screen pictures that need no scene: the opening notice, start-up progress, memory
 * card messages, the saving card and the loading screen. Each goes through a `ScreenCamera`, with
 * `begin`, then the drawing, then `show`. Most make a camera for a single call. The loading screen
 * instead lives on the heap from `zGameScreenTransitionBegin` to `zGameScreenTransitionEnd`, and
 * each update in between draws one frame with it.
 */
#include "world/flow/zScreens.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "effects/game/zFXBubbles.h"
#include "effects/tanks/zParPTank.h"
#include "foundation/input/xPad.h"
#include "foundation/system/iSystem.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xTRC.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/kit/camera.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/camera/iCamera.h"
#include "ui/text/xTextBox.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMenu.h"

namespace {

using Rect = basic_rect<float>;

/// A still picture is drawn once into each.
constexpr int frameBufferCount = 2;
constexpr int legalScreenFrames = 180;

constexpr Rect wholeScreen = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr u32 bgID = xStrHash(loadingBackgroundName);

constexpr const char* legalNotice =
    "Marrowdeep, the town and its surroundings, Corvel, Grumbo, Tewla and all related names, "
    "characters and logos belong to the authors of Marrowdeep.\n\n"
    "This is a work of fiction. Any likeness to real persons, places or robots is by chance.\n\n"
    "All other trademarks are the property of their respective owners.";

s32 percentageDone = 0;

/// The loading screen's camera, in an empty world of its own.
class LoadingScreen {
public:
    LoadingScreen() : world_(RpWorldCreate({xVec3::create(10000.0f), xVec3::create(-10000.0f)})) {
        RpWorldAddCamera(world_, camera.get());
    }
    ~LoadingScreen() { RpWorldDestroy(world_); }

    ScreenCamera camera;

private:
    RpWorld* world_;
};

/// Set between `zGameScreenTransitionBegin` and its end. The program may end in between, by which
/// time the graphics kit can be gone, so no destructor owns it.
LoadingScreen* loadingScreen = nullptr;

RwRaster* findRaster(u32 textureID) {
    const auto* texture = xSTFindAsset(textureID).object<RwTexture>(AssetType::Texture);
    return texture ? texture->raster : nullptr;
}

/// `area` is in pixels. The texture runs from (0, 0) to (`uMax`, 1).
void drawQuad(const Rect& area, float depth, iColor_tag color, float uMax) {
    const float right = area.x + area.w;
    const float bottom = area.y + area.h;
    // A strip joins neighbouring corners, so the order must zigzag: top left, bottom left, top
    // right, bottom right. The first three make one triangle and the last three the other.
    const std::array<RwIm2DVertex, 4> corners = {{
        {area.x, area.y, depth, color, 0.0f, 0.0f},
        {area.x, bottom, depth, color, 0.0f, 1.0f},
        {right, area.y, depth, color, uMax, 0.0f},
        {right, bottom, depth, color, uMax, 1.0f},
    }};
    RwIm2DRenderPrimitive(RwPrimitive::TriangleStrip, corners);
}

void setBlend(RwBlendFunction source, RwBlendFunction destination) {
    RwRenderStateSet(rwState::srcBlend, source);
    RwRenderStateSet(rwState::destBlend, destination);
}

void zGame_HackDrawCard(const Rect& area, RwRaster* raster) {
    // A missing texture skips the card instead of drawing with whatever raster was set before.
    // After a card is drawn, the depth test stays off and alpha blending stays on for what
    // follows.
    if (!raster) {
        return;
    }
    RwRenderStateSet(rwState::textureRaster, raster);
    RwRenderStateSet(rwState::depthTest, false);
    setBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
    drawQuad(area, RwIm2DGetNearScreenZ(), {255, 255, 255, 255}, 1.0f);
}

/// Yellow text in centred lines, halfway down the screen.
xtextbox makeNotice(const char* text, u8 alpha, Rect bounds, float margin) {
    const xfont font =
        xfont::create(1, NSCREENX(19), NSCREENY(22), 0.0f, {255, 230, 0, alpha}, wholeScreen);
    xtextbox box =
        xtextbox::create(font, bounds.contract(margin), TextFlag::Centered, 0.0f, 0.0f, 0.0f, 0.0f);
    box.set_text(text);
    // The height can only be measured once the text is set. It then fixes the position, so the `y`
    // passed in is replaced: a height of 0.2 gives 0.5 - 0.1 = 0.4.
    box.bounds.h = box.yextent(true);
    box.bounds.y = 0.5f - 0.5f * box.bounds.h;
    return box;
}

void drawLoadingBackground() {
    RwRaster* raster = findRaster(bgID);
    if (!raster) {
        return;
    }
    RwRenderStateSet(rwState::textureRaster, raster);
    RwRenderStateSet(rwState::textureFilter, RwTextureFilter::Linear);
    RwRenderStateSet(rwState::depthTest, false);
    // One and Zero make the picture replace what is beneath it, whatever its alpha. The usual
    // blend and the depth test are put back afterwards for the bubbles, which are drawn later in
    // the frame.
    setBlend(RwBlendFunction::One, RwBlendFunction::Zero);
    // With `uMax` at 1.333, one texture width covers 640 / 1.333, or about 480 pixels. That equals
    // the height, so a square texture is not stretched.
    drawQuad({0, 0, screenWidth, screenHeight}, RwIm2DGetFarScreenZ(), {96, 96, 96, 128}, 1.333f);
    setBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
    RwRenderStateSet(rwState::depthTest, true);
}

void zGameUpdateTransitionBubbles() {
    // Loading can leave long gaps between updates. A gap of 3 seconds moves the bubbles by only
    // 0.5, so they do not leap across the screen.
    zParPTankUpdate(std::min(gFrameClock.lap(iZoruGet()), 0.5f));
    zParPTankRender();
}

void drawSavingCard() {
    constexpr float tileWidth = screenWidth / 2.0f;
    constexpr float tileHeight = screenHeight / 2.0f;
    // Four tiles of 320 by 240 fill the 640 by 480 screen with the loading background.
    for (const float y : {0.0f, tileHeight}) {
        for (const float x : {0.0f, tileWidth}) {
            zGame_HackDrawCard({x, y, tileWidth, tileHeight}, findRaster(bgID));
        }
    }

    RwRaster* icon = findRaster(xStrHash(savingIconTexture));
    // The icon is looked up under two names, the second only if the first finds nothing. If both
    // fail, the raster is null and the card is left out.
    zGame_HackDrawCard({275, 350, 90, 90}, icon ? icon : findRaster(xStrHash("ui_savinggame.RW3")));

    constexpr float margin = 0.025f;
    const xtextbox text =
        makeNotice("{font=0}{i:MNU4 AUTO SAVE TXT}", 255, {0.0f, 0.4125f, 1.0f, 0.25f}, margin);
    // Text without height gets no box. Otherwise the black box must come first, or it would cover
    // the text; it is widened by the same margin that `makeNotice` took off.
    if (text.bounds.h > 0.0f) {
        render_fill_rect(Rect(text.bounds).expand(margin), opaqueBlack);
        text.render(true);
    }
}

}  // namespace

ScreenCamera::ScreenCamera() : camera_(iCameraCreate(screenWidth, screenHeight, false)) {}

ScreenCamera::~ScreenCamera() {
    iCameraDestroy(camera_);
}

// Must be followed by `show` before the camera is begun again. The clear is done ahead of the
// update, so every picture starts empty.
void ScreenCamera::begin(iColor_tag background) {
    RwCameraClear(camera_, background, {RwClear::Color, RwClear::Depth});
    RwCameraBeginUpdate(camera_);
}

void ScreenCamera::show() {
    RwCameraEndUpdate(camera_);
    RwCameraShowRaster(camera_);
}

void zMainFirstScreen(bool withNotice) {
    ScreenCamera screen;
    for (int buffer = 0; buffer < frameBufferCount; ++buffer) {
        screen.begin();
        if (withNotice) {
            makeNotice(legalNotice, 200, wholeScreen, 0.1f).render(true);
        }
        screen.show();
    }
    // Nothing is redrawn while waiting, as both buffers already hold the picture. At 60 retraces a
    // second, 180 frames last three seconds, and the disc is checked in each of them.
    for (int frame = 0; frame < legalScreenFrames; ++frame) {
        iTRCDisk::CheckDVDAndResetState();
        iVSync();
    }
}

void zMainShowProgressBar() {
    if (!zMenuIsFirstBoot()) {
        return;
    }
    // Each of the word's ten characters changes colour at its tenth.
    constexpr const char* word = "Loading...";
    // The cap keeps `word + done` within the ten characters, since the last call leaves the value
    // at 110. At 30, `loaded` is "Loa" and the rest is "ding..."; at 100 the rest is empty.
    percentageDone = std::min(percentageDone, 100);
    const int done = percentageDone / 10;

    const std::string loaded(word, done);
    // The markup takes 39 characters and the word ten, so 50 bytes with the terminator fit.
    char text[64];
    std::snprintf(text, sizeof(text), "{font=0}{h*2}{w*2}%s{color=FFFFFFFF}%s{~:c}", loaded.c_str(),
                  word + done);
    zMainMemCardRenderText(text, true);
    percentageDone += 10;
}

void zMainMemCardRenderText(const char* text, bool full) {
    ScreenCamera screen;
    screen.begin();
    RenderText(text, full);
    screen.show();
}

void zMainMemCardQueryPost(s32 needed, s32 available, s32 filesNeeded, bool full) {
    ScreenCamera screen;
    screen.begin();
    render_mem_card_no_space(needed, available, filesNeeded, full);
    screen.show();
}

void zGameScreenTransitionBegin() {
    zGameSetOstrich(_GameOstrich::Loading);
    globals.padNoticeLatch = false;
    // The pointer is simply overwritten and only `zGameScreenTransitionEnd` deletes the object, so
    // every begin needs its end before the next begin.
    loadingScreen = new LoadingScreen;
}

void zGameScreenTransitionUpdate(float /*progress*/, const char* /*message*/, iColor_tag color) {
    // During the first boot the whole update is skipped, the pad included; `zMainShowProgressBar`
    // draws only in that period, so the two never compete for the screen.
    if (zMenuIsFirstBoot()) {
        return;
    }
    xPadUpdate(globals.padPort, gFrameClock.lastStep());
    xDrawBegin();
    if (loadingScreen) {
        iTRCDisk::CheckDVDAndResetState();
        // `color` stays visible only if the background texture is missing, because that picture is
        // opaque and covers the screen.
        loadingScreen->camera.begin(color);
        drawLoadingBackground();
    }
    zFX_SpawnBubbleWall();
    xDrawEnd();
    if (loadingScreen) {
        // The bubbles are rendered after the background, so that they lie on top, and before
        // `show`, which ends the camera's update.
        zGameUpdateTransitionBubbles();
        loadingScreen->camera.show();
    }
}

bool zGameScreenTransitionActive() {
    return loadingScreen != nullptr;
}

void zGameScreenTransitionEnd() {
    _rwFrameSyncDirty();
    delete loadingScreen;
    // Makes `zGameScreenTransitionActive` false and lets a second end delete nothing.
    loadingScreen = nullptr;
}

void zGame_HackPostPortalAutoSaveDraw() {
    // This can be called in the middle of another camera's frame. That camera's update is ended
    // first, because only one camera can be current, and is begun again at the end so that its
    // caller can go on drawing.
    RwCamera* interrupted = rwEngineGetCurrentCamera();
    if (interrupted) {
        RwCameraEndUpdate(interrupted);
    }

    ScreenCamera screen;
    for (int buffer = 0; buffer < frameBufferCount; ++buffer) {
        screen.begin();
        drawSavingCard();
        screen.show();
    }

    if (interrupted) {
        RwCameraBeginUpdate(interrupted);
    }
}
