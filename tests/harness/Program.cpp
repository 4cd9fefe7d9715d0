/*
 * Runs the game's executable through the shell, in a temporary folder that serves as both its
 * working directory and its data home, and reads the two output files back before that folder is
 * removed.
 */
#include "tests/harness/Program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/harness/BareConsole.h"
#include "tests/harness/TempFolder.h"

Outcome runProgram(const std::string& arguments, const std::string& launcher) {
    const TempFolder folder;
    // The link names the running test binary, so the lookup does not depend on the directory the
    // tests were started from.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "marrowdeep";
    const std::string command = "cd '" + folder.path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                "XDG_DATA_HOME=\"$PWD\" " + launcher + " '" + program + "' " +
                                arguments + " >output 2>errors";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), contentsOf(folder / "output"), contentsOf(folder / "errors")};
}
