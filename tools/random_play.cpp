// Plays one character in one scene of the sample game with random controller input, and tells
// what went wrong for the player. The exit status is 1 when anything did. With "cord", Corvel is
// hung on the scene's first bungee hook whenever he is off it, so that the play is on the cord.
//
//     marrowdeep_random_play SW01 tewla 600 [SEED [cord]]

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "player/bungee/bungeeShared.h"
#include "tests/harness/RandomPlay.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr int foundFaults = 1;
constexpr int badUsage = 2;

const std::map<std::string, Character> characters = {
    {"corvel", Character::Corvel}, {"grumbo", Character::Grumbo}, {"tewla", Character::Tewla}};

int usage() {
    std::cerr << "Usage: marrowdeep_random_play SCENE corvel|grumbo|tewla SECONDS [SEED [cord]]\n";
    return badUsage;
}

/// Turns of a few seconds, each begun on the hook when he is not on the cord already.
RandomPlayReport playOnTheCord(Game& game, RandomPlayOptions options) {
    constexpr float turnSeconds = 5.0f;
    const bungee_state::hook_type* hook =
        bungee_state::shared.hook_count > 0 ? bungee_state::shared.hooks[0] : nullptr;
    constexpr u32 seedsPerRun = 100000;
    const u32 firstSeed = options.seed * seedsPerRun;
    RandomPlayReport total;
    for (float left = options.seconds; hook && left > 0.0f; left -= turnSeconds) {
        if (!bungee_state::active() && globals.player.inControl()) {
            game.placePlayer(xEntGetPos(hook->ent) + hook->asset->center - g_Y3);
        }
        options.seconds = turnSeconds;
        options.seed = firstSeed + static_cast<u32>(total.frames);
        const RandomPlayReport turn = playAtRandom(game, options);
        total.frames += turn.frames;
        total.findings.insert(total.findings.end(), turn.findings.begin(), turn.findings.end());
        total.bungeeJumps += turn.bungeeJumps;
        total.deaths += turn.deaths;
        total.rescues += turn.rescues;
        total.distance += turn.distance;
        total.longestNoControl = std::max(total.longestNoControl, turn.longestNoControl);
        total.floor = turn.floor;
        total.lowest = std::min(total.lowest, turn.lowest);
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const bool onTheCord = argc == 6 && std::string(argv[5]) == "cord";
    if (argc < 4 || argc > 6 || (argc == 6 && !onTheCord) || !characters.contains(argv[2])) {
        return usage();
    }
    RandomPlayOptions options{.who = characters.at(argv[2]), .seconds = std::stof(argv[3])};
    if (argc >= 5) {
        options.seed = static_cast<u32>(std::stoul(argv[4]));
    }
    Game game({.scene = argv[1]});
    const RandomPlayReport report =
        onTheCord ? playOnTheCord(game, options) : playAtRandom(game, options);
    std::cout << argv[1] << " " << argv[2] << " seed " << options.seed << ": " << report
              << std::endl;
    std::_Exit(report.findings.empty() ? EXIT_SUCCESS : foundFaults);
}
