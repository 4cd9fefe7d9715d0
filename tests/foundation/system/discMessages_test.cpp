/*
 * Runs the disc and reset handling on a simulated console and checks what it shows, calls and
 * prints. Because CheckDVDAndResetState holds the program while a problem lasts, the changes that
 * end the wait are scheduled with `after` beforehand. Callbacks append to `calls` where the test
 * carries on, and print to stderr where the program ends, since the death tests compare that
 * output.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/system/ROMFont.h"
#include "foundation/system/xTRC.h"
#include "packages/disc/iFile.h"
#include "platform/console/faults.h"
#include "platform/host/clock.h"
#include "tests/harness/BareConsole.h"

using testing::ExitedWithCode;

namespace {

std::string calls;

/// The lines of the message box that hold text, as "#" for each that does and "." otherwise.
std::string linesWithText(const host::Picture& picture, int top) {
    constexpr int lineHeight = 24;
    std::string lines(5, '.');
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            if (picture.at(x, y).r > 0) {
                lines.at(y >= top ? (y - top) / lineHeight : lines.size()) = '#';
            }
        }
    }
    return lines;
}

class DiscMessages : public testing::Test {
protected:
    DiscMessages() {
        iTRCDisk::Init();
        iTRCDisk::SetSndSuspendFunction([] { calls += "sound off, "; });
        iTRCDisk::SetPadStopRumblingFunction([] { calls += "rumble off, "; });
        iTRCDisk::SetMovieSuspendFunction([] { calls += "movie off, "; });
        iTRCDisk::SetMovieResumeFunction([] { calls += "movie on, "; });
        iTRCDisk::SetSndResumeFunction([] { calls += "sound on"; });
        ResetButton::SetSndKillFunction([] { std::fputs("sound killed, ", stderr); });
        console::setResetListener([](OSResetKind kind, bool) {
            std::fputs(kind == OSResetKind::Hot ? "hot reset" : "restart", stderr);
        });
    }

    static void after(u32 frames, std::function<void()> action) {
        // The hook stays registered and compares for equality, so the action runs in one frame
        // only. `due` is fixed when `after` is called.
        host::addRetraceHook([action, due = host::frame() + frames] {
            if (host::frame() == due) {
                action();
            }
        });
    }

    static void pressAndReleaseReset() {
        after(2, [] { console::setResetButton(true); });
        after(4, [] { console::setResetButton(false); });
    }

    static void runFrames(u32 count) {
        // A check may itself wait through many frames, so the loop counts the console's frames,
        // not its own turns.
        for (const u32 end = host::frame() + count; host::frame() < end; host::waitForRetrace()) {
            iTRCDisk::CheckDVDAndResetState();
        }
    }

    const BareConsole machine;
};

TEST_F(DiscMessages, EachProblemHoldsTheGameBehindItsOwnText) {
    const std::pair<DriveStatus, const char*> problems[] = {
        {DriveStatus::NoDisc, "#...."},    {DriveStatus::CoverOpen, "##..."},
        {DriveStatus::WrongDisc, "##..."}, {DriveStatus::Retry, "##..."},
        {DriveStatus::Fatal, "###.."},     {DriveStatus::Busy, "#...."}};
    // Several texts fill the same lines, so their white pixel counts tell them apart.
    std::set<std::size_t> inkOfEachText;
    for (const auto& [status, lines] : problems) {
        console::setDriveStatus(status);
        console::setDiscRecognised(false);
        EXPECT_FALSE(iTRCDisk::IsDiskIDed());
        // The picture is taken while the message is up; without the change in frame 5 the check
        // below would not return.
        after(2, host::requestCapture);
        after(5, [] {
            console::setDriveStatus(DriveStatus::Ready);
            console::setDiscRecognised(true);
        });
        EXPECT_TRUE(iTRCDisk::CheckDVDAndResetState());
        EXPECT_EQ(std::exchange(calls, ""), "sound off, rumble off, movie off, movie on, sound on");
        EXPECT_TRUE(iTRCDisk::IsDiskIDed());

        const host::Picture screen = host::takeCapture().value();
        EXPECT_EQ(linesWithText(screen, 170), lines) << static_cast<int>(status);
        inkOfEachText.insert(
            std::count(screen.pixels.begin(), screen.pixels.end(), iColor_tag{255, 255, 255, 255}));
    }
    EXPECT_EQ(inkOfEachText.size(), std::size(problems));

    // A busy drive raises no message once the disc has been recognised.
    console::setDriveStatus(DriveStatus::Busy);
    EXPECT_FALSE(iTRCDisk::CheckDVDAndResetState());
}

TEST_F(DiscMessages, AReadGoesOnOnceTheCoverIsClosed) {
    machine.putOnDisc("FILE", "text");
    console::setDriveStatus(DriveStatus::CoverOpen);
    after(10, [] { console::setDriveStatus(DriveStatus::Ready); });
    char buffer[32];
    ASSERT_EQ(iFileLoad("FILE", buffer, nullptr), buffer);
    EXPECT_STREQ(buffer, "text");
    EXPECT_EQ(host::frame(), 10u);
}

TEST_F(DiscMessages, TextWrapsAtBlanks) {
    ROMFont::InitDisplay();
    const auto linesOf = [](s32 width, s32 height, const char* text) {
        ROMFont::DrawTextBox(10, 0, width, height, text);
        return linesWithText(captureScreen(), 0);
    };
    const s32 twoWords = ROMFont::GetWidth("ab cd");
    // The second blank takes no room of its own here: the text still fits the width measured with
    // one.
    EXPECT_EQ(linesOf(twoWords, 100, "ab  cd"), "#....");
    EXPECT_EQ(linesOf(twoWords - 1, 100, "ab cd"), "##...");
    // A word wider than the box is not split; it moves to the next line whole.
    EXPECT_EQ(linesOf(twoWords, 100, "muchtoowide"), ".#...");
    EXPECT_EQ(linesOf(twoWords, 24, "abcd abcd abcd"), "##...");
    EXPECT_EQ(linesOf(twoWords, 24, "\x99"), "#....");
}

TEST_F(DiscMessages, ResetActsOnReleaseAndWaitsForASave) {
    const auto resetDuringSave = [] {
        console::setResetButton(true);
        runFrames(5);
        // Holding the button has done nothing so far. The release falls while reset is disabled,
        // so it is remembered and acted on in the check after EnableReset.
        ResetButton::DisableReset();
        console::setResetButton(false);
        runFrames(5);
        std::fputs("saved, ", stderr);
        ResetButton::EnableReset();
        runFrames(1);
    };
    EXPECT_EXIT(resetDuringSave(), ExitedWithCode(0), "saved, sound killed, restart");
}

TEST_F(DiscMessages, ResetWorksOnAMessageScreen) {
    console::setDriveStatus(DriveStatus::CoverOpen);
    pressAndReleaseReset();
    // The single check stays in the message screen until the button is released in frame 4.
    EXPECT_EXIT(runFrames(1), ExitedWithCode(0), "sound killed, hot reset");
}

TEST_F(DiscMessages, AFatalErrorIgnoresResetButTheProgramCanStillBeClosed) {
    machine.putOnDisc("FILE", "text");
    console::failDiscRead(1, dvdResultFatal);
    pressAndReleaseReset();
    after(100, [] {
        std::fprintf(stderr, "state %d", static_cast<int>(gTrcDisk.state));
        host::requestQuit();
    });
    char buffer[32];
    // The anchors show that neither the sound callback nor the reset listener printed anything
    // first, so the release had no effect.
    EXPECT_EXIT(iFileLoad("FILE", buffer, nullptr), ExitedWithCode(0), "^state 12$");
}

TEST_F(DiscMessages, ClosingTheWindowIsTheResetButton) {
    host::requestQuit();
    EXPECT_EXIT(runFrames(3), ExitedWithCode(0), "sound killed, restart");
}

// A reward holds the reset back for the seconds of its animation, and saves at their end.
TEST_F(DiscMessages, ClosingTheWindowWaitsForAPendingSaveButNotForEver) {
    const auto closeAndSaveAfter = [](int frames) {
        ResetButton::DisableReset();
        host::requestQuit();
        runFrames(frames);
        std::fputs("saved, ", stderr);
        ResetButton::EnableReset();
        runFrames(1);
    };
    EXPECT_EXIT(closeAndSaveAfter(300), ExitedWithCode(0), "saved, sound killed");
    // After 6000 frames without a save the program has already ended by itself, with code 0 and
    // without printing anything.
    EXPECT_EXIT(closeAndSaveAfter(6000), ExitedWithCode(0), "^$");
}

}  // namespace
