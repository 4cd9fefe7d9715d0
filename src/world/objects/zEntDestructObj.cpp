/*
 * Runs objects that break after a number of hits. A blow is checked against the kinds the object
 * accepts and becomes a Hit event; its handler takes off a point, shows the damaged model, and at
 * zero sends Destroy. Destruction changes to the wreck or hides the object, starts the effect and
 * throws shrapnel, and Update then feeds the effect's emitter for a short while. The emitters are
 * shared by all objects, so zEntDestructObj_FindFX must run for a scene before anything in it
 * breaks. Reset leads back to the intact model and full hit points.
 */
#include "world/objects/zEntDestructObj.h"

#include <utility>

#include "collision/level/iCollide.h"
#include "collision/shapes/zCollGeom.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/input/zRumble.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "packages/xSerial.h"
#include "render/model/xModel.h"
#include "render/visibility/xUpdateCull.h"
#include "sound/xSFXAsset.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"

namespace {

constexpr float effectSeconds = 0.33f;
constexpr float rumbleRange = 5.0f;
constexpr float largestLiftableWidth = 4.0f;

struct Effect {
    DestructEffect kind;
    const char* emitterName;
    _tagTWRumbleType rumble;
    xParEmitter* emitter = nullptr;  ///< The current scene's.
};

// The emitters stay null until zEntDestructObj_FindFX fills them in. There is no entry for None,
// so an object with that effect matches nothing here.
constinit Effect sEffects[] = {
    {DestructEffect::Dust, emitterName::dobjDust, _tagTWRumbleType::LightThenMedium},
    {DestructEffect::Explosion, emitterName::dobjXplo, _tagTWRumbleType::MediumThenHeavy},
    {DestructEffect::Web, emitterName::dobjWeb, _tagTWRumbleType::Tap},
};

AssetView findShrapnel(u32 id) {
    const AssetView own = xSTFindAsset(id).ofType(AssetType::Shrapnel);
    // An ID that names no shrapnel asset falls back to the common one for destructible objects.
    return own ? own : xSTFindAsset(xStrHash(shrapnelName::destructObj));
}

bool isSmallEnoughToLift(const xBound& bound) {
    if (bound.kind == XBOUND_SPHERE) {
        return 2.0f * bound.sphere.r <= largestLiftableWidth;
    }
    // Only the width counts, so a tall, thin object can still be lifted. The limit itself passes:
    // a sphere of radius 2 is exactly 4 wide.
    const xVec3 extent = bound.box.upper - bound.box.lower;
    return extent.x <= largestLiftableWidth && extent.z <= largestLiftableWidth;
}

void collideAsAssetSays(zEntDestructObj& object) {
    // The assignment clears whatever events have added to or taken from the mask. The characters
    // then come back only if the asset calls the object solid.
    object.gatheredBy = CollisionClass::Dynamic;
    object.gatheredBy.set(characterClasses,
                          object.destructAsset->collision.has(PropCollision::Solid));
}

void playSound(const zEntDestructObj& object) {
    constexpr u32 priority = 128;
    if (const auto* effect = object.soundEffect.record<const xSFXAsset>()) {
        // The percentage is taken as a factor, so all but 0 play at full volume.
        const xVec3 pos = effect->position;
        xSndPlay3D(effect->soundID, effect->volumePercent, 0.0f, priority, {}, &pos, 0.0f,
                   sound_category::Effects, 0.0f);
    }
}

void freeCollisionModels(xEnt& ent) {
    for (xModelInstance** slot : {&ent.collisionModel, &ent.cameraCollisionModel}) {
        // A slot may point at the model on display, which must not be freed through it.
        if (*slot && *slot != ent.model) {
            xModelInstanceFree(std::exchange(*slot, nullptr));
        }
    }
}

void SwapModel(zEntDestructObj& object, xModelInstance* model) {
    constexpr Flags<ModelFlag> handedOn = {ModelFlag::Visible, ModelFlag::Evaluate,
                                           ModelFlag::Hidden, ModelFlag::Tinted};
    // Asking for the current model does nothing, not even play the sound. Thus further hits on a
    // damaged object, or the reset of an intact one, pass quietly here.
    if (model == object.model) {
        return;
    }
    // Has to happen while object.model is still the old model, because the comparison inside
    // decides what may be freed. The collision models for the new one are set up at the end.
    freeCollisionModels(object);
    xModelSetFrame(model, xEntGetFrame(&object));
    // The new model keeps its other flags but takes these four from the old one, so that a hidden
    // object, for example, stays hidden after the change.
    model->flags = model->flags.without(handedOn) | (object.model->flags & handedOn);
    object.model = model;
    // The bound refers to the model's matrix, so it has to move to the new model together with the
    // box.
    object.bound.mat = model->mat;
    iBoxForModelLocal(object.bound.box, model);
    zCollGeom_EntSetup(&object);
    playSound(object);
}

void takeHit(zEntDestructObj& object) {
    // With 3 points, the first hit leaves 2 and shows the damaged model, the second leaves 1, and
    // the third sends Destroy. Further hits stop here, so they cannot destroy the object twice.
    if (object.hitPoints == 0) {
        return;
    }
    if (--object.hitPoints == 0) {
        zEntEvent(&object, &object, Event::Destroy);
    } else if (object.hitModel) {
        SwapModel(object, object.hitModel);
    }
}

void destroy(zEntDestructObj& object) {
    if (object.destroyedModel) {
        SwapModel(object, object.destroyedModel);
    } else {
        // With no wreck to show, the object also stops blocking characters, or they would bump
        // into something unseen.
        object.gatheredBy.clear(characterClasses);
        xEntHide(&object);
    }
    zEntDestructObj_DestroyFX(&object);
    object.state = DestructState::Destroyed;
    // Comes after the change of model, so the shrapnel is launched from the wreck where there is
    // one.
    zShrapnelLaunch(object.shrapnel, object.model);
    if (object.stackingCallback) {
        object.stackingCallback(&object, object.stackingData);
    }
    // The object lets go of what carried it, and the driver's count is lowered to match the
    // entities still riding on it.
    if (xEnt* driver = std::exchange(object.driver, nullptr)) {
        --driver->drivenByCount;
    }
}

void zEntDestructObj_Update(xEnt* ent, xScene* scene, float dt) {
    auto& object = static_cast<zEntDestructObj&>(*ent);
    xEntUpdate(ent, scene, dt);
    if (object.hitPoints > 1) {
        object.state = DestructState::Sturdy;
    }
    // The emitter is null for an object without an effect or when the scene has no such emitter.
    // Otherwise it is fed each frame at the object's current centre, so the effect follows an
    // object that moves.
    if (object.effectEmitter && object.effectTimer > 0.0f) {
        object.effectTimer -= dt;
        xParEmitterCustomSettings settings;
        settings.flags = ParCustomFlag::Position;
        settings.pos = xEntGetCenter(ent);
        xParEmitterEmitCustom(object.effectEmitter, dt, &settings);
    }
}

void zEntDestructObjEventCB(xBase*, xBase* to, Event event, EventParams params,
                            EventWidget widget) {
    auto* object = static_cast<zEntDestructObj*>(to);
    if (isAnimEvent(event)) {
        zEntAnimEvent(object, event, params);
        return;
    }
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            zEntShowWithPop(object, params);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            zEntHideWithPop(object, params);
            break;
        case Event::CollisionVisibleOn:
            zEntShowWithPop(object, params);
            [[fallthrough]];
        case Event::CollisionOn:
            object->gatheredBy.set(characterClasses);
            zEntRefreshBound(object);
            break;
        case Event::CollisionVisibleOff:
            zEntHideWithPop(object, params);
            [[fallthrough]];
        case Event::CollisionOff:
            object->gatheredBy.clear(characterClasses);
            break;
        case Event::Reset:
            zEntDestructObj_Reset(object);
            break;
        case Event::Destroy:
            destroy(*object);
            break;
        case Event::Hit:
            // Takes a point without asking what struck. The events below go through
            // zEntDestructObj_Hit, which checks the kind first and, if it is accepted, sends this
            // one.
            takeHit(*object);
            break;
        case Event::HitBubbleBounce:
            zEntDestructObj_Hit(object, DestructHit::BubbleBounce);
            break;
        case Event::HitBubbleBash:
            zEntDestructObj_Hit(object, DestructHit::BubbleBash);
            break;
        case Event::HitGrumboSlam:
            zEntDestructObj_Hit(object, DestructHit::GrumboSlam);
            break;
        case Event::HitByThrowable:
            zEntDestructObj_Hit(object, DestructHit::Throwable);
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, object, params[0]);
            break;
        default:
            zEntPropEvent(object, event, widget);
            break;
    }
}

}  // namespace

