#include "npc/common/zNPCSettings.h"

#include "foundation/text/xStrHash.h"
#include "packages/xST.h"

namespace {

zNPCSettingsAsset defaultSettings;

/// The settings record in the asset, or null for an asset of any other kind: a model's or a
/// texture's, which the package has turned into an object, holds no record to read.
const zNPCSettingsAsset* settingsIn(const AssetView& asset) {
    if (asset.type() == AssetType::NpcSettings) {
        return asset.record<zNPCSettingsAsset>();
    }
    const auto* settings = asset.ofType(AssetType::Dynamic).record<zNPCSettingsAsset>();
    return settings && settings->type == xStrHash(zNPCSettingsAsset::typeName) ? settings : nullptr;
}

}  // namespace

zNPCSettings::zNPCSettings(const zNPCSettingsAsset& asset)
    : basisType(asset.basisType),
      allowDetect(asset.allowDetect),
      allowPatrol(asset.allowPatrol),
      allowWander(asset.allowWander),
      reduceCollide(asset.reduceCollide),
      useNavSplines(asset.useNavSplines),
      allowChase(asset.allowChase),
      allowAttack(asset.allowAttack),
      assumeLOS(asset.assumeLOS),
      assumeFOV(asset.assumeFOV),
      duploWaveMode(asset.duploWaveMode),
      duploSpawnDelay(asset.duploSpawnDelay),
      duploSpawnLifeMax(asset.duploSpawnLifeMax) {}

const zNPCSettingsAsset* zNPCSettings_Find(u32 id) {
    const zNPCSettingsAsset* settings = id != 0 ? settingsIn(xSTFindAsset(id)) : nullptr;
    return settings ? settings : &defaultSettings;
}

void zNPCSettings_MakeDummy() {
    defaultSettings = {};
    defaultSettings.id = 0xFEEDCAFE;
    defaultSettings.baseType = zNPCSettingsAsset::ownBaseType;
    defaultSettings.baseFlags = BaseFlag::Enabled;
    defaultSettings.type = 0xBAD0CACA;
    defaultSettings.version = 2;
}
