/*
 * Ties a scene code to its level by the code's first two characters, and answers with the level's
 * name, row index or prefix. The lookups by code share one linear search of a constant table, so
 * nothing has to be set up first. A code that matches no row gives index 0, the same as the first
 * level's.
 */
#include "world/scene/zSceneCode.h"

#include <algorithm>

namespace {

struct Level {
    const char* name;
    // Two characters and a terminator, so that the prefix can be handed out as a string.
    char prefix[3];
};

// Saved games count socks and collectables by the index of a row.
constexpr Level sLevelTable[levelCount] = {
    {"Marrowdeep", "MD"},
    {"Stingmeadow", "SW"},
    {"Downtown Marrowdeep", "XN"},
    {"Mirelake", "QB"},
    {"Orlathon", "B1"},
    {"Gloomhollow", "UY"},
    {"Tidevault", "JV"},
    {"Duneridge", "DR"},
    {"Industrial Park", "B2"},
    {"Weedwood", "WW"},
    {"Flying Grimwake's Graveyard", "GY"},
    {"Corvel's Dream", "OJ"},
    {"Baitpail Lab", "B3"},
    {"PLAYGROUND", "PG"},
    {"Start", "MN"},
};

// The match is exact in case: "DR01" finds the "DR" row, "dr01" finds none.
const Level* findLevel(u32 sceneID) {
    const SceneCodeText code(sceneID);
    for (const Level& level : sLevelTable) {
        if (level.prefix[0] == code.text[0] && level.prefix[1] == code.text[1]) {
            return &level;
        }
    }
    return nullptr;
}

}  // namespace

bool zSceneIsResidentPackage(u32 code) {
    return code == fontPackage || std::ranges::count(sharedPackages, code) > 0 ||
           std::ranges::count(menuPackages, code) > 0;
}

const char* zSceneGetLevelName(u32 sceneID) {
    const Level* level = findLevel(sceneID);
    return level ? level->name : "Level Not Found";
}

u32 zSceneGetLevelIndex(u32 sceneID) {
    const Level* level = findLevel(sceneID);
    return level ? static_cast<u32>(level - sLevelTable) : 0;
}

const char* zSceneGetLevelPrefix(u32 index) {
    return index < levelCount ? sLevelTable[index].prefix : nullptr;
}

const char* zSceneGetAreaname(u32 /*sceneID*/) {
    return "Temp";
}
