#pragma once

#include "world/events/xBase.h"

struct xEnt;
struct xSFX;

// xSnd
enum class sound_category : u32 { Effects, Speech, Music, Cutscene, Interface };
enum class sound_listener_type : u32 { Camera, Player };
enum class sound_listener_game_mode : u32 { Player, Camera };
enum class sound_effect : u32 { None, Cave };

/// For `xSndStopAll`: the music plays on from scene to scene.
inline constexpr u32 xSndAllButMusic = ~(1u << static_cast<u32>(sound_category::Music));

inline void xSndInit() {}
inline void xSndExit() {}
inline void xSndResume() {}
inline void xSndSetCategoryVol(sound_category, float /*volume*/) {}
inline float xSndGetCategoryVol(sound_category) {
    return 1.0f;
}
inline bool xSndIsStereo() {
    return true;
}
inline void iSndStereo(bool /*on*/) {}
inline void xSndSceneInit() {}
inline void xSndUpdate() {}
inline u32 xSndPlay3D(u32 /*id*/, float /*volume*/, float /*pitch*/, u32 /*priority*/,
                      u32 /*flags*/, const xVec3* /*pos*/, float /*radius*/, sound_category,
                      float /*delay*/) {
    return 0;
}
inline u32 xSndPlay(u32 /*id*/, float /*volume*/, float /*pitch*/, u32 /*priority*/, u32 /*flags*/,
                    const void* /*parent*/, sound_category, float /*delay*/) {
    return 0;
}
inline u32 xSndPlay3D(u32 /*id*/, float /*volume*/, float /*pitch*/, u32 /*priority*/,
                      u32 /*flags*/, xEnt*, float /*radius*/, sound_category, float /*delay*/) {
    return 0;
}
inline void xSndStop(u32 /*handle*/) {}
inline void xSndSetVol(u32 /*handle*/, float /*volume*/) {}
inline void xSndSetPitch(u32 /*handle*/, float /*pitch*/) {}
inline bool xSndIsPlayingByHandle(u32 /*handle*/) {
    return false;
}
inline bool xSndIsPlaying(u32 /*id*/) {
    return false;
}
inline void xSndStopAll(u32 /*categories*/) {}
inline void xSndPauseAll(bool /*effects*/, bool /*streams*/) {}
inline void xSndParentDied(const void* /*parent*/) {}
inline void xSndSelectListenerMode(sound_listener_game_mode) {}
inline void xSndSetListenerData(sound_listener_type, const xMat4x3&) {}
inline void xSndSetEnvironmentalEffect(sound_effect) {}

// iSnd
inline void iSndSuspend() {}
inline void iSndResume() {}
inline void iSndDIEDIEDIE() {}
inline void iSndInitSceneLoaded() {}
/// Takes over a table that came from `xMemPushTemp`, unless it answers that it has no sounds.
inline bool iSndLoadSounds(void* /*table*/, u32 /*size*/) {
    return false;
}
inline void iSndSceneExit() {}
inline void iSndWaitForDeadSounds() {}
inline void iSndSuspendCD(bool /*suspend*/) {}

// xSFX
inline void xSFXUpdateEnvironmentalStreamSounds(xSFX* /*first*/, u32 /*count*/) {}
inline void xSFXEnvironmentalStreamSceneExit() {}

// zMusic
enum class MusicSituation : s32 { LevelStart = 0, DiscRecovered = 7 };

inline void zMusicInit() {}
inline void zMusicKill() {}
inline void zMusicRefreshVolume() {}
inline void zMusicNotifyEvent(EventParams, EventWidget) {}
inline void zMusicReset() {}
inline void zMusicNotify(MusicSituation) {}
inline void zMusicSetVolume(float /*target*/, float /*seconds*/) {}
inline void zMusicUpdate(float /*dt*/) {}
