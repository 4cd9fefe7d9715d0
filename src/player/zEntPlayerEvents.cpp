// What the level's links and scripts can ask of the player.

#include "collision/motion/xMovePoint.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "foundation/input/zRumble.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/cruise/cruise_bubble.h"
#include "player/motion/motionHelpers.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/shadow/xShadow.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

constexpr float remarkDelay = 0.5f;

struct FirstSight {
    Event event;
    PlayerVoice first;
    // An entry that names one voice gets a range of just that voice. Only an entry with two gives
    // a choice.
    PlayerVoice last = first;
};

constexpr FirstSight firstSights[] = {
    {Event::SeeZuruvu, PlayerVoice::SeeZuruvu},
    {Event::SeeHammer, PlayerVoice::SeeHammer},
    {Event::SeeZezIra, PlayerVoice::SeeZezIra},
    {Event::SeeVEvuv, PlayerVoice::SeeVEvuv},
    {Event::SeeZudiduz, PlayerVoice::SeeZudiduz},
    {Event::SeeVoveviRavi, PlayerVoice::SeeVoveviRavi},
    {Event::SeeRir, PlayerVoice::SeeRir},
    {Event::SeeZuzavezo, PlayerVoice::SeeZuzavezo},
    {Event::SeeDodav, PlayerVoice::SeeDodav},
    {Event::SeeMedusor, PlayerVoice::SeeMedusor},
    {Event::SeeRavid, PlayerVoice::SeeRavid},
    {Event::SeeGrimwake, PlayerVoice::SeeGrimwake},
    {Event::SeeTewlaBoss, PlayerVoice::SeeTewlaBoss},
    {Event::SeeGrumboBoss, PlayerVoice::SeeGrumboBoss1, PlayerVoice::SeeGrumboBoss2},
    {Event::SeeCorvelBoss, PlayerVoice::SeeCorvelBoss},
    {Event::SeeRobotDorrig, PlayerVoice::SeeRobotDorrig},
};

/// Halves go away from zero.
s32 rounded(float value) {
    // 2.5 becomes 3 and -2.5 becomes -3. The limiting comes after the rounding, so a huge
    // parameter cannot overflow the conversion.
    return saturate<s32>(std::round(value));
}

/// Where a scripted walk to the object goes. The origin for a kind that has no place.
xVec3 GetPosVec(xBase* object) {
    switch (object->baseType) {
        case BaseType::LooseEntity:
        case BaseType::Player:
        case BaseType::Pickup:
        case BaseType::Platform:
        case BaseType::SpareEntity:
        case BaseType::SimpleObject:
        case BaseType::BodyPart:
        case BaseType::Pendulum:
        case BaseType::Hangable:
        case BaseType::Button:
        case BaseType::Destructible: {
            const xEnt* ent = static_cast<xEnt*>(object);
            // An entity without a model has no current position to read, so the place given in its
            // asset is used.
            return ent->model ? xEntGetPos(ent) : ent->asset->pos.get();
        }
        case BaseType::MovePoint:
            return xMovePointGetPos(static_cast<xMovePoint*>(object));
        default:
            return g_O3;
    }
}

// Control.

void takeControl() {
    stopRollingAsBall();
    zEntPlayerControlOff(zControlOwner::Event);
    // Withdraws a return that returnControl has asked for but that has not happened yet. Otherwise
    // it could end the new hold early.
    player.controlReturnPending = false;
    player.arriveMode = ArriveMode::None;
    xScrFxLetterbox(true);
}

void returnControl() {
    // Control is not handed back here. The request stays pending, and a takeControl that comes
    // before it is met cancels it.
    player.controlReturnPending = true;
    player.arriveMode = ArriveMode::None;
    xScrFxLetterbox(false);
}

ArriveMode walkModeOf(float param) {
    constexpr ArriveMode modes[] = {ArriveMode::Walk, ArriveMode::Run, ArriveMode::Jump};
    const u32 index = saturate<u32>(param);
    // 0, 1 and 2 give Walk, Run and Jump. Anything beyond, such as 3, falls back to Walk.
    return index < std::size(modes) ? modes[index] : ArriveMode::Walk;
}

void sendTo(xBase* target, ArriveMode mode) {
    // A scripted walk works only while control is away, so ControlOff has to arrive before
    // MoveToTarget or FaceTarget. The other order fails twice over: the request is ignored here,
    // and takeControl clears the arrive mode anyway.
    if (target && !player.inControl()) {
        player.arriveMode = mode;
        player.arrivePoint = GetPosVec(target);
        player.arriveTarget = target;
    }
}

