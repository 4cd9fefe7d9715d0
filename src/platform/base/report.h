#pragma once

/// The two ways in which the program tells of data that it cannot use. Each writes one line,
/// formatted as by printf, to standard error.

/// For something that is left out while the game goes on.
[[gnu::format(printf, 1, 2)]] void reportProblem(const char* format, ...);

/// For something that the game cannot do without: ends the program with exit code 1.
[[noreturn, gnu::format(printf, 1, 2)]] void reportFatal(const char* format, ...);

/// For something already told of with `reportProblem` that the game turns out to need: ends the
/// program with exit code 1 and no further line.
[[noreturn]] void stopAfterReport();
