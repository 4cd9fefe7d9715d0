/// A boulder's life, its events and its drawing. Its physics are in xEntBoulderUpdate.cpp.

#include "collision/movers/xEntBoulder.h"

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "collision/movers/xEntBoulderBowl.h"
#include "collision/response/xEntCollis.h"
#include "effects/game/zFXBubbles.h"
#include "effects/shrapnel/zShrapnel.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "player/zEntPlayerDamage.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/visibility/xUpdateCull.h"
#include "sound/zWorldSoundNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

constexpr u8 shadowAlpha = 80;
constexpr float shadowReach = 10.0f;

// Four boulders that are too large for the simple shadow.
constexpr u32 firstFullShadowID = 0xA0D237B4;
constexpr u32 lastFullShadowID = 0xA0D237B7;

void xEntBoulder_BUpdate(xEnt*, const xVec3&) {}

void xEntBoulder_FitToModel(xEntBoulder& boulder) {
    const xSphere sphere = xModelGetLocalSBound(boulder.model);
    boulder.localCenter = sphere.center;
    // Leaves out the model's rotation; the reset later in init places the centre again with it.
    // The radius is set here and xEntBoulder_RealBUpdate does not touch it.
    boulder.bound.sphere = {xEntGetPos(&boulder) + sphere.center, sphere.r};
}

void castShadow(xEntBoulder& boulder) {
    if (boulder.flags.has(EntFlag::FullShadow)) {
        xShadowManager_Add(&boulder);
        return;
    }
    // The radius is capped at 0.75, so a boulder of radius 0.5 gets a size of 1, and one of radius
    // 2 gets 1.5.
    const float size = 2.0f * std::min(xModelGetLocalSBound(boulder.model).r, 0.75f);
    xShadowSimple_Add(boulder.simpleShadow, &boulder, size, 1.0f);
}

void xEntBoulder_Render(xEnt* ent) {
    xModelInstance* model = ent->model;
    if (!model || !xEntIsVisible(ent) || model->flags.has(ModelFlag::Hidden)) {
        return;
    }
    const xMat4x3& mat = xModelGetFrame(model);
    // Stays true for an entity flagged NoShadow, since only the test that includes the shadow can
    // change it.
    bool shadowCulled = true;
    // Kept on the entity and not in a local, because a boulder generator reads it to choose a
    // boulder that is off screen.
    ent->culled =
        ent->flags.has(EntFlag::NoShadow)
            ? iModelCull(model->data, mat)
            : iModelCullPlusShadow(model->data, mat, mat.pos - g_Y3 * shadowReach, shadowCulled);
    if (!ent->culled) {
        xModelRender(model);
    }
    if (!shadowCulled) {
        castShadow(*static_cast<xEntBoulder*>(ent));
    }
}

// With 3 hit points the third hit kills; with 0 or 1 the first does. A kill makes the boulder
// inactive, so later hits no longer count.
void takeHit(xEntBoulder* boulder) {
    if (boulder->isActive() && --boulder->hitPoints <= 0) {
        zEntEvent(boulder, boulder, Event::Kill);
    }
}

// The centre can still be read after the kill, which hides the boulder but leaves its bound in
// place. xEntBoulder_Kill makes no bubbles itself, so callers that use it directly remove the ball
// quietly.
void die(xEntBoulder* boulder) {
    xEntBoulder_Kill(boulder);
    if (boulder->isBowl()) {
        zFX_SpawnBubbleHit(xEntGetCenter(boulder), 36 + xRandomIndex(64));
    }
}

}  // namespace

