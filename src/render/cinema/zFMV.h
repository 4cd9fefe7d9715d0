#pragma once

/// Full-screen movies. Playing one holds the game up until it ends or is skipped.

#include "foundation/input/xPad.h"

enum class eFMVFile : u32 {
    FirstTrailer,
    SecondTrailer,
    ThirdTrailer,
    Promotion,
    StudioLogo,
    LicensorLogo,
    RendererLogo,
    PublisherLogo,
    Demo,
};

/// Null for a number that is no movie's.
const char* zFMVFileGetName(eFMVFile movie);

/// Any of `skipButtons` ends the movie once it has run for `skipTime` seconds. One that is missing
/// or broken is reported and passed over. False without a name.
bool zFMVPlay(const char* name, PadButtons skipButtons, float skipTime);
