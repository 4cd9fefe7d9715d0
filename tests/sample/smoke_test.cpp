#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps its own count; not every compiler ships the header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the host allocator has handed out and not yet had back.
size_t hostBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(Smoke, TheFirstLevelRunsAndDraws) {
    Game game({.scene = sample::sceneCode::mossgate});
    game.runSeconds(2);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::mossgate);

    const host::Picture picture = game.picture();
    EXPECT_NE(picture.at(320, 80), picture.at(320, 400)) << "sky and ground look the same";
}

TEST(Smoke, ScenesGiveBackTheHostMemoryTheyTook) {
    constexpr int roundsToSettle = 2;
    constexpr int roundsMeasured = 5;
    // Far less than one scene's kit objects, buffers and names.
    constexpr size_t slack = 64 * 1024;
    Game game({.scene = sample::sceneCode::town});
    const std::vector<std::string> scenes = sampleScenes();
    ASSERT_GE(scenes.size(), 2u);
    const auto visitEach = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const std::string& code : scenes) {
                ASSERT_TRUE(game.switchScene(code)) << code;
                game.runFrames(10);
            }
        }
        game.forgetEvents();
    };

    visitEach(roundsToSettle);
    const size_t settled = hostBytesInUse();
    visitEach(roundsMeasured);
    EXPECT_LE(hostBytesInUse(), settled + slack)
        << "grew by " << (hostBytesInUse() - settled) / 1024 << " KiB over "
        << roundsMeasured * scenes.size() << " scene switches";
}

}  // namespace
