#pragma once

#include "foundation/math/basic_rect.h"
#include "packages/AssetView.h"
#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

class xSerial;
struct xBase;
struct xIniFile;
struct xScene;
struct zScene;

// ztextbox
struct ztextbox {
    static void init() {}
    static void update_all(xScene&, float /*dt*/) {}
    static void render_all() {}
};

// ztalkbox
struct ztalkbox {
    static void load_settings(const xIniFile&) {}
    static void init() {}
    static void reset_all() {}
    static void update_all(xScene&, float /*dt*/) {}
    static void render_all() {}
};

// ztaskbox
struct ztaskbox {
    static void init() {}
};

// zhud
namespace zhud {
inline void init() {}
inline void setup() {}
inline void show() {}
inline void hide() {}
inline void destroy() {}
inline void update(float /*dt*/) {}
inline void render() {}
}  // namespace zhud

// zUI
struct zUIMgr {
    void Setup(zScene*) {}
    void PreUpdate(zScene*, float /*dt*/) {}
    void Update(zScene*, float /*dt*/) {}
};
inline zUIMgr gUIMgr;

inline void zUI_Init() {}
inline void zUIRenderAll() {}

// zUIFont
inline void zUIFontInit() {}
inline void zUIFont_PreUpdate(xBase* /*font*/, xScene*, float /*dt*/) {}

// The world-select screen
inline void zUI_ParseINI(const xIniFile*) {}
inline void zUI_ScenePortalInit(zScene*) {}
inline void zUI_ScenePortalUpdate() {}
inline void zUI_ScenePortalSetToCurrentLevel(zScene*) {}
inline void zUI_ScenePortalSave(xSerial*) {}
inline void zUI_ScenePortalLoad(xSerial*) {}

// zCombo
inline void zCombo_Setup() {}
inline void zCombo_Add(int /*points*/) {}
inline void zCombo_Update(float /*dt*/) {}
inline void zCombo_HideImmediately() {}

// xCM
inline void xCMupdate(float /*dt*/) {}
inline void xCMrender() {}
inline void xCMstart(AssetView /*credits*/, float /*time*/, xBase* /*dispatcher*/) {}
inline void xCMstop() {}
