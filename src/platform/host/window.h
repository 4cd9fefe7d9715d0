#pragma once

/// The window and its OpenGL context. A headless run gets one that is on no screen.

#include "platform/host/display.h"

namespace host {

/// Does nothing the second time. Without a display or OpenGL 3.3 it ends the program.
void openWindow();

void pumpWindowEvents();

/// In pixels.
PictureSize windowSize();

/// Whether the window has been resized or uncovered since the last swap.
bool windowNeedsRepaint();
void swapWindow();

/// The largest 4:3 area that fits.
PictureSize fitPicture(PictureSize window);

}  // namespace host
