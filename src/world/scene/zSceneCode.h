#pragma once

/// Scene codes and the levels that they belong to. A code is four characters packed big-endian, and
/// its first two name the level.

#include "platform/base/types.h"

inline constexpr u32 frontEndScene = fourCC("MNU3");
inline constexpr u32 newGameScene = fourCC("MD00");
inline constexpr u32 townScene = fourCC("MD01");
inline constexpr u32 ballPlaygroundScene = fourCC("PG12");
inline constexpr u32 tewlaBossScene = fourCC("B101");
inline constexpr u32 grumboBossScene = fourCC("B201");

inline constexpr u32 levelCount = 15;

// Packages that are loaded at power-on and stay for the whole run. None of them is a scene to play.
inline constexpr u32 fontPackage = fourCC("FONT");
inline constexpr u32 sharedPackages[] = {fourCC("BOOT"), fourCC("PLAT")};
inline constexpr u32 menuPackages[] = {fourCC("MNU4"), fourCC("MNU5")};

/// Whether the code is that of one of the packages above.
bool zSceneIsResidentPackage(u32 code);

/// The code that four characters make, the first in the top byte.
constexpr u32 packSceneCode(const char* text) {
    return fourCC({text[0], text[1], text[2], text[3], '\0'});
}

/// A code as a string, as in `SceneCodeText(id).text`.
struct SceneCodeText {
    constexpr explicit SceneCodeText(u32 code)
        : text{char(code >> 24), char(code >> 16), char(code >> 8), char(code), '\0'} {}

    char text[5];
};

/// "Level Not Found" for a code of no level.
const char* zSceneGetLevelName(u32 sceneID);

/// Below `levelCount`; 0 for a code of no level.
u32 zSceneGetLevelIndex(u32 sceneID);

/// The two characters that a level's scene codes begin with, or null when there is no such level.
const char* zSceneGetLevelPrefix(u32 index);

const char* zSceneGetAreaname(u32 sceneID);