void zEntDestructObj_FindFX() {
    for (Effect& effect : sEffects) {
        effect.emitter = zParEmitterFind(effect.emitterName);
    }
}

bool zEntDestructObj_Init(zEntDestructObj* object, AssetView asset) {
    const auto* record = zEntInitFromAsset<zEntDestructObjAsset>(
        object, asset, AssetType::Destructible, zEntDestructObjEventCB);
    if (!record) {
        return false;
    }
    object->destructAsset = record;
    object->hitPoints = record->hitPoints;
    object->shrapnel = findShrapnel(record->shrapnelID);
    object->soundEffect = xSTFindAsset(record->soundEffectID).ofType(AssetType::SoundEffect);
    object->update = zEntDestructObj_Update;
    object->pushedBy.set(CollisionClass::Player);
    collideAsAssetSays(*object);

    iBoxForModelLocal(object->bound.box, object->model);
    // To be liftable an object must be breakable by throwing as well as small enough. The size is
    // read from the bound, so the box has to be filled in just before.
    object->liftable = zEntDestructObj_GetHit(object, DestructHit::Throwable) &&
                       isSmallEnoughToLift(object->bound);

    xEntReset(object);
    object->intactModel = object->model;
    object->hitModel = zEntLoadSpareModel(object, record->hitModelID);
    object->destroyedModel = zEntLoadSpareModel(object, record->destroyedModelID);
    // Either spare may be null. Those that exist are placed where the object stands.
    for (xModelInstance* spare : {object->hitModel, object->destroyedModel}) {
        if (spare) {
            xModelSetFrame(spare, xEntGetFrame(object));
        }
    }
    return true;
}

