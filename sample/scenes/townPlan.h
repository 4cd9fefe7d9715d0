#pragma once

/// Where things lie in the town. Roads leave the square to the south (-Z), west (-X), north and
/// east.

#include <string>
#include <string_view>

#include "platform/base/vectors.h"
#include "sample/pieces/signBoards.h"
#include "sample/scenes/sceneCodes.h"

namespace sample::town {

inline constexpr xVec3 square = {0, 0.05f, 24};
/// The townsperson who keeps the old bell, and where they stand.
inline constexpr const char* keeperName = "KEEPER";
inline constexpr xVec3 bellKeeper = {-4.2f, square.y, 31};

struct Gate {
    const char* scene;
    const char* title;
    xVec3 ground;
    float yaw;  ///< Also that of a player who comes home through it.
    u32 glow;
    u32 spatulasNeeded;
};

inline constexpr Gate gates[] = {
    {sceneCode::stingmeadow, "Stingmeadow", {-40, 0, 24}, 90, 0xFFD86B, 1},
    {sceneCode::mirelake, "Mirelake", {40, 0, 24}, 270, 0x8F9BFF, 3},
    {sceneCode::duneridge, "Duneridge", {-29, 0, 62}, 125, 0xFF9868, 5},
    {sceneCode::works, "the Works", {32, 0, 2}, 300, 0xFFB070, 7},
    {sceneCode::westArena, "the West Arena", {-35, 0, 0}, 60, 0xE05A78, 7},
};

/// For the portal by which a level leads back to its gate.
constexpr float homecomingYaw(std::string_view scene) {
    for (const Gate& gate : gates) {
        if (gate.scene == scene) {
            return gate.yaw;
        }
    }
    return 0.0f;
}

inline constexpr xVec3 danceHallDoor = {28, 0, 32};
/// Either side of the way to the door, lantern mushrooms, each the prop of this stem and its number
/// from 1. Their stalks are as slender as a lamp post, which the camera behind one who backs into
/// one passes, where it would stop against the stalk with his head filling the picture; their caps
/// stand over the camera, which would otherwise look at the head of one on the road beyond through
/// a cap.
inline constexpr xVec3 danceHallLanterns[] = {{29.8f, 0, 27.5f}, {26.2f, 0, 27.5f}};
inline constexpr const char* danceHallLanternStem = "DANCE HALL LANTERN ";
inline constexpr float danceHallLanternCapHeight = 3.4f;
/// The sign before the hall, beside the road. Its board hangs over the camera, which would look at
/// one who backed into its post through a low board, seeing his head alone over it.
inline constexpr const char* danceHallSignName = "DANCE HALL SIGN";
inline constexpr xVec3 danceHallSign = danceHallDoor + xVec3{3.6f, 0, -5.2f};
inline constexpr float danceHallSignYaw = 200.0f;
inline constexpr SignBoardHeight danceHallSignBoard = SignBoardHeight::High;

/// Where a gate's lantern mushrooms stand, within the banks beyond its feet: how far to either side
/// of its middle, and how far behind its arch. Behind the arch, they stand off the line from the
/// camera to one who backs into a foot's bank from beside it or from before the gate, whose camera
/// comes to rest at the foot, beyond where a lantern in line with the arch stood.
inline constexpr float gateLanternAside = 4.2f;
inline constexpr float gateLanternBehind = 1.8f;

/// Over each cottage's roof, a view from above, by this stem and the cottage's number from 1.
inline constexpr const char* cottageRoofViewStem = "COTTAGE ROOF VIEW ";

/// The north arena's barrow: its bars sink once the bell has rung, and behind them a gateway leads
/// to the villain's yard.
inline constexpr xVec3 northArena = {30, 0, 60};
inline constexpr float northArenaYaw = 240.0f;
/// Saved: counts once the bell has sunk the north arena's bars.
inline constexpr const char* northArenaOpened = "NORTH ARENA OPENED";

/// Each on the ground: by the market, on the mill's terrace, and on top of the toadstools.
inline constexpr xVec3 glowWorms[] = {{-20, 0, 18.5f}, {-28, 2.4f, 44}, {25.5f, 2.4f, 14}};
/// The top of the low toadstool beside the last, the step up to it. Its cap stands so low that the
/// camera's line back from one who backs into the cap's rim passes over it, where a cap at his
/// chest would stop the camera under its brim, against him.
inline constexpr xVec3 lowToadstoolTop = {22.5f, 0.6f, 17.5f};

/// Round the square, 10.2 out from its middle, each the prop of this stem and its number from 1.
/// Those beside the road in stand wide of it, off the way from it to the stalls, where the camera
/// behind one who walks up to a stall keeper would have one between it and him; the west one
/// stands a little nearer the road, off the way up to the grocer from the lane to the west arena.
inline constexpr float squareLampYaws[] = {20, 70, 110, 150, 205, 250, 290, 340};
inline constexpr const char* squareLampStem = "SQUARE LAMP ";

/// On the west lawn, between the south cliff's bank and the frozen pond: a plinth that has lost
/// its statue, with an edge to pull oneself up by.
inline constexpr xVec3 plinth = {-27, 0, -6.3f};

/// Where the town's trees stand; every fourth is a pine. Each stands clear of where the camera
/// follows a player about the gates, since its crown would fill the picture. Those with room about
/// them stand on a mound, which holds a hero who backs into the tree so far off its trunk that the
/// camera behind him sees over the mound. None stands in the narrow lawns between the banks of the
/// cliffs, the barrow, the dance hall and the mill's terrace, where it would leave slots too narrow
/// for a mound; the one under the north cliff stands too near its cottage for one, and the
/// cottage's bank goes round its trunk too. The two beside the south gate stand before it, not
/// behind it, where a mound would leave only a slot between itself, the gate's banks and the bank
/// at the cliff's foot, with the camera behind one who backs into any of them pressed against him.
struct Tree {
    xVec3 at;
    bool onAMound = false;
};
inline constexpr Tree trees[] = {
    {{-10, 0, -9}, true}, {{10, 0, -9.5f}, true},  {{-20, 0, -11.5f}, true},
    {{26, 0, -10}, true}, {{41.5f, 0, 32}, true},  {{40, 0, 48.5f}, true},
    {{17, 0, 62}, true},  {{-44.5f, 0, 31}, true}, {{-21, 0, 67}},
    {{21, 0, -1}, true},  {{-14, 0, 76}, true},    {{17, 0, 77}, true},
    {{44, 0, 10}, true}};
inline constexpr float treeScale = 1.15f;

constexpr bool isPine(std::size_t tree) {
    return tree % 4 == 3;
}

inline constexpr xVec3 skull = {0, 0, 65};
inline constexpr xVec3 belfry = {skull.x, 10.4f, skull.z};
inline constexpr u32 spatulasForTheBell = 15;
inline constexpr int bellSteps = 7;

/// The top of a step of the way to the bell once it has risen, counted from 1, and how far out
/// from that its top reaches.
xVec3 bellStep(int number);
inline constexpr float bellStepRadius = 2.2f;

/// A glow-worm that has strayed, counted from 1, and the perch beside the keeper where it shows
/// once found.
inline std::string glowWormName(int number) {
    return "GLOW-WORM " + std::to_string(number);
}
inline std::string glowWormAtHome(int number) {
    return glowWormName(number) + " AT HOME";
}

/// A step of the way to the bell, counted from 1.
inline std::string bellStepName(int number) {
    return "BELL STEP " + std::to_string(number);
}

/// Objects that the routes and tests find by name.
inline constexpr const char* bellSpatulaName = "BELL SPATULA";
inline constexpr const char* crierName = "CRIER";
inline constexpr const char* crierScriptName = "CRIER SCRIPT";
/// The script that the bell's spatula starts: the bell swings, and the camera flies to the arena.
inline constexpr const char* bellFinaleName = "FINALE";
inline constexpr const char* errandSpatulaName = "ERRAND SPATULA";
inline constexpr const char* grocerName = "GROCER";
inline constexpr const char* marketJarName = "MARKET JAR";
inline constexpr const char* millSockName = "MILL SOCK";
inline constexpr const char* millSpringName = "MILL SPRING";
inline constexpr const char* northArenaBarsName = "NORTH ARENA BARS";
inline constexpr const char* postieName = "POSTIE";
inline constexpr const char* romperName = "ROMPER";
inline constexpr const char* skipperName = "SKIPPER";
inline constexpr const char* tollName = "TOLL";
inline constexpr const char* traderName = "TRADER";
inline constexpr const char* worksHudName = "WORKS HUD";
inline constexpr const char* worksSceneName = "WORKS SCENE";

}  // namespace sample::town
