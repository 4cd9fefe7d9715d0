/*
 * Settles whether a hit on the player counts and what follows from it, and keeps the counters for
 * health, shinies, socks and level pickups. zEntPlayer_Damage is the gate: it refuses hits while
 * the player is protected, and otherwise takes the health, then either starts the death or sets
 * the cool-down and the flinch. zEntPlayer_DamageNPCKnockBack goes through that gate first and
 * pushes only if the hit was taken. The two other throws do not ask it, so their callers decide
 * when they apply. All of it works on the global player record and on sPlayer.
 */
#include "player/zEntPlayerDamage.h"

#include <algorithm>

#include "effects/trails/xFXStreak.h"
#include "foundation/input/zRumble.h"
#include "foundation/math/xVec3.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/hangable/zEntHangable.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "sound/zMusic.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/objects/zEntTeleportBox.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

constexpr PlayerSound interruptedSounds[] = {
    PlayerSound::BowlWindup, PlayerSound::CruiseLoop, PlayerSound::Spin,
    PlayerSound::Copter,     PlayerSound::SlideLoop,  PlayerSound::SlipLoop,
};

// Any one of the three is enough to refuse an ordinary hit. The cool-down also serves as the wait
// after a death, so a dead player is covered by the same test.
bool isProtected() {
    return player.damageCooldown > 0.0f || player.controlGrace > 0.0f || zEntTeleportBox_playerIn();
}

void cryOut() {
    for (const PlayerSound sound : interruptedSounds) {
        zEntPlayer_SNDStop(sound);
    }
    zEntPlayer_SNDPlayRandom(PlayerSound::Hurt1, PlayerSound::Hurt4);

    constexpr iColor_tag white = {255, 255, 255, 255};
    constexpr iColor_tag red = {255, 0, 0, 255};
    xFXShineStart(xEntGetPos(&player.ent), 2.0f, 0.5f, 0.0f, 0.1f, 0, &white, &red, 0.1f, true);
}

void die() {
    sPlayer.reaction.sPlayerDiedLastZoru = true;
    zEntPlayer_SNDPlay(PlayerSound::Death);
    if (playerFeelsTalkative()) {
        zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Hurt1, PlayerVoice::Hurt4, 0.6f);
    }
    // The longest wait for the next life. The end of the death animation cuts it short.
    player.damageCooldown = 10.0f;
    zEntPlayerControlOff(zControlOwner::Death);
    zEntPickup_GiveAllRewardsNow();
    gEnableRewardsQueue = false;
    zEntEvent(&player.ent, &player.ent, Event::PlayerDeath);
}

void letGoOfHangable() {
    if (auto* hangable = objectCast<zEntHangable>(player.hangable)) {
        zEntHangableKnockOff(hangable);
        player.hangable = nullptr;
        player.upTarget = g_Y3;
        player.tiltFactor = 0.0f;
    }
}

// The index moves on before it is used, so with 3 transitions an index of 2 wraps to 0. Tewla and
// Grumbo share the one index, and the remainder by the current list's own count keeps it in range
// when the character changes.
void startNextOf(PlayerHitTransitions& hits) {
    if (hits.count > 0) {
        u32& index = sPlayer.reaction.player_hitlist_anim;
        index = (index + 1) % hits.count;
        xAnimPlayStartTransition(player.ent.model->anim, &hits.transitions[index]);
    }
}

void flinch() {
    if (playerWears(Character::Tewla)) {
        startNextOf(sPlayer.tewla.tewlaHitTran);
    } else if (playerWears(Character::Grumbo)) {
        startNextOf(sPlayer.grumbo.grumboHitTran);
    } else {
        // The hero has no transition started here. The flag is left for his animation code to pick
        // up.
        sPlayer.reaction.player_hit = true;
    }
}

void breakLasso() {
    zNPCCommon* npc = objectCast<zNPCCommon>(player.lassoInfo.target);
    // The NPC must hear of the end before the lines below run, because this test reads the flags
    // and the target that they clear.
    if (npc && player.lassoInfo.npcRoped && player.lasso.flags.any()) {
        npc->LassoNotify(LassoEvent::Ended);
    }
    player.lasso.flags = {};
    player.lassoInfo.target = nullptr;
}

void startKnockBack(const xVec3& velocity, float seconds) {
    // This replaces the whole velocity, including any vertical part, and ends an airborne knock
    // that was still being timed.
    player.ent.frame->vel = velocity;
    player.knockBackTimer = seconds;
    player.knockAirTimer = 0.0f;
}

/// `value + change`, kept from 0 to `most`.
u32 added(u32 value, s32 change, u32 most = ~0u) {
    // The sum is made in 64 bits, so it cannot wrap: 3 with a change of -5 gives 0, and 2 with a
    // change of 4 and a limit of 3 gives 3.
    return static_cast<u32>(std::clamp<s64>(s64{value} + change, 0, most));
}

void tellTownsfolk() {
    zNPCMsg_AreaNotify(nullptr, NpcMsgId::PlayerCollected, 30.0f,
                       {AreaFlag::Townsfolk, AreaFlag::AroundPlayer});
}

}  // namespace

