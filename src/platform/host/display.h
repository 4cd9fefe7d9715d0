#pragma once

/// The screen: a window, or nothing but screenshots. It owns the OpenGL 3.3 core context.
///
/// A picture is made like this:
///
///     if (host::pictureWanted()) {
///         ...draw into a framebuffer of host::pictureSize()...
///         host::showPicture(framebuffer);
///     } else {
///         host::skipPicture();
///     }
///     VIWaitForRetrace();
///
/// It stays up until the next one. Nothing here changes the OpenGL state that the caller has set.

#include <optional>
#include <vector>

#include "platform/base/vectors.h"

namespace host {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// What the game takes the screen to be.
constexpr PictureSize gameScreen = {640, 480};

/// Pixels in memory, top row first.
struct Picture {
    PictureSize size;
    std::vector<iColor_tag> pixels;

    iColor_tag& at(int x, int y) { return pixels[y * size.width + x]; }
    iColor_tag at(int x, int y) const { return pixels[y * size.width + x]; }
};

/// Whether anybody will see the picture that is being made. The answer holds until that picture is
/// shown or skipped. A yes makes the OpenGL context, if there is none yet; it is then current for
/// the rest of the program. Without one, no OpenGL function may be called.
bool pictureWanted();

/// The size of the picture that is being made: the window's 4:3 area, or `gameScreen` without a
/// window. It too changes only between pictures.
PictureSize pictureSize();

/// Puts up a copy of colour attachment 0 of an OpenGL framebuffer of `pictureSize()`, without
/// multisampling and with the bottom row first. Its alpha is ignored.
void showPicture(u32 framebuffer);

/// Ends a picture that was not wanted.
void skipPicture();

/// Puts up a picture that was drawn without OpenGL.
void showPicture(Picture picture);

/// A blanked screen is black, whatever picture is up.
void setBlanked(bool blanked);

/// Asks for the pixels of what is on the screen. `takeCapture` has them from the first retrace at
/// which the picture that is up was really drawn: as a rule, the next one.
void requestCapture();
std::optional<Picture> takeCapture();

}  // namespace host
