/*
 * Turns the program's arguments into a `CommandLine`, starting from the defaults and letting the
 * options overwrite them. CLI11 splits the arguments and builds the help; the small parsers here
 * then check the values that have a form of their own. Whatever is refused leaves as a
 * `UsageError`, while a call for help returns normally with only `help` filled in.
 */
#include "app/CommandLine.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "app/UsageError.h"
#include "app/discScenes.h"
#include "app/parseNumber.h"
#include "platform/host/input.h"

namespace fs = std::filesystem;

namespace app {
namespace {

constexpr const char* scriptHelp =
    "An input script has one line for each change of the controller, which holds until the next:\n"
    "  FRAME BUTTONS [X Y [CX CY]]        for example: 600 A+R 0 1\n"
    "Buttons are named as above, or - for none. Sticks run from -1 to 1, up positive.\n"
    "A frame is a sixtieth of a second, counted from power-on. # starts a comment.";

/// The build leaves it beside the program.
std::string sampleDisc() {
    // With an error code given, a failed read yields an empty path instead of throwing, and the
    // result is then "disc" in the working directory.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "disc";
}

std::string defaultCards() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path in the variable is passed over, as if it were not set.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "marrowdeep";
    }
    const char* home = std::getenv("HOME");
    // Empty when neither variable gives a place.
    return home && *home ? fs::path(home) / ".local/share/marrowdeep" : fs::path();
}

u32 parseFrame(const std::string& option, const std::string& text) {
    // Text that is no number becomes 0 too, so that one test refuses both.
    const u32 frame = parseNumber<u32>(text).value_or(0);
    if (frame == 0) {
        throw UsageError(option + ": '" + text + "' is not a frame number from 1 up");
    }
    return frame;
}

host::Screenshot parseScreenshot(const std::string& text, std::optional<u32> lastFrame) {
    // Only the first colon divides, so the file's name may have more: "600:a:b.png" is frame 600
    // and file "a:b.png".
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) {
        throw UsageError("--screenshot: '" + text + "' is not of the form FRAME:FILE.png");
    }
    const u32 frame = parseFrame("--screenshot", text.substr(0, colon));
    // The last frame itself may still be saved: with 600 frames, 600 passes and 601 is refused.
    if (lastFrame && frame > *lastFrame) {
        throw UsageError("--screenshot: '" + text + "' comes after the last of --frames");
    }
    return {frame, text.substr(colon + 1)};
}

int parseRandomOffset(const std::string& text) {
    const std::optional<int> draws = parseNumber<int>(text);
    if (!draws || *draws < 0) {
        throw UsageError("--random-offset: '" + text + "' is not a count from 0 up");
    }
    return *draws;
}

std::string parseScene(std::string code) {
    // The characters are taken as `u8` because `isalnum` and `toupper` are undefined for negative
    // values, which a plain `char` may hold.
    if (code.size() != 4 ||
        !std::all_of(code.begin(), code.end(), [](u8 c) { return std::isalnum(c); })) {
        throw UsageError("--scene: '" + code + "' is not a code of four letters and digits");
    }
    std::transform(code.begin(), code.end(), code.begin(), [](u8 c) { return std::toupper(c); });
    return code;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line = {.host = {.disc = sampleDisc(), .cards = defaultCards(), .headless = false}};
    // These stay text until the parser is done, so that the functions above can check them and
    // word the messages.
    std::string frames;
    std::vector<std::string> screenshots;
    std::string randomOffset;

    CLI::App parser("Marrowdeep, a 3D platform game.", "marrowdeep");
    // The parser keeps a reference to `value` and writes to it while parsing, so each variable
    // must outlive that call. Without extra arguments, an option takes one value each time it is
    // named, and several screenshots need the option repeated.
    const auto option = [&](const char* name, const char* argument, auto& value, const char* help) {
        return parser.add_option(name, value, help)->option_text(argument)->allow_extra_args(false);
    };
    option("--disc", "DIR", line.host.disc, "The game disc (default: the sample game)");
    option("--cards", "DIR", line.host.cards, "Memory cards (default: $XDG_DATA_HOME/marrowdeep)");
    option("--scene", "CODE", line.scene, "Start in this scene, without the menu");
    parser.add_flag("--fullscreen", line.host.fullscreen, "Fill the screen");
    parser.add_flag("--headless", line.host.headless, "No window, no sound, at full speed");
    option("--frames", "N", frames, "Quit after N frames");
    option("--input", "FILE", line.input, "Play the controller from a script");
    option("--trace", "FILE", line.trace,
           "Write events, sounds and the player's state as JSON lines");
    option("--screenshot", "FRAME:FILE.png", screenshots, "Save that frame; may be repeated");
    option("--audio-out", "FILE.wav", line.host.audioOut, "Save the sound");
    option("--random-offset", "N", randomOffset,
           "Draw N extra random numbers as each scene starts");
    parser.get_formatter()->column_width(32);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The options are read by now, so the scenes are those of the disc that was given.
        parser.footer("Controls:\n" + host::describeControls() + "\n" + scriptHelp +
                      "\n\nScenes for --scene, on the disc:\n" +
                      describeScenes(scenesOnDisc(line.host.disc)));
        return {.help = parser.help()};
    } catch (const CLI::ParseError& error) {
        throw UsageError(std::string(error.what()) + " (see --help)");
    }

    // The count is asked rather than the text, so that an empty code is refused and not taken for
    // a missing option.
    if (parser.count("--scene") > 0) {
        line.scene = parseScene(line.scene);
    }
    // This comes before the screenshots, which are checked against the number of frames.
    if (parser.count("--frames") > 0) {
        line.host.frames = parseFrame("--frames", frames);
    }
    if (parser.count("--random-offset") > 0) {
        line.randomOffset = parseRandomOffset(randomOffset);
    }
    for (const std::string& screenshot : screenshots) {
        line.host.screenshots.push_back(parseScreenshot(screenshot, line.host.frames));
    }
    return line;
}

}  // namespace app
