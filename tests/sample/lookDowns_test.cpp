// The sample's views from above, as they take over from the follow camera. Within one the stick
// still steers by the picture, which must still be the one he came in with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <utility>

#include "collision/level/xJSP.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "player/zPlayerRecord.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/views.h"
#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/inThePicture.h"
#include "tests/sample/sceneTable.h"
#include "world/flow/zGlobals.h"
#include "world/scene/iEnv.h"
#include "world/scene/xEnv.h"
#include "world/scene/xScene.h"

namespace {

/// A place within a view from above, and a way to face there that lies along none of its box's
/// sides.
struct Heading {
    const char* scene;
    const char* what;
    xVec3 place;
    float yaw;
};

constexpr Heading headings[] = {
    {sample::sceneCode::mossgate, "on the high kerb", {-3, 1.9f, 51.5f}, 60},
    {sample::sceneCode::mossgate, "on the low kerb", {-8, 0.6f, 32.5f}, 120},
    {sample::sceneCode::mossgate, "before the lookout", {-8, 4, 78}, 240},
    {sample::sceneCode::town, "in the doorway of the south gate", {0, 0.5f, -13.5f}, 200},
    {sample::sceneCode::stingmeadow, "in the doorway of the way home", {0, 0.5f, -10.4f}, 160},
    {sample::sceneCode::bathhouse, "behind the way home", {2, 0.5f, -14.1f}, 300},
    {sample::sceneCode::dream, "in the doorway of the way home", {12.3f, 0.5f, 13.7f}, 200},
    {sample::sceneCode::cellar, "at the head of the stair", {0, 1.2f, -24.5f}, 20},
    {sample::sceneCode::mirelake, "on the bluff by its front corner", {-27.5f, 6.3f, 7.5f}, 60},
    {sample::sceneCode::mirelake, "on the burr isle's lawn by the swinging log", {7, 0, 88}, 20},
    {sample::sceneCode::mirelake,
     "on the burr isle's corner by the east foot's bank",
     {11.8f, 0, 89.6f},
     330},
    {sample::sceneCode::villainsYard, "before the way on", {0, 0.5f, 61}, 200},
};

float degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

/// The difference of two headings in degrees, from -180 to 180.
float turnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

class LookDowns : public testing::TestWithParam<std::string> {};

TEST_P(LookDowns, OneWhoStandsWithinAViewFromAboveWalksOnTheWayHeFaced) {
    // With the camera straight over him it would turn to a heading of its own, and the stick, which
    // steers by the camera, would send him that way rather than the way he faced.
    constexpr float settling = 2.0f;
    constexpr int steps = 12;
    constexpr float leeway = 5.0f;
    Game game({.scene = GetParam(), .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_TRUE(settle(game, 30));
    game.tap(Button::Left);
    ASSERT_TRUE(settle(game));
    for (const Heading& row : rowsIn(headings, GetParam())) {
        // Set down there twice, so that the view holds already as he is set down the second time,
        // as it does for one who stops there and turns.
        for (int time = 0; time < 2; ++time) {
            game.placePlayer(row.place, row.yaw);
            ASSERT_TRUE(settle(game)) << row.what;
            game.runSeconds(settling);
        }
        const xVec3 from = game.playerPosition();
        EXPECT_GT(globals.camera.matrix.pos.y - (from.y + headHeight), wellAboveHisHead)
            << "the camera does not look down on him " << row.what;

        game.holdStick({0, 1});
        game.runFrames(steps);
        game.releaseAll();
        const xVec3 walked = game.playerPosition() - from;
        ASSERT_GT(walked.horizontal().length(), 0.5f) << "he did not walk " << row.what;
        EXPECT_NEAR(turnBetween(row.yaw, degrees(std::atan2(walked.x, walked.z))), 0.0f, leeway)
            << "the stick turned him " << row.what;
        game.picture(std::string("grumbo within the view from above ") + row.what);
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, LookDowns, testing::ValuesIn(scenesOf(headings)), sceneCodeName);

/// What the camera did, frame by frame, while he backed up for that long.
struct Backing {
    float largestStep = 0.0f;   ///< The camera's, in one frame.
    float nearest = hugeFloat;  ///< From the camera to his head.
};

/// The most the camera may move in one frame without the picture being seen to jump.
constexpr float smoothStep = 1.0f;

/// Whether a row also asks that the camera never jumped in a frame on the way.
enum class Jumps { Allowed, NotAllowed };

/// That the camera stayed farther than `clearOfHisHead` from his head all the while he backed up
/// and, unless `jumps` allows it, never jumped in a frame.
void expectClearOfHim(const Backing& seen, float clearOfHisHead, const std::string& what,
                      Jumps jumps = Jumps::NotAllowed) {
    EXPECT_GT(seen.nearest, clearOfHisHead) << "the camera was pressed against him " << what;
    if (jumps == Jumps::NotAllowed) {
        EXPECT_LT(seen.largestStep, smoothStep) << "the camera jumped " << what;
    }
}

/// That the camera, where he now stands, looks down on him from well above his head.
void expectLookedDownOn(Game& game, const std::string& what) {
    EXPECT_GT(globals.camera.matrix.pos.y - (game.playerPosition().y + headHeight),
              wellAboveHisHead)
        << "the camera does not look down on him " << what;
}

/// What the camera did while he went that way by the stick for that long, until a doorway took
/// him to another scene.
Backing goWatching(Game& game, const xVec2& stick, float seconds) {
    Backing seen;
    xVec3 before = globals.camera.matrix.pos;
    const std::string scene = game.sceneCode();
    bool left = false;
    game.holdStick(stick);
    game.runWatching(seconds, [&] {
        left = left || game.sceneCode() != scene;
        if (left) {
            return;
        }
        const xVec3 camera = globals.camera.matrix.pos;
        const xVec3 head = headOver(game.playerPosition());
        seen.largestStep = std::max(seen.largestStep, (camera - before).length());
        seen.nearest = std::min(seen.nearest, (camera - head).length());
        before = camera;
    });
    game.releaseAll();
    return seen;
}

Backing backUp(Game& game, float seconds) {
    return goWatching(game, {0, -1}, seconds);
}

/// Where a row sets him down, and which way he faces there: south, unless `yaw` says otherwise.
struct Start {
    const char* what;
    xVec3 from;
    float yaw = 180;
};

/// Sets him down at `from` facing away from what he is to back into (south, unless `yaw` says
/// otherwise), lets any view that held where he was before give way, and backs him up for that
/// long.
Backing backUpFromRest(Game& game, const xVec3& from, float seconds, const char* what,
                       float yaw = 180) {
    constexpr float viewLeftBehind = 1.5f;
    game.placePlayer(from, yaw);
    EXPECT_TRUE(settle(game)) << what;
    game.runSeconds(viewLeftBehind);
    return backUp(game, seconds);
}

/// Sets him down at `from` facing `yaw` twice, the second time with the camera already behind him
/// as it would be had he walked there, and backs him up for that long.
Backing backUpSlantwise(Game& game, const xVec3& from, float yaw, float seconds, const char* what) {
    game.placePlayer(from, yaw);
    EXPECT_TRUE(settle(game)) << what;
    game.runSeconds(1.5f);
    game.placePlayer(from, yaw);
    game.runFrames(2);
    return backUp(game, seconds);
}

/// Sets him down as Grumbo at `place` in `scene`, facing away from what he is to back into, with
/// the camera behind him, and backs him up into it: the camera must not jump on the way, and must
/// end looking down on him.
void expectGlideAsHeBacksUp(const char* scene, const xVec3& place, float yaw, float seconds,
                            const std::string& into) {
    Game game({.scene = scene, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    game.placePlayer(place, yaw);
    ASSERT_TRUE(settle(game));
    const Backing seen = backUp(game, seconds);
    EXPECT_LT(seen.largestStep, smoothStep) << "the camera jumped as he backed into " << into;
    expectLookedDownOn(game, "at " + into);
}

TEST(LookDowns, OneWhoBacksAcrossTheHighKerbToTheFaceSeesTheCameraGlideOverHim) {
    // Set down on the kerb, with the camera behind him over the terrace. The view must have taken
    // the camera up before the brow comes between them, or it drops onto him in one frame.
    expectGlideAsHeBacksUp(sample::sceneCode::mossgate, {-3, 1.8f, 50.4f}, 180, 2.0f,
                           "the high terrace's face");
}

TEST(LookDowns, OneWhoBacksIntoTheThornsOfABarredWaySeesTheCameraGlideOverHim) {
    // Set down behind the arch of the town's way to Duneridge, with the camera behind him under the
    // arch. Rising slowly, the camera would catch on the bone above and drop onto him.
    expectGlideAsHeBacksUp(sample::sceneCode::town, {-31.6f, 0, 63.8f}, 305, 3.0f,
                           "the thorns of the way to Duneridge");
}

TEST(LookDowns, OneWhoBacksOntoTheSunkCombIntoTheRocksFaceIsLookedDownOn) {
    // From the green before the cleft, slantwise across its mouth onto the west comb, which lies
    // sunk until the bowl raises it, and on into the west rock's face, where the camera behind him
    // came to rest against the rock a hand from his head.
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    const char* what = "into the west rock's face from the sunk comb";
    const Backing seen = backUpSlantwise(game, {1.5f, 6, 61}, 135, 2.5f, what);
    expectClearOfHim(seen, fillsThePicture, what, Jumps::Allowed);
    expectLookedDownOn(game, what);
    game.picture(std::string("grumbo backed ") + what);
}

TEST(LookDowns, OneWhoBacksUpTheBowlingAlleyBesideARailSeesTheCameraGlideOverHim) {
    // From before the alley's mouth, a step west of where one stands to bowl, he backs in and up
    // the alley beside the west rail to the board. Looking down from far behind him, the camera
    // stood over the rail, and leapt up and down as he wobbled along beside it.
    expectGlideAsHeBacksUp(sample::sceneCode::stingmeadow, {-10.5f, 6, 41.2f}, 180, 4.0f,
                           "the bowling alley's board, up beside its west rail");
}

TEST(LookDowns, OneWhoBacksIntoASplaysEndBeforeTheBowlingAlleyIsNotPressedAgainstOnTheWay) {
    // From out before the alley he backs into the end of either splay, slides along it into the
    // mouth and on up the alley. Where the splay stood as high as the rails, and the rail's top log
    // ran on to the mouth, the camera behind him stopped against the logs and leapt onto his head
    // before the view over the alley lifted it.
    constexpr struct {
        const char* what;
        xVec3 from;
    } starts[] = {{"the west splay", {-12, 6, 39.7f}}, {"the east splay", {-6, 6, 41.2f}}};
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from] : starts) {
        const Backing seen = backUpFromRest(game, from, 2.5f, what);
        expectClearOfHim(seen, fillsThePicture, std::string("by ") + what);
        game.picture(std::string("grumbo backed into the end of ") + what);
    }
}

TEST(LookDowns, OneWhoBacksAslantUpTheBowlingAlleyIntoItsWestRailIsNotPressedAgainstOnTheWay) {
    // From the mouth's east side, facing back out past the east splay, he backs up the alley
    // aslant into the west rail. Where the bowler's usual view reached as far across as the
    // rail's top log, the camera behind him stopped against the logs for up to half a second and
    // leapt onto his head before the view over the alley lifted it.
    constexpr float viewLeftBehind = 1.5f;
    constexpr float facingOut = 135.0f;
    constexpr xVec3 starts[] = {{-8, 6, 44}, {-8, 6, 46}};
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const xVec3& from : starts) {
        const std::string where = "from " + std::to_string(from.x) + ", " + std::to_string(from.z);
        game.placePlayer(from, facingOut);
        ASSERT_TRUE(settle(game)) << where;
        game.runSeconds(viewLeftBehind);
        const Backing seen = backUp(game, 2.5f);
        expectClearOfHim(seen, fillsThePicture, where);
    }
    game.picture("grumbo backed aslant up the bowling alley into its west rail");
}

/// How far along the line from `eye` toward `dir` it meets the triangle, or a negative distance.
float alongToTriangle(const xVec3& eye, const xVec3& dir, const RwV3d& a, const RwV3d& b,
                      const RwV3d& c) {
    const xVec3 corner = {a.x, a.y, a.z};
    const xVec3 edge1 = xVec3{b.x, b.y, b.z} - corner;
    const xVec3 edge2 = xVec3{c.x, c.y, c.z} - corner;
    const xVec3 across = dir.cross(edge2);
    const float facing = edge1.dot(across);
    if (std::fabs(facing) < 1e-9f) {
        return -1.0f;
    }
    const xVec3 fromCorner = eye - corner;
    const float u = fromCorner.dot(across) / facing;
    const xVec3 up = fromCorner.cross(edge1);
    const float v = dir.dot(up) / facing;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f) {
        return -1.0f;
    }
    return edge2.dot(up) / facing;
}

/// Whether what is drawn of the level stands between the camera and that point of him, boughs and
/// leaves that are only drawn as well as what he and the camera collide with. Within his own depth
/// of the point it is what he stands against.
bool levelDrawnHides(const xVec3& him) {
    constexpr float hisDepth = 0.45f;
    const xVec3 eye = globals.camera.matrix.pos;
    const float length = (him - eye).length();
    const xVec3 dir = (him - eye) / length;
    for (const RpAtomic* atomic : globals.camera.scene->env->geom->jsp->clump->atomics) {
        const RpMorphTarget& shape = atomic->geometry->morphTargets.front();
        const xVec3 middle = {shape.boundingSphere.center.x, shape.boundingSphere.center.y,
                              shape.boundingSphere.center.z};
        const float nearest = std::clamp((middle - eye).dot(dir), 0.0f, length);
        if ((eye + dir * nearest - middle).length() > shape.boundingSphere.radius) {
            continue;
        }
        for (const RpTriangle& triangle : atomic->geometry->triangles) {
            const float along = alongToTriangle(eye, dir, shape.verts[triangle.vertIndex[0]],
                                                shape.verts[triangle.vertIndex[1]],
                                                shape.verts[triangle.vertIndex[2]]);
            if (along > 0.0f && along < length - hisDepth) {
                return true;
            }
        }
    }
    return false;
}

TEST(LookDowns, OneWhoBacksIntoTheLawnsBlossomOrAGiantFlowerIsNotHiddenByItsLeaves) {
    // On Stingmeadow's lawn: toward the bed of the hive under the blossom, where the camera behind
    // him stood within its boughs, and toward giant flowers, whose leaves stood out from the stalk
    // over the line from the camera to his head.
    constexpr float headHeights[] = {headHeight, 1.0f};
    constexpr Start starts[] = {
        {"the blossom, from the gate", {-15, 0, 4}, 180},
        {"the giant flower by the pitch", {10, 0, -11}, 180},
        {"the giant flower by the green's east end", {-2.5f, 0, 26.5f}, 270},
    };
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : starts) {
        backUpFromRest(game, from, 2.5f, what, yaw);
        const xVec3 feet = game.playerPosition();
        EXPECT_FALSE(std::ranges::all_of(headHeights, [&](float height) {
            return levelDrawnHides(feet + xVec3{0, height, 0});
        })) << "his head is hidden backing into "
            << what;
        game.picture(std::string("grumbo backed into ") + what);
    }
}

TEST(LookDowns, OneWhoBacksAcrossStingmeadowsLawnStaysOnItAndIsNotPressedAgainstOnTheWay) {
    // Into a foot of the arch over the way to the green from out beside it, where the feet stood
    // bare and he came up against the bone; into the gate hive's skep, dropped onto its bed, where
    // the bed's top was level and he stood on it; and toward the lawn's edge between the slide and
    // the green or between the slide and the lawn's south-west corner, where no fence ran and he
    // backed off the edge onto the rock below the rim. Each time the camera was pressed against
    // him.
    constexpr float onTheLawn = 0.2f;  ///< Over or under its height.
    constexpr Start starts[] = {
        {"into the arch's west foot, from the west", {-12, 0, 19}, 270},
        {"into the arch's east foot, from the east", {12, 0, 19}, 90},
        {"into the gate hive, from its bed", {-10, 1.2f, -6}, 135},
        {"toward the edge beside the slide", {-15, 0, 26.5f}, 90},
        {"toward the edge south of the slide", {-17, 0, 17}, 90},
    };
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : starts) {
        const Backing seen = backUpFromRest(game, from, 2.5f, what, yaw);
        EXPECT_NEAR(game.playerPosition().y, 0.0f, onTheLawn)
            << "he is not on the lawn, backed " << what;
        expectClearOfHim(seen, fillsThePicture, std::string("backing ") + what, Jumps::Allowed);
        game.picture(std::string("grumbo backed across stingmeadow's lawn ") + what);
    }
}

