// The hero's share of the frame: sneaking, the bowl's wind-up, and what his attacks hit.

#include <utility>

#include "collision/movers/xEntBoulder.h"
#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "foundation/math/xVec3.h"
#include "npc/common/zNPCCommon.h"
#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntButton.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr PlayerHeroState& hero = sPlayer.hero;

/// Keeps the sneaking tune from starting for the moment of walking that begins every run.
float sneakDelay = 0.0f;

/// An attack with the whole body, straight up or down.
struct Blow {
    xVec3 direction;
    Event event;
    PaddleFlag paddle;
    ButtonHit button;
    NpcDamage damage;
};

constexpr Blow bash = {g_Y3, Event::HitBubbleBash, PaddleFlag::ByBash, ButtonHit::BubbleBash,
                       NpcDamage::FromBelow};
constexpr Blow bounce = {g_NY3, Event::HitBubbleBounce, PaddleFlag::ByBounce,
                         ButtonHit::BubbleBounce, NpcDamage::FromAbove};
constexpr Blow slam = {g_NY3, Event::HitGrumboSlam, PaddleFlag::ByBounce, ButtonHit::GrumboSlam,
                       NpcDamage::FromAbove};

void tossBoulder(xEntBoulder* boulder) {
    if (boulder && boulder->assetHas(BoulderFlag::Hittable)) {
        // Twice: hit points in the levels are counted on that.
        zEntEvent(boulder, Event::Hit);
        zEntEvent(boulder, Event::Hit);
        xEntBoulder_AddForce(boulder, g_Y3 * 25.0f);
    }
}

/// Whether the object gives way.
bool deliver(const Blow& blow, xEnt* ent, xCollis& contact) {
    xEnt* object = contact.object;
    const zPlatform* platform = objectCast<zPlatform>(object);
    if (platform && platform->type() == PlatformType::Paddle &&
        platform->platformAsset->paddle().flags.has(blow.paddle)) {
        zPlatform_PaddleCollide(contact, xEntGetCenter(ent), blow.direction, true);
    }
    zEntEvent(object, blow.event);

    if (blow.event == Event::HitBubbleBash) {
        tossBoulder(objectCast<xEntBoulder>(object));
    }
    if (auto* button = objectCast<_zEntButton>(object)) {
        zEntButton_Press(button, blow.button);
    }
    if (zNPCCommon* npc = objectCast<zNPCCommon>(object)) {
        npc->Damage(blow.damage, ent, nullptr);
        return !npc->IsHealthy();
    }
    return object->baseType == BaseType::Destructible &&
           !object->gatheredBy.has(CollisionClass::Player);
}

/// Whether something hittable stopped the player. The level, and all else, is only in the way.
bool strike(const Blow& blow, xEnt* ent, xCollis& contact, float verticalSpeed) {
    if (!contact.hit() || !contact.object || !contact.object->moreFlags.has(MoreFlag::Hittable)) {
        return false;
    }
    const bool gaveWay = deliver(blow, ent, contact);
    contact.setHit(!gaveWay);
    ent->frame->vel.y = gaveWay ? verticalSpeed : 0.0f;
    return !gaveWay;
}

/// The bash's animations hold the body higher than the entity, and so does a jump.
float wantedLift(const xEntFrame& frame) {
    if (player.trackFlags.has(TrackFlag::OnTrack)) {
        return 0.0f;
    }
    if (playerStateIs(animState::bbashAttack01, animState::bbashStart01,
                      animState::bbashStrike01) ||
        (playerStateIs(animState::bbashMiss01) && frame.vel.y > 0.0f)) {
        return 0.5f;
    }
    return frame.vel.y > 0.5f ? 0.25f : 0.0f;
}

}  // namespace

void updateSneakSound(float dt) {
    const MoveType type = playerMoveType();
    u32& handle = zEntPlayerSNDHandle(Character::Corvel, PlayerSound::SneakLoop);
    if (gCurrentPlayer != Character::Corvel) {
        // The slot is silent for the others, so stopping it by its name would do nothing.
        if (handle != 0) {
            xSndStop(std::exchange(handle, 0));
        }
        sneakDelay = 0.3f;
    } else if (type != MoveType::Sneak && type != MoveType::Walk) {
        zEntPlayer_SNDStop(PlayerSound::SneakLoop);
        sneakDelay = 0.3f;
    } else if (handle == 0 && sneakDelay == 0.0f) {
        zEntPlayer_SNDPlay(PlayerSound::SneakLoop);
    }
    countDown(sneakDelay, dt);
}

