#pragma once

#include <string>

namespace app {

/// From now on writes a line of JSON for each event that enters dispatch, and one with the player's
/// state at the end of each frame of a scene. A file that cannot be written ends the program.
void startTrace(const std::string& path);

}  // namespace app