TEST(LookDowns, OneWhoBacksPastTheLawnArchsEastFootIsNotHiddenByItsLantern) {
    // From beside the ball pitch he backs west past the arch's east foot, and the camera behind him
    // comes through the arch beside the lantern, which hung down between it and his head.
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    game.placePlayer({12.5f, 0, 17.5f}, 90);
    ASSERT_TRUE(settle(game));
    game.runSeconds(1.5f);
    const xBase& lantern = game.object(sample::stingmeadow::archLanternName);
    int framesHidden = 0;
    game.holdStick({0, -1});
    game.runWatching(2.5f, [&] {
        framesHidden += drawnBetween(lantern, headOver(game.playerPosition())) ? 1 : 0;
    });
    game.releaseAll();
    EXPECT_EQ(framesHidden, 0) << "the arch's lantern hid his head for that many frames";
    game.picture("grumbo backed past the lawn arch's east foot");
}

TEST(LookDowns, OneWhoJumpsOntoAPostBesideTheSlidesMouthSlidesOffIt) {
    // Beside each foot of the arch over the mouth of Stingmeadow's slide, on the lookout, a post's
    // level top was somewhere to stand, with the foot behind him and the camera pressed against the
    // bone. Dropped onto a post facing the slide, he slides off it within a second.
    constexpr float postHalfWidth = 0.45f;
    constexpr float lookout = 14.0f;
    constexpr Start posts[] = {
        {"the west post", {-40.25f, 15.7f, 73}, 90},
        {"the east post", {-35.75f, 15.7f, 73}, 270},
    };
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : posts) {
        game.placePlayer(from, yaw);
        game.runSeconds(1.0f);
        const xVec3 feet = game.playerPosition();
        EXPECT_FALSE((feet - from).horizontal().length() < postHalfWidth &&
                     feet.y > lookout + kneeHeight)
            << "he stands on " << what;
        game.picture(std::string("grumbo dropped onto ") + what + " beside the slide's mouth");
    }
}

