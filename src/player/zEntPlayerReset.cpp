// The start of a life.

#include "collision/movers/xEntBoulder.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/kit/texture.h"
#include "player/anim/zPlayerTalk.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerAnimPrep.h"
#include "player/zEntPlayerBall.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerMove.h"
#include "player/zEntPlayerRender.h"
#include "player/zPlayerModelNames.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/camera/zCamera.h"
#include "world/flow/zGameState.h"
#include "world/scene/zScene.h"

namespace {

// Every helper below writes straight into this one record in `globals`. The reference is constant,
// not the record.
constexpr zPlayerRecord& player = globals.player;

// Puts the model's first animation layer back to the first state of its table at time 0. A missing
// model, or one without animation, is passed over, so callers need not check.
void restartAnimation(const xModelInstance* model) {
    if (model && model->anim) {
        xAnimPlaySetState(&model->anim->singles[0], model->anim->table->stateList, 0.0f);
    }
}

// Kills the bowled bubble and the ball that the hero rides, whichever of them exist. Only the
// ridden one has its animation restarted too.
void putBallsAway() {
    if (player.bowlBoulder) {
        xEntBoulder_Kill(player.bowlBoulder);
    }
    if (xEntBoulder* ball = sPlayer.ball.boulderVehicle) {
        // The ride's render callback adds the ball's shadow itself.
        ball->flags.set(EntFlag::NoShadow);
        ball->asset->flags.set(EntFlag::NoShadow);
        xEntBoulder_Kill(ball);
        restartAnimation(ball->model);
    }
}

/// A portal keeps everything, and a lost life all but the health. Anything else is a new game.
void resetInventory() {
    // The state counts only in game mode. There, `LoseChance` refills the health and
    // `SceneSwitch`, `Play` and `Hold` change nothing; outside game mode even `LoseChance` clears
    // the inventory.
    const GameState state = zGameStateGet();
    const bool playing = zGameModeGet() == eGameMode::Game;
    const bool keepsAll =
        state == GameState::SceneSwitch || state == GameState::Play || state == GameState::Hold;
    if (playing && state == GameState::LoseChance) {
        HealthReset();
    } else if (!playing || !keepsAll) {
        InvReset();
    }
}

void resetCondition() {
    player.drawPlayer = true;
    player.damageCooldown = 0.0f;
    player.controlGrace = 0.0f;
    player.knockBackTimer = 0.0f;
    player.knockAirTimer = 0.0f;
    player.fallDeathTimer = 0.0f;
    player.controlReturnPending = false;
    player.arriveMode = ArriveMode::None;
    player.idleZoru = player.idleZoru2 = player.idleLooseZoru = 0.0f;
    player.speedMultiplier = 1.0f;
    // Zero would not do here, because -1 is the value that marks the power-up as off.
    player.sundaeTimer = -1.0f;
    sPlayer.reaction.player_hit = false;
    sPlayer.goo = {};
    sPlayer.stuck = {};
}

void resetGroundMotion(xEnt* ent) {
    player.moveClass = MoveClass::Still;
    player.lean = 1.0f;
    player.predictedDir = g_Y3;
    player.predictedSpeed = 0.0f;

    player.floorStandFlag = false;
    player.floorSurface = nullptr;
    // Drawn and wanted up vectors start equal and upright, so there is no tilt left to ease out,
    // whatever slope the last life ended on.
    player.floorNormal = player.upVector = player.upTarget = g_Y3;
    player.tiltFactor = 0.0f;
    player.slideState = SlideState::None;
    player.slideTimer = player.slipOffTimer = 0.0f;
    player.forcedSlipTimer = -1.0f;
    // `floor_safe_vec` is the one value carried over. It is read before the assignment, and all
    // other members of `surface` fall back to their defaults.
    sPlayer.surface = {.floor_safe_vec = sPlayer.surface.floor_safe_vec};
    sPlayer.step.sPlayerCollAdjust = 0.0f;
    // Has to follow the line above, since it passes on the `surfSlideStart` that was just put back
    // to its default.
    xEntSetNostepNormAngle(sPlayer.surface.surfSlideStart);

    xEntDriveInit(&player.drive, ent);
    // Set after `xEntDriveInit`, so that nothing the initialisation writes can replace it.
    player.drive.flags = DriveFlag::FollowYaw;
    player.launchPlatform = nullptr;
    sPlayer.mount = {};

    // With no track flag, a grounded jump state and no air time left, `steerOnTrack` returns false
    // until the player is found on a track again.
    player.trackFlags = {};
    player.slideVel = {};
    player.slideAirTimer = 0.0f;
    // `limitSpeed` keeps its rising limit here between steps, so a new life begins at the lowest
    // limit with no time built up.
    sPlayer.track = {.tslide_maxspd = globals.g.SlideVelMaxStart};
}

void resetJumps() {
    // Both the present and the previous state are set, so that comparing them shows neither a
    // take-off nor a landing.
    player.jumpState = player.prevJumpState = JumpState::Grounded;
    player.jumpGravity = globals.g.Gravity;
    // A hold timer of 0 means that the blend back to normal gravity is over, which agrees with the
    // plain `Gravity` set above.
    player.jumpCutTimer = player.jumpHoldTimer = 0.0f;
    player.canJump = player.canDoubleJump = true;
    player.highJumpFlag = player.landHigh = false;
    player.wallJumpLatch = false;
    player.wallJumpState = WallJumpState::None;
    player.bounceRequested = player.bounceLatch = false;
    player.bounceSource = nullptr;
    player.gravityOff = false;
}

void resetMoves() {
    player.spinActive = player.bubbleBowlActive = false;
    player.shoePop = player.helmetPop = false;
    player.hangable = nullptr;

    // These point at entities. They are dropped without a throw or a release, so the new life
    // starts with empty hands.
    player.carried = player.throwTarget = nullptr;
    player.grabLerp = false;
    sPlayer.grumbo.sRingDelay = 0.0f;

    player.lasso.flags = {};
    player.lassoInfo.target = player.lassoInfo.swingTarget = nullptr;
    sPlayer.tewla.sLassoCamLinger = false;
    zCameraDisableLassoCam();

    gReticleTarget = nullptr;
    sPlayer.target.sZoruToRetarget = 0.0f;
}

void resetEntity(xEnt* ent) {
    // The callbacks and the collision mask are in place before `xEntReset` and `xEntBeginCollide`
    // run on the entity.
    ent->update = zEntPlayer_Update;
    ent->move = zEntPlayer_Move;
    ent->render = zEntPlayer_Render;
    ent->boundUpdate = PlayerBoundUpdate;
    ent->collis->push_query = PlayerDepenQuery;
    ent->collis->check_mask = solidClasses;
    xEntReset(ent);
    // Only the asset's first rotation value is used, as a turn about the vertical axis, so the
    // player starts upright whatever else the asset holds.
    ent->frame->rot = {g_Y3, ent->asset->rotation.get().x};
    xEntBeginCollide(ent, globals.sceneCur, 0.0f);
    // Copied last, so that both hold the matrix as the calls above leave it and not one from the
    // previous life.
    sPlayer.step.rendermat = sPlayer.step.sCameraLastMat = ent->frame->mat;
}

// Needs the entity already in its starting place, because the camera is aimed at the player.
// `gPlayerAbsMat` receives the camera's matrix, not the player's, and so is copied after the
// camera's own reset.
void resetCamera() {
    aimCameraAtPlayer();
    zCameraReset(&globals.camera);
    gPlayerAbsMat = globals.camera.matrix;
}

/// Only a file with a left, a middle and a right can lean.
void checkLeanStates(const xAnimTable& table) {
    // A state without a file loses the flag too. A 3 x 1 file keeps it, while a 1 x 1 file does
    // not; `leanWithStick` then holds the lean at 0 for that state. The change is made in the
    // table itself and lasts beyond this reset.
    for (xAnimState* state = table.stateList; state; state = state->next) {
        const xAnimFile* file = state->file;
        if (!file || file->gridSize[0] != 3 || file->gridSize[1] != 1) {
            state->userFlags = state->user<PlayerAnimFlag>().without(PlayerAnimFlag::Lean).raw();
        }
    }
}

void resetModels(xEnt* ent) {
    checkLeanStates(*ent->model->anim->table);
    // Hides the instances from link 2 of the chain onward and stops their evaluation. The first
    // links keep their flags.
    for (xModelInstance* extra = chainInstance(ent->model, 2); extra; extra = extra->next) {
        extra->flags.clear({ModelFlag::Visible, ModelFlag::Evaluate});
    }
    // All characters in the scene are restarted, not just the current one, so that a later switch
    // does not find a model halfway through an old animation. An entry is null when its character
    // is absent.
    for (int who = 0; who < characterCount; ++who) {
        if (xModelInstance* model = player.modelByCharacter[who]) {
            restartAnimation(model);
            PlayerLedgeInit(&player.settingsByCharacter[who].ledge, model);
        }
    }
    if (xModelInstance* grumbo = player.modelOf(Character::Grumbo)) {
        PlayerHitAnimInit(grumbo, sPlayer.grumbo.grumboHitTran);
    }
    if (xModelInstance* tewla = player.modelOf(Character::Tewla)) {
        PlayerHitAnimInit(tewla, sPlayer.tewla.tewlaHitTran);
    }
}

/// A track only shows the way: the floor under it is what the player stands on.
void findTracks(const zScene& scene) {
    // Counting starts again from zero, so a repeated reset does not list the same tracks twice.
    player.trackCount = 0;
    for (xEnt* ent : scene.allEnts) {
        const bool mayBeTrack =
            ent->baseType == BaseType::SimpleObject || ent->baseType == BaseType::Platform;
        // The limit is tested before the write, which keeps the index inside `tracks`. With 111
        // tracks stored, a further one is left out and also keeps its flags and its collision
        // masks.
        if (mayBeTrack && zEntPlayer_ObjIDIsTrack(ent->id) &&
            player.trackCount < player.maxTracks) {
            player.tracks[player.trackCount++] = ent;
            ent->baseFlags.clear({BaseFlag::ShownInCutscenes, BaseFlag::ReceivesShadows});
            // With both masks empty, no class of entity gathers the track or is pushed by it.
            ent->gatheredBy = ent->pushedBy = {};
        }
    }
}

void findAimingAids() {
    const auto* lane = xSTFindAsset(xStrHash("bowling_lane")).object<RwTexture>(AssetType::Texture);
    // A scene without the texture gets a null raster, never one left over from an earlier scene.
    sPlayer.assets.sBowlingLaneRast = lane ? lane->raster : nullptr;
    sPlayer.assets.sReticleModel =
        xSTFindAsset(xStrHash(playerModel::targetHand)).object<RpAtomic>(AssetType::Model);
}

}  // namespace

