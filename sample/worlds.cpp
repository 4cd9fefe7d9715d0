/*
 * Works out each world's number and name from the scene of its first task, and writes the table of
 * worlds as settings text.
 */
#include "sample/worlds.h"

#include "ui/menus/zMenuNames.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

/// The number that the settings give a task that the taxi does not go to.
constexpr std::string_view noScene = "00";

// The first task must have a scene, since the number and the name both rest on it.
u32 firstSceneOf(const World& world) {
    return packSceneCode(world.tasks[0].scene.data());
}

}  // namespace

int numberOf(const World& world) {
    return static_cast<int>(zSceneGetLevelIndex(firstSceneOf(world))) + 1;
}

std::string nameOf(const World& world) {
    return zSceneGetLevelName(firstSceneOf(world));
}

std::string taskCounter(std::string_view prefix, int task) {
    return std::string(prefix) + menuName::taskCounterInfix + twoDigits(task);
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string worldSettings() {
    std::string lines = "\n[Worlds]\n";
    for (const World& world : worlds) {
        lines += "Menu" + twoDigits(numberOf(world)) + " = " + std::string(world.prefix);
        for (const WorldTask& task : world.tasks) {
            if (!task.scene.empty()) {
                // If world 3 has the prefix "SW" and the tasks "SW01" and "SW04", the second
                // without taxi, its line is "Menu03 = SW 01 00".
                lines += " " + std::string(task.byTaxi ? task.scene.substr(2) : noScene);
            }
        }
        lines += "\n";
    }
    return lines;
}

}  // namespace sample
