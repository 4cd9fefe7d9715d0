/// Each character's sounds come in a package of their own, so that a scene pays only for those who
/// appear in it.

#include "foundation/memory/xMemMgr.h"
#include "foundation/system/iTRC.h"
#include "packages/xST.h"
#include "player/sound/zPlayerSoundTables.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerRig.h"
#include "sound/iSnd.h"

namespace {

/// Whose package is in memory.
enum class LoadedSounds : u32 {
    Corvel = 0x2,
    Grumbo = 0x8,
    Tewla = 0x20,
};

constexpr LoadedSounds loadedBit[characterCount] = {LoadedSounds::Corvel, LoadedSounds::Grumbo,
                                                    LoadedSounds::Tewla};

Flags<LoadedSounds> g_flg_loaded;

/// The memory level goes with those of the scene.
void player_sound_koz_load(u32 code, PackageKind kind) {
    xMemPushBase();
    xSTPreLoadScene(code, nullptr, kind);
    xSTQueueSceneAssets(code, kind);
    while (xSTLoadStep(code) < 1.0f) {
        iTRCDisk::CheckDVDAndResetState();
    }
    xSTDisconnect(code, kind);
}

void loadSoundsOf(Character who) {
    player_sound_koz_load(playerSoundPackages[static_cast<int>(who)], PackageKind::Koz);
    g_flg_loaded.set(loadedBit[static_cast<int>(who)]);
}

}  // namespace

void zEntPlayer_LoadSounds() {
    loadSoundsOf(Character::Corvel);
    if (xSTFindAsset(playerRig::grumboModelID)) {
        loadSoundsOf(Character::Grumbo);
    }
    if (xSTFindAsset(playerRig::tewlaModelID)) {
        loadSoundsOf(Character::Tewla);
    }
    zEntPlayer_SNDInit();
}

void zEntPlayer_UnloadSounds() {
    for (int who = characterCount - 1; who >= 0; --who) {
        if (g_flg_loaded.has(loadedBit[who])) {
            xSTUnLoadScene(playerSoundPackages[who], PackageKind::Koz);
            iSndSceneExit();
        }
    }
    g_flg_loaded = {};
}
