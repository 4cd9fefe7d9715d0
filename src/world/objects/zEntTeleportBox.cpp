/*
 * Carries the player between paired boxes by passing control back and forth between the frame
 * update and the animations. The update sets cues, transitions wait for them, and timed effects
 * within the animations set the next stage, which the update then acts on once. The entered box
 * goes through JumpingIn and Teleporting and back to None, while its partner goes through Arrived
 * and Ejected and returns to None when the player has left it. Init must have run for the boxes
 * before InitAll examines their animations, and Setup finds the partners. The prompt, the flag for
 * a player inside and the check of the animations are shared by all boxes.
 */
#include "world/objects/zEntTeleportBox.h"

#include <algorithm>
#include <utility>

#include "effects/game/zFXBubbles.h"
#include "effects/screen/iScrFX.h"
#include "foundation/input/zRumble.h"
#include "foundation/math/xMath3.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetRefusal.h"
#include "packages/xSerial.h"
#include "platform/base/report.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zEntPlayer.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneMarker.h"

namespace {

using Box = _zEntTeleportBox;

constexpr float nearDistance = 3.4f;
constexpr float flightSeconds = 1.2f;  ///< Without control, after being thrown out.

constexpr zPlayerRecord& player = globals.player;

bool sPlayerIn = false;
xEnt* sTeleportUI = nullptr;

bool isPlayerNear(const Box& box) {
    // Squares are compared, which saves a root: the limit is 11.56.
    return xVec3Dist2(xEntGetCenter(&player.ent), xEntGetPos(&box)) < SQ(nearDistance);
}

void playAt(const Box& box, const char* sound, float delay = 0.0f) {
    xSndPlay3D(xStrHash(sound), xSndEffectVolume, 0.0f, xSndPriorityNormal, {}, &xEntGetPos(&box),
               0.0f, sound_category::Effects, delay);
}

void burstBubbles(const Box& box) {
    zFX_SpawnBubbleHit(xEntGetPos(&box) + g_Y3, 50);
}

// The animation table.

Box& boxOf(void* object) {
    return *static_cast<Box*>(object);
}

// The test only looks at the cue. It is cleared by takeCue when the transition is really taken, so
// a cue set during another animation waits for its turn.
template <TeleportCue Cue>
bool hasCue(xAnimTransition*, xAnimSingle*, void* box) {
    return boxOf(box).cues.has(Cue);
}

template <TeleportCue Cue>
void takeCue(xAnimTransition*, xAnimSingle*, void* box) {
    boxOf(box).cues.clear(Cue);
}

// Covers a box whose flag is set while its animation is still Closed, as after an event or a load.
// This way of opening has no bubbles or sound, unlike CtoOCB.
bool OpenCheck(xAnimTransition*, xAnimSingle*, void* box) {
    return boxOf(box).open;
}

// Nearness alone starts the opening animation. The box's flag is set later, by the effect half a
// second into Closed2Open.
bool CtoOCheck(xAnimTransition*, xAnimSingle*, void* box) {
    return isPlayerNear(boxOf(box));
}

void CtoOCB(xAnimTransition*, xAnimSingle*, void* box) {
    burstBubbles(boxOf(box));
    playAt(boxOf(box), worldSound::boxOpen);
}

// Ends the journey for the entered box. With its stage back at None, catchPlayer can take the
// player again.
void JItoOCB(xAnimTransition*, xAnimSingle*, void* box) {
    boxOf(box).cues.clear(TeleportCue::JumpInFinished);
    boxOf(box).stage = TeleportStage::None;
}

void JumpInEffectPlrInvisibleCB(Box&) {
    zEntEvent(&player.ent, Event::Invisible);
}

// Only announces the stage; sendPlayerOn does the move when the update sees the change. The player
// was hidden 0.1 s earlier, so he is not seen to jump across.
void JumpInEffectPlrTeleportCB(Box& box) {
    box.stage = TeleportStage::Teleporting;
}

void JumpInEffectJIAnimCB(Box& box) {
    box.cues.set(TeleportCue::JumpInFinished);
}

void JumpOutEffectPlrVisibleCB(Box&) {
    zEntEvent(&player.ent, Event::Visible);
    // Ends the blur that sendPlayerOn began at the other box.
    iCameraMotionBlurActivate(false);
}

void JumpOutEffectPlrEjectCB(Box& box) {
    box.stage = TeleportStage::Ejected;
    // Starts the countdown in returnControlInTime. Control was taken at the other box, but it is
    // this one that gives it back.
    box.controlTimer = flightSeconds;
    burstBubbles(box);
}

void JumpOutEffectJOAnimCB(Box& box) {
    box.cues.set(TeleportCue::JumpOutFinished);
}

void CtoOEffectTboxEnableCB(Box& box) {
    zEntTeleportBox_Open(&box);
}

// Fits a plain action on a box to the signature of an animation effect, so the table below can
// name the action directly.
template <void (*Action)(Box&)>
u32 onBox(AnimEffectEvent, xAnimActiveEffect*, xAnimSingle*, void* box) {
    Action(boxOf(box));
    return 0;
}

constexpr struct {
    xAnimStateRow row;
    const char* file;
} states[] = {
    {{"Closed", AnimStateFlag::Loop}, "teleportation_box_closed.anm"},
    {{"Open", AnimStateFlag::Loop}, "teleportation_box_open.anm"},
    {{"JumpIn"}, "teleportation_box_jumpin_teleport.anm"},
    {{"Teleport"}, "teleportation_box_teleport.anm"},
    {{"JumpOut"}, "teleportation_box_teleport_jumpout.anm"},
    {{"Closed2Open"}, "teleportation_box_closedtoopen.anm"},
};

// Times are seconds into the state's animation. An effect later than the animation's end would not
// come, which is what animationsCarry checks for.
constexpr struct {
    const char* state;
    float time;
    xAnimEffectCB callback;
} effects[] = {
    {"JumpIn", 0.4f, onBox<JumpInEffectPlrInvisibleCB>},
    {"JumpIn", 0.5f, onBox<JumpInEffectPlrTeleportCB>},
    {"JumpIn", 1.2f, onBox<JumpInEffectJIAnimCB>},
    {"JumpOut", 0.4f, onBox<JumpOutEffectPlrVisibleCB>},
    {"JumpOut", 0.9f, onBox<JumpOutEffectPlrEjectCB>},
    {"JumpOut", 1.2f, onBox<JumpOutEffectJOAnimCB>},
    {"Closed2Open", 0.5f, onBox<CtoOEffectTboxEnableCB>},
};

using enum TeleportCue;

constexpr auto JumpInCheck = hasCue<JumpIn>;
constexpr auto JumpInCB = takeCue<JumpIn>;
constexpr auto JumpOutCheck = hasCue<JumpOut>;
constexpr auto JumpOutCB = takeCue<JumpOut>;
constexpr auto JItoOCheck = hasCue<JumpInFinished>;
constexpr auto JOtoOCheck = hasCue<JumpOutFinished>;
constexpr auto JOtoOCB = takeCue<JumpOutFinished>;

// From, to, test, action, priority and blend.
constexpr xAnimTransitionRow transitions[] = {
    {"Closed", "Closed2Open", OpenCheck, nullptr, 1, 0.2f},
    {"Closed Open Closed2Open", "JumpOut", JumpOutCheck, JumpOutCB, 1, 0.1f},
    {"Closed2Open Open", "JumpIn", JumpInCheck, JumpInCB, 10, 0.1f},
    {"JumpIn", "Open", JItoOCheck, JItoOCB, 1, 0.1f},
    {"JumpOut", "Open", JOtoOCheck, JOtoOCB, 1, 0.1f},
    {"Closed", "Closed2Open", CtoOCheck, CtoOCB, 1, 0.1f},
};

/// Where the player waits for a cue that only the animation gives.
constexpr const char* carryingStates[] = {"JumpIn", "JumpOut"};

/// Whether the scene's boxes can carry the player, which depends on their shared animations.
bool sBoxesCarry = true;

// For JumpIn this is the largest of 0.4, 0.5 and 1.2, so 1.2. A state without effects gives 0.
float lastCueOf(std::string_view state) {
    float last = 0.0f;
    for (const auto& effect : effects) {
        if (effect.state == state) {
            last = std::max(last, effect.time);
        }
    }
    return last;
}

/// Without this the player would stay in the box, hidden and held.
bool animationsCarry(const xAnimTable& table) {
    for (const char* name : carryingStates) {
        const xAnimState* state = xAnimTableGetState(&table, name);
        const float last = lastCueOf(name);
        // The animation must run longer than its last cue: one of exactly 1.2 s is refused, as the
        // cue might not be reached.
        if (!state || !state->file || state->file->duration <= last) {
            reportProblem(
                "teleport boxes carry nobody: their animation \"%s\" is missing or ends "
                "before %.1f s",
                name, last);
            return false;
        }
    }
    return true;
}

// A box can have a model but no animation, and then no cue would ever be answered. The model
// itself must exist.
bool isAnimated(const Box& box) {
    return box.model->anim != nullptr;
}

xAnimTable* buildAnimTable() {
    xAnimTable* table = xAnimTableNew("TBox");
    for (const auto& [row, file] : states) {
        xAnimTableNewState(table, row);
        // A missing file leaves its state in the table without an animation. For JumpIn and
        // JumpOut, animationsCarry finds that later.
        if (const xAnimRaw raw = xAnimRawFromAsset(xSTFindAsset(xStrHash(file)))) {
            xAnimTableAddFile(table, xAnimFileNew(raw, file), row.name);
        }
    }
    xAnimTableAddTransitions(table, transitions);
    // Effects are attached by looking up their state by name, so the states must have been added
    // before.
    for (const auto& [state, time, callback] : effects) {
        xAnimStateNewEffect(xAnimTableGetState(table, state), AnimEffectFlag::Enabled, time, 0.0f,
                            callback);
    }
    return table;
}

// The frame.

void updatePrompt(Box& box) {
    // Stores the new nearness and yields the old one. The prompt is a single entity for all boxes,
    // so a box hides it only in the frame when the player leaves; if distant boxes hid it every
    // frame, they would undo what the near one shows.
    const bool wasNear = std::exchange(box.playerNear, isPlayerNear(box));
    if (!sTeleportUI) {
        return;
    }
    // Read once, so that events are sent only where they change something and not in every frame.
    const bool shown = xEntIsVisible(sTeleportUI);
    if (!box.playerNear) {
        if (wasNear) {
            zEntEvent(sTeleportUI, Event::Invisible);
        }
    } else if (cruise_bubble::active()) {
        if (shown) {
            zEntEvent(sTeleportUI, Event::Invisible);
        }
    } else if (!shown && box.partner && !box.partner->open) {
        zEntEvent(sTeleportUI, Event::Visible);
    }
}

bool isPlayerInside(const Box& box) {
    const xVec3& feet = xEntGetPos(&player.ent);
    // Two points stand for the player, his position and one half a unit above, and either of them
    // in either trigger is enough.
    return std::ranges::any_of(box.triggers, [&](const xBox& trigger) {
        return xPointInBox(trigger, feet) || xPointInBox(trigger, feet + g_Y3 * 0.5f);
    });
}

void catchPlayer(Box& box) {
    const bool inside = isPlayerInside(box);
    const bool usable =
        sBoxesCarry && zEntTeleportBox_isOpen(&box) && isAnimated(box) && isAnimated(*box.partner);
    // He must be falling or level, so a jump up past the box does not catch him. The stage must be
    // None, which rules out a box that is already carrying him or has just thrown him out.
    if (inside && box.stage == TeleportStage::None && usable && player.ent.frame->vel.y <= 0.0f &&
        player.health != 0) {
        box.cues.set(JumpIn);
        box.stage = TeleportStage::JumpingIn;
    } else if (!inside && box.stage == TeleportStage::Ejected) {
        box.stage = TeleportStage::None;
    }
    // The shared flag is written only when this box's answer changes. Every box runs this each
    // frame, and an empty one would otherwise erase what the occupied one had set.
    if (std::exchange(box.playerInside, inside) != inside) {
        sPlayerIn = inside;
    }
}

float launchHeading(const Box& box) {
    return degreesToRadians(static_cast<float>(box.teleportAsset->launchAngle.get()));
}

/// The camera's angle is where it stands as seen from the player, opposite to where it looks.
void aimCamera(const Box& box) {
    // The remainder keeps the turned angle within a circle: 90 becomes 270, and 270 becomes 450
    // and then 90.
    const u32 degrees = (box.teleportAsset->cameraAngle + 180) % 360;
    // Current and goal angle are set together, so no difference remains for the camera to swing
    // through.
    globals.camera.pCur = globals.camera.pGoal = degreesToRadians(static_cast<float>(degrees));
}

void swallowPlayer(Box& box) {
    // The box stops colliding with the player, so he can sink into it. sendPlayerOn restores this
    // once he is hidden.
    box.gatheredBy.clear(CollisionClass::Player);
    zEntPlayerControlOff(zControlOwner::TeleportBox);
    xVec3& vel = player.ent.frame->vel;
    // Sideways motion is stopped so that he stays over the box; his fall is left as it was.
    vel.x = vel.z = 0.0f;
    player.knockAirTimer = 0.0f;
    playAt(box, worldSound::boxShuffleAlt, 0.1f);
    zRumbleStart(_tagTWRumbleType::LongerBuzz);
}

void movePlayerInto(const Box& box) {
    xMat4x3& mat = xEntGetFrame(&player.ent);
    // Only the heading is replaced; his other two angles are kept. It is the heading that
    // throwPlayerOut will use, so he already faces the way he will fly.
    xVec3 angles = xMat3x3GetEuler(mat);
    angles.x = launchHeading(box);
    xMat3x3Euler(mat, angles);
    mat.pos = xEntGetPos(&box);
    // His frame holds a second matrix, which must agree with the one just changed.
    player.ent.frame->mat = mat;
}

void sendPlayerOn(Box& box) {
    zEntPickup_GiveAllRewardsNow();
    box.gatheredBy.set(CollisionClass::Player);
    if (Box* partner = box.partner) {
        movePlayerInto(*partner);
        // This sets the other box's stage from outside. Its own update notices the difference from
        // its previousStage, whichever of the two is updated first.
        partner->stage = TeleportStage::Arrived;
        if (zEntTeleportBox_isClosed(partner)) {
            zEntEvent(partner, Event::OpenTeleportBox);
        }
        iCameraMotionBlurActivate(true);
    }
    zRumbleStart(_tagTWRumbleType::Tick);
    zPadAddRumble(_tagRumbleType::VeryLightSharp, 0.4f, RumbleOrder::Append, 0);
}

void throwPlayerOut(const Box& box) {
    // A heading of 90 degrees gives a velocity of 2.7 along x, 0 along z and 15 upwards.
    const float heading = launchHeading(box);
    player.ent.frame->vel = xVec3{isin(heading), 0.0f, icos(heading)} * 2.7f + g_Y3 * 15.0f;
    playAt(box, worldSound::boxShuffleOpen);
    playAt(box, worldSound::boxOpen);
    zRumbleStart(_tagTWRumbleType::Slam);
}

// Called only in the frame when the stage has changed, so each of these actions happens once per
// stage.
void enterStage(Box& box) {
    switch (box.stage) {
        case TeleportStage::JumpingIn:
            swallowPlayer(box);
            break;
        case TeleportStage::Teleporting:
            sendPlayerOn(box);
            break;
        case TeleportStage::Arrived:
            box.cues.set(JumpOut);
            break;
        case TeleportStage::Ejected:
            throwPlayerOut(box);
            break;
        case TeleportStage::None:
            break;
    }
}

void returnControlInTime(Box& box, float dt) {
    // True around the moment the timer crosses 0. With steps of 0.25 s, 1.2 runs down to 0.2,
    // where control is returned, then to -0.05, where it is returned once more, then to -0.3,
    // where nothing happens.
    if (std::fabs(box.controlTimer) < box.lastStep) {
        zEntPlayerControlOn(zControlOwner::TeleportBox);
    }
    // Kept for the next frame's test, which has to compare the timer with the step that was last
    // taken from it.
    box.lastStep = dt;
    box.controlTimer -= dt;
}

void zEntTeleportBox_Update(xEnt* ent, xScene* scene, float dt) {
    Box& box = *static_cast<Box*>(ent);
    xEntUpdate(&box, scene, dt);
    updatePrompt(box);
    // Comes before the comparison of stages, so a player caught here is swallowed in the same
    // frame.
    catchPlayer(box);
    // Repeated for as long as the stage lasts, which holds the camera behind the launch until he
    // is thrown out.
    if (box.stage == TeleportStage::Arrived) {
        aimCamera(box);
    }
    if (box.stage != box.previousStage) {
        enterStage(box);
    }
    // Updated after enterStage; any earlier and the change would go unnoticed.
    box.previousStage = box.stage;
    returnControlInTime(box, dt);
}

void zEntTeleportBoxEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    Box* box = static_cast<Box*>(to);
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            xEntShow(box);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            xEntHide(box);
            break;
        // The combined events change visibility and then fall through to the collision part.
        case Event::CollisionVisibleOn:
            xEntShow(box);
            [[fallthrough]];
        case Event::CollisionOn:
            box->gatheredBy.set(characterClasses);
            break;
        case Event::CollisionVisibleOff:
            xEntHide(box);
            [[fallthrough]];
        case Event::CollisionOff:
            box->gatheredBy.clear(characterClasses);
            break;
        case Event::OpenTeleportBox:
            zEntTeleportBox_Open(box);
            break;
        case Event::CloseTeleportBox:
            zEntTeleportBox_Close(box);
            break;
        default:
            break;
    }
}