void returnToStart(xEnt* ent) {
    if (ent && ent->asset && ent->frame && ent->model) {
        // The frame and the model each hold a position, and both must be set, or the object would
        // be in two places. The velocity and rotation are cleared so that it does not carry on
        // with its old motion.
        ent->frame->mat.pos = xEntGetPos(ent) = ent->asset->pos;
        ent->frame->vel = {};
        ent->frame->rot = {g_Y3, 0.0f};
    }
}

void handleOutOfBounds(xBase* to) {
    // Any other entity is simply put back where the level placed it. Only the player goes through
    // the rescue sequence.
    if (to != &player.ent) {
        returnToStart(entityCast(to));
        return;
    }
    globals.padNoticeLatch = true;
    stopRollingAsBall();
    oob_state::force_start();
}

// Health.

void kill(xBase* from) {
    stopRollingAsBall();
    // A player already at 0 is left alone, so the death does not start a second time.
    if (player.health != 0) {
        // Without this, the cool-down of a recent hit would refuse the killing one. The control
        // grace and the teleport box are not overridden and can still do so. The amount passed is
        // exactly what is left, so 3 health takes 3 damage.
        player.damageCooldown = 0.0f;
        zEntPlayer_Damage(from, player.health);
    }
}

void hit(xBase* from) {
    stopRollingAsBall();
    if (player.health != 0) {
        // Unlike kill, this leaves the cool-down in place, so hits in quick succession count once.
        zEntPlayer_Damage(from, 1);
    }
}

/// A negative count hurts, and throws the player `knockHeight` up: the usual height for 0, and not
/// at all for less.
void giveHealth(xBase* from, s32 count, float knockHeight) {
    if (count >= 0) {
        // A count of 0 still gives one point, so a link with no parameter set is useful.
        zEntPlayer_GiveHealth(count == 0 ? 1 : count);
        return;
    }
    // Subtracting as unsigned turns -3 into 3, and is defined even for the lowest s32, which has
    // no positive counterpart.
    const u32 damage = 0u - static_cast<u32>(count);
    // A refused hit must not throw the player, and neither must a fatal one, which has already
    // started the death.
    if (!zEntPlayer_Damage(from, damage) || player.health == 0) {
        return;
    }
    // An unblockable hit with a height of 0 keeps that 0 and so does not throw. An ordinary one
    // gets the usual height from the settings.
    if (knockHeight == 0.0f && damage != unblockableDamage) {
        knockHeight = globals.g.DamageGiveHealthKnock;
    }
    if (knockHeight > 0.0f) {
        zEntPlayer_DamageKnockIntoAir(knockHeight);
    }
}

void fallToDeath() {
    stopRollingAsBall();
    const u32 state = xStrHash(playerStateName());
    // Either state means that the fall is already being played, and a repeated event would restart
    // its timer.
    if (state == xStrHash("Fall_losechance") || state == xStrHash("Fall_losedrop")) {
        return;
    }
    player.fallDeathTimer = 1.2f;
    // Health is set directly instead of through zEntPlayer_Damage, so none of the hurt reaction or
    // `die` runs here. The long cool-down then refuses later hits during the fall, and at 0 health
    // even unblockable damage does not get past it.
    player.health = 0;
    player.damageCooldown = 15.0f;
    stopHorizontal(player.ent.frame->vel);
}

// Inventory.

void givePowerUp(s32 which) {
    enum PowerUp : s32 { BubbleBowl, CruiseBubble };
    // The numbers come from level data: 0 and 1 unlock a move, and any other value does nothing.
    if (which == BubbleBowl) {
        player.bubbleBowlUnlocked = true;
    } else if (which == CruiseBubble) {
        player.cruiseBubbleUnlocked = true;
    }
}

/// Socks that were traded in have left the total but not their level's count, so the total can be
/// the smaller of the two.
void setLevelSocks(u32 count) {
    u32& socks = player.socks[zSceneGetLevelIndex()];
    // The total changes by the difference between the new and the old level count: 10 in total
    // with 8 here, set to 5, gives 7. With a total of 3 the same change gives 0. The sum is done
    // in double, which holds every u32 exactly and can go below zero before it is limited.
    player.totalSocks = saturate<u32>(static_cast<double>(player.totalSocks) + count - socks);
    socks = count;
}

void takeSocks(s32 count) {
    if (count > 0) {
        // Only the total pays, so the level's own count stays as it was. Asking for more than
        // there is leaves 0, and a negative count gives nothing.
        player.totalSocks -= std::min(static_cast<u32>(count), player.totalSocks);
    }
}

// Others.

void rumble(float seconds, _tagRumbleType timed, _tagTWRumbleType untimed) {
    // A given time queues a timed rumble behind those already waiting. With 0 a preset pattern is
    // started instead.
    if (seconds != 0.0f) {
        zPadAddRumble(timed, seconds, RumbleOrder::Append, 0);
    } else {
        zRumbleStart(untimed);
    }
}

