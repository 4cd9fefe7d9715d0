#include "platform/base/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/base/printable.h"

namespace {

/// A message may quote names from the command line or the disc, which must not break it in two.
void writeLine(const char* format, std::va_list arguments) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::fprintf(stderr, "marrowdeep: %s\n", printable(line).c_str());
}

}  // namespace

void reportProblem(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void reportFatal(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
    std::exit(EXIT_FAILURE);
}

void reportStop(const char* package, const char* format, ...) {
    char reason[400];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(reason, sizeof reason, format, arguments);
    va_end(arguments);
    reportFatal("%s: the game stops, since %s", package, reason);
}
