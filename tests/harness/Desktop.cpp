#include "tests/harness/Desktop.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/harness/BareConsole.h"

BackgroundProgram::BackgroundProgram(const std::string& command) : process_(fork()) {
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(1);
    }
}

BackgroundProgram::~BackgroundProgram() {
    if (!status_) {
        kill(process_, SIGTERM);
        exitCode();
    }
}

int BackgroundProgram::exitCode() {
    if (!status_) {
        waitpid(process_, &status_.emplace(), 0);
    }
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

Desktop::Desktop()
    : server_("Xvfb -displayfd 3 -noreset -screen 0 " + std::to_string(width) + "x" +
              std::to_string(height) + "x24 -fbdir " + file("") + " 3>" + file("display") +
              " >/dev/null 2>&1") {
    waitForLine("display");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(contentsOf(file("display"))))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
    windowManager_.emplace("openbox --startup \"sh -c 'echo >" + file("managed") +
                           "'\" >/dev/null 2>&1");
    waitForLine("managed");
}

void Desktop::xdotool(const std::string& arguments) {
    EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

iColor_tag Desktop::pixel(int x, int y) const {
    const std::string dump = contentsOf(file("Xvfb_screen0"));
    const std::size_t pixelsFromEnd = (height - y) * width - x;
    const auto* bgr = reinterpret_cast<const u8*>(&dump.at(dump.size() - 4 * pixelsFromEnd));
    return {bgr[2], bgr[1], bgr[0], 255};
}

void Desktop::waitForLine(const char* name) const {
    for (int tries = 0; tries < 600 && !contentsOf(file(name)).ends_with('\n'); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