TEST(LookDowns, OneWhoBacksUpTheLawnIntoTheLookoutIsNotPressedAgainstOnTheWay) {
    // From out on the lawn, with the camera behind him, he backs up to the lookout: to its south
    // face, to its east face between the views before and behind it, into its south-east corner
    // from across the lawn, where he came into the view before the face only at the corner, and
    // where from nearer the camera came to the rock at the corner before he came into either view,
    // and from the turf at the foot of its west face. The view must be under way before the camera
    // comes to the rock, or it is pressed against the rock and against him before the view lifts
    // it; by the east and west faces it stayed pressed there.
    constexpr float clearOfHisHead = 1.2f;
    constexpr Start starts[] = {
        {"six out", {-9, 4, 73}},
        {"eight out", {-9, 4, 71}},
        {"the east face, eight out", {2.5f, 4, 80}, 90},
        {"across the lawn into the south-east corner", {2, 4, 72}, 135},
        {"across the lawn into the south-east corner, from nearer", {-3, 4, 74.5f}, 135},
        {"the turf by the west face", {-13.5f, 4.4f, 81.5f}, 270},
    };
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : starts) {
        const Backing seen = backUpFromRest(game, from, 2.0f, what, yaw);
        expectClearOfHim(seen, clearOfHisHead, std::string("from ") + what, Jumps::Allowed);
        expectLookedDownOn(game, std::string("at the face, from ") + what);
    }
    game.picture("grumbo backed up the lawn into the lookout");
}

