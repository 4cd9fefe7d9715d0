/// Collecting: the touch, the flight to the player, and what each kind gives.

#include "world/objects/zEntPickupCollect.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "collision/grid/zGrid.h"
#include "effects/bursts/xFXFireworks.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/bungee/bungee_state.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerBall.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerSound.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupRender.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"

namespace {

// In radii of the player's bound.
constexpr float attractionReach = 4.0f;
constexpr float graspReach = 1.5f;

constexpr float respawnSeconds = 0.5f;
constexpr float spatulaShowSeconds = 3.5f;
constexpr u32 highestMaxHealth = 6;

float sSpatulaGrabbedLife = spatulaShowSeconds;
float sSpatulaGrabbedSpinMult = 0.0f;

/// A spatula that is caught on the bungee counts at once, and is shown off after the landing.
zEntPickup* sSpatulaBungeeDeferred = nullptr;
zEntPickup* sSpatulaAlreadyGiven = nullptr;

const xSphere& playerSphere() {
    return globals.player.ent.bound.sphere;
}

bool oneInFour() {
    return xrand() % 4 == 3;
}

// The touch.

void launchFireworks(const zEntPickup& pickup, int count, float shortestFuse) {
    for (int i = 0; i < count; ++i) {
        const float fuse = shortestFuse + xurand();
        xFXFireworksLaunch(fuse, xEntGetPos(&pickup), 0.1f + 0.5f * xurand());
    }
}

/// A spatula is tall, so it is tested as two spheres, one above the other.
bool reachesSpatula(const xVec3& pos) {
    const xSphere& player = playerSphere();
    const float reach = graspReach * player.r;
    const xVec3 offset = g_Y3 * (bungee_state::active() ? 0.0f : 0.5f * reach);
    return std::min(xVec3Dist2(pos + offset, player.center),
                    xVec3Dist2(pos - offset, player.center)) <= SQ(reach);
}

bool playerTakes(const zEntPickup& pickup, float distance2) {
    if (!pickup.what.isItem()) {
        return pickup.what.isShiny();
    }
    switch (PickupItem{pickup.what.index}) {
        case PickupItem::Spatula:
            return reachesSpatula(xEntGetPos(&pickup));
        case PickupItem::Underwear:
            return globals.player.health < globals.player.maxHealth;
        case PickupItem::BusTicket:
            return false;
        case PickupItem::Ball:
            return distance2 <= SQ(graspReach * playerSphere().r) &&
                   gCurrentPlayer == Character::Corvel;
        default:
            return pickup.what.index < pickupItemCount;
    }
}

bool canBeTouched(const zEntPickup& pickup) {
    using enum PickupState;
    return pickup.touchable && pickup.blockTimer == 0.0f && pickup.state != Collected &&
           pickup.state != Flying && pickup.state != Resting;
}

/// Whether no query but the player's touch can take the pickup, whatever state it is in: nothing
/// collides with it, strikes it or takes shadows on it.
bool isInert(const zEntPickup& pickup) {
    return pickup.gatheredBy.none() && !pickup.moreFlags.has(MoreFlag::Hittable) &&
           !pickup.baseFlags.has(BaseFlag::ReceivesShadows);
}

/// Collected, such as the rewards waiting in stock: the touch passes it by until it is given or
/// comes back. The grids may hold it out of their lists until then.
bool isAtRest(const zEntPickup& pickup) {
    return pickup.state == PickupState::Collected && isInert(pickup);
}

/// The resting pickups that the touch passed by, to be held out of the grids' lists once it has
/// walked them, so that the other queries about the player do not walk past them frame after
/// frame. Those past the first few are held in a later frame.
class HeldPickups {
public:
    void noteIfAtRest(zEntPickup& pickup) {
        if (count_ < pickups_.size() && isAtRest(pickup)) {
            pickups_[count_++] = &pickup;
        }
    }

