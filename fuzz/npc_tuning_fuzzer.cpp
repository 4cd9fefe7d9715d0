// An NPC settings record and a model's tuning, given to one robot of each of the works' kinds, the
// tikis, the Tubelet's band, the Dodav and the robot-spawning machine, in a yard round the hero.
// The input is the settings record followed by a model-information asset, whose parameters the
// kinds read as they would their own model's. Each NPC reads its tuning again, is reset and fights
// the hero for a second; then it gets its own back.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "authoring/objects/MovePoint.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCSettings.h"
#include "npc/manager/zNPCMgr.h"
#include "sample/characters/machines.h"
#include "sample/characters/robots.h"
#include "sample/characters/tikis.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/entity/ModelInfo.h"
#include "world/flow/zGlobals.h"

namespace {

using sample::RobotKind;
using sample::TikiKind;

constexpr float fightSeconds = 1.0f;
constexpr float yardRing = 5.0f;
constexpr float yardArena = 9.0f;

constexpr RobotKind robotKinds[] = {
    RobotKind::Zuruvu, RobotKind::FodBomb, RobotKind::Bzzt,  RobotKind::Chomper, RobotKind::Critter,
    RobotKind::Hammer, RobotKind::ZivZiv,  RobotKind::Glove, RobotKind::Monsoon, RobotKind::Doraro,
    RobotKind::Rir,    RobotKind::Puppy,   RobotKind::Chuck,
};
constexpr TikiKind tikiKinds[] = {TikiKind::Wooden, TikiKind::Floating, TikiKind::Quiet,
                                  TikiKind::Thunder, TikiKind::Stone};

xVec3 onRing(int index, int count, float radius) {
    const float angle = 6.2831853f * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

TestScene& yard() {
    static TestScene scene("MD99", 120.0f);
    scene.movePoint("HOME").at({}).arena(yardArena);
    const int robots = static_cast<int>(std::size(robotKinds));
    for (int index = 0; index < robots; ++index) {
        sample::robot(scene, "ROBOT " + std::to_string(index), robotKinds[index],
                      onRing(index, robots, yardRing), "HOME");
    }
    const int tikis = static_cast<int>(std::size(tikiKinds));
    for (int index = 0; index < tikis; ++index) {
        sample::tiki(scene, "TIKI " + std::to_string(index), tikiKinds[index],
                     onRing(index, tikis, 2 * yardRing));
    }
    sample::tubeletBand(scene, "TUBELET", {0, 0, -2 * yardRing - 3}, "HOME");
    sample::dodav(scene, "DODAV", {2 * yardRing + 3, 1, 0}, "HOME");
    const xVec3 machinePlace = {0, 0, 3 * yardRing};
    authoring::Npc& machine = sample::duplotron(scene, "MACHINE", machinePlace, 180.0f);
    scene.movePoint("SPAWN POINT").at(machinePlace + xVec3{0, 0, -6}).arena(5.0f);
    machine.on(Event::Unknown, "SPAWN POINT", Event::ConnectIOwnYou);
    sample::robot(scene, "CHILD", RobotKind::Zuruvu, machinePlace, "SPAWN POINT");
    machine.on(Event::Unknown, "CHILD", Event::ConnectIOwnYou);
    return scene;
}

Game& game() {
    static Game game(GameOptions{.scene = "MD99", .packages = {&yard()}});
    return game;
}

/// What an NPC had of its own before it was given the input's.
struct Own {
    zNPCCommon* npc;
    ModelParams params;
    zNPCSettings settings;
};

/// A configuration as the kinds first find it: all but its place in the list and its model.
void clearConfig(NPCConfig& config) {
    NPCConfig fresh;
    static_cast<xListItem<NPCConfig>&>(fresh) = config;
    fresh.modelID = config.modelID;
    config = fresh;
}

/// However far they knock him, he is back among them for the next input.
void bringThePlayerBack() {
    globals.player.ent.frame->mat.pos = {};
    globals.player.ent.frame->vel = {};
    xEntGetPos(&globals.player.ent) = {};
}

void keepThePlayerFighting() {
    globals.player.health = 100;
    globals.player.damageCooldown = 0.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& scene = game();
    std::vector<u8> bytes(data, data + size);
    const std::size_t settingsSize = std::min(size, sizeof(zNPCSettingsAsset));
    const AssetView settingsAsset(1, AssetType::Dynamic, bytes.data(),
                                  static_cast<u32>(settingsSize));
    const zNPCSettingsAsset* const given = settingsAsset.record<zNPCSettingsAsset>();
    const zNPCSettings settings(given ? *given : *zNPCSettings_Find(0));

    const AssetView infoAsset(2, AssetType::ModelInfo, bytes.data() + settingsSize,
                              static_cast<u32>(size - settingsSize));
    const std::optional<ModelInfo> info = ModelInfo::of(infoAsset);
    // A block of its own, so that a read past the parameters shows.
    const std::vector<u8> block =
        info ? std::vector<u8>(info->params.begin(), info->params.end()) : std::vector<u8>();
    const ModelParams params{block};

    bringThePlayerBack();
    std::vector<Own> owns;
    std::vector<std::pair<NPCConfig*, NPCConfig>> configs;
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        owns.push_back({npc, npc->parmdata, npc->npcset});
        npc->parmdata = params;
        const bool parsed = std::ranges::any_of(
            configs, [&](const auto& kept) { return kept.first == npc->cfg_npc; });
        if (!parsed) {
            configs.emplace_back(npc->cfg_npc, *npc->cfg_npc);
            clearConfig(*npc->cfg_npc);
            npc->ParseINI();
        }
        npc->InitBounds();
        npc->npcset = settings;
        npc->Reset();
    }
    scene.runWatching(fightSeconds, keepThePlayerFighting);

    for (auto& [config, kept] : configs) {
        *config = kept;
    }
    for (const Own& own : owns) {
        own.npc->parmdata = own.params;
        own.npc->npcset = own.settings;
        own.npc->InitBounds();
        own.npc->Reset();
    }
    scene.runFrames(1);
    return 0;
}
