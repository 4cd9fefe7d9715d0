#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "platform/console/vi.h"
#include "platform/host/audio.h"
#include "platform/host/clock.h"
#include "platform/host/input.h"
#include "platform/host/window.h"
#include "tests/harness/BareConsole.h"

using host::Button;
using host::PictureSize;

namespace {

constexpr iColor_tag black = {0, 0, 0, 255};
constexpr iColor_tag blue = {0, 0, 255, 255};

/// Makes a picture as the graphics kit does: `red` above, blue below. Returns whether it was drawn.
bool showFrame(u8 red) {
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
        glScissor(0, 0, width, height / 2);
        glClearColor(0, 0, 1, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        host::showPicture(framebuffer);
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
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
    if (image.width == 640 && image.height == 480) {
        png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr);
    }
    return picture;
}

/// Runs frames until `condition` holds, for twenty seconds at most.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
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
    const BareConsole machine(
        {.screenshots = {
             {350, folder / "late.png"}, {100, folder / "held.png"}, {403, folder / "slow.png"}}});
    showFrame(1);
    showFrame(2);
    while (host::frame() < 182) {
        VIWaitForRetrace();
    }
    int drawn = 0;
    while (host::frame() < 400) {
        drawn += showFrame(static_cast<u8>(host::frame() + 1));
    }
    while (host::frame() < 410) {
        VIWaitForRetrace();
    }
    EXPECT_LT(drawn, 20);
    EXPECT_EQ(readPng(folder / "held.png").at(0, 0), (iColor_tag{2, 0, 0, 255}));
    EXPECT_EQ(readPng(folder / "held.png").at(639, 479), blue);
    EXPECT_EQ(readPng(folder / "late.png").at(0, 0).r, 350 % 256);
    EXPECT_EQ(readPng(folder / "slow.png").at(0, 0).r, 400 % 256);
}

TEST(Screenshots, OpenGLIsLeftAloneUntilAPictureIsAskedFor) {
    const BareConsole machine;
    EXPECT_FALSE(showFrame(1));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_EVERYTHING));

    host::requestCapture();
    VIWaitForRetrace();
    EXPECT_FALSE(host::takeCapture()) << "the picture that is up was skipped";
    EXPECT_TRUE(showFrame(7));
    EXPECT_EQ(host::takeCapture().value().at(0, 0).r, 7);

    VISetBlack(true);
    VIFlush();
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
    EXPECT_EQ(contentsOf(folder / "out.wav"),
              "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\0\x7D\0\0\0\xF4\1\0\4\0\x10\0"
              "data\x08\0\0\0\1\0\xFE\xFF\x34\x12\0\0"s);
}

/// A program that runs for as long as this exists.
class Helper {
public:
    explicit Helper(const std::string& command) : process_(fork()) {
        if (process_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("sh", "sh", "-c", ("exec " + command + " >/dev/null 2>&1").c_str(), nullptr);
            _exit(1);
        }
    }
    ~Helper() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_;
};

/// A virtual X display with a window manager.
class Desktop {
public:
    Desktop()
        : server_("Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -fbdir " + file("") + " 3>" +
                  file("display")) {
        waitForLine("display");
        setenv("DISPLAY", (":" + std::to_string(std::stoi(contentsOf(file("display"))))).c_str(),
               1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
        windowManager_.emplace("openbox --startup \"sh -c 'echo >" + file("managed") + "'\"");
        waitForLine("managed");
    }

    static void xdotool(const std::string& arguments) {
        EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    }

    /// What the screen shows at a point of our window.
    iColor_tag windowPixel(int x, int y) const {
        int left = 0;
        int top = 0;
        SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &left, &top);
        const std::string dump = contentsOf(file("Xvfb_screen0"));
        const std::size_t pixelsFromEnd = (800 - top - y) * 1280 - left - x;
        const auto* bgr = reinterpret_cast<const u8*>(&dump.at(dump.size() - 4 * pixelsFromEnd));
        return {bgr[2], bgr[1], bgr[0], 255};
    }

private:
    std::string file(const char* name) const { return folder_ / name; }

    void waitForLine(const char* name) const {
        for (int tries = 0; tries < 600 && !contentsOf(file(name)).ends_with('\n'); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    TempFolder folder_;
    Helper server_;
    std::optional<Helper> windowManager_;
};

void useTheWindow(const Desktop& desktop) {
    const auto holds = [](const host::Controller& expected) {
        return eventually([&] { return host::controller() == expected; });
    };
    const auto pictureBecomes = [](PictureSize size) {
        return eventually([&] { return host::pictureSize() == size; });
    };
    ASSERT_TRUE(eventually([] { return SDL_GetKeyboardFocus(); }));
    host::playAudio(std::array<s16, 2>{});

    Desktop::xdotool("keydown w keydown Left keydown space");
    EXPECT_TRUE(holds({.buttons = Button::A, .stick = {0, 1}, .cameraStick = {-1, 0}}));
    Desktop::xdotool("keyup w keyup Left keyup space");
    EXPECT_TRUE(holds({}));
    Desktop::xdotool("key --delay 0 Return");
    EXPECT_TRUE(holds({.buttons = Button::Start})) << "a tap within one frame";

    Desktop::xdotool("getactivewindow windowsize 800 300");
    EXPECT_TRUE(pictureBecomes({400, 300}));
    EXPECT_TRUE(eventually([&] {
        return desktop.windowPixel(199, 299) == black && desktop.windowPixel(200, 299) == blue &&
               desktop.windowPixel(599, 0).r == 255 && desktop.windowPixel(600, 0) == black;
    }));

    Desktop::xdotool("key alt+Return");
    EXPECT_TRUE(pictureBecomes({1066, 800}));
    EXPECT_EQ(host::controller(), host::Controller{});
    Desktop::xdotool("key alt+Return");
    EXPECT_TRUE(pictureBecomes({400, 300}));

    const auto start = std::chrono::steady_clock::now();
    for (const u32 end = host::frame() + 40; host::frame() < end;) {
        VIWaitForRetrace();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
        << "the clock must not outrun the wall's";

    Desktop::xdotool("key alt+F4");
    EXPECT_TRUE(eventually(host::quitRequested));
}

TEST(Window, TakesKeysKeepsItsShapeAndCloses) {
    const Desktop desktop;
    const TempFolder disc;
    // In a process of its own, which is gone before the display is.
    const auto play = [&] {
        host::start({.disc = disc.path(), .headless = false});
        testing::TestPartResultArray failures;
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
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const BareConsole machine({.headless = false});
    static Uint16 motor = 0;
    const SDL_VirtualJoystickDesc description = {.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                 .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                 .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                 .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                 .Rumble = [](void*, Uint16 low, Uint16) {
                                                     motor = low;
                                                     return 0;
                                                 }};

    for (int plugging = 0; plugging < 2; ++plugging) {
        const int device = SDL_JoystickAttachVirtualEx(&description);
        VIWaitForRetrace();
        SDL_Joystick* joystick =
            SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr) << "the host opens it";
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -31'000);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 2'000);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32'767);
        VIWaitForRetrace();
        EXPECT_EQ(host::controller(),
                  (host::Controller{.buttons = Button::B, .stick = {0, 1}, .leftTrigger = 1}));

        host::setRumble(true);
        EXPECT_GT(motor, 0);
        host::setRumble(false);
        EXPECT_EQ(motor, 0);

        SDL_JoystickDetachVirtual(device);
        VIWaitForRetrace();
        EXPECT_EQ(host::controller(), host::Controller{});
    }
}

}  // namespace
