/*
 * Plays frames through the host layer and checks what comes out: screenshots, captures, a sound
 * file, a real window and game controllers. A test either draws a picture or skips it, then waits
 * for the retrace, which moves the clock and lets the host take in events. Pictures are red above
 * and blue below, so that one pixel tells which frame is up, whether it is upside down and where
 * its edges are. Tests that end the host or need a display run in a child process and report
 * through its exit code.
 */
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <iostream>

#include "platform/console/vi.h"
#include "platform/host/audio.h"
#include "platform/host/clock.h"
#include "platform/host/input.h"
#include "platform/host/window.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Desktop.h"

using host::Button;
using host::PictureSize;

namespace {

constexpr iColor_tag black = {0, 0, 0, 255};
constexpr iColor_tag blue = {0, 0, 255, 255};

/// Makes a picture as the graphics kit does: `red` above, blue below. Returns whether it was drawn.
bool showFrame(u8 red) {
    // Asked once a frame, and answered with either showPicture() or skipPicture(), so that the
    // host knows of frames that were not drawn too.
    const bool wanted = host::pictureWanted();
    if (wanted) {
        const auto [width, height] = host::pictureSize();
        GLuint framebuffer = 0;
        GLuint colors = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colors);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colors);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, width, height);
        glClearColor(red / 255.0f, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // OpenGL counts rows from the bottom, so this is the lower half. The scissor box stays
        // like this for showPicture(), which must show the red half all the same.
        glScissor(0, 0, width, height / 2);
        glClearColor(0, 0, 1, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        host::showPicture(framebuffer);
        // The host may change the state for its own drawing, but has to put it back as the caller
        // had it.
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        // Deleted at once, so the host cannot count on the framebuffer after showPicture() has
        // returned.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colors);
    } else {
        host::skipPicture();
    }
    VIWaitForRetrace();
    return wanted;
}

host::Picture readPng(const std::string& path) {
    png_image image = {.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
    image.format = PNG_FORMAT_RGBA;
    host::Picture picture = {host::gameScreen, std::vector<iColor_tag>(640 * 480)};
    // The buffer has room for exactly this size. An image of another size is not read, and the
    // pixels stay as they were made.
    if (image.width == 640 && image.height == 480) {
        png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr);
    }
    return picture;
}

/// Runs frames until `condition` holds, for `patience` at most.
bool showingUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        showFrame(255);
        if (condition()) {
            return true;
        }
    }
    return false;
}

TEST(Screenshots, ShowWhatIsUpAtTheirFrameAndCostOnlyAFewPictures) {
    const TempFolder folder;
    // Given out of order on purpose of the check: they must be taken by frame, not by their place
    // in the list.
    const BareConsole machine(
        {.screenshots = {
             {350, folder / "late.png"}, {100, folder / "held.png"}, {403, folder / "slow.png"}}});
    showFrame(1);
    showFrame(2);
    // Nothing new is shown from here to frame 182, so the screenshot at 100 has to show the second
    // picture, with red 2.
    while (host::frame() < 182) {
        VIWaitForRetrace();
    }
    int drawn = 0;
    while (host::frame() < 400) {
        // A picture goes up at the next retrace, hence the + 1: its red is the number of the frame
        // it is first seen in, modulo 256.
        drawn += showFrame(static_cast<u8>(host::frame() + 1));
    }
    while (host::frame() < 410) {
        VIWaitForRetrace();
    }
    // Out of 218 frames, only those near a screenshot may be drawn.
    EXPECT_LT(drawn, 20);
    EXPECT_EQ(readPng(folder / "held.png").at(0, 0), (iColor_tag{2, 0, 0, 255}));
    EXPECT_EQ(readPng(folder / "held.png").at(639, 479), blue);
    EXPECT_EQ(readPng(folder / "late.png").at(0, 0).r, 350 % 256);
    // The last picture went up at frame 400 and is still there at 403, so red is 400 - 256 = 144.
    // The host must therefore ask for pictures a little ahead of the frame it wants.
    EXPECT_EQ(readPng(folder / "slow.png").at(0, 0).r, 400 % 256);
}

TEST(Screenshots, OpenGLIsLeftAloneUntilAPictureIsAskedFor) {
    const BareConsole machine;
    EXPECT_FALSE(showFrame(1));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_EVERYTHING));

    host::requestCapture();
    VIWaitForRetrace();
    // A skipped picture has no pixels to hand out, so the request stays open until the next one is
    // drawn.
    EXPECT_FALSE(host::takeCapture()) << "the picture that is up was skipped";
    EXPECT_TRUE(showFrame(7));
    EXPECT_EQ(host::takeCapture().value().at(0, 0).r, 7);

    VISetBlack(true);
    VIFlush();
    // This row is blue in the picture, so black comes from the video output and not from what was
    // drawn.
    EXPECT_EQ(captureScreen().at(0, 479), black);
}

TEST(AudioOut, TheWavFileIsCompleteAfterAQuit) {
    const TempFolder folder;
    const auto playAndQuit = [&] {
        host::start({.disc = folder.path(), .audioOut = folder / "out.wav"});
        host::playAudio(std::array<s16, 4>{1, -2, 0x1234, 0});
        host::quit();
    };
    EXPECT_EXIT(playAndQuit(), testing::ExitedWithCode(0), "");
    using namespace std::string_literals;
    // The lengths are those of the finished file: 8 bytes of samples, and 36 + 8 = 0x2C for the
    // whole. The rate is 0x7D00 = 32000 with two 16-bit channels, which makes 0x1F400 = 128000
    // bytes a second. The suffix keeps the zeros in the string.
    EXPECT_EQ(contentsOf(folder / "out.wav"),
              "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\0\x7D\0\0\0\xF4\1\0\4\0\x10\0"
              "data\x08\0\0\0\1\0\xFE\xFF\x34\x12\0\0"s);
}