TEST(LookDowns, OneWhoBacksOffTheLowTerracesEastCornerOntoTheKerbIsNotPressedAgainstOnTheWay) {
    // From the terrace, aslant toward its south-east corner: he drops off the brow onto the kerb's
    // top where it runs into the cliff's bank, with the camera behind him by the bank.
    constexpr xVec3 from = {10, 1.4f, 42.5f};
    constexpr float towardTheCorner = 315;
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    const Backing seen = backUpFromRest(game, from, 3.0f, "the terrace", towardTheCorner);
    EXPECT_LT(game.playerPosition().y, 1.0f) << "he did not drop onto the kerb";
    expectClearOfHim(seen, fillsThePicture, "on the way", Jumps::Allowed);
    expectLookedDownOn(game, "on the kerb");
    game.picture("grumbo backed off the low terrace's east corner onto the kerb");
}

TEST(LookDowns, OneWhoRunsOffTheLookoutTowardTheGatewayKeepsTheUsualView) {
    // Off the top's east edge, the way down to the gateway, he lands out on the lawn beyond the
    // views down and beside the east face and to one side of the view off the south-east corner,
    // and the camera follows him on as it did on the top.
    constexpr float lawn = 4.0f;
    constexpr float offTheTop = 2.5f;
    const struct {
        float z;
        float yaw;
    } runs[] = {{80.5f, 90}, {82, 60}, {82, 90}, {83.5f, 90}, {82, 120}};
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [z, yaw] : runs) {
        const std::string where = "from " + std::to_string(z) + " facing " + std::to_string(yaw);
        game.placePlayer({-8, 9.4f, z}, yaw);
        ASSERT_TRUE(settle(game)) << where;
        game.forgetEvents();
        game.holdStick({0, 1});
        game.runSeconds(offTheTop);
        game.releaseAll();
        EXPECT_NEAR(game.playerPosition().y, lawn, 0.2f) << "he is not down on the lawn " << where;
        for (const char* view :
             {sample::mossgate::lookoutEastViewName, sample::mossgate::lookoutEastFaceViewName,
              sample::mossgate::lookoutCornerViewName}) {
            EXPECT_EQ(game.count(view, Event::Run), 0)
                << "the camera looked down on him " << where << " in " << view;
        }
    }
}

TEST(LookDowns, OneWhoWalksOffTheLookoutIsNotPressedAgainstOnTheWayDown) {
    // At a walk, not a run, he steps off the top's east, west or north edge and drops close by the
    // face, below the top's edge: the edge came between him and the camera behind him on the top,
    // and the camera was pressed against it at his head as he fell, then leapt to the view over
    // the face's foot as he landed.
    constexpr float top = 9.4f;
    constexpr float lawn = 4.0f;
    constexpr float turfByTheWestFace = 0.4f;  ///< Over the lawn.
    constexpr float walking = 0.4f;  ///< Of the stick.
    constexpr float seconds = 2.5f;  ///< To the edge, down and a step on.
    constexpr Start walks[] = {
        {"off the east edge", {-8, top, 82}, 90},
        {"off the east edge, farther south", {-8, top, 80.5f}, 90},
        {"off the east edge, farther north", {-8, top, 83.5f}, 90},
        {"off the west edge", {-10, top, 82}, 270},
        {"off the north edge", {-9, top, 83}, 0},
    };
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : walks) {
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game)) << what;
        const Backing seen = goWatching(game, {0, walking}, seconds);
        EXPECT_LT(game.playerPosition().y, lawn + turfByTheWestFace + 0.1f)
            << "he did not come down " << what;
        expectClearOfHim(seen, fillsThePicture, std::string("on the way down ") + what);
        expectLookedDownOn(game, std::string("at the foot of the face, down ") + what);
    }
    game.picture("grumbo walked off the lookout's north edge");
}