void zEntDestructObj_Setup(zEntDestructObj* object) {
    zEntSetup(object);
}

void zEntDestructObj_Reset(zEntDestructObj* object) {
    xEntReset(object);
    // A stackable object keeps gravity if it has it and loses its other physics flags; any other
    // object loses them all.
    const bool falls = object->flags.has(EntFlag::Stackable);
    object->physicsFlags =
        falls ? object->physicsFlags & PhysicsFlag::Gravity : Flags<PhysicsFlag>();
    object->hitPoints = object->destructAsset->hitPoints;
    object->pushedBy.set(characterClasses);
    collideAsAssetSays(*object);
    zEntRefreshBound(object);

    object->effectTimer = 0.0f;
    object->effectEmitter = nullptr;
    object->state = DestructState::Fresh;
    // Follows xEntReset because the visibility flags on the current model are handed to the intact
    // one.
    SwapModel(*object, object->intactModel);
    // The callback is dropped without being called, so whoever set it must set it again after a
    // reset.
    object->stackingCallback = nullptr;
    object->stackingData = nullptr;
}

void zEntDestructObj_Save(const zEntDestructObj* object, xSerial* serial) {
    zEntSave(object, serial);
    serial->Write(static_cast<u32>(object->state));
}

void zEntDestructObj_Load(zEntDestructObj* object, xSerial* serial) {
    zEntLoad(object, serial);
    u32 state = 0;
    serial->Read(&state);
    object->state = DestructState{state};
}

void zEntDestructObj_Hit(zEntDestructObj* object, DestructHits hit) {
    if (!zEntDestructObj_GetHit(object, hit)) {
        return;
    }
    if (hit.has(DestructHit::Boulder)) {
        zEntRemarkOnBoulderHit();
    }
    zEntEvent(object, Event::Hit);
}

void zEntDestructObj_DestroyFX(zEntDestructObj* object) {
    playSound(*object);
    object->effectTimer = effectSeconds;
    const DestructEffect kind = object->destructAsset->effect;
    if (kind == DestructEffect::None) {
        object->effectEmitter = nullptr;
    }
    for (const Effect& effect : sEffects) {
        if (effect.kind != kind) {
            continue;
        }
        object->effectEmitter = effect.emitter;
        // Compares squares, 25 for a range of 5, which saves a square root. The effect plays at
        // any distance, but the controller shakes only when the player is this near.
        if (xVec3Dist2(xEntGetPos(&globals.player.ent), xEntGetPos(object)) <= SQ(rumbleRange)) {
            zRumbleStart(effect.rumble);
        }
    }
}