// The order matters: the model must be there before the bound is fitted to it, and the bound's
// local centre before the reset places it. On false the boulder is only partly set up and must not
// be used.
bool xEntBoulder_Init(xEntBoulder* boulder, AssetView asset) {
    auto* record = objectRecord<xEntBoulderAsset>(asset);
    if (!record) {
        return false;
    }
    xEntInit(boulder, record);
    boulder->boulderAsset = record;
    boulder->collisionClass = CollisionClass::Dynamic;
    boulder->collisionLevel = CollisionLevel::Bound;
    boulder->bound.kind = XBOUND_SPHERE;
    boulder->moreFlags.set(MoreFlag::Hittable);
    if (!zEntParseModelInfo(boulder, record->modelID)) {
        return false;
    }
    xEntInitShadow(*boulder, boulder->shadow);
    // Points into the boulder itself, so the boulder must stay at its address from here on.
    boulder->simpleShadow = &boulder->shadowCache;
    xShadowSimple_CacheInit(boulder->simpleShadow, boulder, shadowAlpha);
    boulder->frame = xMemNew<xEntFrame>();

    xEntBoulderActivate(boulder);
    boulder->boundUpdate = xEntBoulder_BUpdate;
    boulder->render = xEntBoulder_Render;
    boulder->eventFunc = xEntBoulderEventCB;
    xBaseBindLinks(boulder, asset, sizeof *record);

    xEntBoulder_FitToModel(*boulder);
    // Written back to the asset, so whoever reads the mass later finds it above zero. The negated
    // test also catches a value that is not a number.
    if (!(record->mass > 0.0f)) {
        record->mass = 1.0f;
    }
    xEntBoulder_Reset(boulder, g_xSceneCur);
    // Comes after the activation and the reset, because becoming the bowling ball kills the
    // boulder, and both of them would undo part of that.
    if (boulder->id == bowlBoulderID) {
        xEntBoulderBecomeBowl(boulder);
    }
    const bool isPuffer = record->modelID == xStrHash("cannon_puffer");
    // The bowling ball gets its own sound with each throw. A reset leaves this field alone.
    boulder->bounceSoundID = isPuffer ? xStrHash(worldSound::boulderBounce) : 0;
    return true;
}

// Replaces the tint in the asset with white and its alpha with the model's before the entity is
// set up.
void xEntBoulder_Setup(xEntBoulder* boulder) {
    xEntAsset& asset = *boulder->asset;
    asset.red = asset.green = asset.blue = 1.0f;
    asset.alpha = boulder->model->alpha;
    xEntSetup(boulder);
}

void xEntBoulder_Reset(xEntBoulder* boulder, xScene* scene) {
    // Gives back the four masks that xEntBoulder_Kill empties. The update callback is not touched,
    // so a killed boulder needs xEntBoulderActivate as well.
    boulder->gatheredBy = characterClasses | CollisionClass::Dynamic;
    boulder->pushedBy = CollisionClass::Player;
    boulder->checkMask = solidClasses;
    boulder->pushMask = {};
    xEntReset(boulder);
    if (boulder->id >= firstFullShadowID && boulder->id <= lastFullShadowID) {
        boulder->flags.set(EntFlag::FullShadow);
    }

    const xEntBoulderAsset& asset = *boulder->boulderAsset;
    boulder->force = boulder->instantForce = boulder->vel = {};
    boulder->rollAxis = g_Y3;
    boulder->spin = 0.0f;
    boulder->lifeLeft = boulder->assetHas(BoulderFlag::HasLifetime) ? asset.lifetime.get() : -1.0f;
    boulder->hitPoints = asset.hitPoints;
    // The entity's bound callback does nothing for a boulder, so the bound has to be moved to the
    // reset position by hand.
    xEntBoulder_RealBUpdate(boulder, xEntGetPos(boulder));

    // One boulder in one scene ignores NPCs. This has to follow the assignment of checkMask above,
    // and be repeated at each reset, since that sets the whole mask anew.
    if (scene->sceneID == fourCC("JV04") && boulder->id == xStrHash("BALL_BOULDER")) {
        boulder->checkMask.clear(CollisionClass::Npc);
    }
}

// The callback doubles as the active flag: isActive only tests whether it is set.
void xEntBoulderActivate(xEntBoulder* boulder) {
    boulder->update = [](xEnt* ent, xScene* scene, float dt) {
        xEntBoulder_Update(static_cast<xEntBoulder*>(ent), scene, dt);
    };
}

