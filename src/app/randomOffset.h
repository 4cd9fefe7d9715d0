#pragma once

/// A shift of the game's random stream, for finding out whether a way through a level wins only
/// for the numbers that it was tried on, and for playing such a run again exactly: tests shift
/// the stream, and the program's --random-offset shifts it the same way.

namespace app {

/// From now on draws `draws` random numbers, beyond what the game draws, at the end of the first
/// frame of each scene that is entered. A scene started again after a lost life is the same scene
/// and is not shifted again. Nothing for 0.
void startRandomOffset(int draws);

}  // namespace app
