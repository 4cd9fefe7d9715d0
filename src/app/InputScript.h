#pragma once

/// The first controller played from a text with a line `FRAME BUTTONS [X Y [CX CY]]` for each
/// change, such as `600 A+R 0 1`.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/host/input.h"

namespace app {

struct InputChange {
    u32 frame = 0;
    host::Controller controller;
};

/// In the order of the frames.
using InputScript = std::vector<InputChange>;

/// Both throw `UsageError`, which names the file and the line.
InputScript parseInputScript(std::istream& text, const std::string& fileName);
InputScript loadInputScript(const std::string& path);

/// Holds each change from its frame on.
void playInputScript(InputScript script);

}  // namespace app