/// What the screen shows at a point of our window.
iColor_tag windowPixel(const Desktop& desktop, int x, int y) {
    // The desktop is read in screen coordinates, so the window's position is added.
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &left, &top);
    return desktop.pixel(left + x, top + y);
}

void useTheWindow(const Desktop& desktop) {
    // Compares the whole controller, so a stray button or stick fails as well as a missing one.
    const auto holds = [](const host::Controller& expected) {
        return showingUntil([&] { return host::controller() == expected; });
    };
    const auto pictureBecomes = [](PictureSize size) {
        return showingUntil([&] { return host::pictureSize() == size; });
    };
    // Keys go to the window that has the focus; sent any earlier, they would be lost.
    ASSERT_TRUE(showingUntil([] { return SDL_GetKeyboardFocus(); }));
    host::playAudio(std::array<s16, 2>{});

    Desktop::xdotool("keydown w keydown Left keydown space");
    EXPECT_TRUE(holds({.buttons = Button::A, .stick = {0, 1}, .cameraStick = {-1, 0}}));
    Desktop::xdotool("keyup w keyup Left keyup space");
    EXPECT_TRUE(holds({}));
    // Pressed and released before the host looks again, the key must still count as down for a
    // frame.
    Desktop::xdotool("key --delay 0 Return");
    EXPECT_TRUE(holds({.buttons = Button::Start})) << "a tap within one frame";

    Desktop::xdotool("getactivewindow windowsize 800 300");
    // The picture keeps 4:3, so a height of 300 gives a width of 400. The bars are (800 - 400) / 2
    // = 200 wide, and the points below lie on both sides of each edge.
    EXPECT_TRUE(pictureBecomes({400, 300}));
    EXPECT_TRUE(showingUntil([&] {
        return windowPixel(desktop, 199, 299) == black && windowPixel(desktop, 200, 299) == blue &&
               windowPixel(desktop, 599, 0).r == 255 && windowPixel(desktop, 600, 0) == black;
    }));

    Desktop::xdotool("key alt+Return");
    // Full screen at a height of 800: 800 * 4 / 3 is 1066 when rounded down.
    EXPECT_TRUE(pictureBecomes({1066, 800}));
    // Return alone is Start, but together with Alt it must not reach the game.
    EXPECT_EQ(host::controller(), host::Controller{});
    Desktop::xdotool("key alt+Return");
    EXPECT_TRUE(pictureBecomes({400, 300}));

    const auto start = std::chrono::steady_clock::now();
    for (const u32 end = host::frame() + 40; host::frame() < end;) {
        VIWaitForRetrace();
    }
    // 40 frames in 500 ms would be 80 a second, so there is some slack above the normal rate.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
        << "the clock must not outrun the wall's";

    Desktop::xdotool("key alt+F4");
    EXPECT_TRUE(showingUntil(host::quitRequested));
}

TEST(Window, TakesKeysKeepsItsShapeAndCloses) {
    const Desktop desktop;
    const TempFolder disc;
    // In a process of its own, which is gone before the display is.
    const auto play = [&] {
        host::start({.disc = disc.path(), .headless = false});
        testing::TestPartResultArray failures;
        // A failed check in the child would not be seen by the parent. They are collected here,
        // printed to the error output and counted in the exit code, so 0 means that none failed.
        const testing::ScopedFakeTestPartResultReporter collector(&failures);
        useTheWindow(desktop);
        for (int i = 0; i < failures.size(); ++i) {
            std::cerr << failures.GetTestPartResult(i);
        }
        std::_Exit(failures.size());
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

TEST(GameControllers, AreFollowedInAndOutAndRumble) {
    // The drivers and the hint have to be set before the console starts SDL. The hint lets
    // joystick events through without a focused window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const BareConsole machine({.headless = false});
    // Static because the rumble callback is a plain C function pointer and can capture nothing.
    static Uint16 motor = 0;
    const SDL_VirtualJoystickDesc description = {.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                 .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                 .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                 .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                 .Rumble = [](void*, Uint16 low, Uint16) {
                                                     motor = low;
                                                     return 0;
                                                 }};

    // The second round shows that a controller is found again after it was pulled out.
    for (int plugging = 0; plugging < 2; ++plugging) {
        const int device = SDL_JoystickAttachVirtualEx(&description);
        VIWaitForRetrace();
        // SDL finds a joystick by its instance only while it is open, so this shows that the host
        // has opened it.
        SDL_Joystick* joystick =
            SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr) << "the host opens it";
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -31'000);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 2'000);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32'767);
        VIWaitForRetrace();
        // SDL counts up as negative, so -31000 becomes +1, with the last bit of travel taken as
        // full. The 2000 on the right stick is too small to count.
        EXPECT_EQ(host::controller(),
                  (host::Controller{.buttons = Button::B, .stick = {0, 1}, .leftTrigger = 1}));

        host::setRumble(true);
        EXPECT_GT(motor, 0);
        host::setRumble(false);
        EXPECT_EQ(motor, 0);

        SDL_JoystickDetachVirtual(device);
        VIWaitForRetrace();
        // The button and the stick were still held when it was pulled, and must not stay so.
        EXPECT_EQ(host::controller(), host::Controller{});
    }
}

}  // namespace
