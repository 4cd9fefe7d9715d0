// A shrapnel asset, checked as a scene checks it and launched on the hero in Mossgate, among the
// resident particle systems, models and sounds that its fragments may name. The game plays on for
// a moment after each launch.

#include <deque>
#include <vector>

#include "effects/shrapnel/zFrag.h"
#include "effects/shrapnel/zShrapnel.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr const char* sceneCode = sample::sceneCode::mossgate;
constexpr int framesAfterLaunch = 20;
/// Fragments that outlast this many inputs are cleared away by building the scene anew.
constexpr std::size_t mostInputsInUse = 32;

/// Fragments keep pointers into their asset, so an input lives until the last fragment has gone.
std::deque<std::vector<u8>> inputsInUse;

Game& mossgate() {
    static Game game({.scene = sceneCode});
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& game = mossgate();
    std::vector<u8>& bytes = inputsInUse.emplace_back(data, data + size);
    const AssetView asset(1, AssetType::Shrapnel, bytes.data(), static_cast<u32>(size));
    zShrapnelPrepare(asset);
    const xVec3 velocity = {0.0f, 2.0f, 1.0f};
    zShrapnelLaunch(asset, globals.player.ent.model, &velocity);
    game.runFrames(framesAfterLaunch);
    zShrapnel_Reset();
    game.runFrames(1);
    if (inputsInUse.size() >= mostInputsInUse) {
        game.switchScene(sceneCode);
    }
    if (sNumActiveFrags == 0) {
        inputsInUse.clear();
    }
    return 0;
}
