#pragma once

/// The two ways in which the program tells of data that it cannot use. Each writes one line,
/// formatted as by printf, to standard error.

/// For something that is left out while the game goes on.
[[gnu::format(printf, 1, 2)]] void reportProblem(const char* format, ...);

/// For something that the game cannot do without: ends the program with exit code 1.
[[noreturn, gnu::format(printf, 1, 2)]] void reportFatal(const char* format, ...);

/// For data in a package that the game cannot go on without: ends the program with exit code 1
/// and a line that names the package and says why the game stops. What was left out of the package
/// has had its lines already.
[[noreturn, gnu::format(printf, 2, 3)]] void reportStop(const char* package, const char* format,
                                                        ...);
