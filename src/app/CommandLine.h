#pragma once

#include <string>

#include "platform/host/host.h"

namespace app {

struct CommandLine {
    host::Options host;

    // Each is empty when it was not given.
    std::string scene;
    std::string input;
    std::string trace;
    /// Random numbers drawn beyond the game's own as each scene starts; 0 for none.
    int randomOffset = 0;

    /// If not empty, the program is to print this and do nothing else.
    std::string help;
};

/// Fills in the defaults too. Throws `UsageError`.
CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace app
