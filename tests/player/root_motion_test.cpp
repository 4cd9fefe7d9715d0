/// What the player's set-up does to the keys of its animations.

#include <gtest/gtest.h>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "player/zEntPlayerAnimPrep.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"
#include "tests/harness/Game.h"

namespace {

using namespace authoring;

// Height of the body bone over the root at rest. It is also what rootHeight reads once the rise
// has been taken out of a clip.
constexpr float restHeight = 0.5f;

/// The hero as a post. In `states` his root rises and goes forward at one unit a second.
void castPost(TestScene& scene, std::initializer_list<const char*> states, float seconds) {
    // The inner add runs first, so "root" is bone 0 and "body" bone 1. The box's binding and
    // rootHeight both rely on that 1.
    Rig rig;
    rig.add("body", rig.add("root", -1, {}), {0.0f, restHeight, 0.0f});
    AnimTable table(AnimTableBuilder::Hero);
    table.play(animState::idle01, addClip(scene, "STILL", rig, 0.35f, [](Pose&, float) {}));
    for (const char* state : states) {
        table.play(state, addClip(scene, state, rig, seconds, [](Pose& pose, float time) {
                       pose.move("body", {0.0f, time, time});
                   }));
    }
    ModelInfo info;
    info.parts = {{.model = scene.model("POST", {box({0.6f, 1.0f, 0.6f}).boundTo(1), rig})}};
    info.animationTable = table.addTo(scene, "POST TABLE");
    // The hero's record must name the model before a Game is made from the scene, so the tests
    // call castPost first.
    scene.hero().record.modelID = addModelInfo(scene, "POST INFO", info).id;
}

float rootHeight(const char* state, float time) {
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
    const xAnimFile* file = xAnimTableGetState(playerLayer().play->table, state)->file;
    iAnimEval(file->raw[0].keys, time, {}, translations, rotations);
    return translations[1].y;
}

const zLedgeGrabParams& ledge() {
    return globals.player.settings->ledge;
}

}  // namespace

// The Game's own start already prepares the clips; the two calls after it try to do so again. A
// second lowering of the bash, for example, would leave its root at 0.5 - 1.1 = -0.6 instead of
// -0.05.
TEST(PlayerRootMotion, IsTakenOnceAndNeverFromABorrowedClip) {
    TestScene scene;
    castPost(scene, {animState::ledgeGrab01, animState::bbashAttack01}, 1.0f);
    Game game(scene);
    zEntPlayerReset(&globals.player.ent);
    PlayerHackFixBbashMiss(globals.player.ent.model);

    // One second at 30 keys a second, plus the key at time 0, gives 31. The last, keys[30], holds
    // the whole rise of 1. At 0.8 s an untouched clip would put the root at 1.3.
    EXPECT_EQ(ledge().keyCount, 31);
    EXPECT_NEAR(ledge().reach, 1.0f, 0.001f);
    EXPECT_NEAR(ledge().keys[30].y, 1.0f, 0.001f);
    EXPECT_NEAR(rootHeight(animState::ledgeGrab01, 0.8f), restHeight, 0.001f);
    EXPECT_NEAR(rootHeight(animState::bbashAttack01, 0.0f), restHeight - 0.55f, 0.001f);
    EXPECT_NEAR(rootHeight(animState::idle01, 0.3f), restHeight, 0.001f);
}

// Three seconds would need 91 keys, so the count has to stop at the room there is.
TEST(PlayerRootMotion, LongGrabIsCutToItsSlots) {
    TestScene scene;
    castPost(scene, {animState::ledgeGrab01}, 3.0f);
    Game game(scene);
    EXPECT_EQ(ledge().keyCount, zLedgeGrabParams::maxKeys);
}

// A clip of no length holds no motion to take. The count stays 0, and a reach of 0.1 and a
// duration of 0.5 stand in for measured values.
TEST(PlayerRootMotion, SinglePoseClimbsAlongTheArc) {
    TestScene scene;
    castPost(scene, {animState::ledgeGrab01}, 0.0f);
    Game game(scene);
    EXPECT_EQ(ledge().keyCount, 0);
    EXPECT_FLOAT_EQ(ledge().reach, 0.1f);
    EXPECT_FLOAT_EQ(ledge().duration, 0.5f);
}
