#pragma once

/// Plays one character with random controller input, and watches every frame for what must never
/// happen to the player: a position or a speed that is not a number, a fall below the level's
/// floor that no rescue catches, and a long spell without control.
///
///     Game game({.scene = "SW01"});
///     const RandomPlayReport report = playAtRandom(game, {.who = Character::Tewla, .seconds =
///     60}); EXPECT_TRUE(report.findings.empty()) << report;

#include <iosfwd>
#include <string>
#include <vector>

#include "player/zPlayerSettings.h"
#include "tests/harness/Game.h"

struct RandomPlayOptions {
    Character who = Character::Corvel;
    float seconds = 10.0f;  ///< Of game time.
    u32 seed = 1;

    /// So long below the level's floor, with no rescue or death under way, is a fall through it.
    float fallSeconds = 1.0f;
    /// So long with the player's control taken, by whatever owner, is being stuck.
    float stuckSeconds = 20.0f;
};

enum class RandomPlayFault { NotANumber, FellThroughFloor, StuckWithoutControl };

struct RandomPlayFinding {
    RandomPlayFault fault = RandomPlayFault::NotANumber;
    u32 frame = 0;
    std::string scene;
    Character who = Character::Corvel;
    xVec3 where;
    std::string animation;
    u32 controlOff = 0;  ///< The owners that held control, for a player stuck without it.
};

struct RandomPlayReport {
    int frames = 0;
    std::vector<RandomPlayFinding> findings;

    // What the run went through, to tell a run that saw the level from one that stood still.
    int rescues = 0;
    int deaths = 0;
    int bungeeJumps = 0;
    int sceneChanges = 0;  ///< Portals taken. Each time the run goes back to its scene's start.
    int characterChanges = 0;
    float distance = 0.0f;          ///< Walked, flown and carried, in world units.
    float longestNoControl = 0.0f;  ///< Seconds.
    int fallsCaught = 0;            ///< Times under the floor with a rescue or a death under way.
    float lowest = 0.0f;            ///< The player's least height, against the level's floor:
    float floor = 0.0f;             ///< the lowest point of its geometry.
};

RandomPlayReport playAtRandom(Game& game, const RandomPlayOptions& options);

const char* faultName(RandomPlayFault fault);
std::ostream& operator<<(std::ostream& out, const RandomPlayFinding& finding);
std::ostream& operator<<(std::ostream& out, const RandomPlayReport& report);
