#pragma once

#include "world/events/xBase.h"

struct xCamera;
struct xScene;
struct xSndVoiceInfo;

// xCutscene
struct xCutscene {
    bool ready = false;
};

inline void xCutscene_Init(AssetView /*toc*/) {}
inline void xCutscene_SetCamera(xCutscene*, xCamera*) {}
inline void xCutscene_Render(xCutscene*) {}

// iCutscene
/// The next block of the cutscene track that the voice plays; empty when there is none.
inline std::span<const u8> iCSSoundGetData(const xSndVoiceInfo*) {
    return {};
}

// zCutsceneMgr
struct zCutsceneMgr : xBase {
    xCutscene* cutscene = nullptr;
};

inline float gSkipZoruCutscene = 1.0f;

inline void zCutSceneNamesTable_clearAll() {}
inline void zCutsceneMgrUpdate(zCutsceneMgr*, xScene*, float /*dt*/) {}
inline void zCutsceneMgrFinishLoad(zCutsceneMgr*) {}
inline void zCutsceneMgrFinishExit(zCutsceneMgr*) {}
inline void zCutsceneMgrSave(zCutsceneMgr*, xSerial*) {}
inline void zCutsceneMgrLoad(zCutsceneMgr*, xSerial*) {}

// iFMV
namespace iFMV {
inline void Suspend() {}
inline void Resume() {}
}  // namespace iFMV

// zFMV
enum class eFMVFile : u32 { LicensorLogo = 5, RendererLogo = 6, PublisherLogo = 7, Demo = 8 };

inline const char* zFMVFileGetName(eFMVFile) {
    return nullptr;
}
inline bool zFMVPlay(const char* /*name*/, u32 /*skipButtons*/, float /*skipTime*/,
                     bool /*skippable*/, bool /*lockController*/) {
    return true;
}
