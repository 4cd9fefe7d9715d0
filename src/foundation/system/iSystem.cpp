/*
 * Starts the console, the engine's base and the graphics kit in order of dependence, and shuts
 * them down again. `iSystemInit` brings up the hardware and memory first, then files, time, pads
 * and sound, then the disc checker's hooks, and the kit near the end. The kit draws on the same
 * memory functions as the memory system, and gets its textures from loaded packages through
 * `TextureRead`. A failure of memory or of the kit ends the program, so nothing is reported to the
 * caller.
 */
#include "foundation/system/iSystem.h"

#include "effects/xFX.h"
#include "foundation/input/iPad.h"
#include "foundation/math/xMath.h"
#include "foundation/memory/iMemMgr.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/system/iErrorHandlers.h"
#include "foundation/system/iKitFiles.h"
#include "foundation/system/iTRC.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xDebug.h"
#include "foundation/text/xStrHash.h"
#include "packages/disc/iFile.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/console/gx.h"
#include "platform/console/vi.h"
#include "platform/kit/engine.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "render/cinema/iFMV.h"
#include "render/shadow/xShadow.h"
#include "sound/iSnd.h"
#include "sound/xSnd.h"

namespace {

constexpr u32 resourceArenaSize = 0x60000;
constexpr RwDeviceConfig deviceConfig = {.renderMode = &GXNtsc480IntDf,
                                         .commandBufferSize = 0x40000};

RwVideoMode sVideoMode;
GXDrawSyncCallback old_dsc = nullptr;

void my_dsc(u16 /*token*/) {}

/// Textures are never read from files: they must already be in a loaded package.
RwTexture* TextureRead(const char* name, const char* maskName) {
    // The asset is looked up by a hash of the texture's name with ".rw3" added, so packages must
    // hold it under that full name.
    const AssetView asset = xSTFindAsset(xStrHashCat(xStrHash(name), ".rw3"));
    RwTexture* texture = asset.object<RwTexture>(AssetType::Texture);
    if (!texture) {
        return nullptr;
    }
    const RwRaster* raster = texture->raster;
    // Refuses rasters of fewer than 8 bits per pixel unless they are compressed. A texture without
    // a raster passes.
    if (raster && raster->depth < 8 && raster->format != RwRasterFormat::Compressed) {
        return nullptr;
    }
    texture->name = name;
    texture->mask = maskName ? maskName : "";
    return texture;
}

// Must run after `RwEngineInit` and before `RwEngineOpen`, since the kit fixes the layout of its
// objects when it opens. The first plug-in that fails stops the chain.
bool RWAttachPlugins() {
    return RpWorldPluginAttach() && RpCollisionPluginAttach() && RpSkinPluginAttach() &&
           RpHAnimPluginAttach() && RpMatFXPluginAttach() && RpUserDataPluginAttach() &&
           RpPTankPluginAttach();
}

bool startKit() {
    if (!RwEngineInit(psGetMemoryFunctions(), 0, resourceArenaSize) ||
        !RwResourcesSetArenaSize(resourceArenaSize) || !DolphinInstallFileSystem() ||
        !RWAttachPlugins()) {
        return false;
    }
    if (!RwEngineOpen(&deviceConfig)) {
        RwEngineTerm();
        return false;
    }
    RwEngineGetVideoModeInfo(&sVideoMode, RwEngineGetCurrentVideoMode());
    if (!RwEngineStart()) {
        // Undoes the stages in reverse: an engine that was opened but did not start must be closed
        // before it is terminated.
        RwEngineClose();
        RwEngineTerm();
        return false;
    }
    return true;
}

bool RenderWareInit() {
    if (!startKit()) {
        return false;
    }
    RwTextureSetReadCallBack(TextureRead);
    RwRenderStateSet(rwState::cullMode, RwCullMode::Back);
    xShadowInit();
    xFXInit();
    RwTextureSetMipmapping(true);
    RwTextureSetAutoMipmapping(true);
    return true;
}

void RenderWareExit() {
    RwEngineStop();
    RwEngineClose();
    RwEngineTerm();
}

void startConsole() {
    GXSetMisc(1, 8);
    OSInit();
    DVDInit();
    VIInit();
    // Only division by zero is enabled here. The handler masks by the enabled faults, so it stays
    // silent about the others unless they are enabled elsewhere.
    osEnableFloatFaults(FloatFault::ZeroDivide);
    OSSetErrorHandler(OSError::FloatingPoint, FloatingPointErrorHandler);
    OSSetErrorHandler(OSError::Protection, MemoryProtectionErrorHandler);
}

}  // namespace

void TRCInit() {
    iTRCDisk::Init();
    iTRCDisk::SetPadStopRumblingFunction(iPadStopRumble);
    iTRCDisk::SetSndSuspendFunction(iSndSuspend);
    iTRCDisk::SetSndResumeFunction(iSndResume);
    iTRCDisk::SetSndKillFunction(iSndDIEDIEDIE);
    iTRCDisk::SetMovieSuspendFunction(iFMV::Suspend);
    iTRCDisk::SetMovieResumeFunction(iFMV::Resume);
    // The reset button has a sound hook of its own, apart from the disc checker's, so the function
    // is registered twice.
    ResetButton::SetSndKillFunction(iSndDIEDIEDIE);
}

void iSystemInit(u32 /*options*/) {
    startConsole();
    // Comes before the engine's modules and the kit, which is later handed these same memory
    // functions.
    if (!DolphinInitMemorySystem(psGetMemoryFunctions())) {
        OSPanic("iSystem.cpp", __LINE__, "Unable to initialize memory system.\n");
    }
    xDebugInit();
    xMemInit();
    iFileInit();
    iZoruInit();
    xPadInit();
    xSndInit();
    TRCInit();
    if (!RenderWareInit()) {
        reportFatal("the graphics kit could not be started");
    }
    xMathInit();
    old_dsc = GXSetDrawSyncCallback(my_dsc);
}

void iSystemExit() {
    xDebugExit();
    xMathExit();
    // The kit goes down before `xMemExit`, as it was started on the engine's memory functions.
    RenderWareExit();
    xSndExit();
    xPadKill();
    iFileExit();
    iZoruExit();
    xMemExit();
    // Ends in a panic even after an orderly shutdown, because the function is declared never to
    // return.
    OSPanic("iSystem.cpp", __LINE__, "The game has shut down.\n");
}

void iVSync() {
    VIWaitForRetrace();
}