void zEntPlayerPreReset() {
    // Cleared first: the other way round, this would wipe out the claim that the out-of-bounds
    // rescue makes below.
    player.controlOff = {};
    if (!oob_state::IsPlayerInControl()) {
        zEntPlayerControlOff(zControlOwner::OutOfBounds);
        player.controlGrace = hugeFloat;
    }
}

// The order matters in places. The balls go before the boulder mode is chosen at the end, the
// entity is placed before the camera aims at it, and the inventory is settled from the game state
// before anything else about the player is touched.
void zEntPlayerReset(zEnt* ent) {
    const zScene& scene = *globals.sceneCur;
    putBallsAway();
    resetInventory();
    resetCondition();
    resetGroundMotion(ent);
    resetJumps();
    resetMoves();
    resetEntity(ent);
    resetCamera();
    resetModels(ent);

    if (scene.sceneID == frontEndScene) {
        // The front end listens to the first pad, while the `Event` claim keeps its input from
        // moving the player.
        globals.pad = &mPad[0];
        zEntPlayerControlOff(zControlOwner::Event);
    }
    // Goes from opaque black to fully clear in one second.
    xScrFxFade({0, 0, 0, 255}, {0, 0, 0, 0}, 1.0f, nullptr, false);

    findTracks(scene);
    findAimingAids();
    cruise_bubble::reset();
    bungee_state::reset();
    // Called in every scene, so that the mode is also switched off when the player leaves the ball
    // playground.
    zEntPlayer_setBoulderMode(scene.sceneID == ballPlaygroundScene);
    zEntPlayerSpeakStop();
}
