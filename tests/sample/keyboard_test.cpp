// The real program, in a real window, played from the keyboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "tests/harness/BareConsole.h"
#include "tests/harness/Desktop.h"
#include "tests/harness/Game.h"

namespace {

/// Where the trace saw the hero, frame by frame, from byte `from` on.
std::vector<xVec3> positionsSince(const std::filesystem::path& trace, std::size_t from) {
    const std::string text = contentsOf(trace);
    std::vector<xVec3> positions;
    for (std::size_t line = from, end; (end = text.find('\n', line)) != std::string::npos;
         line = end + 1) {
        const std::size_t field = text.find("\"pos\":[", line);
        xVec3 at;
        if (field < end &&
            std::sscanf(text.c_str() + field, "\"pos\":[%f,%f,%f]", &at.x, &at.y, &at.z) == 3) {
            positions.push_back(at);
        }
    }
    return positions;
}

/// Whether the hero was anywhere that satisfies `wanted` since byte `from` of the trace. Every
/// frame counts, so a jump's top is seen however seldom a busy machine lets this look.
bool wasEver(const std::filesystem::path& trace, std::size_t from,
             const std::function<bool(xVec3)>& wanted) {
    const std::vector<xVec3> positions = positionsSince(trace, from);
    return std::any_of(positions.begin(), positions.end(), wanted);
}

std::size_t sizeOf(const std::filesystem::path& trace) {
    return contentsOf(trace).size();
}

TEST(Keyboard, MovesTheHeroInAWindow) {
    const Desktop desktop;
    const TempFolder folder;
    const std::filesystem::path trace = folder / "trace";
    // The graphics driver keeps memory to the end, which is not ours to answer for.
    BackgroundProgram game("env LSAN_OPTIONS=detect_leaks=0 '" +
                           (buildFolder() / "marrowdeep").string() + "' --scene MD01 --cards '" +
                           folder.path().string() + "' --trace '" + trace.string() + "'");
    ASSERT_TRUE(eventually([&] { return !positionsSince(trace, 0).empty() || !game.running(); }));
    ASSERT_TRUE(game.running()) << "the game ended before it played";
    // Keys sent before the window manager focuses the window are lost.
    ASSERT_TRUE(Desktop::waitForFocusOf(game.id())) << "the game's window never took the keyboard";
    const xVec3 start = positionsSince(trace, 0).back();

    std::size_t from = sizeOf(trace);
    Desktop::xdotool("keydown w");
    EXPECT_TRUE(eventually([&] {
        return wasEver(trace, from,
                       [&](xVec3 at) { return std::hypot(at.x - start.x, at.z - start.z) > 2.0f; });
    })) << "walking";
    from = sizeOf(trace);
    Desktop::xdotool("keyup w keydown space");
    EXPECT_TRUE(eventually([&] {
        return wasEver(trace, from, [&](xVec3 at) { return at.y - start.y > 0.8f; });
    })) << "jumping";
    Desktop::xdotool("keyup space key alt+F4");
    EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
