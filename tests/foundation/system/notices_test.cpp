// The notices that the console requires, in the running game.

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/input/zRumble.h"
#include "foundation/system/xTRC.h"
#include "platform/console/faults.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// The pixels that the yellow of a notice spans.
struct Extent {
    // The extent starts inside out, with left and top at the screen's size and right and bottom at
    // 0, so the first yellow pixel sets all four. A picture without yellow leaves bottom - top
    // negative, and the height checks below then fail.
    int left = host::gameScreen.width;
    int top = host::gameScreen.height;
    int right = 0;
    int bottom = 0;
};

Extent noticeIn(const host::Picture& picture) {
    Extent extent;
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const iColor_tag pixel = picture.at(x, y);
            if (pixel.r > 200 && pixel.g > 180 && pixel.b < 30) {
                // The braces read the old extent before it is replaced. The bottom needs no
                // std::max, because the rows are scanned downwards and the latest match is the
                // lowest.
                extent = {std::min(extent.left, x), std::min(extent.top, y),
                          std::max(extent.right, x), y};
            }
        }
    }
    return extent;
}

/// With the slot's one card filled by other games' files of a block each.
void insertCardWithForeignFiles(const Game& game, s32 blocks, int files) {
    console::insertCard(0, {.blocks = blocks});
    for (int i = 0; i < files; ++i) {
        const std::string name = "other" + std::to_string(i);
        std::ofstream(game.cardFolder() / "a" / name) << std::string(cardSectorSize, 'x');
        console::setCardFileGame(0, name.c_str(), {'E', 'L', 'S', 'E'});
    }
}

TEST(CardSpaceNotice, HoldsTheStartUpAndFollowsTheCard) {
    TestScene level(testSceneCode::second);
    Game game({.settings = "BOOT = MD98\nShowMenuOnBoot = 0", .packages = {&level}});
    // Three files of one block each on a card of 5 blocks leave the 2 that bad_card_available must
    // show.
    insertCardWithForeignFiles(game, 5, 3);
    ASSERT_TRUE(game.runUntil([] { return bad_card_needed > 0; }, 20.0f));
    game.runSeconds(1);
    EXPECT_EQ(bad_card_available, 2);

    const Extent notice = noticeIn(game.picture("too full"));
    EXPECT_GT(notice.bottom - notice.top, 60) << "it has several lines";
    EXPECT_NEAR((notice.top + notice.bottom) / 2, 240, 12);
    EXPECT_GE(notice.left, 64);
    EXPECT_LE(notice.right, 576);

    // The new card has blocks to spare but as many files as its directory can hold. The block
    // count alone would let the start go on, so the scene must still be absent after B; only A
    // goes on without the space.
    insertCardWithForeignFiles(game, 500, cardMaxFiles);
    game.tap(Button::B);
    game.runFrames(10);
    EXPECT_GT(bad_card_available, bad_card_needed);
    EXPECT_EQ(globals.sceneCur, nullptr) << "a full directory is no better";

    game.tap(Button::A);
    EXPECT_TRUE(game.runUntil([] { return globals.sceneCur != nullptr; }, 60.0f));
}

TEST(CardSpaceNotice, TheIntroRepeatsItOverTheScene) {
    TestScene scene;
    Game game(scene);
    game.runSeconds(1);
    gGameMode = eGameMode::Intro;

    // Draws the notice for 9 needed blocks and returns its left and right edges. With 2 blocks
    // available and no files needed, the wording differs from that for 20 blocks and one file
    // needed, and so does the width of the text.
    const auto edgesOf = [&](s32 available, s32 filesNeeded, const char* label) {
        zSceneCardCheckStartup_set(9, available, filesNeeded);
        gGameState = GameState::IntroPlatform;
        const Extent notice = noticeIn(game.picture(label));
        EXPECT_GT(notice.bottom - notice.top, 60) << label;
        return std::pair(notice.left, notice.right);
    };
    EXPECT_NE(edgesOf(2, 0, "overwrite"), edgesOf(20, 1, "no space"));
}

TEST(DiscNotice, StopsTheRumbleAndThePlayUntilTheCoverIsClosed) {
    TestScene scene;
    Game game(scene);
    game.runSeconds(1);
    zRumbleStart(_tagTWRumbleType::NearEntity, &globals.player.ent);
    // Without a rumble under way here, the check that it has stopped would prove nothing.
    ASSERT_TRUE(host::rumbling());

    console::setDriveStatus(DriveStatus::CoverOpen);
    // The notice gets three frames to take hold before the position is noted, since the player
    // must then stay at exactly that place.
    game.runFrames(3);
    const xVec3 before = game.playerPosition();
    // The stick stays held until the end of the test, so the walk after the cover closes comes
    // from this same push.
    game.holdStick({0.0f, 1.0f});
    game.runSeconds(1);
    EXPECT_FALSE(host::rumbling());
    EXPECT_EQ(game.playerPosition(), before);
    const iColor_tag black = {0, 0, 0, 255};
    // This point lies low on the screen, where the notice leaves plain black and the resumed scene
    // does not.
    EXPECT_EQ(game.picture("cover open").at(320, 460), black);

    console::setDriveStatus(DriveStatus::Ready);
    game.runSeconds(1);
    EXPECT_GT((game.playerPosition() - before).length(), 1.0f);
    EXPECT_NE(game.picture("resumed").at(320, 460), black);
}

}  // namespace
