/*
 * Reads the command line, prepares the host and hands over to the game. The input script is loaded
 * before the host starts and begins to play only afterwards; a usage error thrown on the way is
 * reported and becomes the exit code.
 */
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/UsageError.h"
#include "app/randomOffset.h"
#include "app/trace.h"
#include "platform/base/report.h"
#include "world/flow/zMain.h"

namespace {

constexpr int badUsageExitCode = 2;

/// A game that no longer waits for anything cannot quit by itself; the alarm ends it then.
void onInterrupt(int) {
    constexpr unsigned patienceSeconds = 10;
    host::requestQuit();
    // A repeated signal replaces the pending alarm, so the ten seconds start again.
    alarm(patienceSeconds);
}

void setUp(const app::CommandLine& line) {
    app::InputScript script;
    if (!line.input.empty()) {
        script = app::loadInputScript(line.input);
    }
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    host::start(line.host);
    app::playInputScript(std::move(script));
    if (!line.trace.empty()) {
        app::startTrace(line.trace);
    }
    app::startRandomOffset(line.randomOffset);
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line;
    try {
        line = app::parseCommandLine(argc, argv);
        if (!line.help.empty()) {
            std::fputs(line.help.c_str(), stdout);
            return 0;
        }
        setUp(line);
    } catch (const app::UsageError& error) {
        reportProblem("%s", error.what());
        return badUsageExitCode;
    }
    // This lies outside the try block, so a usage error thrown from the game itself would not be
    // caught here.
    zMain({.scene = line.scene});
}
