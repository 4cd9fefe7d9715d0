#pragma once

/// The worlds and their tasks. The world-select screen, the saved games' pictures, the task
/// counters and the settings file are all made from this table. A level does its part with
/// pieces/tasks.h.

#include <array>
#include <string>
#include <string_view>

#include "sample/art/colors.h"
#include "sample/scenes/sceneCodes.h"

namespace sample {

struct WorldTask {
    std::string_view scene;  ///< Where the taxi goes. It begins with the world's prefix.
    std::string_view title;
    std::string_view hint;  ///< Up to three lines of some thirty characters.
};

enum class Landmark { Ribs, Flowers, Reeds, Dunes };

struct World {
    static constexpr int taskCount = 2;

    std::string_view prefix;  ///< Of one of the game's levels, which gives it its name and number.
    std::array<WorldTask, taskCount> tasks;

    // Its picture.
    Landmark landmark;
    authoring::Color sky;
    authoring::Color land;
};

// The game decides who arrives by taxi and which way they face, in degrees:
//
//     MD   Corvel 322, Corvel 322        QB   Corvel 225, Corvel 300
//     SW   Corvel 180, Corvel 55         DR   Corvel 270, Tewla 270
//
// So a task that needs a friend needs a bus stop near its arrival place.
// clang-format off
inline constexpr World worlds[] = {
    {"MD", {{{scene_code::mossgate, "Through Mossgate",
              "Follow the old road under the ribs, down into the hollow."},
             {scene_code::town, "Glow-worms Astray",
              "Old Burnish, in the square, could do with a helping wing."}}},
     Landmark::Ribs, authoring::rgb(0x5FA8DC), colors::moss},
    {"SW", {{{scene_code::stingmeadow, "Over the Meadow",
              "Bash, bounce, bowl and climb your way up to the lookout."},
             {scene_code::stingmeadow, "Mind the Sting",
              "Ring the bees' alarm from the lookout, and slide to their hive."}}},
     Landmark::Flowers, authoring::rgb(0x8FB8F0), authoring::rgb(0x9CC24A)},
    {"QB", {{{scene_code::mirelake, "Heavy Lifting",
              "Only Grumbo is strong enough to clear the way."},
             {scene_code::mirelake, "Across the Mire",
              "Find a dry way over the lake."}}},
     Landmark::Reeds, authoring::rgb(0x6A6FB0), colors::teal},
    {"DR", {{{scene_code::duneridge, "Up the Ridge",
              "Fetch Tewla, and climb to where the wind begins."},
             {scene_code::duneridge, "The Long Swing",
              "Tewla's lasso reaches where no jump does."}}},
     Landmark::Dunes, authoring::rgb(0xE8896A), authoring::rgb(0xE3B268)},
};
// clang-format on

/// The game's number for the world, from 1.
int numberOf(const World& world);
std::string nameOf(const World& world);

/// Such as "SW_TASK_COUNTER_02", which is 0 while the task is locked, 1 while it is open, and 2
/// when it is done. Tasks are counted from 1.
std::string taskCounter(std::string_view prefix, int task);

std::string twoDigits(int number);

/// The lines of the settings file that list the worlds.
std::string worldSettings();

}  // namespace sample
