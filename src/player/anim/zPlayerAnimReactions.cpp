/*
 * Turns flags and player state into reactions, through conditions that read them and actions that
 * carry them out. A pending hit goes round five reactions, zero health picks a defeat, goo kills
 * outright, and `sSpatulaGrabbed` starts the celebration. Two counters remember whose turn it is
 * among the hits and the defeats. The celebration is a bracket: `SpatulaGrabCB` prepares the save
 * and takes over the camera, and `SpatulaGrabStopCB` has to follow to save and to give the camera
 * back.
 */
#include "player/anim/zPlayerAnimReactions.h"

#include "collision/shapes/xCollis.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "packages/save/zAutoSave.h"
#include "packages/xST.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"
#include "sound/zMusic.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGame.h"
#include "world/flow/zGameExtras.h"
#include "world/objects/zGoo.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

constexpr u32 hitReactionCount = 5;

/// By character: seconds into the celebration at which the spatula is held up.
constexpr float jingleDelay[characterCount] = {4.4f, 1.8f, 1.43f};

// Both run on from life to life and from scene to scene.
u32 player_hit_anim = 1;
u32 player_dead_anim = 1;

// The counter equals one number at a time, so at most one of the five checks passes.
bool hitIsDue(u32 number) {
    return sPlayer.reaction.player_hit && player_hit_anim == number;
}

void hitPlayed(u32 number) {
    sPlayer.reaction.player_hit = false;
    // Goes from 1 to 5 and round again: 1 gives 2, and 5 % 5 + 1 gives 1.
    player_hit_anim = number % hitReactionCount + 1;
}

bool defeatIsDue(const xAnimTransition& transition, u32 number) {
    // The counter itself is not wrapped, so characters with different numbers of defeats can share
    // it. With three of them, counts 1, 2 and 3 give defeats 2, 3 and 1, and numbers 4 and 5 do
    // not come up. `userFlags` must not be 0, as the remainder would be undefined.
    return player.health == 0 && player_dead_anim % transition.userFlags + 1 == number;
}

void sometimesBurstIntoPieces() {
    if (!zGameExtras_CheatFlags().has(CheatFlag::ShrapZib) && xurand() >= 0.175f) {
        return;
    }
    // He is hidden only if the launch succeeds; otherwise the body stays in sight for its defeat
    // animation.
    if (zShrapnelLaunch(xSTFindAsset(xStrHash(shrapnelName::corvel)), player.ent.model)) {
        xEntHide(&player.ent);
    }
}

void endKnockBack() {
    player.knockBackTimer = 0.0f;
    player.knockAirTimer = 0.0f;
}

bool cameraSeesPlayer() {
    xRay3 sight = {.origin = player.ent.bound.center(), .flags = RayFlag::HasMax};
    const xVec3 toCamera = globals.camera.matrix.pos - sight.origin;
    // The ray ends at the camera, so things behind it do not count as obstacles. The tiny floor
    // keeps the next line from dividing by zero when the two points coincide.
    sight.maxT = std::max(xVec3Length(toCamera), 0.00001f);
    sight.dir = toCamera / sight.maxT;
    xCollis obstacle;
    return !xRayHitsScene(globals.sceneCur, sight, obstacle);
}

/// Whether to save on the spot. In a boss battle the save is only noted as owed.
bool claimAutoSave() {
    // Tested first, so that a boss battle does not note a save as owed while autosave is
    // unavailable.
    if (!globals.autoSaveAvailable) {
        return false;
    }
    if (zEntPlayer_InBossBattle()) {
        gWaitingToAutoSave = true;
        return false;
    }
    return true;
}

void autoSave() {
    if (!zSaveLoad_DoAutoSave()) {
        zEntEvent(menuName::autoSaveFailed, Event::Visible);
    }
    zEntEvent(menuName::savingIcon, Event::Invisible);
    zSaveLoadPreAutoSave(false);
}

}  // namespace

bool zEntPlayer_InBossBattle() {
    const u32 scene = globals.sceneCur->sceneID;
    return scene == tewlaBossScene || scene == grumboBossScene || scene == finalBossScene ||
           scene == villainYardScene;
}

