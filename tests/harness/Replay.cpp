/*
 * Checks that one controller script gives the same trace twice: once from the game in this
 * process, once from the program run as a child. The constructor names the script and trace files
 * through environment variables, and firstDifference later reads from that same folder. It passes
 * the scene and the random offset on, so that both runs start alike.
 */
#include "tests/harness/Replay.h"

#include <algorithm>
#include <cstdlib>

#include "platform/host/clock.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "tests/harness/Program.h"

namespace {

constexpr const char* scriptName = "input";
constexpr const char* playedName = "played.jsonl";
constexpr const char* replayedName = "replayed.jsonl";

/// Where `replayed` first parts from `played`, as the two lines there; empty where all of `played`
/// begins `replayed`.
std::string differenceOf(std::string_view played, std::string_view replayed) {
    // The comparison stops at the end of the shorter text, so a program trace that runs on past
    // the test's counts as equal, while one that ends early is a difference.
    const auto [ours, theirs] = std::ranges::mismatch(played, replayed);
    if (ours == played.end()) {
        return "";
    }
    // Widens a position to its whole line: in "ab\ncd\nef", position 4 has line breaks at 2 and 5
    // around it, which gives "cd".
    const auto lineAround = [](std::string_view text, std::size_t at) {
        const std::size_t start = text.rfind('\n', at);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        return std::string(text.substr(from, text.find('\n', at) - from));
    };
    return "the test's " + lineAround(played, ours - played.begin()) + "\nthe program's " +
           lineAround(replayed, theirs - replayed.begin());
}

}  // namespace

Replay::Replay() {
    setenv(harnessVariable::inputScript, (folder_ / scriptName).c_str(), 1);
    setenv(harnessVariable::trace, (folder_ / playedName).c_str(), 1);
}

std::string Replay::firstDifference(Game& game, std::string_view scene) const {
    // The trace is written out at each retrace after the one at which the test holds the game.
    const u32 lastPlayed = host::frame();
    game.runFrames(1);
    const std::string seen = contentsOf(folder_ / playedName);
    // An empty or shortened trace would pass as a beginning of the program's, so the frame before
    // the last one played must be in it. For 120 the search is for frame 119, and the comma after
    // the number keeps 1190 from matching.
    if (seen.find(R"({"frame":)" + std::to_string(lastPlayed - 1) + R"(,"scene")") ==
        std::string::npos) {
        return "the trace stops short";
    }

    const Outcome outcome =
        runProgram("--headless --cards '" + (folder_ / "cards").string() + "' --scene " +
                   std::string(scene) + " --input '" + (folder_ / scriptName).string() +
                   "' --frames " + std::to_string(host::frame() + 1) + " --random-offset " +
                   std::to_string(game.randomOffset()) + " --trace '" +
                   (folder_ / replayedName).string() + "'");
    if (outcome.exitCode != 0) {
        return "the program ended with " + std::to_string(outcome.exitCode) + ": " + outcome.errors;
    }
    return differenceOf(seen, contentsOf(folder_ / replayedName));
}
