/*
 * Checks the system's start and shutdown, its clock and calendar, the report of floating-point
 * faults and the choice of the card message. The tests of the start and the clock first switch on
 * a BareConsole, then call the system functions directly with no game running. Exits are checked
 * with EXPECT_EXIT, which runs the call in a child process, so the test itself goes on.
 */
#include <gtest/gtest.h>

#include "foundation/system/iErrorHandlers.h"
#include "foundation/system/iSystem.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xTRC.h"
#include "platform/host/clock.h"
#include "platform/kit/engine.h"
#include "platform/kit/texture.h"
#include "tests/harness/BareConsole.h"

namespace {

TEST(StartUp, BringsTheKitUpWithTheDiscAndShutsDownAgain) {
    const BareConsole machine;
    machine.putOnDisc("FILE", "text");
    iSystemInit(0);
    EXPECT_TRUE(RwOsGetFileInterface()->exists("FILE"));
    EXPECT_EQ(rwTextureFind("in no package", ""), nullptr);
    EXPECT_EXIT(iSystemExit(), testing::ExitedWithCode(1), "has shut down");
}

TEST(StartUp, StopsWhenTheKitCannotStart) {
    const BareConsole machine;
    ASSERT_TRUE(RwEngineInit(nullptr, 0, 0));  // A second start is refused.
    EXPECT_EXIT(iSystemInit(0), testing::ExitedWithCode(1), "graphics kit");
}

TEST(TimeBase, CountsRetracesAndWritesTheCalendar) {
    // The evening of a leap day: the next midnight must lead to March 1, and the hour 21 must be
    // written as 9 P.M.
    constexpr s64 lateOnLastOfFebruary2004 = 1'078'088'707;  // 21:05:07
    const BareConsole machine({.calendar = lateOnLastOfFebruary2004});
    const auto now = [] {
        char date[40];
        char time[40];
        const u32 dateBytes = iGetCurrFormattedDate(date);
        const u32 timeBytes = iGetCurrFormattedZoru(time);
        // The returned byte counts include the terminating zero, which the strings leave out.
        return std::string(date, dateBytes - 1) + " " + std::string(time, timeBytes - 1);
    };
    // Goes on in whole minutes, so it stops in the first minute of the hour and keeps the seconds.
    // From 21:05:08, 175 steps lead to 00:00:08.
    const auto waitUntil = [](s32 hour) {
        while (iGetHour() != hour) {
            host::wait(60 * host::ticksPerSecond);
        }
    };
    EXPECT_EQ(now(), "Sunday February 29, 2004 9:05:07 P.M.");

    iZoruInit();
    // Sixty retraces make one second, which also moves the calendar from :07 to :08. With two
    // times the result is the second less the first, hence -1 against 0.
    while (host::frame() < 60) {
        host::waitForRetrace();
    }
    EXPECT_EQ(iZoruDiffSec(iZoruGet()), 1.0f);
    EXPECT_EQ(iZoruDiffSec(iZoruGet(), 0), -1.0f);

    waitUntil(0);
    EXPECT_EQ(now(), "Monday March 1, 2004 12:00:08 A.M.");
    EXPECT_EQ(std::tuple(iGetMonth(), iGetDay(), iGetMinute()), std::tuple(3, 1, 0));
    waitUntil(12);
    EXPECT_EQ(now(), "Monday March 1, 2004 12:00:08 P.M.");

    // A buffer too small for the date gives back its own size, not the length of the whole text.
    char tooShort[4];
    EXPECT_EQ(iGetCurrFormattedDate(tooShort), 4u);
}

TEST(ErrorHandlers, OnlyEnabledFaultsAreReported) {
    // Inexact is raised but not enabled, so it must be missing from the report. The handler also
    // moves the program counter from 100 to 104, past the faulting instruction.
    OSContext context = {
        .programCounter = 100,
        .enabledFaults = {FloatFault::Invalid, FloatFault::ZeroDivide},
        .raisedFaults = {FloatFault::Invalid, FloatFault::ZeroDivide, FloatFault::Inexact},
        .invalidCauses = InvalidCause::ZeroOverZero};
    testing::internal::CaptureStderr();
    FloatingPointErrorHandler(OSError::FloatingPoint, &context);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FPE: Invalid operation: 0 / 0\nFPE: Zero division\n");
    EXPECT_EQ(context.programCounter, 104u);
}

TEST(CardSpaceNotice, SaysWhatThePlayerCanStillDo) {
    // If the first number exceeds the second, a third of 0 gives the overwrite message and 2 the
    // one without saving. If the first two numbers fit, the third alone decides: -1 rules out
    // saving, 1 gives the plain message.
    EXPECT_STREQ(xTRCCardSpaceMessage(3, 1, 0), "{i:text_mem_card_no_space_overwrite}");
    EXPECT_STREQ(xTRCCardSpaceMessage(3, 1, 2), "{i:text_mem_card_no_space_no_save}");
    EXPECT_STREQ(xTRCCardSpaceMessage(1, 3, -1), "{i:text_mem_card_no_space_no_save}");
    EXPECT_STREQ(xTRCCardSpaceMessage(3, 3, 1), "{i:text_mem_card_no_space}");
}

}  // namespace