// Hits.

bool Hit01Check(xAnimTransition*, xAnimSingle*, void*) {
    return hitIsDue(1);
}

bool Hit02Check(xAnimTransition*, xAnimSingle*, void*) {
    return hitIsDue(2);
}

bool Hit03Check(xAnimTransition*, xAnimSingle*, void*) {
    return hitIsDue(3);
}

bool Hit04Check(xAnimTransition*, xAnimSingle*, void*) {
    return hitIsDue(4);
}

bool Hit05Check(xAnimTransition*, xAnimSingle*, void*) {
    return hitIsDue(5);
}

void Hit01CB(xAnimTransition*, xAnimSingle*, void*) {
    hitPlayed(1);
}

void Hit02CB(xAnimTransition*, xAnimSingle*, void*) {
    hitPlayed(2);
}

void Hit03CB(xAnimTransition*, xAnimSingle*, void*) {
    hitPlayed(3);
}

void Hit04CB(xAnimTransition*, xAnimSingle*, void*) {
    hitPlayed(4);
}

void Hit05CB(xAnimTransition*, xAnimSingle*, void*) {
    hitPlayed(5);
}

// Defeat.

bool Defeated01Check(xAnimTransition* transition, xAnimSingle*, void*) {
    return defeatIsDue(*transition, 1);
}

bool Defeated02Check(xAnimTransition* transition, xAnimSingle*, void*) {
    return defeatIsDue(*transition, 2);
}

bool Defeated03Check(xAnimTransition* transition, xAnimSingle*, void*) {
    return defeatIsDue(*transition, 3);
}

bool Defeated04Check(xAnimTransition* transition, xAnimSingle*, void*) {
    return defeatIsDue(*transition, 4);
}

bool Defeated05Check(xAnimTransition* transition, xAnimSingle*, void*) {
    return defeatIsDue(*transition, 5);
}

void DefeatedCB(xAnimTransition*, xAnimSingle*, void*) {
    // Counted here and not in the checks, which may be asked many times before one of them is
    // acted on.
    ++player_dead_anim;
    if (gCurrentPlayer == Character::Corvel) {
        sometimesBurstIntoPieces();
    }
    player.ent.frame->vel = {};
    endKnockBack();
}

bool GooCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.goo.in_goo && !player.controlOff.has(zControlOwner::Cutscene);
}

void GooDeathCB(xAnimTransition*, xAnimSingle*, void*) {
    player.health = 0;
    player.damageCooldown = 10.0f;
    zGooStopTide();
    sPlayer.reaction.sPlayerDiedLastZoru = true;
    zEntPlayerControlOff(zControlOwner::Death);
}

// A golden spatula.

bool SpatulaGrabCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.reaction.sSpatulaGrabbed;
}

void SpatulaGrabCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.sSpatulaGrabbed = false;
    endTrackFlight();
    endKnockBack();
    xVec3& velocity = player.ent.frame->vel;
    // A fall goes on but a rise is cut off: -4 stays -4, and 6 becomes 0.
    velocity = {0.0f, std::min(velocity.y, 0.0f), 0.0f};

    if (claimAutoSave()) {
        zSaveLoadPreAutoSave(true);
    }
    // An obstacle between them rules out the reward view, but camera input is disabled either way.
    if (cameraSeesPlayer()) {
        zCameraSetReward(true);
    }
    zCameraDisableInput();
    zEntPlayer_SNDPlay(PlayerSound::Spatula, jingleDelay[static_cast<int>(gCurrentPlayer)]);
}

void SpatulaGrabStopCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.idle_tmr = 0.0f;
    // Asked afresh rather than remembered from the grab, which only prepared for the save; the
    // save itself is made here.
    if (claimAutoSave()) {
        autoSave();
    }
    zCameraEnableTracking(CameraOwner::Reward);
    xCameraSetFOV(&globals.camera, 75.0f);
    zCameraSetReward(false);
    zMusicSetVolume(1.0f, 0.75f);
    zCameraEnableInput();
    zEntPlayerControlOn(zControlOwner::Spatula);
}
