#pragma once

/// Text in the console's built-in font, for when the disc cannot be read. It needs neither a
/// package nor the graphics kit: it draws into a picture of its own, in pixels of the 640 by 480
/// screen, and so leaves the kit's state as it was.

#include <string_view>

#include "platform/console/font.h"

namespace ROMFont {

void Init();
void InitDisplay();

/// Begins a black picture.
void RenderBegin();

/// Shows the picture and waits for the retrace.
void RenderEnd();

/// Returns the width drawn.
s32 DrawString(s32 x, s32 y, std::string_view text);
s32 GetWidth(std::string_view text);

/// One whole picture, with `text` wrapped at its blanks. Nothing happens if that is null.
void DrawTextBox(s32 x, s32 y, s32 width, s32 height, const char* text);

}  // namespace ROMFont
