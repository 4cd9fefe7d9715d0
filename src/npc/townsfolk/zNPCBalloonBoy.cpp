/*
 * Adds to the villager fish a life on a balloon: five goals of his own, the events that put him on
 * a platform, and the shadow that the platform casts. A snap event stores the platform and sets
 * the `Balloon` goal; as long as one of the five goals is active, most mail is swallowed before
 * the base class can act on it. Drawing him also draws the shadow, with a cache borrowed from a
 * pool and a turn counter shared by all the boys.
 */
#include "npc/townsfolk/zNPCBalloonBoy.h"

#include "effects/zEffectTextureNames.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "render/model/xModel.h"
#include "world/entity/zEnt.h"
#include "world/events/zEvent.h"

RwRaster* zNPCBalloonBoy::rast_shadBalloon = nullptr;

namespace {

constexpr const char* balloonShadowTexture = effectTexture::balloonShadow;

constexpr GoalId balloonGoals[] = {GoalId::Balloon, GoalId::BoyRide, GoalId::BoyFall,
                                   GoalId::BoyWeep, GoalId::BoySwim};

/// Shared by all the kids: every ninth shadow drawn, one of them refills his cache and decides
/// whether to keep it.
int takeThePain = 0;
constexpr int shadowsBetweenTurns = 8;

constexpr float shadowRange2 = 30.0f * 30.0f;  ///< Squared, from the camera.
// Also the amount by which the falloff starts late. At 20 units the intensity is 1.3 - 400/900,
// about 0.86; at 30 and beyond it stays at 0.3. Below about 16.4 the sum exceeds 1 and is cut off
// there.
constexpr float faintestShadow = 0.3f;
constexpr float shadowRadius = 0.97f;
constexpr float shadowDepth = 10.0f;

xEnt* asPlatform(xBase* object) {
    return object && object->baseType == BaseType::Platform ? static_cast<xEnt*>(object) : nullptr;
}

}  // namespace

/// The villager's reset gives him the usual shadow distance, whatever his model says.
void zNPCBalloonBoy::Init(xEntAsset* entAsset) {
    zNPCFish::Init(entAsset);
    // Dropped here so that the next `Reset` looks the texture up again and does not keep a raster
    // from before.
    rast_shadBalloon = nullptr;
    cfg_npc->DistShadowCast = -1.0f;
}

/// The pool of caches is emptied at a reset, so the one he held may already be another's.
void zNPCBalloonBoy::Reset() {
    zNPCFish::Reset();
    shadcache = nullptr;
    // The first boy to be reset finds it for all of them. If it is not found, the next reset tries
    // again, and until then no shadow is drawn.
    if (!rast_shadBalloon) {
        rast_shadBalloon = NPCC_FindRWRaster(balloonShadowTexture);
    }
}

void zNPCBalloonBoy::SelfSetup() {
    // The base class has to go first, as `psy_instinct` is used straight after it. Goals are added
    // between `BrainExtend` and `BrainEnd`.
    zNPCFish::SelfSetup();
    psy_instinct->BrainExtend();
    AddBallooning(psy_instinct);
    psy_instinct->BrainEnd();
}

void zNPCBalloonBoy::AddBallooning(xPsyche* psyche) {
    for (const GoalId goal : balloonGoals) {
        psyche->AddGoal(goal);
    }
}

bool zNPCBalloonBoy::IAmBallooning() const {
    // Only the active goal counts: one of the five that is merely pending or lower in the stack
    // does not make him a rider.
    return psy_instinct && std::ranges::count(balloonGoals, psy_instinct->GIDOfActive()) > 0;
}

/// While he rides, nothing but scene events reaches him.
bool zNPCBalloonBoy::FolkHandleMail(NPCMsg* msg) {
    // A system event that `ParseSysEvent` turns down goes on to the base class, even while he
    // rides. All other mail is reported as handled during the ride and has no effect.
    if (msg->msgid == NpcMsgId::SysEvent) {
        if (ParseSysEvent(&msg->sysevent)) {
            return true;
        }
    } else if (IAmBallooning()) {
        return true;
    }
    return zNPCFish::FolkHandleMail(msg);
}

