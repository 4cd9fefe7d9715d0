// An NPC settings record and a model's tuning, given to one robot of each of the works' kinds, the
// tikis, the Tubelet's band, the Dodav and the robot-spawning machine, in a yard round the hero.
// The input is the settings record followed by a model-information asset, whose parameters the
// kinds read as they would their own model's. Each NPC reads its tuning again, is reset and fights
// the hero for a second; then it gets its own back.

#include <algorithm>
#include <optional>
#include <vector>

#include "fuzz/NpcYard.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCSettings.h"
#include "npc/manager/zNPCMgr.h"
#include "world/entity/ModelInfo.h"

namespace {

using namespace npcYard;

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