void windUpBubbleBowl(float dt) {
    if (!playerStateIs(animState::bbowlWindup01)) {
        return;
    }
    const float fullTime = globals.g.BubbleBowlZoruDelay;
    float& timer = hero.sBubbleBowlTimer;
    playerLayer().speed = std::min(1.0f + divideOr(timer, fullTime, 1.0f), 2.0f);
    timer += dt;

    if (!hero.sShouldBubbleBowl && (!playerHolds(PadButton::X) || timer > fullTime)) {
        timer = std::min(timer, fullTime);
        hero.sShouldBubbleBowl = true;
        hero.sBubbleBowlMultiplier =
            1.0f + globals.g.BubbleBowlPercentIncrease * divideOr(timer, fullTime, 1.0f);
    }
}

void trailHeroContrails() {
    const xAnimSingle* layer = &playerLayer();
    if (playerWears(Character::Corvel) &&
        (BubbleBashContrails(layer) || BubbleBounceContrails(layer))) {
        zEntPlayerContrails();
    }
}

/// The spin holds its first pose until the blend into it is over.
void releaseHeldSpin() {
    xAnimSingle& layer = playerLayer();
    if (playerStateIs(animState::bspin01) && layer.speed == 0.0f && !layer.isCrossFading()) {
        layer.speed = layer.state->speed;
    }
}

void updateBashCamera(float dt) {
    float& timer = hero.bbash_end_tmr;
    if (timer != 0.0f && !playerStateName().starts_with(animState::bbashPrefix) &&
        (timer -= dt) <= 0.0f) {
        timer = 0.0f;
        zCameraMinTargetHeightClear();
    }
}

void updateSpinWindow() {
    const xAnimSingle& layer = playerLayer();
    player.spinActive = playerStateIs(animState::bspin01) && layer.speed != 0.0f &&
                        layer.zoru >= globals.g.BSpinMinFrame &&
                        layer.zoru <= globals.g.BSpinMaxFrame;
}

void updateCollisionLift(const xEnt* ent, float dt) {
    float& lift = sPlayer.step.sPlayerCollAdjust;
    // Under a ceiling that stopped it, the sphere rises no further.
    const float rise = ent->collis->ceiling().hit() ? 0.0f : 3.0f * dt;
    lift = range_limit(wantedLift(*ent->frame), lift - 5.0f * dt, lift + rise);
}

float liftToTakeOff(const xEnt* ent, float verticalSpeed) {
    float& lift = sPlayer.step.sPlayerCollAdjust;
    const xCollis& floor = ent->collis->floor();
    if (lift <= 0.0f) {
        return lift;
    }
    if (floor.hit()) {
        // Come down with the lifted sphere on the floor, he stands where it stands.
        if (verticalSpeed < 0.0f) {
            lift = 0.0f;
        }
        return lift;
    }
    if (floor.dist < noContactDist) {
        const float ground = ent->bound.center().y - floor.dist;
        lift = std::clamp(ent->frame->mat.pos.y - ground, 0.0f, lift);
    }
    return lift;
}

void strikeWithSpin(xEnt* ent, float dt) {
    if (!player.spinActive || !player.wandModel) {
        zEntPlayerSpinStreak(nullptr);
        return;
    }
    const WandEnds wand = zEntPlayerWandEnds();
    zEntPlayerSpinStreak(&wand);
    zEntPlayerSpinBubbles(wand, dt);

    // The sphere skims the ground, however high the wand is held.
    const xVec3& pos = xEntGetPos(ent);
    const float radius = globals.g.BSpinRadius;
    xVec3 center = (wand.neck + wand.tip + pos) / 3.0f;
    center.y = pos.y + radius + 0.05f;
    strikeWithSphere(ent, center, radius);
}

void strikeAboveAndBelow(xEnt* ent, float verticalSpeed) {
    xEntCollis& collis = *ent->collis;
    if (playerStateIs(animState::bbashAttack01, animState::bbashStart01)) {
        hero.bbash_hit |= strike(bash, ent, collis.ceiling(), verticalSpeed);
    } else if (playerStateIs(animState::bbounceAttack01, animState::bbounceStart01)) {
        hero.bbounce_hit |= strike(bounce, ent, collis.floor(), verticalSpeed);
    } else if (playerStateIs(animState::stunJump, animState::stunFall, animState::stunLand)) {
        hero.bbounce_hit |= strike(slam, ent, collis.floor(), verticalSpeed);
    }
}