TEST(LookDowns, OneWhoBacksIntoTheBathhousesWayHomeFromTheHallIsSeenClearOfTheBone) {
    // Corvel backs slantwise into the way home before the fight. Until the boss is beaten it lets
    // him through: within the doorway the camera looked down from over the arch's crown and
    // dropped under the bone as he passed beneath it, and before a bank's end, flush with a foot's
    // front, the camera's sweep from below the bank's top stopped against the end and leapt there
    // onto his face. Aslant, he comes to rest in the corner of a foot's front and its bank's end,
    // where the camera stood against the bone a hand from his head, or behind the foot's corner
    // where it saw nothing of him. At a run from across the hall he reached that corner while the
    // view over it was still rising, and the camera behind him stood against the bone.
    enum class Watched { OnTheWay, AtTheEnd };
    constexpr struct {
        const char* what;
        xVec3 from;
        float yaw;
        float seconds;
        Watched watched;
    } ways[] = {
        {"toward the east foot's bank", {-1.7f, 0, -7.8f}, -50, 1.5f, Watched::OnTheWay},
        {"through the doorway", {2.2f, 0, -11.25f}, 60, 1.5f, Watched::OnTheWay},
        {"into the east foot's corner", {12.5f, 0, -1.5f}, 45, 2.5f, Watched::AtTheEnd},
        {"into the west foot's corner", {-10, 0, -6.5f}, 315, 2.5f, Watched::AtTheEnd},
        {"into the west foot's corner from across the hall", {7.5f, 0, 1}, 45, 3.0f,
         Watched::OnTheWay},
        {"into the east foot's corner from across the hall", {-7.5f, 0, 1}, 315, 3.0f,
         Watched::OnTheWay},
    };
    Game game({.scene = sample::sceneCode::bathhouse});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [what, from, yaw, seconds, watched] : ways) {
        const Backing seen = backUpSlantwise(game, from, yaw, seconds, what);
        if (watched == Watched::OnTheWay) {
            expectClearOfHim(seen, fillsThePicture, what);
        } else {
            const xVec3 head = headOver(game.playerPosition());
            EXPECT_GT(cameraFrom(head), fillsThePicture)
                << "the camera was pressed against him " << what;
            EXPECT_GT(globals.camera.matrix.pos.y - head.y, wellAboveHisHead)
                << "the camera does not look down on him " << what;
        }
        game.picture(std::string("corvel backed into the bathhouse's way home ") + what);
    }
}

TEST(LookDowns, OneWhoBacksIntoTheDreamsWayHomeFromTheHallIsSeenClearOfTheBone) {
    // Before the prize opens it, Grumbo backs into the way home from the hall. Through the doorway
    // the camera looked down from over the arch's crown and dropped under the bone as he passed
    // beneath it; slantwise toward a foot the view from above began so near the feet that the
    // camera behind him had swung past the end of the foot's bank, and the bone came between them
    // and it dropped onto his head; straight in beside a foot, it was pressed against him for a
    // quarter of a second, and begun four steps out it leapt up in one frame as he reached the foot.
    // Slantwise, the start and heading are varied a little about the row's, as a player's are.
    constexpr float clearOfHisHead = 1.2f;
    constexpr struct {
        const char* what;
        xVec3 from;
        float yaw;
        bool nearby;  ///< Also from starts about this one.
    } ways[] = {
        {"through the doorway", {12, 0, 11.5f}, 210, false},
        {"slantwise toward the west foot", {10.29f, 0, 9.3f}, 170, true},
        {"straight in beside the west foot", {6.81f, 0, 12.48f}, 220, false},
    };
    constexpr float turns[] = {-5, 0, 5};
    constexpr xVec3 steps[] = {{0, 0, 0}, {0.1f, 0, 0}, {-0.1f, 0, 0}, {0, 0, 0.1f}, {0, 0, -0.1f}};
    Game game({.scene = sample::sceneCode::dream, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw, nearby] : ways) {
        for (const float turn : nearby ? std::span(turns) : std::span(turns).subspan(1, 1)) {
            for (const xVec3& step : nearby ? std::span(steps) : std::span(steps).first(1)) {
                const std::string start = std::string(what) + " facing " +
                                          std::to_string(yaw + turn) + " from " +
                                          std::to_string((from + step).x) + ", " +
                                          std::to_string((from + step).z);
                const Backing seen =
                    backUpSlantwise(game, from + step, yaw + turn, 3.0f, start.c_str());
                expectClearOfHim(seen, clearOfHisHead, start);
            }
        }
        game.picture(std::string("grumbo backed into the dream's way home ") + what);
    }
}

