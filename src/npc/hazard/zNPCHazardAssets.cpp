// What the hazards find in the scene at its start: models, their scrolling, shrapnel, two emitters
// and the storm cloud's shadow.

#include <array>
#include <iterator>

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/hazard/zNPCHazardModelNames.h"
#include "npc/support/UVAModelInfo.h"
#include "npc/support/zNPCGeometry.h"
#include "packages/xST.h"

namespace {

constexpr std::size_t modelCount = static_cast<std::size_t>(en_hazmodel::Count);

// clang-format off
/// In the order of `en_hazmodel`. Some have no ".dff": the names are hashed as they stand.
constexpr const char* strzHazmodel[] = {
    npcEffectModel::boomBubble,
    npcEffectModel::boomSmoke,
    hazardModel::fodBomb,
    hazardModel::tubeletBlast,
    hazardModel::duploBlast,
    hazardModel::cattleProd,
    hazardModel::tarShot,
    hazardModel::tarSplat,
    hazardModel::steam,
    hazardModel::missile,
    hazardModel::chuckSplish,
    hazardModel::chuckSplash,
    hazardModel::bone,
    hazardModel::slickBubble,
    hazardModel::oilPuddle,
    hazardModel::oilBurst,
    hazardModel::oilGlob,
    hazardModel::cloud,
    shrapnelName::wrenchModel,
    hazardModel::fragJoystick,
    hazardModel::fragSink,
    hazardModel::fragDuck,
    hazardModel::fragBra,
    hazardModel::fragHeadphones,
    hazardModel::fragCellphone,
    hazardModel::fragShoe,
    hazardModel::duploBlast,
    hazardModel::roboBits,
    hazardModel::visSplashWave,
    hazardModel::puppyNuke,
};
// clang-format on
static_assert(std::size(strzHazmodel) == modelCount);

/// The models whose texture scrolls, in the order in which their records are set up.
constexpr en_hazmodel hazUvAnimList[] = {
    en_hazmodel::CattleProd,    en_hazmodel::Steam,       en_hazmodel::SlickBubble,
    en_hazmodel::OilPuddle,     en_hazmodel::OilBurst,    en_hazmodel::OilGlob,
    en_hazmodel::TubeletBlast,  en_hazmodel::ChuckSplish, en_hazmodel::ChuckSplash,
    en_hazmodel::VisSplashWave, en_hazmodel::PuppyNuke,   en_hazmodel::FodBomb,
    en_hazmodel::BoomBubble,    en_hazmodel::BoomSmoke,
};

/// Only the storm cloud has a shadow.
constexpr en_hazmodel shadowedModel = en_hazmodel::Cloud;
constexpr const char* shadowRasterName = effectTexture::monsoonCloudShadow;

/// In the order of `HazShrapnel`; the first is none.
constexpr const char* strzHazshrap[] = {
    "",
    shrapnelName::tartarGunshot,
    shrapnelName::tartarSplatter,
    shrapnelName::oilSpill,
    shrapnelName::waterSplash,
};
// Ties the name list to `HazShrapnel`, whose values index it directly. A kind added on one side
// alone stops the build instead of shifting the names.
static_assert(std::size(strzHazshrap) == static_cast<std::size_t>(HazShrapnel::Count));

constexpr const char* defaultEmitterName = emitterName::cloud;
constexpr const char* zapWarnEmitterName = emitterName::romonZapwarn;

// Null where the scene lacks the model. `ConfigHelper` refuses kinds whose model is not loaded, so
// an empty slot is a normal state here.
std::array<RpAtomic*, modelCount> g_hazard_rawModel = {};
// Has a slot for each model so that `en_hazmodel` can index it directly, but only the models in
// `hazUvAnimList` are ever set up.
std::array<UVAModelInfo, modelCount> g_haz_uvAnimInfo = {};
std::array<RwRaster*, modelCount> g_rast_hazshad = {};
// Slot 0 stands for no shrapnel and stays empty.
std::array<AssetView, std::size(strzHazshrap)> g_data_hazshrap = {};

xParEmitter* g_pemit_default = nullptr;
xParEmitter* g_pemit_zapwarn = nullptr;
// One settings record serves all hazards that use the emitter: its position is overwritten just
// before each emission and holds nothing worth keeping between calls.
xParEmitterCustomSettings g_parf_default;
xParEmitterCustomSettings g_parf_zapwarn;

std::size_t indexOf(en_hazmodel model) {
    return static_cast<std::size_t>(model);
}

// A scene without the emitter leaves the pointer null, and the call then does nothing, so the
// kinds' steps can emit without asking first.
void emitAt(xParEmitter* emitter, xParEmitterCustomSettings& settings, const xVec3& at, float dt) {
    if (emitter) {
        settings.pos = at;
        xParEmitterEmitCustom(emitter, dt, &settings);
    }
}

void findModels() {
    for (std::size_t i = 0; i < modelCount; ++i) {
        const u32 id = xStrHash(strzHazmodel[i]);
        // An id of 0 is not looked up, and the slot keeps what it held, which is null after
        // start-up or `hazardForgetAssets`.
        if (id != 0) {
            g_hazard_rawModel[i] = xSTFindAsset(id).object<RpAtomic>(AssetType::Model);
        }
    }
}

void setUpScrolling() {
    for (const en_hazmodel model : hazUvAnimList) {
        UVAModelInfo& info = g_haz_uvAnimInfo[indexOf(model)];
        // The speed is set only once `Init` has accepted the atomic. A listed model that is absent
        // from the scene is passed over, and its record stays as it was. The u speed is 0 and the
        // v speed 1, so the texture runs along one axis only.
        if (RpAtomic* atomic = g_hazard_rawModel[indexOf(model)]; atomic && info.Init(atomic)) {
            info.UVVelSet(0.0f, 1.0f);
        }
    }
}

void findShrapnel() {
    // Starts at 1 because entry 0 is the "none" kind and has nothing to find.
    for (std::size_t i = 1; i < g_data_hazshrap.size(); ++i) {
        const AssetView asset = xSTFindAsset(xStrHash(strzHazshrap[i]));
        // An asset with no bytes is stored as a default view, so that the test in
        // `hazardLaunchShrapnel` treats it like one that was not found.
        g_data_hazshrap[i] = asset.size() != 0 ? asset : AssetView();
    }
}

}  // namespace