    void hold() const {
        for (zEntPickup* pickup : std::span(pickups_).first(count_)) {
            xGridPark(&pickup->gridLink);
        }
    }

private:
    std::array<zEntPickup*, 64> pickups_ = {};
    std::size_t count_ = 0;
};

/// Puts back in the grids' lists, before the touch walks them, every held pickup that is no longer
/// at rest. Only the touch looks at an inert pickup, so the touch is all that must find it there.
void wakeHeldPickups() {
    xGridUnparkWhere([](xEnt* ent) {
        const auto* pickup = objectCast<zEntPickup>(ent);
        return !pickup || !isAtRest(*pickup);
    });
}

void CheckPickupAgainstPlayer(zEntPickup& pickup) {
    if (!canBeTouched(pickup) || globals.player.health == 0) {
        return;
    }
    pickup.scale = 1.0f;
    if (pickup.pickupFlags.has(PickupFlag::Respawns)) {
        pickup.baseFlags.clear(BaseFlag::NeverUpdateCulled);
    }
    const float distance2 = xVec3Dist2(xEntGetPos(&pickup), playerSphere().center);
    if (distance2 > SQ(attractionReach * playerSphere().r) ||
        !pickup.pickupFlags.has(PickupFlag::CollectedByTouch) || !playerTakes(pickup, distance2)) {
        return;
    }

    if (pickup.what == PickupItem::Spatula) {
        launchFireworks(pickup, 10, 0.0f);
        zEntPlayer_SNDPlay(PlayerSound::Pickup);
    } else if (pickup.what == PickupItem::Sock) {
        launchFireworks(pickup, 5, 0.5f);
    }
    zEntPickup_DoPickup(&pickup);
}

// The flight.

/// It rises over the player's head, spinning ever faster.
void showOffSpatula(zEntPickup& spatula, float dt) {
    sSpatulaGrabbedLife -= dt;
    if (sSpatulaGrabbedLife < 0.0f) {
        sSpatulaGrabbedLife = spatulaShowSeconds;
        sSpatulaGrabbedSpinMult = 0.0f;
        collectPickup(&spatula);
        return;
    }
    // The second term is per frame, not per second.
    xMat4x3& mat = xEntGetFrame(&spatula);
    sSpatulaGrabbedSpinMult += 0.1f * dt;
    xMat3x3MulRotC(mat, mat, 0.0f, 1.0f, 0.0f, pi * dt + sSpatulaGrabbedSpinMult);
    if (mat.pos.y - xEntGetPos(&globals.player.ent).y < 2.0f) {
        mat.pos.y += dt;
    }
}

void flySpatula(zEntPickup& spatula, float dt) {
    if (bungee_state::active()) {
        sSpatulaBungeeDeferred = &spatula;
        collectPickup(&spatula);
    } else if (zEntPlayer_InBossBattle()) {
        collectPickup(&spatula);
    } else {
        showOffSpatula(spatula, dt);
    }
}

/// Enough to catch up with a player who runs or falls.
float rewardSpeed(float distance2) {
    constexpr float ordinaryVerticalSpeed = 12.0f;
    const zPlayerRecord& player = globals.player;
    const float speed = 10.0f + player.predictedSpeed + 0.3f * std::min(0.1f * distance2, 100.0f);
    const float excess = std::fabs(player.ent.frame->vel.y) - ordinaryVerticalSpeed;
    return std::max(speed, 5.0f) + std::max(excess, 0.0f);
}

void flyReward(zEntPickup& pickup, const xVec3& toPlayer, float dt) {
    constexpr float longestStep2 = 2.0f;
    pickup.vel.y += 0.08f * std::max(toPlayer.y + 3.0f, 0.0f);  // So that it comes in an arc.
    const xVec3 step = pickup.vel * (rewardSpeed(toPlayer.length2()) * dt);
    if (step.length2() > longestStep2) {
        collectPickup(&pickup);
    } else {
        xEntGetPos(&pickup) += step;
    }
}

void flyToPlayer(zEntPickup& pickup, float dt) {
    const xSphere& player = playerSphere();
    const xVec3 toPlayer = player.center - xEntGetPos(&pickup);
    if (toPlayer.length2() <= SQ(player.r)) {
        collectPickup(&pickup);
        return;
    }
    const float distance = xVec3Normalize(pickup.vel, toPlayer + g_Y3 * 0.1f);
    if (pickup.isReward) {
        flyReward(pickup, toPlayer, dt);
        return;
    }
    // From afar it is fast enough to jump back and forth over the player for ever.
    const float speed = 2.0f * std::max(xVec3Dist2(player.center, pickup.flyStart), 1.2f);
    xEntGetPos(&pickup) += pickup.vel * std::min(speed * dt, distance);
}

// The arrival.

void remarkOnShiny(ShinyColor color) {
    using enum _tagePlayerStreamSnd;
    constexpr float delay = 0.3f;
    if (color == ShinyColor::Purple) {
        zEntPlayer_SNDPlayStream(Treasure5);
    } else if (oneInFour()) {
        zEntPlayer_SNDPlayStreamRandom(0, 1, Treasure1, Treasure2, delay);
        zEntPlayer_SNDPlayStreamRandom(2, 25, Treasure1, Treasure3, delay);
        zEntPlayer_SNDPlayStreamRandom(26, 100, Treasure1, Treasure4, delay);
    }
}

void remarkOn(PickupKind what) {
    using enum _tagePlayerStreamSnd;
    if (what.isShiny()) {
        remarkOnShiny(ShinyColor{what.index});
    } else if (what == PickupItem::Underwear) {
        zEntPlayer_SNDPlay(PlayerSound::Underwear);
        zEntPlayer_SNDPlayStreamRandom(Underwear1, Underwear3, 1.3f);
    } else if (what == PickupItem::Sock && oneInFour()) {
        zEntPlayer_SNDPlayStreamRandom(Pickup1, Pickup3, 0.0f);
    } else if (what == PickupItem::Antidote || what == PickupItem::SteeringWheel ||
               what == PickupItem::ArtPiece) {
        zEntPlayer_SNDPlayStream(Find1);
    }
}

void raiseMaxHealth(zPlayerRecord& player) {
    constexpr PlayerVoice remarks[] = {PlayerVoice::Gift1, PlayerVoice::Gift2, PlayerVoice::Gift3};
    constexpr u32 firstRemarkAt = 4;
    player.maxHealth = std::min(player.maxHealth + 1, highestMaxHealth);
    player.health = player.maxHealth;
    if (player.maxHealth >= firstRemarkAt) {
        zEntPlayer_SNDPlayStream(remarks[player.maxHealth - firstRemarkAt]);
    }
}

void giveItem(const zEntPickup& pickup) {
    zPlayerRecord& player = globals.player;
    switch (PickupItem{pickup.what.index}) {
        case PickupItem::Spatula:
            if (&pickup != sSpatulaAlreadyGiven) {
                ++player.spatulas;
            }
            break;
        case PickupItem::Underwear:
            if (player.health != 0) {
                player.health = std::min(player.health + 1, player.maxHealth);
            }
            break;
        case PickupItem::GoldenUnderwear:
            raiseMaxHealth(player);
            break;
        case PickupItem::Sundae:
            player.sundaeTimer = globals.g.SundaeZoru;
            player.speedMultiplier = globals.g.SundaeMult;
            break;
        case PickupItem::Sock:
            zEntPlayer_GiveGrumsSocksCurrentLevel(1);
            break;
        case PickupItem::Ball:
            zEntPlayer_setBoulderMode(true);
            break;
        case PickupItem::Antidote:
        case PickupItem::SteeringWheel:
        case PickupItem::Balloon:
        case PickupItem::ArtPiece:
        case PickupItem::Security:
        case PickupItem::Cannon:
            player.levelPickupCount = ++player.levelPickups[zSceneGetLevelIndex()];
            break;
        default:  // The ticket, the key and the crystal act through their links alone.
            break;
    }
}

void showDeferredSpatula() {
    zEntPickup* spatula = std::exchange(sSpatulaBungeeDeferred, nullptr);
    xEntGetPos(spatula) = xEntGetPos(&globals.player.ent) + g_Y3;
    xEntShow(spatula);
    zEntPickup_DoPickup(spatula);
    sSpatulaAlreadyGiven = spatula;
}

}  // namespace

