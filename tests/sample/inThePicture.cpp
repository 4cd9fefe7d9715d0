/*
 * Measures what the follow camera shows of a hero, by casting rays from the camera's eye to a
 * point of him and by taking distances to his head. One ray goes through the scene's collision,
 * another through the drawn models of a single entity, and both disregard what lies within
 * hisDepth of the point. The helpers that move him drive a running Game with the stick, and the
 * measurements read the camera as the last frame left it. Helpers that assert return early on
 * failure, so their callers must check for a fatal failure before going on.
 */
#include "tests/sample/inThePicture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "collision/level/iCollide.h"
#include "collision/shapes/xCollis.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/NpcType.h"
#include "npc/manager/zNPCMgr.h"
#include "player/zPlayerRecord.h"
#include "render/model/xModel.h"
#include "tests/sample/Pilot.h"
#include "world/entity/xEnt.h"
#include "world/entity/zEntAnim.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xScene.h"

namespace {

// A hit without an entity, or on one without an asset, is no pole and so counts as something
// solid.
bool isCheckpointPole(const xEnt* ent) {
    return ent && ent->asset && ent->asset->modelID == checkpointModelID;
}

}  // namespace

// Casts again and again, taking each pole it meets out of the collision, until the ray meets
// something else or nothing. With him 5 units off, a wall at 4.5 hides him, but one at 4.6 is
// within 0.45 of him and does not.
bool cameraSees(const xVec3& him) {
    const xVec3 eye = globals.camera.matrix.pos;
    const float length = (him - eye).length();
    // The direction has unit length, so hit distances compare directly with `length`. The point
    // must not coincide with the eye, or this divides by zero.
    const xRay3 sight = {
        eye, (him - eye) / length, 0.0f, length, {RayFlag::HasMin, RayFlag::HasMax}};
    const CollisionMask solid = {CollisionClass::Static, CollisionClass::Dynamic,
                                 CollisionClass::Level};
    std::vector<std::pair<xEnt*, CollisionMask>> lookedPast;
    xCollis hit;
    bool hidden = false;
    while (xRayHitsSceneFlags(globals.camera.scene, sight, hit, CollisionClass::Player, solid)) {
        if (!isCheckpointPole(hit.object)) {
            hidden = hit.dist <= length - hisDepth;
            break;
        }
        // The mask is saved before it is cleared. Without the clearing, the next cast would meet
        // the same pole and the loop would not end.
        lookedPast.emplace_back(hit.object, hit.object->gatheredBy);
        hit.object->gatheredBy = {};
        hit = {};
    }
    // The entities belong to the running scene, so their masks must be put back or the poles would
    // stay out of later collision.
    for (const auto& [pole, gatheredBy] : lookedPast) {
        pole->gatheredBy = gatheredBy;
    }
    return !hidden;
}

float cameraFrom(const xVec3& him) {
    return (globals.camera.matrix.pos - him).length();
}

bool cameraSeesHisKnees(const xVec3& feet) {
    return cameraSees(feet + xVec3{0, kneeHeight, 0});
}

void switchToGrumbo(Game& game) {
    ASSERT_TRUE(settle(game, 30));
    game.tap(Button::Left);
    ASSERT_TRUE(settle(game));
    ASSERT_EQ(gCurrentPlayer, Character::Grumbo);
}

// The stick is still held back on return, so a caller who wants him to stand or turn must set it
// anew.
void backUpFrom(Game& game, const xVec3& from, float yaw) {
    game.placePlayer(from, yaw);
    ASSERT_TRUE(settle(game));
    game.holdStick({0, -1});
    game.runSeconds(4.0f);
    ASSERT_TRUE(settle(game));
    game.runSeconds(0.5f);
}

void expectSeenWhole(const xVec3& position, const std::string& where) {
    const xVec3 head = headOver(position);
    EXPECT_GT(cameraFrom(head), pressedAgainstHim)
        << "the camera is pressed against him " << where;
    EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden " << where;
}

void stillTheFoes() {
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        const NpcFamily family = familyOf(npc->SelfType());
        if (family == NpcFamily::Robot || family == NpcFamily::Tiki ||
            family == NpcFamily::Duplotron) {
            zEntEvent(npc, Event::NPCSetActiveOff);
        }
    }
}

float cameraFromHisHeadAfterBacking(Game& game) {
    constexpr float seconds = 2.5f;
    game.holdStick({0, -1});
    game.runSeconds(seconds);
    const xVec3 head = headOver(game.playerPosition());
    game.holdStick({0, 0});
    return cameraFrom(head);
}

// `thing` is cast without a check, so it must be an entity. Its linked models are tested one by
// one, and the first that is near enough to the eye settles it.
bool drawnBetween(const xBase& thing, const xVec3& him) {
    const xVec3 eye = globals.camera.matrix.pos;
    const float length = (him - eye).length();
    const xRay3 sight = {
        eye, (him - eye) / length, 0.0f, length, {RayFlag::HasMin, RayFlag::HasMax}};
    for (const xModelInstance* model = static_cast<const xEnt&>(thing).model; model;
         model = model->next) {
        // Starts afresh for each model, so that a distance found on one part is not taken for a
        // hit on the next.
        xCollis contact = {.flags = XCOLLIS_DIST, .dist = noContactDist};
        if (iRayHitsModel(sight, model, contact) && contact.dist < length - hisDepth) {
            return true;
        }
    }
    return false;
}

// The two minima are kept apart and may come from different frames. The camera's is a full
// distance to his head, while the one to `place` ignores height.
Nearest nearestWhileBacking(Game& game, float seconds, const xVec3& place) {
    Nearest nearest;
    game.holdStick({0, -1});
    game.runWatching(seconds, [&] {
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        nearest.camera = std::min(nearest.camera, cameraFrom(head));
        nearest.place = std::min(nearest.place, (position - place).horizontal().length());
    });
    game.holdStick({0, 0});
    return nearest;
}
