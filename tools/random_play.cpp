// Plays one character in one scene of the sample game with random controller input, and tells
// what went wrong for the player. The exit status is 1 when anything did.
//
//     marrowdeep_random_play SW01 tewla 600 [SEED]

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "tests/harness/RandomPlay.h"

namespace {

constexpr int foundFaults = 1;
constexpr int badUsage = 2;

const std::map<std::string, Character> characters = {
    {"corvel", Character::Corvel}, {"grumbo", Character::Grumbo}, {"tewla", Character::Tewla}};

int usage() {
    std::cerr << "Usage: marrowdeep_random_play SCENE corvel|grumbo|tewla SECONDS [SEED]\n";
    return badUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 || !characters.contains(argv[2])) {
        return usage();
    }
    RandomPlayOptions options{.who = characters.at(argv[2]), .seconds = std::stof(argv[3])};
    if (argc == 5) {
        options.seed = static_cast<u32>(std::stoul(argv[4]));
    }
    Game game({.scene = argv[1]});
    const RandomPlayReport report = playAtRandom(game, options);
    std::cout << argv[1] << " " << argv[2] << " seed " << options.seed << ": " << report
              << std::endl;
    std::_Exit(report.findings.empty() ? EXIT_SUCCESS : foundFaults);
}