TEST(LookDowns, OneWhoBacksTowardAMirelakeWillowIsNotPressedAgainstOnTheWay) {
    // On the burr isle's lawn at its west end, beside the bank under the chute, he backs along the
    // bank's toe or up to it, where willows stood at the toe's two ends; on the willow isle he
    // backs toward one of its two willows; on the near shore, toward the two willows beyond the
    // rubble yard. The camera behind him came to rest against a trunk at his head, or in it.
    constexpr Start starts[] = {
        {"east along the burr chute bank's south side", {-10.75f, 0, 88.75f}, 270},
        {"east along the burr chute bank's north side", {-11.5f, 0, 99.25f}, 270},
        {"from the burr isle's north shore up to the chute's bank", {-7.75f, 0, 101.5f}, 0},
        {"toward the willow isle's west willow", {-2, 0, 51.5f}, 180},
        {"toward the willow isle's east willow", {5.8f, 0, 58}, 270},
        {"toward the willow west of the rubble yard", {-18, 0, -3}, 90},
    };
    // Coming to the trunk in the bank at the south cliff's foot, the camera steps in to it.
    constexpr Start steppingIn[] = {
        {"toward the willow south of the rubble yard", {-12, 0, -6.5f}, 0},
    };
    Game game({.scene = sample::sceneCode::mirelake, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [rows, jumps] : {std::pair{std::span<const Start>(starts), Jumps::NotAllowed},
                                      {std::span<const Start>(steppingIn), Jumps::Allowed}}) {
        for (const auto& [what, from, yaw] : rows) {
            const Backing seen = backUpFromRest(game, from, 2.5f, what, yaw);
            expectClearOfHim(seen, fillsThePicture, what, jumps);
            game.picture(std::string("grumbo backed ") + what);
        }
    }
}

TEST(LookDowns, OneWhoBacksToTheBoardwalkByTheSwingingLogIsLookedDownOnFromAboveItsSweep) {
    // On the burr isle's lawn before the log, he backs along the north face of the bank round one
    // of the log arch's feet to the boardwalk's head. The log swings out over the banks as high as
    // the follow camera behind him stood, and passed between them or through the camera itself.
    constexpr Start starts[] = {
        {"along the west foot's bank", {-1.25f, 0, 89}, 0},
        {"along the east foot's bank", {9, 0, 89}, 0},
    };
    Game game({.scene = sample::sceneCode::mirelake, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    // How high the log's top rises at either end of its swing, over its middle at rest.
    const float swingRise =
        sample::ropeLength * (1.0f - std::cos(sample::swingingLogDegrees / degrees(1.0f)));
    const float logTop =
        game.position(sample::mirelake::logName).y + swingRise + sample::swingingLogRadius;
    for (const auto& [what, from, yaw] : starts) {
        const Backing seen = backUpFromRest(game, from, 2.5f, what, yaw);
        expectClearOfHim(seen, fillsThePicture, what, Jumps::Allowed);
        EXPECT_GT(globals.camera.matrix.pos.y, logTop)
            << "the camera is within the log's sweep " << what;
        game.picture(std::string("grumbo backed to the boardwalk by the swinging log ") + what);
    }
}

TEST(LookDowns, OneWhoLandsOnACottagesRoofIsLookedDownOnUntilHeSlidesOff) {
    // He lands on a slope of the roof facing down it, as one who turns there after a double jump
    // onto it from the lawn. The roof gives no footing, and he slides down it and off over the
    // bank; the camera behind him stopped against the roof over the ridge, a hand from his head.
    constexpr float clearOfHisHead = 3.0f;
    constexpr float overTheRoof = 7.0f;
    constexpr float landedAndSliding = 1.0f;
    constexpr float offTheRoof = 3.0f;
    constexpr float lawn = 0.5f;
    constexpr struct {
        const char* what;
        xVec2 over;
        float yaw;  ///< Down the slope.
    } roofs[] = {
        {"the plum cottage's, on the road to Duneridge", {-15.5f, 62}, 80},
        {"the amber cottage's, under the second rib", {-10.9f, 38.8f}, 215},
    };
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, over, yaw] : roofs) {
        const std::string where = std::string("on ") + what + " roof";
        game.placePlayer({over.x, overTheRoof, over.y}, yaw);
        const Backing landing = goWatching(game, {}, landedAndSliding);
        ASSERT_GT(game.playerPosition().y, lawn) << "he did not land " << where;
        expectLookedDownOn(game, where);
        game.picture("grumbo " + where);
        const Backing sliding = goWatching(game, {}, offTheRoof);
        EXPECT_LT(game.playerPosition().y, lawn) << "he did not slide off " << what << " roof";
        expectClearOfHim(landing, clearOfHisHead, "landing " + where, Jumps::Allowed);
        expectClearOfHim(sliding, clearOfHisHead, "sliding off " + where, Jumps::Allowed);
    }
}

TEST(LookDowns, OneWhoBacksOffTheBurrIslesCornerBesideTheEastFootsBankIsNotPressedAgainst) {
    // From the isle's lawn he backs along the north side of the bank round the log arch's east
    // foot and off the isle's edge into the lake beside it. The camera behind him, over the bank,
    // came down onto his head as he dropped.
    const char* what = "off the corner beside the east foot's bank";
    Game game({.scene = sample::sceneCode::mirelake, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    const Backing seen = backUpFromRest(game, {9, 0, 89}, 3.0f, what, 315);
    expectClearOfHim(seen, fillsThePicture, what, Jumps::Allowed);
}

TEST(LookDowns, OneWhoBacksUpTheFoldBesideTheMillsMushroomIsLookedDownOn) {
    // From the terrace's north edge beside the springy mushroom he backs down into the fold
    // between the banks before the terrace and the crag, and up it to its top, where the
    // mushroom's foot holds him while he presses on. The camera behind him stayed in the rim of
    // the mushroom's cap, a hand from his head, for as long as he pressed on; it comes there at
    // first, so near does he start, but rises out of it.
    constexpr xVec3 from = {-32.5f, 2.4f, 50};
    constexpr float facingTheFold = 315;
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    backUpFromRest(game, from, 2.5f, "the terrace", facingTheFold);
    const xVec3 head = headOver(game.playerPosition());
    EXPECT_GT(cameraFrom(head), fillsThePicture)
        << "the camera is pressed against him at the fold's top";
    expectLookedDownOn(game, "at the fold's top");
    game.picture("grumbo backed up the fold beside the mill's mushroom");
}

TEST(LookDowns, OneWhoBacksOffTheMillTerraceOntoTheSlidesSouthBankIsNotPressedAgainst) {
    // From the terrace he backs across its east edge beside the slide and down onto the bank along
    // its south side, with the camera behind him across the slide. As he slid down the bank's top
    // the slide's rim stood higher than his head, and the camera came to rest against it at his
    // head. He ends on the lane beyond.
    constexpr xVec3 from = {-32.5f, 2.4f, 37.5f};
    constexpr float facingAwayFromTheSlide = 225;
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    const Backing seen = backUpFromRest(game, from, 3.0f, "the terrace", facingAwayFromTheSlide);
    EXPECT_LT(game.playerPosition().y, from.y - 1.0f) << "he did not come down off the terrace";
    expectClearOfHim(seen, fillsThePicture, "coming down beside the slide", Jumps::Allowed);
    game.picture("grumbo backed off the mill terrace beside the slide");
}

/// A way to back into an open arch from far off, at a run.
struct FromFarOff {
    const char* what;
    xVec3 from;
    float yaw;
};

/// Backs Grumbo up each of `ways` in `scene`: he stops against a foot's inner side beside the
/// doorway. Coming at a run, he reached the foot while the doorway's view was still rising, and the
/// camera behind him came to rest against the bone beside his head.
/// `openTheWay`, given, first opens a way that thorns bar.
void expectClearOfTheBoneFromFarOff(const char* scene, std::span<const FromFarOff> ways,
                                    const std::function<void(Game&)>& openTheWay = {}) {
    constexpr float seconds = 2.5f;
    Game game({.scene = scene, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    if (openTheWay) {
        ASSERT_NO_FATAL_FAILURE(openTheWay(game));
    }
    for (const auto& [what, from, yaw] : ways) {
        const Backing seen = backUpSlantwise(game, from, yaw, seconds, what);
        expectClearOfHim(seen, fillsThePicture, what, Jumps::Allowed);
        game.picture(std::string("grumbo backed from far off into the way ") + what);
    }
}

TEST(LookDowns, OneWhoBacksIntoAWayOutOfTheYardFromFarOffIsSeenClearOfTheBone) {
    // The way on before the last fuse breaks, and the way home.
    constexpr FromFarOff ways[] = {
        {"on slantwise from the deck's west side", {-7.5f, 0.5f, 54}, 225},
        {"on straight in from the deck's middle", {0, 0.5f, 46.5f}, 180},
        {"home across the floor before the first deck", {0, 0, -1}, 90},
    };
    expectClearOfTheBoneFromFarOff(sample::sceneCode::villainsYard, ways);
}

TEST(LookDowns, OneWhoBacksIntoStingmeadowsWayHomeFromFarOffIsSeenClearOfTheBone) {
    constexpr FromFarOff ways[] = {
        {"home slantwise from the lawn by the great hive", {-8.5f, 0.53f, 3.5f}, 315},
    };
    expectClearOfTheBoneFromFarOff(sample::sceneCode::stingmeadow, ways);
}

TEST(LookDowns, OneWhoBacksIntoTheWorksWayHomeFromFarOffIsSeenClearOfTheBone) {
    // From the hall, straight in, he slid along a foot's inner side into the doorway with the
    // camera pressed against the bone.
    constexpr FromFarOff ways[] = {{"home straight in from the hall", {0, 0, -2}, 0}};
    expectClearOfTheBoneFromFarOff(sample::sceneCode::works, ways);
}

TEST(LookDowns, OneWhoBacksIntoAMirelakeDoorwayFromFarOffIsSeenClearOfTheBone) {
    // Slantwise from the bus stop's side into the way home, and from the landing's path into the
    // bathhouse's door: he came up against the east foot's inner side, or the door's north foot's
    // on his way through.
    constexpr FromFarOff ways[] = {
        {"home slantwise from beside the bus stop", {-7.5f, 0, 1}, 315},
        {"to the bathhouse slantwise from the path", {2.5f, 0, 16}, 225},
    };
    expectClearOfTheBoneFromFarOff(sample::sceneCode::mirelake, ways);
}

TEST(LookDowns, OneWhoBacksIntoMirelakesStumpFromAfarIsNotPressedAgainstIt) {
    // At a run from the landing he reached the stump's side as the view over it began, and the
    // camera behind him stood against the stump at his head until it had lifted.
    constexpr FromFarOff ways[] = {
        {"slantwise from the landing's crates", {10, 0, 6}, 225},
        {"slantwise from the belly sign", {12, 0, 8}, 230},
    };
    Game game({.scene = sample::sceneCode::mirelake, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : ways) {
        const Backing seen = backUpSlantwise(game, from, yaw, 2.5f, what);
        expectClearOfHim(seen, fillsThePicture, what);
        game.picture(std::string("grumbo backed into the stump ") + what);
    }
}

TEST(LookDowns, OneWhoBacksIntoASideOfTheWorksHallGapFromTheYardIsNotPressedAgainstTheWall) {
    // From the first yard, slantwise into the west side of the gap in the hall's north wall, with
    // the yard's robots stilled so that none comes for him. He slid along the wall's end into the
    // gap's side before the view over it, begun a step from the wall and slow to blend in, had
    // lifted the camera, which came to rest against the wall's end a hand from his head.
    constexpr FromFarOff ways[] = {{"into the west side", {1.5f, 0, 16}, 50}};
    using namespace sample::works;
    Game game({.scene = sample::sceneCode::works, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const char* robot : {zuruvu1Name, zuruvu2Name, critterName}) {
        game.send(robot, Event::NPCSetActiveOff);
    }
    for (const auto& [what, from, yaw] : ways) {
        const Backing seen = backUpSlantwise(game, from, yaw, 2.5f, what);
        expectClearOfHim(seen, fillsThePicture, what, Jumps::Allowed);
        game.picture(std::string("grumbo backed into the works hall's gap ") + what);
    }
}

TEST(LookDowns, OneWhoBacksIntoMossgatesWayHomeFromFarOffOnceItIsOpenIsSeenClearOfTheBone) {
    // With the lookout's spatula the thorns give way, and from then on he comes up against a foot's
    // inner side as at a way that no thorns ever barred.
    constexpr FromFarOff ways[] = {
        {"home slantwise past the lookout from before it", {-8.25f, 4, 77.5f}, 225},
    };
    expectClearOfTheBoneFromFarOff(sample::sceneCode::mossgate, ways, [](Game& game) {
        constexpr xVec3 beforeTheThorns = {0, 4, 84};
        globals.player.spatulas = 1;
        game.placePlayer(beforeTheThorns);
        ASSERT_TRUE(settle(game));
        ASSERT_TRUE(game.runUntil([&] {
            return !game.isVisible(sample::gatewayThorns(sample::homeGateway));
        })) << "the thorns did not give way";
    });
}

TEST(LookDowns, OneWhoSlidesDownTheBankBehindMossgatesWayHomeStandsClearOfItUnderTheView) {
    // Dropped onto the far end's bank behind the arch, he slides down it toward the thorns and
    // lands on the turf before them, rather than come to rest wedged between the slope and the
    // thorns, or in the fold beside a foot's bank, with the camera above pinned against his head.
    // Backed on from there, toward the thorns or off the turf's side, he stays in sight from above,
    // the camera clear of him.
    constexpr float onTheTurf = 5.3f;
    constexpr float onTheBank = 8.0f;  ///< Over it: he drops onto its slope.
    constexpr float clearOfHisHead = 3.0f;
    constexpr float slidingDown = 1.5f;
    constexpr struct {
        const char* what;
        xVec3 from;
    } drops[] = {
        {"in the middle", {0, onTheBank, 94.2f}},
        {"toward one foot", {-1.5f, onTheBank, 94.2f}},
        {"toward the other foot", {1.5f, onTheBank, 94.2f}},
    };
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from] : drops) {
        game.placePlayer(from, 0);
        ASSERT_TRUE(settle(game)) << "he did not come to stand, dropped " << what;
        game.runSeconds(slidingDown);
        EXPECT_NEAR(game.playerPosition().y, onTheTurf, 0.1f)
            << "he did not land on the turf, dropped " << what;
        const Backing seen = backUp(game, 2.0f);
        expectClearOfHim(seen, clearOfHisHead, std::string("dropped ") + what);
        expectLookedDownOn(game, std::string("dropped ") + what);
        game.picture(std::string("grumbo slid down behind Mossgate's way home ") + what);
    }
}

TEST(LookDowns, TewlaWhoBacksOffAMesaOfDuneridgeIsLookedDownOnAsSheFalls) {
    // Off the trailhead's west edge, aslant; into the gap before the moss needle, with the camera
    // behind her against the needle; off the trailhead's north-east corner; into the gap between the
    // ice and the second horn's rock; and off the summit's south side. Below the lip the camera
    // behind her stood in the cliff she fell from, or against the needle or the rock, pressed
    // against her all the way down.
    constexpr float wellBelowTheLip = -3.5f;  ///< Still over the pit, whose rescue is lower.
    constexpr float fallAtMost = 4.0f;
    constexpr Start starts[] = {
        {"off the trailhead's west edge", {-12.5f, 0, -7.5f}, 180},
        {"into the gap before the moss needle", {-2.5f, 0, 7.5f}, 90},
        {"off the trailhead's north-east corner", {12.5f, 0, 15}, 135},
        {"into the gap before the second horn, off the ice", {-24, 7.9f, 113}, 45},
        {"off the summit's south side", {-96, 15, 105.5f}, 45},
    };
    constexpr int taps = 10;
    Game game({.scene = sample::sceneCode::duneridge, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_TRUE(settle(game, 30));
    game.tap(Button::Right);
    ASSERT_TRUE(settle(game));
    for (const auto& [what, from, yaw] : starts) {
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game)) << what;
        game.holdStick({0, -1});
        const bool fell = game.runUntil(
            [&] { return game.playerPosition().y < from.y + wellBelowTheLip; }, fallAtMost);
        game.releaseAll();
        ASSERT_TRUE(fell) << "she did not fall " << what;
        const xVec3 head = headOver(game.playerPosition());
        EXPECT_GT(cameraFrom(head), fillsThePicture)
            << "the camera is pressed against her, fallen " << what;
        expectLookedDownOn(game, std::string("fallen ") + what);
        game.picture(std::string("tewla fallen ") + what);
        // The rescue's warden has his say the first time, until he is tapped through.
        for (int tap = 0; tap < taps && !settle(game, 3.0f); ++tap) {
            game.tap(Button::A);
        }
        ASSERT_TRUE(settle(game)) << "she was not brought back, fallen " << what;
    }
}

TEST(LookDowns, GrumboWhoBacksAcrossTheVillainsYardToItsWestBankNeverComesUpToThePresentersSet) {
    // Backed up to the set, he had the camera beyond it, and its box, at the height of his chest,
    // hid him: from the middle deck, and along the yard's floor by the bank from either way.
    constexpr float backing = 4.0f;
    constexpr float wellClearOfThem = 2.5f;
    constexpr Start starts[] = {
        {"from the middle deck", {-5, 0.5f, 56.5f}, 90},
        {"from the floor west of the middle deck", {-12, 0, 60}, 90},
        {"along the bank from the north", {-22.5f, 0, 64}, 0},
        {"along the bank from the south", {-22.5f, 0, 44}, 180},
    };
    const std::string set = std::string(newsPresenterName) + " SET";
    Game game({.scene = sample::sceneCode::villainsYard, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : starts) {
        backUpFromRest(game, from, backing, what, yaw);
        const xVec3 him = game.playerPosition();
        for (const std::string& thing : {set, std::string(newsPresenterName)}) {
            EXPECT_GT((game.position(thing) - him).length(), wellClearOfThem)
                << "he came up to " << thing << ", backed " << what;
        }
        game.picture(std::string("grumbo backed across the villain's yard ") + what);
    }
}

}  // namespace
