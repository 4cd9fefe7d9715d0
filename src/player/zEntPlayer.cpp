// What the rest of the game asks of the player between frames: checkpoints, control, a new game.

#include "player/zEntPlayer.h"

#include <algorithm>
#include <utility>

#include "foundation/math/xMatrix.h"
#include "npc/common/zNPCCommon.h"
#include "player/thrown/zThrown.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/scene/zSceneCode.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

struct LevelSocks {
    std::string_view prefix;
    u32 count;
};

/// How many socks the levels hide. A level that is not listed has none.
constexpr LevelSocks grumsock_totals[] = {
    {"MD", 2},
    {"SW", 2},
    {"QB", 2},
    {"DR", 2},
};

/// The more spatulas the player has, the more there is to say about coming back to life.
struct RespawnLines {
    u32 fewestSpatulas;
    u32 mostSpatulas;
    PlayerVoice last;
};

// With both ends counted in, the rows neither overlap nor leave a gap up to 100, so one spatula
// count fits one row at most.
constexpr RespawnLines respawnLines[] = {
    {0, 1, PlayerVoice::Respawn3},    {2, 4, PlayerVoice::Respawn4},
    {5, 10, PlayerVoice::Respawn5},   {11, 25, PlayerVoice::Respawn6},
    {26, 100, PlayerVoice::Respawn7},
};

u32 socksHiddenIn(u32 level) {
    for (const LevelSocks& row : grumsock_totals) {
        if (row.prefix == zSceneGetLevelPrefix(level)) {
            return row.count;
        }
    }
    return 0;
}

/// Sounds are heard from the camera while it shows something other than the player.
void setControlOwners(Flags<zControlOwner> owners) {
    // The owners are stored in any case, but the listener is switched only when the set changes.
    if (std::exchange(player.controlOff, owners) != owners) {
        const bool lookingAway = owners.hasAny({zControlOwner::Event, zControlOwner::FlyThrough});
        xSndSelectListenerMode(lookingAway ? sound_listener_game_mode::Camera
                                           : sound_listener_game_mode::Player);
    }
}

}  // namespace

void zEntPlayer_StoreCheckPoint(const xVec3* pos, float yaw, u32 cameraID) {
    if (pos) {
        player.checkpointPos = *pos;
        player.checkpointYaw = yaw;
        player.checkpointId = cameraID;
    }
}

void zEntPlayer_LoadCheckPoint() {
    xEntFrame& frame = *player.ent.frame;
    // The old matrix gets the same position, so that the jump to the checkpoint does not look like
    // movement during a frame.
    frame.mat.pos = frame.oldMat.pos = player.checkpointPos;
    frame.rot = {g_Y3, player.checkpointYaw};
    xMat3x3Euler(frame.mat, player.checkpointYaw, 0.0f, 0.0f);
    xModelSetFrame(player.ent.model, frame.mat);
    // These copies are brought up to date as well, or they would still hold the place that the
    // player has left.
    sPlayer.step.rendermat = sPlayer.step.sCameraLastMat = frame.mat;
    aimCameraAtPlayer();

    // Reading the flag also clears it, so the lines are offered once for a death, and not when a
    // checkpoint is loaded for another reason.
    if (std::exchange(sPlayer.reaction.sPlayerDiedLastZoru, false)) {
        // Every row is passed on with its limits; nothing is chosen here.
        for (const RespawnLines& lines : respawnLines) {
            zEntPlayer_SNDPlayStreamRandom(lines.fewestSpatulas, lines.mostSpatulas,
                                           PlayerVoice::Respawn1, lines.last, 0.3f);
        }
    }
    zCameraReset(&globals.camera);
}

void zEntPlayerControlOff(zControlOwner owner) {
    player.controlGrace = 1.0f;
    setControlOwners(player.controlOff | owner);
    zEntPlayerKillCarry();
}

void zEntPlayerControlOn(zControlOwner owner) {
    // Takes away one owner and leaves the others. If an event and a fly-through both hold control,
    // the end of the event still leaves it with the fly-through.
    setControlOwners(player.controlOff.without(owner));
}

void zEntPlayerKillCarry() {
    xEnt* load = player.carried;
    // What is carried decides how it is let go: fruit is killed, a destructible object destroyed,
    // a tiki dropped, and another NPC thrown the way the player faces. Something of another kind
    // is just forgotten.
    if (load) {
        zNPCCommon* npc = objectCast<zNPCCommon>(load);
        if (zThrown_IsFruit(load, nullptr)) {
            zThrown_KillFruit(load);
        } else if (load->baseType == BaseType::Destructible) {
            zEntEvent(load, Event::Destroy);
        } else if (npc && familyOf(npc->SelfType()) == NpcFamily::Tiki) {
            npc->SetCarryState(CarryState::Dropped);
        } else if (npc) {
            zThrown_LaunchDir(load, xEntGetFrame(&player.ent).at);
        }
    }
    // Cleared last and in every case, so the player does not keep a pointer to something that was
    // just destroyed.
    player.carried = nullptr;
}

void InvReset() {
    const zGlobalSettings& g = globals.g;
    // Must come before `HealthReset`, which copies it into the present health.
    player.maxHealth = 3;
    HealthReset();
    // The starting amount is held to the present `maxShinies`, which is not itself reset here.
    player.shinies = std::min(static_cast<u32>(g.InitialShinyCount), player.maxShinies);
    player.spatulas = static_cast<u32>(g.InitialSpatulaCount);
    player.totalSocks = 0;
    for (u32 level = 0; level < levelCount; ++level) {
        player.socks[level] = 0;
        player.levelPickups[level] = 0;
        // Set for all levels, so those without a row in the table get 0 and not a leftover count.
        player.socksAvailable[level] = socksHiddenIn(level);
    }
    // The abilities go back to their initial settings, which need not mean locked.
    player.bubbleBowlUnlocked = player.bubbleBowlUnlockedIni;
    player.cruiseBubbleUnlocked = player.cruiseBubbleUnlockedIni;
}

void HealthReset() {
    player.health = player.maxHealth;
}

void TellPlayerVillainIsNear(float seconds) {
    player.villainNearTimer = seconds;
}

void SetPlayerKillsVillainTimer(float seconds) {
    player.killsVillainTimer = seconds;
}
