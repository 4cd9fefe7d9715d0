#pragma once

#include "platform/base/types.h"

/// A package is read layer by layer, and the type of a layer decides where it goes. Values beyond
/// these count as `Default`.
enum class en_LAYER_TYPE : u32 {
    Default = 0,    ///< Stays in the game heap.
    Texture = 1,    ///< Dropped once the read callbacks have made their objects from it.
    Bsp = 2,        ///< Likewise.
    Model = 3,      ///< Likewise.
    Animation = 4,  ///< Stays in temporary memory until the package closes.
    Vram = 5,
    Sram = 6,  ///< Never loaded: the sound layer reads the samples from the file.
    SoundToc = 7,
    Cutscene = 8,  ///< Never loaded: cutscenes are streamed.
    CutsceneToc = 9,
    JspInfo = 10,  ///< Like `Animation`.
};
