#pragma once

/// Scene codes and the levels that they belong to. A code is four characters packed big-endian, and
/// its first two name the level.

#include "platform/base/types.h"

// The scenes that the game treats apart, by their codes' text and by the codes.
inline constexpr char frontEndSceneCode[] = "MNU3";
inline constexpr char newGameSceneCode[] = "MD00";
inline constexpr char townSceneCode[] = "MD01";
inline constexpr char ballPlaygroundSceneCode[] = "PG12";
inline constexpr char tewlaBossSceneCode[] = "B101";
inline constexpr char grumboBossSceneCode[] = "B201";
inline constexpr char finalBossSceneCode[] = "B302";
inline constexpr char villainYardSceneCode[] = "B303";

inline constexpr u32 frontEndScene = fourCC(frontEndSceneCode);
inline constexpr u32 newGameScene = fourCC(newGameSceneCode);
inline constexpr u32 townScene = fourCC(townSceneCode);
inline constexpr u32 ballPlaygroundScene = fourCC(ballPlaygroundSceneCode);
inline constexpr u32 tewlaBossScene = fourCC(tewlaBossSceneCode);
inline constexpr u32 grumboBossScene = fourCC(grumboBossSceneCode);
/// The last two boss fights.
inline constexpr u32 finalBossScene = fourCC(finalBossSceneCode);
inline constexpr u32 villainYardScene = fourCC(villainYardSceneCode);

inline constexpr u32 levelCount = 15;

// Packages that are loaded at power-on and stay for the whole run. None of them is a scene to play.
inline constexpr char fontPackageCode[] = "FONT";
inline constexpr char bootPackageCode[] = "BOOT";
inline constexpr char platformPackageCode[] = "PLAT";
inline constexpr char mnu4PackageCode[] = "MNU4";
inline constexpr char mnu5PackageCode[] = "MNU5";

inline constexpr u32 fontPackage = fourCC(fontPackageCode);
inline constexpr u32 sharedPackages[] = {fourCC(bootPackageCode), fourCC(platformPackageCode)};
inline constexpr u32 menuPackages[] = {fourCC(mnu4PackageCode), fourCC(mnu5PackageCode)};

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
