#pragma once

/// The variables that a text shows with "{var:ShinyCount}".

#include "foundation/text/xString.h"

/// The variables that menus build their texts around.
namespace textVar {
inline constexpr const char* musicVolume = "SoundMusicVolume";
inline constexpr const char* effectsVolume = "SoundFXVolume";
}  // namespace textVar

/// Teaches the text engine the tag.
void var_init();

/// May hold tags of its own, and lasts until that variable is expanded again. Null when there is no
/// such variable. Case does not matter.
const char* var_text(substr name);