void zEntPickup_CheckAllPickupsAgainstPlayer(xScene*, float) {
    wakeHeldPickups();
    const xEnt& player = globals.player.ent;
    HeldPickups resting;
    const auto check = [&](xEnt* ent) {
        if (auto* pickup = objectCast<zEntPickup>(ent)) {
            CheckPickupAgainstPlayer(*pickup);
            resting.noteIfAtRest(*pickup);
        }
        return true;
    };
    // In a scene only a few units wide, even a pickup is too big for the first grid's cells.
    for (xGrid* grid : {&colls_grid, &colls_oso_grid}) {
        xGridCheckPosition(grid, xEntGetPos(&player), player.bound.cull, check);
    }
    resting.hold();
}

void zEntPickup_DoPickup(zEntPickup* pickup) {
    pickup->flyStart = xEntGetPos(pickup);
    pickup->flightEffects = true;
    pickup->state = PickupState::Flying;
    if (pickup->what != PickupItem::Spatula) {
        return;
    }
    zEntPlayer_SNDPlayStream(PlayerVoice::Victory);
    if (!bungee_state::active()) {
        zEntPlayerControlOff(zControlOwner::Spatula);
        zEntPlayer_GiveSpatula(1);
    }
    zEntPickupJoinSpin(pickup);
}