/// All boxes look alike, so their assets do not hold an entity's.
xEntAsset* makeEntityAsset(const teleport_asset& record, const xVec3& pos) {
    // Stands in for an entity asset: the record supplies only the identity and base flags, the
    // marker the position, and the rest is the same for all boxes.
    auto* asset = xMemNew<xEntAsset>();
    asset->id = record.id;
    asset->baseType = Box::kind;
    asset->baseFlags = record.baseFlags.get() | BaseFlag::Persistent | BaseFlag::Entity;
    asset->flags = EntFlag::Visible;
    asset->moreFlags = MoreFlag::AnimatedCollision;
    asset->pos = pos;
    asset->scale = g_Onez;
    asset->red = asset->green = asset->blue = asset->alpha = 1.0f;
    asset->modelID = xStrHash(teleportBoxModelName);
    return asset;
}

}  // namespace

bool zEntTeleportBox_Init(Box* box, AssetView asset) {
    const auto* record = asset.record<teleport_asset>();
    if (!record) {
        return refuseAsset("its %u bytes are fewer than its record's %zu", asset.size(),
                           sizeof(teleport_asset));
    }
    const std::optional<xVec3> pos = zSceneFindMarker(record->markerID);
    if (!pos) {
        return refuseAsset("its marker %08X is not in the scene", u32{record->markerID});
    }
    if (!zEntInit(box, makeEntityAsset(*record, *pos), teleportBoxEntityType)) {
        return false;
    }
    // The box keeps a pointer to the record, which Setup and the launch read later, so the asset
    // must outlive the box.
    box->teleportAsset = record;
    box->gatheredBy.set(characterClasses);
    box->pushedBy.set(CollisionClass::Player);
    box->eventFunc = zEntTeleportBoxEventCB;
    box->update = zEntTeleportBox_Update;
    xEntReset(box);
    xAnimPoolAlloc(&g_xSceneCur->animPool, box, buildAnimTable(), box->model);
    return true;
}

