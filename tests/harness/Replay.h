#pragma once

#include <string>
#include <string_view>

#include "tests/harness/TempFolder.h"

class Game;

/// Keeps what a test's game does with the controller as an input script, and the trace that the
/// game writes, for the real program to play again. Make it before the game.
class Replay {
public:
    Replay();

    /// Runs the game on a frame, so that its trace reaches the frame at which it rests, then
    /// plays the kept controller through the program from `scene` to there. Gives where the
    /// program's trace first parts from the test's, as the two lines there, or what kept the
    /// program from playing; empty where the test's trace begins the program's.
    std::string firstDifference(Game& game, std::string_view scene) const;

private:
    TempFolder folder_;
};
