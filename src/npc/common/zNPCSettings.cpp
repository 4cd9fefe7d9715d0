#include "npc/common/zNPCSettings.h"

#include "packages/xST.h"

namespace {

zNPCSettingsAsset defaultSettings;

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
    const AssetView asset = id != 0 ? xSTFindAsset(id) : AssetView();
    const auto* settings = asset.record<zNPCSettingsAsset>();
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