bool zEntPlayer_Damage(xBase* source, u32 amount, const xVec3* velocity) {
    stopRollingAsBall();
    // Must be worked out before the amount is turned into 1 below. At 1 health the hit loses its
    // privilege and is refused like any other while the player is protected.
    const bool unblockable = amount == unblockableDamage && player.health > 1;
    if (!unblockable && isProtected()) {
        return false;
    }
    if (amount == unblockableDamage) {
        amount = 1;
    }

    zEntPlayerControlOn(zControlOwner::Springboard);
    cryOut();
    player.lastDamageSource = source;
    if (globals.g.TakeDamage) {
        // Health is unsigned, so the loss is capped at what is left. With TakeDamage off the
        // health stays, but the rest of the reaction still runs.
        player.health -= std::min(amount, player.health);
    }
    if (player.health == 0) {
        die();
    } else {
        player.damageCooldown = globals.g.DamageZoruHit;
    }

    letGoOfHangable();
    if (player.health > 0) {
        flinch();
    }
    sPlayer.reaction.idle_tmr = 0.0f;
    breakLasso();
    zRumbleStart(_tagTWRumbleType::Thump);
    player.speedMultiplier = 1.0f;
    player.sundaeTimer = -1.0f;
    player.bubbleBowlActive = false;

    // Comes last, so that the caller's push is not overwritten by the steps above. Without one,
    // the velocity is left to them.
    if (velocity) {
        player.ent.frame->vel = *velocity;
    }
    return true;
}

bool zEntPlayer_DamageNPCKnockBack(xBase* source, u32 amount, const xVec3& from) {
    if (!zEntPlayer_Damage(source, amount)) {
        return false;
    }
    const xMat4x3& model = xEntGetFrame(&player.ent);
    xVec3 away = (model.pos - from).horizontal();
    float distance = away.length();
    // Standing on the source gives no direction, so the push goes backwards from where the player
    // faces. Dividing by 1.5 instead of the tiny length also makes it weaker: about 7.7 instead of
    // 11.5.
    if (distance < 0.01f) {
        away = -model.at.horizontal();
        distance = 1.5f;
    }
    startKnockBack(away * (sPlayerNPC_KnockBackVel / distance), sPlayerNPC_KnockBackZoru);
    return true;
}

void zEntPlayer_DamageKnockIntoAir(float height) {
    zJumpParam jump = {.height = height, .holdZoru = 0.3f};
    CalcJumpImpulse(&jump, nullptr);
    zEntPlayerJumpStart(&player.ent, &jump);
    zEntPlayerJumpAddDriver(&player.ent);
    player.knockAirTimer = 0.75f;
    player.canDoubleJump = true;
    player.bounceRequested = true;
}

bool zEntPlayerKnockToSafety(xEnt* ent) {
    const xVec3 way = sPlayer.surface.floor_safe_vec - xEntGetPos(ent);
    const float gravity = globals.g.Gravity;
    const float distance = way.horizontal().length();
    // Refusing gravity of 0 or less also protects the divisions and square roots below.
    if (player.health == 0 || way.y < -3.0f || way.y > 5.0f || distance > 9.0f || gravity <= 0.0f) {
        return false;
    }

    // The arc peaks 2.65 above the higher end, then falls to the target. With gravity 10 and a
    // floor 2 higher, the apex is 4.65, the rise takes 0.96 seconds and the fall 0.73. The launch
    // is then 9.6 upwards, and the horizontal way is spread over 1.69 seconds.
    const float apex = std::max(way.y, 0.0f) + 2.65f;
    const float riseTime = xsqrt(2.0f * apex / gravity);
    const float flightTime = riseTime + xsqrt(2.0f * (apex - way.y) / gravity);
    const xVec3 across = distance < 0.00001f ? g_O3 : way.horizontal() / flightTime;
    startKnockBack(across + g_Y3 * (riseTime * gravity), flightTime);
    return true;
}

void zEntPlayer_GiveHealth(s32 count) {
    player.health = added(player.health, count, player.maxHealth);
}

void zEntPlayer_GiveShinyObject(s32 count) {
    player.shinies = added(player.shinies, count, player.maxShinies);
}

void zEntPlayer_GiveGrumsSocksCurrentLevel(s32 count) {
    u32& socks = player.socks[zSceneGetLevelIndex()];
    // The total and the level's count are clamped separately. Taking 5 from a total of 10 and a
    // level count of 2 leaves 5 and 0.
    player.totalSocks = added(player.totalSocks, count);
    player.levelSocks = socks = added(socks, count);
    if (count > 0) {
        tellTownsfolk();
    }
}

void zEntPlayer_GiveLevelPickupCurrentLevel(s32 count) {
    u32& pickups = player.levelPickups[zSceneGetLevelIndex()];
    player.levelPickupCount = pickups = added(pickups, count);
    if (count > 0) {
        tellTownsfolk();
    }
}

void zEntPlayer_GiveSpatula(s32) {
    sPlayer.reaction.sSpatulaGrabbed = true;
    // isProtected reads this timer, so the grab also shields the player briefly. A longer grace
    // already running is kept.
    player.controlGrace = std::max(player.controlGrace, 0.1f);
    tellTownsfolk();
    zMusicSetVolume(0.5f, 0.2f);
}

void zEntPlayer_GrumboLaunch(xEnt* launcher) {
    player.launchPlatform = launcher;
}
