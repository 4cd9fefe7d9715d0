/*
 * Sets up scenery and tracks through one shared routine and supplies their update, render and
 * event callbacks. Setup installs the callbacks, chooses how the model is animated and ends with a
 * reset. Each update then settles whether the object rides on its support, runs the common entity
 * update and advances the looping animation.
 */
#include "world/objects/zEntSimpleObj.h"

#include "render/model/xModel.h"
#include "world/entity/zEntAnim.h"
#include "world/objects/zEntCommon.h"

namespace {

bool isSolid(const zEntSimpleObj& ent) {
    return ent.simpleAsset->collision.has(PropCollision::Solid);
}

template <class Record>
bool init(zEntSimpleObj* ent, const AssetView& asset) {
    ent->simpleAsset =
        zEntInitFromAsset<Record>(ent, asset, AssetType::SimpleObject, zEntSimpleObjEventCB);
    if (!ent->simpleAsset) {
        return false;
    }
    ent->physicsFlags = {};
    ent->pushedBy.set(CollisionClass::Player);
    // Objects that are not solid get an empty mask, so no character class gathers them for
    // collision.
    ent->gatheredBy = isSolid(*ent) ? characterClasses : CollisionMask();
    ent->move = nullptr;
    ent->update = zEntSimpleObj_Update;
    ent->render = zEntSimpleObj_Render;

    zEntAnimStartAuto(*ent);
    // The looping animation is bound only if zEntAnimStartAuto and the animation table leave the
    // model free, so two systems do not pose it.
    if (!ent->miscFlags.has(MiscFlag::AutoAnimation) && !ent->animTable) {
        ent->anim.bind(ent->asset->animListID, *ent->model);
    }
    zEntReset(ent);
    return true;
}

/// Coming to rest takes all its physics flags, and without this one its support would not carry it.
void rideWhatItIsStackedOn(xEnt& ent) {
    // Flags that are already set are left alone.
    if (ent.flags.has(EntFlag::Stackable) && ent.driver && ent.physicsFlags.none()) {
        ent.physicsFlags = PhysicsFlag::Moves;
    }
}

}  // namespace

bool zEntSimpleObj_Init(zEntSimpleObj* ent, AssetView asset) {
    return init<xSimpleObjAsset>(ent, asset);
}

bool zEntTrackPhysics_Init(zEntSimpleObj* ent, AssetView asset) {
    if (!init<xTrackAsset>(ent, asset)) {
        return false;
    }
    ent->baseType = BaseType::Track;
    return true;
}

void zEntSimpleObj_Setup(zEntSimpleObj* ent) {
    zEntSetup(ent);
}

void zEntSimpleObj_Reset(zEntSimpleObj* ent) {
    zEntReset(ent);
    ent->anim.time = 0.0f;
    // Undoes changes made to the mask during play: Dynamic goes, and the character classes are put
    // back to match the asset.
    ent->gatheredBy.clear(CollisionClass::Dynamic);
    ent->gatheredBy.set(characterClasses, isSolid(*ent));
    // Comes after the reset, so that the bound fits the restored placement.
    zEntRefreshBound(ent);
}

void zEntSimpleObj_Save(const zEntSimpleObj* ent, xSerial* serial) {
    zEntSave(ent, serial);
}

void zEntSimpleObj_Load(zEntSimpleObj* ent, xSerial* serial) {
    zEntLoad(ent, serial);
}

void zEntSimpleObj_Update(xEnt* ent, xScene* scene, float dt) {
    // Must precede xEntUpdate, so that the flag counts in this same frame.
    rideWhatItIsStackedOn(*ent);
    xEntUpdate(ent, scene, dt);
    // A hidden model's animation stands still and resumes from the same time when shown.
    if (ent->model && !ent->model->flags.has(ModelFlag::Hidden)) {
        static_cast<zEntSimpleObj*>(ent)->anim.advance(*ent->model, dt);
    }
}

// Does nothing, and setup leaves the move callback null.
void zEntSimpleObj_Move(xEnt*, xScene*, float, xEntFrame*) {}

void zEntSimpleObj_Render(xEnt* ent) {
    if (ent->model && xEntIsVisible(ent)) {
        xModelRender(ent->model);
    }
}

void zEntSimpleObjEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* ent = static_cast<zEntSimpleObj*>(to);
    if (event == Event::Reset) {
        zEntSimpleObj_Reset(ent);
    } else if (event == Event::Destroy) {
        // The object is hidden, not freed, so it can still receive events.
        xEntHide(ent);
    } else {
        zEntSceneryEvent(ent, event, params, widget);
    }
}
