/*
 * Runs a virtual display and a window manager as child processes, and reads and drives the windows
 * on it through xdotool and the server's screen file. The constructor starts the server, waits for
 * its display number, sets the environment and only then starts the window manager, which inherits
 * it. Each wait polls a condition against a time limit. A child's end is collected once and its
 * status kept, so later questions are answered from that.
 */
#include "tests/harness/Desktop.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "tests/harness/BareConsole.h"

namespace {

constexpr std::chrono::milliseconds pollInterval{20};
/// How long a program asked to end may take before it is killed.
constexpr std::chrono::seconds graceToEnd{10};

/// Polls `condition` until it holds or `limit` runs out.
bool within(std::chrono::steady_clock::duration limit, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so it gets at least one try, and one more after
    // the last sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    return within(patience, condition);
}

BackgroundProgram::BackgroundProgram(const std::string& command)
    : command_(command), process_(fork()) {
    if (process_ == 0) {
        // Ends the child when its parent dies without running destructors, as after a crash.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The shell's own exec replaces the shell with the program, so process_ is the id of the
        // program itself, for signals and for waitForFocusOf.
        execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        // Reached only if the shell could not be started; _exit skips the exit handlers copied
        // from the parent.
        _exit(1);
    }
}

BackgroundProgram::~BackgroundProgram() {
    if (!reaped()) {
        stop();
    }
}

bool BackgroundProgram::reaped() {
    if (!status_) {
        int status = 0;
        // With WNOHANG the call gives 0 while the program runs. An ended program can be waited for
        // only once, so its status is stored.
        if (waitpid(process_, &status, WNOHANG) != process_) {
            return false;
        }
        status_ = status;
    }
    return true;
}

bool BackgroundProgram::running() {
    return !reaped();
}

void BackgroundProgram::stop() {
    kill(process_, SIGTERM);
    if (!within(graceToEnd, [&] { return reaped(); })) {
        kill(process_, SIGKILL);
        // SIGKILL cannot be caught, so this wait without a limit comes to an end.
        waitpid(process_, &status_.emplace(), 0);
    }
}

int BackgroundProgram::exitCode() {
    if (!eventually([&] { return reaped(); })) {
        ADD_FAILURE() << "still running after " << patience.count()
                      << " minutes, so stopped: " << command_;
        stop();
    }
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

Desktop::Desktop()
    : server_("Xvfb -displayfd 3 -noreset -screen 0 " + std::to_string(width) + "x" +
              std::to_string(height) + "x24 -fbdir " + file("") + " 3>" + file("display") +
              " >/dev/null 2>&1") {
    waitForLine("display", server_);
    // std::stoi drops the line end, so "99\n" becomes ":99".
    setenv("DISPLAY", (":" + std::to_string(std::stoi(contentsOf(file("display"))))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
    windowManager_.emplace("openbox --startup \"sh -c 'echo >" + file("managed") +
                           "'\" >/dev/null 2>&1");
    waitForLine("managed", *windowManager_);
}

void Desktop::xdotool(const std::string& arguments) {
    EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

std::string Desktop::xdotoolOutput(const std::string& arguments) {
    FILE* output = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    if (!output) {
        return {};
    }
    std::string text;
    char buffer[256];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        text.append(buffer, read);
    }
    if (pclose(output) != 0) {
        return {};
    }
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    return text;
}

bool Desktop::waitForFocusOf(pid_t id) {
    const std::string wanted = std::to_string(id);
    // A failed query gives an empty text, which equals no id, so the polling goes on.
    return eventually([&] { return xdotoolOutput("getwindowfocus getwindowpid") == wanted; });
}

iColor_tag Desktop::pixel(int x, int y) const {
    const std::string dump = contentsOf(file("Xvfb_screen0"));
    // Counts back from the end of the dump, so the length of its header does not matter. At 4
    // bytes a pixel, (0, 0) lies 4096000 bytes before the end and (1279, 799) lies 4.
    const std::size_t pixelsFromEnd = (height - y) * width - x;
    const auto* bgr = reinterpret_cast<const u8*>(&dump.at(dump.size() - 4 * pixelsFromEnd));
    return {bgr[2], bgr[1], bgr[0], 255};
}

void Desktop::waitForLine(const char* name, BackgroundProgram& writer) const {
    const auto written = [&] { return contentsOf(file(name)).ends_with('\n'); };
    // The writer may finish its line and end between the two tests, so the file is read once more
    // before this counts as a failure.
    if (!eventually([&] { return written() || !writer.running(); }) || !written()) {
        throw std::runtime_error(std::string("the desktop did not start: no line in '") + name +
                                 (writer.running() ? "' in time" : "' before its writer ended"));
    }
}
