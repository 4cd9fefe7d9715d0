// An NPC's asset standing in for the first robot's in the yard of the works' kinds. The yard's
// package is written again with it and the yard is built anew from the disc, as any scene is
// entered, so that the NPC manager reads the asset as it reads a level's and chooses the kind by
// its model; the NPC is then set up with the others and they fight the hero for a second.
//
// A disc's files keep the length they had when the game first found them, so the stand-in's asset
// always has the same size: the input, cut or filled with zeros to it. That is room for the record
// and a dozen links.

#include <algorithm>
#include <fstream>

#include "authoring/Disc.h"
#include "fuzz/NpcYard.h"
#include "npc/common/zNPCAsset.h"

namespace {

using namespace npcYard;

constexpr std::size_t assetSize = 512;

const authoring::Name standIn = robotName(0);

void standInFor(std::span<const u8> input) {
    std::vector<u8> bytes(assetSize);
    std::copy_n(input.begin(), std::min(input.size(), assetSize), bytes.begin());
    scene().asset(standIn).data = authoring::Bytes().addAll(bytes);
}

/// The yard with its own first robot, kept at the stand-in's size.
Game& yard() {
    static Game& game = []() -> Game& {
        scene().finish();
        const authoring::Bytes own = scene().asset(standIn).data;
        standInFor(own.view());
        return npcYard::game();
    }();
    return game;
}

/// In place, since the disc reads the file that it first opened.
void writeTheYard(const Game& game) {
    const authoring::Bytes package = scene().pack();
    std::ofstream file(game.discFolder() / authoring::packagePath(sceneCode),
                       std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(package.data()),
               static_cast<std::streamsize>(package.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& game = yard();
    standInFor({data, size});
    writeTheYard(game);
    if (game.switchScene(sceneCode)) {
        bringThePlayerBack();
        game.runWatching(fightSeconds, keepThePlayerFighting);
    }
    return 0;
}