bool zNPCBalloonBoy::ParseSysEvent(NPCSysEvent* event) {
    switch (event->event) {
        case Event::NPCSpecialPlatformSnap: {
            xEnt* widget = asPlatform(event->widget.object());
            // The event's widget comes first and its sender second, each only if it is a platform.
            // If neither is, he loses any balloon he had and goes to `Idle`.
            ent_platform = widget ? widget : asPlatform(event->from);
            psy_instinct->GoalSet(ent_platform ? GoalId::Balloon : GoalId::Idle, true);
            return true;
        }
        case Event::NPCSpecialPlatformFall:
            // Reported as taken, riding or not, so the base class does not get it.
            return true;
        case Event::NPCSetActiveOn:
        case Event::NPCSetActiveOff:
            // Left to the base class even during the ride, so that he can still be switched on and
            // off.
            return false;
        default:
            // Any other event is swallowed while he rides and passed on when he does not.
            return IAmBallooning();
    }
}

u32 zNPCBalloonBoy::AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) {
    // Riding and falling have a second animation for this spot: the bump on the ride and the
    // landing after the fall. For the other three goals the spot makes no difference.
    const bool cue = spot == GoalSpot::SecondCue;
    switch (goal) {
        case GoalId::Balloon:
            return stateIDOf(FolkAnim::Ride01);
        case GoalId::BoyRide:
            return stateIDOf(cue ? FolkAnim::Bump01 : FolkAnim::Ride01);
        case GoalId::BoyFall:
            return stateIDOf(cue ? FolkAnim::Land01 : FolkAnim::Fall01);
        case GoalId::BoyWeep:
            return stateIDOf(FolkAnim::Weep01);
        case GoalId::BoySwim:
            return stateIDOf(FolkAnim::Swim01);
        default:
            return zNPCFish::AnimPick(goal, spot, asker);
    }
}

void zNPCBalloonBoy::PlatAnimSet(BalloonAnim which) {
    if (ent_platform) {
        // The event counts animations from 1 and the enum from 0: `Move` is sent as 1.0 and `Hit`
        // as 2.0.
        const float number = static_cast<float>(static_cast<int>(which) + 1);
        zEntAnimEvent(static_cast<zEnt*>(ent_platform), Event::AnimPlay,
                      {number, 0.0f, 0.0f, 0.0f});
    }
}

void zNPCBalloonBoy::Render() {
    // Calls `xNPCBasic` directly, so a `Render` added to a class in between would not run for him.
    xNPCBasic::Render();
    PlatShadRend();
}

void zNPCBalloonBoy::PlatShadRend() {
    // Without a balloon he still goes on if he holds a cache, so that it can be given back.
    if (!rast_shadBalloon || (!ent_platform && !shadcache)) {
        return;
    }
    if (!ent_platform) {
        NPCC_ShadowCacheRelease(std::exchange(shadcache, nullptr));
        return;
    }

    const float distance2 = NPCC_ds2_toCam(Pos());
    bool refill = false;
    // From 0 the first shadow takes a turn and sets the count to 8; the next eight bring it down
    // to 0, and the ninth takes the next turn. Caches are lent and returned only on a turn, so a
    // boy may keep his for a while after leaving the range. A newly lent cache is always filled at
    // once, because `refill` is set in the same turn.
    if (--takeThePain < 0) {
        takeThePain = shadowsBetweenTurns;
        refill = true;
        if (distance2 < shadowRange2 && !shadcache) {
            shadcache = NPCC_ShadowCacheReserve();
        } else if (distance2 >= shadowRange2 && shadcache) {
            NPCC_ShadowCacheRelease(std::exchange(shadcache, nullptr));
        }
    }
    // He is too far away, has not had his turn yet or was given no cache.
    if (!shadcache) {
        return;
    }

    // Full within about 16 units of the camera, and fading to a third at 30.
    const float intensity =
        std::min(1.0f, faintestShadow + 1.0f - range_limit(distance2 / shadowRange2, 0.0f, 1.0f));
    const xMat4x3& balloon = xModelGetFrame(ent_platform->model);
    xMat4x3 projector;
    // The projector points down, so its up vector has to lie flat. The balloon's `at` serves for
    // that, and the shadow turns with the balloon.
    projector.right = balloon.right;
    projector.up = balloon.at;
    projector.at = g_NY3;
    projector.pos = xEntGetCenter(ent_platform);
    NPCC_RenderProjTexture(rast_shadBalloon, intensity, projector, shadowRadius, shadowDepth,
                           shadcache, refill, ent_platform);
}
