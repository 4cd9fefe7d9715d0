/*
 * Keeps a short list of entities in drawing order and draws their models itself, each moved to the
 * camera just for the draw. Listing an entity empties its render callback and hides its model, and
 * rendering repeats this every frame. The list holds plain pointers, so it must be emptied before
 * its entities go away.
 */
#include "render/light/xSkyDome.h"

#include <algorithm>
#include <vector>

#include "platform/kit/camera.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"

namespace {

constexpr std::size_t maxDomes = 8;

struct SkyDomeInfo {
    xEnt* ent;
    int sortorder;
    bool lockY;
};

std::vector<SkyDomeInfo> sSkyList;  // In the order of drawing.

void keepFromEntityPass(xEnt* ent) {
    ent->render = xSkyDome_EmptyRender;
    if (ent->model) {
        ent->model->flags.clear(ModelFlag::Visible);
    }
}

void drawAround(const SkyDomeInfo& dome, const xVec3& eye) {
    xModelInstance* model = dome.ent->model;
    xVec3& pos = model->mat->pos;
    const xVec3 placed = pos;
    // The model's own matrix is moved, because culling and drawing both read it. Restoring it
    // afterwards keeps the placed height for the next frame.
    pos = {eye.x, dome.lockY ? eye.y : placed.y, eye.z};
    if (!iModelCull(model->data, *model->mat)) {
        iModelRender(model->data, model->mat);
    }
    pos = placed;
}

}  // namespace

void xSkyDome_Setup() {
    sSkyList.clear();
}

void xSkyDome_AddEntity(xEnt* ent, int sortorder, bool lockY) {
    if (sSkyList.size() == maxDomes || std::ranges::count(sSkyList, ent, &SkyDomeInfo::ent) != 0) {
        return;
    }
    // Equal orders keep the order of adding: a new 5 in 0, 5, 9 goes in after the old 5.
    sSkyList.insert(std::ranges::upper_bound(sSkyList, sortorder, {}, &SkyDomeInfo::sortorder),
                    {ent, sortorder, lockY});

    keepFromEntityPass(ent);
    ent->baseFlags.clear(BaseFlag::ReceivesShadows);
    zEntEvent(ent, Event::CollisionOff);
    zEntEvent(ent, Event::CameraCollideOff);
}

void xSkyDome_Render() {
    const RwCamera* camera = rwEngineGetCurrentCamera();
    for (const SkyDomeInfo& dome : sSkyList) {
        // Events may have made it an ordinary entity again since the last frame.
        keepFromEntityPass(dome.ent);
        if (camera && dome.ent->model && xEntIsVisible(dome.ent)) {
            drawAround(dome, rwObjectGetLTM(camera).pos);
        }
    }
}

void xSkyDome_EmptyRender(xEnt* /*ent*/) {}
