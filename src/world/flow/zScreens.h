#pragma once

/// Pictures that are shown without a scene. The loading screen and the saving card are declared in
/// zGame.h.

#include "platform/base/vectors.h"

/// The texture behind the loading screens.
inline constexpr const char* loadingBackgroundName = "fx_boomball_smoke.RW3";

struct RwCamera;

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;

/// The picture on the saving card.
inline constexpr const char* savingIconTexture = "ui_savinggame";

inline constexpr iColor_tag opaqueBlack = {0, 0, 0, 255};
inline constexpr iColor_tag clearBlack = {0, 0, 0, 0};

/// A camera on the whole screen, for as long as the object lives.
class ScreenCamera {
public:
    ScreenCamera();
    ~ScreenCamera();
    ScreenCamera(const ScreenCamera&) = delete;
    ScreenCamera& operator=(const ScreenCamera&) = delete;

    RwCamera* get() const { return camera_; }

    /// Clears the picture and the depth, and starts drawing.
    void begin(iColor_tag background = clearBlack);

    /// Ends the drawing, shows it and waits for the retrace.
    void show();

private:
    RwCamera* camera_;
};

/// Whether the loading screen is up.
bool zGameScreenTransitionActive();

/// Three seconds of the legal notice, or of black.
void zMainFirstScreen(bool withNotice);

/// Shows the start-up's progress, a tenth further at each call, until the title has been reached.
void zMainShowProgressBar();

/// One whole frame around `RenderText`.
void zMainMemCardRenderText(const char* text, bool full);

/// One whole frame around `render_mem_card_no_space`.
void zMainMemCardQueryPost(s32 needed, s32 available, s32 filesNeeded, bool full);
