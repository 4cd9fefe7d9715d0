// The real program, in a real window, played from the keyboard.

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "tests/harness/BareConsole.h"
#include "tests/harness/Desktop.h"
#include "tests/harness/Game.h"

namespace {

/// Where the trace last saw the hero.
std::optional<xVec3> lastPosition(const std::filesystem::path& trace) {
    const std::string text = contentsOf(trace);
    const std::size_t field = text.rfind("\"pos\":[", text.rfind('\n'));
    xVec3 at;
    if (field == std::string::npos ||
        std::sscanf(text.c_str() + field, "\"pos\":[%f,%f,%f]", &at.x, &at.y, &at.z) != 3) {
        return std::nullopt;
    }
    return at;
}

/// Software rendering on a busy machine is slow, so this is patient.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(Keyboard, MovesTheHeroInAWindow) {
    const Desktop desktop;
    const TempFolder folder;
    const std::filesystem::path trace = folder / "trace";
    // The graphics driver keeps memory to the end, which is not ours to answer for.
    BackgroundProgram game("env LSAN_OPTIONS=detect_leaks=0 '" +
                           (buildFolder() / "marrowdeep").string() + "' --scene MD01 --cards '" +
                           folder.path().string() + "' --trace '" + trace.string() + "'");
    ASSERT_TRUE(eventually([&] { return lastPosition(trace).has_value(); }));
    const xVec3 start = *lastPosition(trace);
    const auto moved = [&] { return lastPosition(trace).value_or(start) - start; };

    Desktop::xdotool("keydown w");
    EXPECT_TRUE(eventually([&] { return std::hypot(moved().x, moved().z) > 2.0f; }));
    Desktop::xdotool("keyup w keydown space");
    EXPECT_TRUE(eventually([&] { return moved().y > 0.8f; }));
    Desktop::xdotool("keyup space key alt+F4");
    EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
