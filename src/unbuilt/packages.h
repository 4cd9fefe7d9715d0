#pragma once

#include "world/events/xBase.h"

// xSG and iSG. Until they exist, there is one card that is in order and has room.
struct st_XSAVEGAME_DATA;
enum class SaveGameMode : s32 { Load = 10, Save = 11 };

inline void xSGStartup() {}
inline st_XSAVEGAME_DATA* xSGInit(SaveGameMode) {
    return nullptr;
}
inline bool xSGDone(st_XSAVEGAME_DATA*) {
    return true;
}
inline s32 xSGTgtCount(st_XSAVEGAME_DATA*, s32* /*maximum*/) {
    return 1;
}
inline s32 xSGTgtPhysSlotIdx(st_XSAVEGAME_DATA*, s32 /*target*/) {
    return 0;
}
inline bool xSGTgtSelect(st_XSAVEGAME_DATA*, s32 /*target*/) {
    return true;
}
inline bool xSGGameIsEmpty(st_XSAVEGAME_DATA*, s32 /*slot*/) {
    return true;
}
inline s32 xSGTgtIsFormat(st_XSAVEGAME_DATA*, s32 /*target*/, bool* /*wrongEncoding*/) {
    return 1;
}
inline s32 xSGCheckForCorruptFiles(st_XSAVEGAME_DATA*, char (&/*names*/)[3][64]) {
    return 0;
}
inline bool xSGTgtHaveRoomStartup(st_XSAVEGAME_DATA*, s32 /*target*/, s32 /*bytes*/,
                                  s32 /*gameSlot*/, s32* /*needed*/, s32* /*available*/,
                                  s32* /*filesNeeded*/) {
    return true;
}

struct st_XSAVEGAME_WRITECONTEXT;
struct st_XSAVEGAME_READCONTEXT;
using xSGInfoCB = bool (*)(void* userData, st_XSAVEGAME_DATA*, s32* needed, s32* reserved);
using xSGSaveCB = bool (*)(void* userData, st_XSAVEGAME_DATA*, st_XSAVEGAME_WRITECONTEXT*);
using xSGLoadCB = bool (*)(void* userData, st_XSAVEGAME_DATA*, st_XSAVEGAME_READCONTEXT*, u32 id,
                           s32 bytesUsed);

inline void xSGAddSaveClient(st_XSAVEGAME_DATA*, u32 /*id*/, void* /*userData*/, xSGInfoCB,
                             xSGSaveCB) {}
inline void xSGAddLoadClient(st_XSAVEGAME_DATA*, u32 /*id*/, void* /*userData*/, xSGLoadCB) {}
template <class T>
s32 xSGWriteData(st_XSAVEGAME_DATA*, st_XSAVEGAME_WRITECONTEXT*, const T*, s32 /*count*/) {
    return 0;
}
template <class T>
s32 xSGReadData(st_XSAVEGAME_DATA*, st_XSAVEGAME_READCONTEXT*, T*, s32 /*count*/) {
    return 0;
}

inline s32 iSGCheckForWrongDevice() {
    return -1;
}

// zSaveLoad
inline u32 zSaveLoad_LoadLoop() {
    return fourCC("0000");
}
inline bool zSaveLoad_SaveLoop() {
    return false;
}
inline void zSaveLoad_DispatchCB(Event, EventParams) {}
inline void zSaveLoadPreAutoSave(bool) {}
inline s32 zSaveLoad_DoAutoSave() {
    return 0;
}
inline void zSaveLoadAutoSaveUpdate() {}