void zEntPickupFly(zEntPickup* pickup, float dt) {
    if (pickup->what == PickupItem::Spatula) {
        flySpatula(*pickup, dt);
    } else if (pickup->what == PickupItem::Ball) {
        xEntHide(pickup);
        pickup->state = PickupState::Collected;
        pickup->blockTimer = 1.0f;
        zEntPickup_GivePickup(pickup);
    } else {
        flyToPlayer(*pickup, dt);
    }
}

void zEntPickupRetire(zEntPickup* pickup, float blockSeconds) {
    // Collected first: a link that saves the game must not find it still flying.
    const bool wasFlying =
        std::exchange(pickup->state, PickupState::Collected) == PickupState::Flying;
    xEntHide(pickup);
    if (wasFlying) {
        zEntPickup_GivePickup(pickup);
    }
    pickup->blockTimer = blockSeconds;
    zEntPickupPlace(pickup, pickup->asset->pos);
}

void collectPickup(zEntPickup* pickup) {
    zEntPickupRetire(pickup, respawnSeconds);
    if (pickup->isReward) {
        pickup->baseFlags.clear(BaseFlag::NeverUpdateCulled);
    } else {
        remarkOn(pickup->what);
    }
}

void zEntPickup_GivePickup(zEntPickup* pickup) {
    if (pickup->what.isShiny()) {
        zEntPickupCreditShiny(ShinyColor{pickup->what.index});
    } else if (pickup->what.isItem()) {
        giveItem(*pickup);
    }
    zEntEvent(pickup, Event::Pickup);
}

void zEntPickup_FlushGrabbed() {
    for (zEntPickup& pickup : globals.sceneCur->block<zEntPickup>()) {
        if (pickup.state == PickupState::Flying && !pickup.isReward) {
            zEntPickupRetire(&pickup, respawnSeconds);
        }
    }
}

void zEntPickup_SceneEnter() {
    zEntPickup_SceneReset();
}

void zEntPickup_SceneReset() {
    gEnableRewardsQueue = true;
    sSpatulaAlreadyGiven = nullptr;
    sSpatulaBungeeDeferred = nullptr;
    sSpatulaGrabbedLife = spatulaShowSeconds;
    sSpatulaGrabbedSpinMult = 0.0f;
}

void zEntPickup_SceneUpdate(float dt) {
    if (zGameIsPaused()) {
        return;
    }
    zEntPickupUpdateLooks(dt);
    zEntPickupUpdateRewardQueue(dt);
    if (sSpatulaBungeeDeferred && bungee_state::landed()) {
        showDeferredSpatula();
    }
}
