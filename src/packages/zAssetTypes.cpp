/*
 * Binds the asset types of the game's packages to the callbacks that read and unload them, in one
 * constant table that start-up hands to the package service. A row gives the type, then the read
 * callback, then the unload callback, and a field that it leaves out keeps its default. The two
 * callbacks are independent: Animation and LightKit have only an unload callback, while SoundInfo,
 * JawData and AnimTable have only a read callback. AnimTable's row names its fields because it
 * sets readsIntoGameHeap, which comes after the unload callback that it skips.
 */
#include "packages/zAssetTypes.h"

#include "packages/AssetTypeHandler.h"
#include "packages/xST.h"
#include "packages/zAssetReaders.h"
#include "render/anim/xJaw.h"
#include "render/anim/zAnimAssets.h"

namespace {

/// An asset without a read callback is used in place, straight from its layer's memory.
constexpr st_PACKER_ASSETTYPE assetTypeHandlers[] = {
    {AssetType::World, BSP_Read, BSP_Unload},
    {AssetType::LevelGeometry, JSP_Read, JSP_Unload},
    {AssetType::TextureDictionary},
    {AssetType::Model, Model_Read, Model_Unload},
    {AssetType::Animation, nullptr, Anim_Unload},
    {AssetType::Texture, RWTX_Read, TextureRW3_Unload},
    {AssetType::LightKit, nullptr, LightKit_Unload},
    {AssetType::Camera},
    {AssetType::Player},
    {AssetType::OldNpc},
    {AssetType::Item},
    {AssetType::Pickup},
    {AssetType::Trigger},
    {AssetType::Twf},
    {AssetType::Tex},
    {AssetType::Txt},
    {AssetType::Environment},
    {.typetag = AssetType::AnimTable, .read = ATBL_Read, .readsIntoGameHeap = true},
    {AssetType::ModelInfo},
    {AssetType::PickupTable},
    {AssetType::Platform},
    {AssetType::Pendulum},
    {AssetType::Marker},
    {AssetType::MovePoint},
    {AssetType::Timer},
    {AssetType::Counter},
    {AssetType::Portal},
    {AssetType::Sound},
    {AssetType::StreamedSound},
    {AssetType::Group},
    {AssetType::MorphTarget},
    {AssetType::SoundEffect},
    {AssetType::SoundInfo, SndInfoRead},
    {AssetType::Hangable},
    {AssetType::SimpleObject},
    {AssetType::Button},
    {AssetType::Surface},
    {AssetType::Destructible},
    {AssetType::Boulder},
    {AssetType::SurfaceMapper},
    {AssetType::Gust},
    {AssetType::Volume},
    {AssetType::UI},
    {AssetType::UIFont},
    {AssetType::Text},
    {AssetType::Conditional},
    {AssetType::Dispatcher},
    {AssetType::Projectile},
    {AssetType::LobMaster},
    {AssetType::Fog},
    {AssetType::Light},
    {AssetType::ParticleEmitter},
    {AssetType::ParticleSystem},
    {AssetType::Cutscene},
    {AssetType::CutsceneTable},
    {AssetType::CutsceneManager},
    {AssetType::ElectricGenerator},
    {AssetType::AnimList},
    {AssetType::Raw},
    {AssetType::DetailTable},
    {AssetType::ShadowTable},
    {AssetType::Dynamic},
    {AssetType::Npc},
    {AssetType::NpcSettings},
    {AssetType::CollisionTable},
    {AssetType::ParticleProperties},
    {AssetType::PipeTable},
    {AssetType::DiscoFloor},
    {AssetType::JawData, jawRead},
    {AssetType::Shrapnel},
    {AssetType::FlyThrough},
    {AssetType::Track},
    {AssetType::Curve, Curve_Read, curveUnload},
    {AssetType::ZipLine},
    {AssetType::Dupc},
    {AssetType::Slide},
    {AssetType::Credits},
    {AssetType::Script},
};

}  // namespace

void zAssetStartup() {
    // The array goes over whole, with no count beside it, so a new type needs only a new row. It
    // has static storage, so it outlives everything that start-up sets going.
    xSTStartup(assetTypeHandlers);
    ATBL_Init();
}

// Only the package service is stopped here; ATBL_Init has no counterpart to call.
void zAssetShutdown() {
    xSTShutdown();
}
