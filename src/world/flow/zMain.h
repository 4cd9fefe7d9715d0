#pragma once

/// From power-on to the endless round of front-end and game.

#include <string_view>

struct zMainOptions {
    /// A scene code to start on at once, as `BOOT` with `ShowMenuOnBoot = 0` in QZ.INI would.
    /// Empty leaves it to the file.
    std::string_view scene;
};

/// The game's entry. The host must be up. It ends only with the program.
[[noreturn]] void zMain(const zMainOptions& options);
