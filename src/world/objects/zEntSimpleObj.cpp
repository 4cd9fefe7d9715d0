#include "world/objects/zEntSimpleObj.h"

#include "platform/base/convert.h"
#include "render/light/xSkyDome.h"
#include "render/model/xModel.h"
#include "unbuilt/effects.h"
#include "world/entity/zEntAnim.h"
#include "world/objects/zEntCommon.h"
#include "world/objects/zGoo.h"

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
    ent->gatheredBy = isSolid(*ent) ? characterClasses : CollisionMask();
    ent->move = nullptr;
    ent->update = zEntSimpleObj_Update;
    ent->render = zEntSimpleObj_Render;

    zEntAnimStartAuto(*ent);
    if (!ent->miscFlags.has(MiscFlag::AutoAnimation) && !ent->animTable) {
        ent->anim.bind(ent->asset->animListID, *ent->model);
    }
    zEntReset(ent);
    return true;
}

void setSolid(xEnt* ent, bool solid) {
    ent->gatheredBy = solid ? characterClasses : CollisionMask();
    zEntRefreshBound(ent);
}

/// Coming to rest takes all its physics flags, and without this one its support would not carry it.
void rideWhatItIsStackedOn(xEnt& ent) {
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
    ent->gatheredBy.clear(CollisionClass::Dynamic);
    ent->gatheredBy.set(characterClasses, isSolid(*ent));
    zEntRefreshBound(ent);
}

void zEntSimpleObj_Save(const zEntSimpleObj* ent, xSerial* serial) {
    zEntSave(ent, serial);
}

void zEntSimpleObj_Load(zEntSimpleObj* ent, xSerial* serial) {
    zEntLoad(ent, serial);
}

void zEntSimpleObj_Update(xEnt* ent, xScene* scene, float dt) {
    rideWhatItIsStackedOn(*ent);
    xEntUpdate(ent, scene, dt);
    if (ent->model && !ent->model->flags.has(ModelFlag::Hidden)) {
        static_cast<zEntSimpleObj*>(ent)->anim.advance(*ent->model, dt);
    }
}

void zEntSimpleObj_Move(xEnt*, xScene*, float, xEntFrame*) {}

void zEntSimpleObj_Render(xEnt* ent) {
    if (ent->model && xEntIsVisible(ent)) {
        xModelRender(ent->model);
    }
}

void zEntSimpleObjEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* ent = static_cast<zEntSimpleObj*>(to);
    if (isAnimEvent(event)) {
        zEntAnimEvent(ent, event, params);
        return;
    }
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            zEntShowWithPop(ent, params);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            zEntHideWithPop(ent, params);
            break;
        case Event::Reset:
            zEntSimpleObj_Reset(ent);
            break;
        case Event::Destroy:
            xEntHide(ent);
            break;
        case Event::CollisionVisibleOn:
            zEntShowWithPop(ent, params);
            [[fallthrough]];
        case Event::CollisionOn:
            setSolid(ent, true);
            break;
        case Event::CollisionVisibleOff:
            zEntHideWithPop(ent, params);
            [[fallthrough]];
        case Event::CollisionOff:
            setSolid(ent, false);
            break;
        case Event::SetAsSkydome:
            xSkyDome_AddEntity(ent, saturate<int>(params[0]), saturate<int>(params[1]) != 0);
            break;
        case Event::SetAsGoo:
            zGooAdd(ent, params[0], saturate<int>(params[1]));
            break;
        case Event::GooSetWarbCoeffs:
            zFXGooEventSetWarb(ent, params);
            break;
        case Event::GooSetFreezeDuration:
            zFXGooEventSetFreezeDuration(ent, params[0]);
            break;
        case Event::GooMelt:
            zFXGooEventMelt(ent);
            break;
        default:
            zEntPropEvent(ent, event, widget);
            break;
    }
}