void zNPCHazard_InitEffects() {
    g_pemit_default = zParEmitterFind(defaultEmitterName);
    g_pemit_zapwarn = zParEmitterFind(zapWarnEmitterName);
    g_parf_default.flags = ParCustomFlag::Position;
    g_parf_zapwarn.flags = ParCustomFlag::Position;

    // The models must come first: `setUpScrolling` reads the atomics that this call stores, and
    // would skip every model if it ran earlier. The shrapnel and the shadow raster depend on
    // neither.
    findModels();
    setUpScrolling();
    findShrapnel();
    g_rast_hazshad[indexOf(shadowedModel)] = NPCC_FindRWRaster(shadowRasterName);
}

// `drop` chooses only how the scrolling records are let go, by `Hemorrage` or by `Clear`. Either
// way the found pointers and views are emptied, so until the next `zNPCHazard_InitEffects` the
// lookups give null and the emit and launch helpers do nothing. The emitter settings are left
// alone, as they are filled again before use.
void hazardForgetAssets(bool drop) {
    for (UVAModelInfo& info : g_haz_uvAnimInfo) {
        if (drop) {
            info.Hemorrage();
        } else {
            info.Clear();
        }
    }
    g_hazard_rawModel = {};
    g_rast_hazshad = {};
    g_data_hazshrap = {};
    g_pemit_default = nullptr;
    g_pemit_zapwarn = nullptr;
}

// `Count` or anything above it gives null, the same answer as for a model that was not found, so
// one null test covers both.
RpAtomic* hazardRawModel(en_hazmodel model) {
    return model < en_hazmodel::Count ? g_hazard_rawModel[indexOf(model)] : nullptr;
}

UVAModelInfo& hazardUVAnimInfo(en_hazmodel model) {
    return g_haz_uvAnimInfo[indexOf(model)];
}

// Null for every model but the storm cloud, and for the cloud too if its raster was not found.
// Unlike `hazardRawModel` this does not check the range: `model` must be below `Count`.
RwRaster* hazardShadowRaster(en_hazmodel model) {
    return g_rast_hazshad[indexOf(model)];
}

AssetView hazardShrapnel(HazShrapnel which) {
    return g_data_hazshrap[static_cast<std::size_t>(which)];
}

// Both the shrapnel data and a model are needed; with either absent nothing is launched. A hazard
// without a model can therefore call this freely.
void hazardLaunchShrapnel(HazShrapnel which, xModelInstance* model, const xVec3* velocity) {
    if (const AssetView shrapnel = hazardShrapnel(which); shrapnel && model) {
        zShrapnelLaunch(shrapnel, model, velocity);
    }
}

void hazardEmitCloud(const xVec3& at, float dt) {
    emitAt(g_pemit_default, g_parf_default, at, dt);
}

void hazardEmitZapWarn(const xVec3& at, float dt) {
    emitAt(g_pemit_zapwarn, g_parf_zapwarn, at, dt);
}