void zEntTeleportBox_InitAll() {
    sPlayerIn = false;
    const std::span<Box> boxes = globals.sceneCur->block<Box>();
    // One animated box can answer for all, since every table is built from the same files. With
    // none, the flag stays true, and catchPlayer still refuses boxes without animation.
    const auto animatedBox = std::ranges::find_if(boxes, isAnimated);
    sBoxesCarry = animatedBox == boxes.end() || animationsCarry(*animatedBox->model->anim->table);
}

void zEntTeleportBox_Setup(Box* box) {
    zEntSetup(box);
    box->open = false;
    box->stage = TeleportStage::None;
    box->partner = objectCast<Box>(zSceneFindObject(box->teleportAsset->partnerID));
    if (!box->partner) {
        reportProblem("teleport box %08X has no partner and leads nowhere", box->id);
    }
    box->cues = {};
    // With no last step and a timer already below 0, returnControlInTime never fires before a real
    // launch: after any step dt the timer is at most -1 - dt, always further from 0 than dt.
    box->lastStep = 0.0f;
    box->controlTimer = -1.0f;

    const xVec3& pos = xEntGetPos(box);
    // Each trigger gives its upper corner and then its lower one. For a box at (10, 0, 5) the
    // second spans x 9.39 to 10.61, y -0.1 to 1.2 and z 4.34 to 5.34. They lie along the world's
    // axes and are computed once, so they follow neither a turn nor a move of the box.
    box->triggers[0] = {pos + xVec3{0.333f, 2.5f, 0.09f}, pos + xVec3{-0.277f, -0.1f, -0.41f}};
    box->triggers[1] = {pos + xVec3{0.61f, 1.2f, 0.34f}, pos + xVec3{-0.61f, -0.1f, -0.66f}};
    sTeleportUI = entityCast(zSceneFindObject(xStrHash(menuName::teleportBoxPrompt)));
}

// Load must read in exactly this order. Partner, cues and timer are not written; they come from
// Setup.
void zEntTeleportBox_Save(const Box* box, xSerial* serial) {
    zEntSave(box, serial);
    serial->Write_b1(box->open);
    serial->Write(static_cast<u32>(box->stage));
}

void zEntTeleportBox_Load(Box* box, xSerial* serial) {
    zEntLoad(box, serial);
    serial->Read_b1(&box->open);
    u32 stage = 0;
    serial->Read(&stage);
    // If this differs from previousStage, the next update enters it as though it had just been
    // reached.
    box->stage = TeleportStage{stage};
}

bool zEntTeleportBox_playerIn() {
    return sPlayerIn;
}
