/*
 * Accepts the interface's setup, update, drawing and save calls without acting on them. The
 * functions have empty bodies and the manager holds no data, so call order does not matter here
 * and nothing is read from or written to a serial.
 */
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

// zUI
struct zUIMgr {
    void Setup(zScene*) {}
    void PreUpdate(zScene*, float /*dt*/) {}
    void Update(zScene*, float /*dt*/) {}
};
// Being inline, this is one object shared by every source that includes the header.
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

// xCM
inline void xCMupdate(float /*dt*/) {}
inline void xCMrender() {}
inline void xCMstart(AssetView /*credits*/, float /*time*/, xBase* /*dispatcher*/) {}
inline void xCMstop() {}
