#pragma once

/// The worlds and their tasks. The world-select screen, the saved games' pictures, the task
/// counters and the settings file are all made from this table. A level does its part with
/// pieces/tasks.h.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "sample/art/colors.h"
#include "sample/scenes/sceneCodes.h"
#include "ui/menus/zUIWorldSelect.h"

namespace sample {

struct WorldTask {
    std::string_view scene;  ///< Where the taxi goes. It begins with the world's prefix.
    std::string_view title;
    std::string_view hint;  ///< Up to three lines of some thirty characters.
    bool byTaxi = true;     ///< False for one that the taxi cannot set the right hero down for.
};

/// The two letters of a scene's code that name its level.
constexpr std::string_view levelOf(std::string_view scene) {
    return scene.substr(0, 2);
}

enum class Landmark { Ribs, Flowers, Reeds, Dunes, Ring, Belts, Graves, Stars, Cages };

/// The game names the highlight of a task slot by how many tasks it gives the world: eight, or
/// two or one for the levels of the bosses.
namespace taskHighlight {
inline constexpr std::string_view ofEight = taskGlowStem::ofEight;
inline constexpr std::string_view ofTwo = taskGlowStem::ofTwo;
inline constexpr std::string_view ofOne = taskGlowStem::ofOne;
}  // namespace taskHighlight

struct World {
    static constexpr int mostTasks = 2;  ///< The page has room for these.

    std::string_view prefix;  ///< Of one of the game's levels, which gives it its name and number.
    std::array<WorldTask, mostTasks> tasks;  ///< Those after the last have no scene.

    // Its picture.
    Landmark landmark;
    authoring::Color sky;
    authoring::Color land;

    std::string_view taskHighlight = taskHighlight::ofEight;

    constexpr int taskCount() const {
        return static_cast<int>(std::ranges::count_if(
            tasks, [](const WorldTask& task) { return !task.scene.empty(); }));
    }
};

// The game decides who arrives by taxi and which way they face, in degrees:
//
//     MD   Corvel 322, Corvel 322        QB   Corvel 225, Corvel 300
//     SW   Corvel 180, Corvel 55         DR   Corvel 270, Tewla 270
//     GY   Corvel 225                    OJ   Corvel 315
//     B1, B2, B3   Corvel, facing as the scene has it
//
// So a task that needs a friend needs a bus stop near its arrival place. The ghost and the double
// need Tewla and Grumbo, and their places have none: the taxi does not go there.
// clang-format off
inline constexpr World worlds[] = {
    {levelOf(sceneCode::mossgate), {{{sceneCode::mossgate, "Through Mossgate",
              "Follow the old road under the ribs, down into the hollow."},
             {sceneCode::town, "Glow-worms Astray",
              "Old Burnish, in the square, could do with a helping wing."}}},
     Landmark::Ribs, authoring::rgb(0x5FA8DC), colors::moss},
    {levelOf(sceneCode::stingmeadow), {{{sceneCode::stingmeadow, "Over the Meadow",
              "Bash, bounce, bowl and climb your way up to the lookout."},
             {sceneCode::stingmeadow, "Mind the Sting",
              "Ring the bees' alarm from the lookout, and slide to their hive."}}},
     Landmark::Flowers, authoring::rgb(0x8FB8F0), authoring::rgb(0x9CC24A)},
    {levelOf(sceneCode::mirelake), {{{sceneCode::mirelake, "Heavy Lifting",
              "Only Grumbo is strong enough to clear the way."},
             {sceneCode::mirelake, "Across the Mire",
              "Find a dry way over the lake."}}},
     Landmark::Reeds, authoring::rgb(0x6A6FB0), colors::teal},
    {levelOf(sceneCode::westArena), {{{sceneCode::westArena, "The Masked Wrestler",
              "Three rounds in the west arena's ring, and Grumbo takes the second."}}},
     Landmark::Ring, authoring::rgb(0x2A2440), authoring::rgb(0x3D56B0),
     taskHighlight::ofOne},
    {levelOf(sceneCode::duneridge), {{{sceneCode::duneridge, "Up the Ridge",
              "Fetch Tewla, and climb to where the wind begins."},
             {sceneCode::duneridge, "The Long Swing",
              "Tewla's lasso reaches where no jump does."}}},
     Landmark::Dunes, authoring::rgb(0xE8896A), authoring::rgb(0xE3B268)},
    {levelOf(sceneCode::conveyorHall), {{{sceneCode::conveyorHall, "The Conveyor Works",
              "Through the ring's far door, Grumbo's double minds the belts."}}},
     Landmark::Belts, authoring::rgb(0x5C5470), authoring::rgb(0x8A7560),
     taskHighlight::ofOne},
    {levelOf(sceneCode::graveyard), {{{sceneCode::graveyard, "The Flying Ghost",
              "Only Tewla's lasso holds it. Its graveyard lies past Duneridge.", false}}},
     Landmark::Graves, authoring::rgb(0x3E4C70), authoring::rgb(0x55705A)},
    {levelOf(sceneCode::dream), {{{sceneCode::dream, "The Giant Double",
              "Grumbo walks into Corvel's dream, from Mirelake's far shore.", false}}},
     Landmark::Stars, authoring::rgb(0x1E2048), authoring::rgb(0x4A3E78)},
    {levelOf(sceneCode::villainsYard), {{{sceneCode::villainsYard, "The Baron's Yard",
              "Behind the north arena's bars: three fuses, three cages."},
             {sceneCode::finalFight, "The Last Fight",
              "Nine lights on a tin giant, and the Baron beside it."}}},
     Landmark::Cages, authoring::rgb(0x6A6488), authoring::rgb(0x6C5C50),
     taskHighlight::ofTwo},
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