void xEntBoulder_Kill(xEntBoulder* boulder) {
    // With empty masks it neither gathers contacts nor gets pushed. They stay empty until the next
    // reset.
    boulder->gatheredBy = boulder->pushedBy = boulder->checkMask = boulder->pushMask = {};
    boulder->update = nullptr;
    xEntHide(boulder);
    if (boulder->isBowl()) {
        xEntBoulderStopStreak();
    }
}

void xEntBoulder_RealBUpdate(xEntBoulder* boulder, const xVec3& pos) {
    // The offset turns with the model. If the centre lies 1 above the model's origin and the
    // boulder rolls onto its side, the bound ends up beside `pos` and not above it.
    boulder->bound.center() = pos + xMat3x3RMulVec(xEntGetFrame(boulder), boulder->localCenter);
    xBoundUpdate(boulder->bound);
    // Last, so that the grid sees the finished bound.
    zGridUpdateEnt(boulder);
}

void xEntBoulder_AddForce(xEntBoulder* boulder, const xVec3& force) {
    if (boulder->isActive()) {
        boulder->force += force;
    }
}

void xEntBoulder_AddInstantForce(xEntBoulder* boulder, const xVec3& impulse) {
    if (boulder->isActive()) {
        boulder->instantForce += impulse;
    }
}

void xEntBoulder_ApplyForces(xEntCollis* collis) {
    for (const xCollis& contact : collis->dynamicContacts()) {
        auto* boulder = objectCast<xEntBoulder>(contact.object);
        if (!boulder) {
            continue;
        }
        // Someone who stands on top rolls it the way he leans, as in a circus.
        xVec3 force = contact.normal * -5.0f;
        // The normal points from the boulder to the player, so the plain force pushes it away from
        // him. For a normal of (0.6, 0.8, 0) that is (-3, -4, 0); if he rides on top it becomes
        // (3, -4, 0), which rolls it towards his side while his weight still presses down.
        if (globals.player.drive.driver == boulder && contact.normal.y > 0.5f) {
            force = {-force.x, force.y, -force.z};
        }
        xEntBoulder_AddForce(boulder, force);
        if (boulder->assetHas(BoulderFlag::HurtsPlayer)) {
            zEntPlayer_DamageNPCKnockBack(boulder, 1, xEntGetCenter(boulder));
        }
    }
}

void xEntBoulderEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* boulder = static_cast<xEntBoulder*>(to);
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            zEntShowWithPop(boulder, params);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            zEntHideWithPop(boulder, params);
            break;
        case Event::CollisionVisibleOn:
            zEntShowWithPop(boulder, params);
            [[fallthrough]];
        case Event::CollisionOn:
            // Only the player's bit changes here and in the opposite case, so contacts with other
            // classes go on as before.
            boulder->gatheredBy.set(CollisionClass::Player);
            break;
        case Event::CollisionVisibleOff:
            zEntHideWithPop(boulder, params);
            [[fallthrough]];
        case Event::CollisionOff:
            boulder->gatheredBy.clear(CollisionClass::Player);
            break;
        case Event::Reset:
            xEntBoulder_Reset(boulder, globals.sceneCur);
            // A reset alone would leave a killed boulder without its update. One that is still
            // hidden after the reset is not activated.
            if (xEntIsVisible(boulder)) {
                xEntBoulderActivate(boulder);
            }
            break;
        case Event::Hit:
            takeHit(boulder);
            break;
        case Event::Kill:
            die(boulder);
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, boulder, params[0]);
            break;
        case Event::LaunchShrapnel:
            zShrapnelLaunch(widget.asset(), boulder->model, &boulder->vel);
            break;
        case Event::SetLightkit:
            boulder->lightKit = xLightKitFromAsset(widget.asset());
            break;
        default:
            zEntPropEvent(boulder, event, widget);
            break;
    }
}
