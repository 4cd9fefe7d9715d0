#pragma once

/// What the benchmarks share: why one that plays a game is skipped while another holds the console,
/// and the counter of how many times faster than real time the game or the mixer ran.
inline constexpr const char* consoleInUse = "the console is in use: run this by itself";
inline constexpr const char* timesRealTime = "times real time";