void launchShrapnel(const AssetView& shrapnel) {
    if (shrapnel) {
        const xVec3 velocity = player.predictedDir * player.predictedSpeed;
        zShrapnelLaunch(shrapnel, player.ent.model, &velocity);
    }
}

Character characterOf(float param) {
    if (param == static_cast<float>(Character::Grumbo)) {
        return Character::Grumbo;
    }
    // The parameter must equal a character's number exactly. Everything else selects Corvel.
    return param == static_cast<float>(Character::Tewla) ? Character::Tewla : Character::Corvel;
}

/// Only a beginner still finds it worth mentioning.
void maybeBoast(PlayerVoice first, PlayerVoice last) {
    if (playerFeelsTalkative()) {
        zEntPlayer_SNDPlayStreamRandom(0, 20, first, last, remarkDelay);
    }
}

void remarkOnFirstSight(Event event) {
    for (const FirstSight& sight : firstSights) {
        // Called for every event that has no case of its own, so one that is not in the table
        // passes without effect.
        if (sight.event == event) {
            zEntPlayer_SNDPlayStreamRandom(sight.first, sight.last, remarkDelay);
        }
    }
}

}  // namespace

void zEntPlayerEventCB(xBase* from, xBase* to, Event event, EventParams params,
                       EventWidget widget) {
    // The cruise bubble sees each event first, and what it claims never reaches the player's own
    // handling.
    if (cruise_bubble::event_handler(from, event, params, to)) {
        return;
    }

    switch (event) {
        case Event::Visible:
            player.drawPlayer = true;
            break;
        case Event::Invisible:
            player.drawPlayer = false;
            // The shadow is kept by its own manager, so not drawing the player would not by itself
            // remove it.
            xShadowManager_Remove(&player.ent);
            break;

        case Event::ControlOff:
            takeControl();
            break;
        case Event::ControlOn:
            returnControl();
            break;
        case Event::MoveToTarget:
            sendTo(widget.object(), walkModeOf(params[1]));
            break;
        case Event::FaceTarget:
            sendTo(widget.object(), ArriveMode::Face);
            break;
        case Event::PatrolOff:
            player.arriveMode = ArriveMode::None;
            break;
        case Event::OutOfBounds:
            handleOutOfBounds(to);
            break;
        case Event::SwitchPlayerCharacter:
            // Only the choice is stored. This call swaps no model.
            gCurrentPlayer = characterOf(params[0]);
            break;

        case Event::Kill:
            kill(from);
            break;
        case Event::Hit:
            hit(from);
            break;
        case Event::GiveHealth:
            giveHealth(from, saturate<s32>(params[0]), params[1]);
            break;
        case Event::FallToDeath:
            fallToDeath();
            break;

        case Event::GiveShinyObjects:
            zEntPlayer_GiveShinyObject(rounded(params[0]));
            break;
        case Event::GivePowerUp:
            givePowerUp(saturate<s32>(params[0]));
            break;
        case Event::GiveSocks:
            zEntPlayer_GiveGrumsSocksCurrentLevel(saturate<s32>(params[0]));
            break;
        case Event::SetSocks:
            setLevelSocks(saturate<u32>(params[0]));
            break;
        case Event::TakeSocks:
            takeSocks(rounded(params[0]));
            break;
        case Event::GiveCollectables:
            zEntPlayer_GiveLevelPickupCurrentLevel(saturate<s32>(params[0]));
            break;
        case Event::SetCollectables:
            player.levelPickups[zSceneGetLevelIndex()] = saturate<u32>(params[0]);
            break;

        case Event::PlayerRumbleTest:
            zRumbleStart(_tagTWRumbleType::LongHum);
            break;
        case Event::PlayerRumbleLight:
            rumble(params[0], _tagRumbleType::LightSharp, _tagTWRumbleType::LightShake);
            break;
        case Event::PlayerRumbleMedium:
            rumble(params[0], _tagRumbleType::MediumSharp, _tagTWRumbleType::MediumShake);
            break;
        case Event::PlayerRumbleHeavy:
            rumble(params[0], _tagRumbleType::HeavySharp, _tagTWRumbleType::HeavyShake);
            break;
        case Event::LaunchShrapnel:
            launchShrapnel(widget.asset(AssetType::Shrapnel));
            break;

        case Event::DestroyedTiki:
            maybeBoast(PlayerVoice::TikiDestroyed1, PlayerVoice::TikiDestroyed3);
            break;
        case Event::DestroyedRobot:
            maybeBoast(PlayerVoice::RobotDestroyed1, PlayerVoice::RobotDestroyed3);
            break;
        default:
            remarkOnFirstSight(event);
            break;
    }
}
