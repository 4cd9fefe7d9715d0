/*
 * Leaves bubble trails behind entities whose model is listed in a small table. setup_entrails()
 * makes one record for each such entity in the scene, and update_entrails() spawns bubbles between
 * the place of the last emission and the current one. The records point at entities without owning
 * them, so forgetEntrails() must run before those go away. A record's running flag says whether
 * its last place, velocity and leftover fraction still count.
 */
#include "effects/game/zFXEntrails.h"

#include <algorithm>

#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

struct EntrailType {
    const char* modelName;
    xVec3 offset;  ///< In the bone's frame, as is the velocity.
    u32 bone = 0;
    float rate = 70.0f;   ///< Bubbles per second.
    float range = 25.0f;  ///< From the camera.
    xVec3 posSpread = {0.4f, 0.4f, 0.4f};
    xVec3 vel = {0.0f, -3.0f, 0.0f};
    xVec3 velSpread = {1.5f, 0.0f, 1.5f};
};

constexpr EntrailType entrail_types[] = {
    {hoverRaftModelName, {0.0f, 0.5f, 0.0f}},
    {"plat_support_double_bind", {0.0f, -2.0f, 0.0f}},
};

struct entrail_data {
    const EntrailType* type = nullptr;
    xEnt* ent = nullptr;
    bool running = false;  ///< The next three carry on from the last emission.
    xVec3 lastPos = {};
    xVec3 lastVel = {};
    float owed = 0.0f;

    bool isWorthShowing() const;
    void update(float dt);
};

std::span<entrail_data> entrails;

/// Null for an object that has no entrail.
const EntrailType* typeOf(xBase* object) {
    const xEnt* ent = entityCast(object);
    if (!ent || !ent->asset || !ent->model) {
        return nullptr;
    }
    // An entity may refer to its model by the bare name or with either file ending, so all three
    // hashes are tried. A new row in the table needs just the bare name.
    for (const EntrailType& type : entrail_types) {
        for (const char* suffix : {"", modelFileSuffix, modelInfoSuffix}) {
            if (ent->asset->modelID == xStrHashCat(xStrHash(type.modelName), suffix)) {
                return &type;
            }
        }
    }
    return nullptr;
}

bool entrail_data::isWorthShowing() const {
    const xVec3& pos = ent->frame ? ent->frame->mat.pos : xEntGetPos(ent);
    // Compares squares to spare a root: a range of 25 is tested as 625.
    return xEntIsVisible(ent) && xVec3Dist2(pos, globals.camera.matrix.pos) <= SQ(type->range);
}

void entrail_data::update(float dt) {
    if (!isWorthShowing()) {
        // Breaks the trail, so that on return it starts afresh at the current place and no line of
        // bubbles is drawn across the gap.
        running = false;
        return;
    }
    if (type->bone > ent->model->boneCount) {
        return;
    }
    // Carries the fraction over so that the rate holds at any step while running. At 70 per
    // second, a step of 1/60 owes 1.17: one bubble goes out and 0.17 waits for the next update.
    owed = (running ? owed : 0.0f) + type->rate * dt;
    const u32 count = saturate<u32>(owed);
    if (count == 0) {
        return;
    }
    owed -= static_cast<float>(count);

    xMat4x3 bone;
    xModelGetBoneMat(bone, ent->model, type->bone);
    const xVec3 pos = xMat4x3Toworld(bone, type->offset);
    const xVec3 vel = xMat3x3RMulVec(bone, type->vel);
    // The first emission has no earlier place, so both ends of the segment are the current one.
    zFX_SpawnBubbleTrail(running ? lastPos : pos, pos, running ? lastVel : vel, vel, count,
                         &type->posSpread, &type->velSpread, 1.0f);
    lastPos = pos;
    lastVel = vel;
    running = true;
}

}  // namespace

void setup_entrails(zScene& scene) {
    // Counting and filling use the same test, typeOf(), so the records fit the span exactly;
    // changing one loop alone could write past its end.
    entrails = xMemNewSpan<entrail_data>(std::ranges::count_if(scene.objects(), typeOf));
    auto next = entrails.begin();
    for (xBase* object : scene.objects()) {
        if (const EntrailType* type = typeOf(object)) {
            *next++ = {type, entityCast(object)};
        }
    }
}

void reset_entrails() {
    for (entrail_data& entrail : entrails) {
        // Clearing the flag is enough, as the other running values are ignored while it is false
        // and replaced at the next emission.
        entrail.running = false;
    }
}

void update_entrails(float dt) {
    for (entrail_data& entrail : entrails) {
        entrail.update(dt);
    }
}

// Empties the view, after which updating or resetting does nothing until the next setup.
void forgetEntrails() {
    entrails = {};
}
