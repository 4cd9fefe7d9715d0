// The banks that give no footing, which keep heroes off the walls and the props' feet. One who
// lands or backs up on one slides off it, and one who comes down where two meet, or where one meets
// a cliff, comes to stand rather than hang there.

#include <gtest/gtest.h>

#include <string>

#include "player/rescue/oobShared.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/inThePicture.h"
#include "tests/sample/sceneTable.h"
#include "world/flow/zGlobals.h"

namespace {

/// Where two banks that give no footing meet in a fold, one who slides down into it would hang
/// between them, falling until the rescue comes for him.
struct Fold {
    const char* scene;
    const char* where;
    xVec3 above;
    float yaw = 0.0f;  ///< Facing out of the fold, the way he slid in.
};

constexpr Fold folds[] = {
    {sample::sceneCode::mossgate,
     "between the cottage by the valley's foot and the cliff's bank",
     {-13.4f, 1.5f, 1}},
    {sample::sceneCode::mossgate, "between the lookout and the far end's bank", {-16, 6.5f, 84}},
    {sample::sceneCode::town,
     "between the barrow's west bank and the cliff's bank",
     {33.7f, 1.5f, 69.4f},
     225},
    {sample::sceneCode::town,
     "between the barrow's west bank and the cliff's bank, facing the cliff",
     {33.7f, 1.5f, 69.4f},
     45},
    {sample::sceneCode::town,
     "between the round house's bank and the cliff's bank",
     {-40.9f, 1.5f, 13.7f},
     90},
    {sample::sceneCode::town,
     "between the barrow's east bank and the cliff's bank",
     {39.8f, 2.0f, 58.7f},
     180},
    {sample::sceneCode::town,
     "between the barrow's back and the cliff's bank",
     {40.4f, 3.0f, 63},
     180},
    {sample::sceneCode::town,
     "between the bank before the mill terrace's north face and the cliff's bank",
     {-43.5f, 2.5f, 52},
     270},
    {sample::sceneCode::town,
     "between the bank of the cottage by Mirelake's gate and the cliff's bank",
     {40.2f, 1.5f, 14},
     0},
    {sample::sceneCode::stingmeadow,
     "between the bank behind the bowling alley's board and the west comb rock's",
     {-8, 7.5f, 58.6f}},
};

class Folds : public testing::TestWithParam<std::string> {};

TEST_P(Folds, OneWhoDropsWhereBanksMeetComesToStand) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [scene, where, above, yaw] : rowsIn(folds, GetParam())) {
        game.placePlayer(above, yaw);
        ASSERT_TRUE(settle(game, 5.0f)) << "he hangs " << where;
        const xVec3 head = headOver(game.playerPosition());
        EXPECT_GT(cameraFrom(head), pressedAgainstHim)
            << "the camera is pressed against him " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, Folds, testing::ValuesIn(scenesOf(folds)), sceneCodeName);

/// Whether the rescue that lifts a stuck hero out is on its way or under way.
bool rescueRuns() {
    return oob_state::shared.flags.hasAny(
        {oob_state::RescueFlag::Running, oob_state::RescueFlag::Pending});
}

TEST(Walls, OneWhoJumpsOverTheRibWalksBankIntoAGapBetweenItsFeetSlidesBackOut) {
    // Each gap, jumped at from the walk and from beyond the bank on the valley's side; two have a
    // tree in them. Without the ridge over the gaps he would stand between two bones, the camera
    // pressed against him, or hang against them until he is rescued as stuck.
    using sample::mossgate::betweenTheRibs;
    constexpr float east = 1.0f;
    constexpr float west = -1.0f;
    constexpr float fromBeyondTheBank = 4.0f;
    constexpr float fromTheWalk = -4.5f;
    const struct {
        int rib;
        float side;
    } gaps[] = {{0, east}, {1, east}, {2, east}, {0, west}, {1, west}, {2, west}};
    Game game({.scene = sample::sceneCode::mossgate});
    ASSERT_TRUE(settle(game, 30));
    int rescues = 0;
    bool rescuing = false;
    game.watchEachFrame([&] {
        const bool runs = rescueRuns();
        rescues += runs && !rescuing ? 1 : 0;
        rescuing = runs;
    });
    for (const auto& [rib, side] : gaps) {
        for (const float from : {fromBeyondTheBank, fromTheWalk}) {
            const xVec3 gap = betweenTheRibs(rib, side);
            const std::string where = "the gap after rib " + std::to_string(rib) + " on the " +
                                      (side > 0 ? "east" : "west") + ", from " +
                                      (from > 0 ? "beyond the bank" : "the walk");
            const xVec3 start = gap + xVec3{side * from, 0, 0};
            game.placePlayer(start, start.x > gap.x ? 270 : 90);
            ASSERT_TRUE(settle(game));
            jumpTo(game, gap);
            ASSERT_TRUE(settle(game)) << where;
            game.runSeconds(0.5f);
            const xVec3 position = game.playerPosition();
            const xVec3 head = headOver(position);
            EXPECT_EQ(rescues, 0) << "rescued by " << where;
            EXPECT_LT(position.y, 0.2f) << "up on the bank by " << where;
            EXPECT_GT((position - gap).horizontal().length(), 2.0f) << "in " << where;
            EXPECT_GT(cameraFrom(head), pressedAgainstHim)
                << "the camera is pressed against him by " << where;
            rescues = 0;
        }
    }
    game.picture("corvel jumped into a gap between the rib walk's feet");
}

TEST(Walls, OneWhoJumpsUpTheDreamsBankWhereTheWallStandsLowSlidesBackDown) {
    // To the south-west the hall's wall stands low, its face leaning back gently enough to stand
    // on where the bank's top runs into it: a double jump up the bank from along the hall's
    // radius came down there, and he stood up on the bank, in the crease the camera behind him
    // pressed against the rock.
    constexpr xVec3 crease = {-18.6f, 2.9f, -10.8f};
    constexpr float towardTheCrease = 240.0f;
    constexpr float outFromTheMiddle[] = {9, 11, 13, 15};
    Game game({.scene = sample::sceneCode::dream, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    const xVec3 out = crease.horizontal().normal();
    for (const float from : outFromTheMiddle) {
        const std::string where = "jumped from " + std::to_string(from) + " out";
        game.placePlayer(out * from, towardTheCrease);
        ASSERT_TRUE(settle(game)) << where;
        jumpTo(game, crease);
        ASSERT_TRUE(settle(game)) << where;
        game.runSeconds(0.5f);
        const xVec3 position = game.playerPosition();
        EXPECT_LT(position.y, 0.2f) << "up on the bank, " << where;
        EXPECT_GT((globals.camera.matrix.pos - headOver(position)).length(), pressedAgainstHim)
            << "the camera is pressed against him, " << where;
    }
    game.picture("grumbo jumped up the dream's bank where the wall stands low");
}

TEST(Walls, GrumboWithinTheBankRoundACottageAndWhatStandsBesideItSlidesBackOutOverIt) {
    // Set down within the bank round the two northmost ribs' feet and the cottage beside them,
    // facing away from where, without the ridge within the bank, he would back in between the
    // two feet or between a foot and the cottage on the footing there, with the camera caught
    // between bone and bone or bone and wall; and so within the bank round the cottage on the road
    // to Duneridge and the tree beside it, between trunk and wall. And on the ridge just south of
    // the first rib's west foot, where it rises so gently that a footing as high as the bank's
    // back, a hair under it, held him against the bone; and dropped onto the ridge between that
    // foot and the cottage, where a ridge that fell toward the bone held him under its lean.
    constexpr float footing = 1.31f;
    using sample::sceneCode::town;
    const BackingRow starts[] = {
        {town, "the gap between the east feet", {12.6f, footing, 32.7f}, 248},
        {town, "the east cottage, beside the north foot", {13.5f, footing, 37}, 180},
        {town, "the west cottage, beside the north foot", {-13.5f, footing, 37.3f}, 247.5f},
        {town, "the first rib's west foot, from the south", {-14.1f, 1.36f, 7.5f}, 180},
        {town, "the first rib's west foot, from above between it and the cottage",
         {-13.05f, 2.5f, 9.45f}, 90},
        {town, "the cottage on the road to Duneridge, beside the tree", {-17.5f, footing, 65.2f},
         0},
    };
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const BackingRow& start : starts) {
        const char* what = start.what;
        game.placePlayer(start.from, start.yaw);
        ASSERT_TRUE(settle(game)) << what;
        game.holdStick({0, -1});
        game.runSeconds(4.0f);
        ASSERT_TRUE(settle(game)) << what;
        game.runSeconds(0.5f);
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_LT(position.y, footing / 2) << "still within the bank by " << what;
        EXPECT_GT(cameraFrom(head), pressedAgainstHim)
            << "the camera is pressed against him by " << what;
        EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden by " << what;
        game.holdStick({0, 0});
    }
    game.picture("grumbo slid out of the bank of the north ribs");
}

/// On top of the banks and benches that keep heroes off the walls, a little way back from their
/// brows, facing away from the wall behind.
constexpr BackingRow perches[] = {
    {sample::sceneCode::bathhouse, "the west bench", {-14, 1.4f, -6}, 90},
    {sample::sceneCode::town,
     "the bank of the cottage by the works' tower",
     {4.6f, 1.4f, 5.8f},
     270},
    {sample::sceneCode::town, "the bank along the mill terrace's north face", {-36, 1, 52}, 0},
    {sample::sceneCode::town, "the bank at the east cliff's foot", {43.2f, 1.4f, 24}, 270},
    {sample::sceneCode::town, "the bank at the north cliff's foot", {-4, 1.4f, 81}, 180},
    {sample::sceneCode::town, "the bank before the plinth's east face",
     sample::town::plinth + xVec3{2.5f, 1.2f, 0}, 90},
    {sample::sceneCode::mirelake, "the bank before the bluff's east face", {-5.5f, 1.4f, 12}, 90},
    {sample::sceneCode::mirelake, "the bank at the east cliff's foot", {26.5f, 1.4f, 12}, 270},
    {sample::sceneCode::stingmeadow, "the bank before the green's face", {6, 0.6f, 31.5f}, 180},
    {sample::sceneCode::works, "the bench along the hall's west cliff", {-20.5f, 1.4f, 0}, 90},
    {sample::sceneCode::works, "the bench along a yard's west fence", {-9, 1.4f, 41}, 90},
    {sample::sceneCode::works, "the bench along the tiki court's west wall", {-14, 1.4f, 176}, 90},
    {sample::sceneCode::danceHall, "the bench along the east wall", {7, 1.4f, 2}, 270},
    {sample::sceneCode::danceHall, "the bench along the west wall", {-7, 1.4f, 9.5f}, 90},
    {sample::sceneCode::danceHall, "the bench beside the door", {5, 1.4f, -4}, 0},
    // Thrown up by the fire beside the floor, he comes down on the seat by the wall.
    {sample::sceneCode::danceHall, "the east bench, from above by the wall", {8.4f, 2.2f, 0}, 270},
    {sample::sceneCode::danceHall, "the west bench, from above by the wall", {-8.4f, 2.2f, 0}, 90},
    {sample::sceneCode::cellar, "the bench along the west wall", {-16, 1.4f, -5}, 90},
    {sample::sceneCode::cellar, "the bench along the east wall", {16, 1.4f, -10}, 270},
    {sample::sceneCode::cellar, "the bench beside the stair", {-8, 1.4f, -24}, 0},
    {sample::sceneCode::cellar, "the bench before a pen", {14, 1.4f, 10}, 180},
    {sample::sceneCode::dream, "the bank at the hall's west side", {-18, 1.4f, 0}, 90},
    // Where the wall stands low, its face leans back from its foot over the bank's top: the top
    // ended before it in a groove, where one who jumped up the bank came to stand.
    {sample::sceneCode::dream,
     "the bank's top before the low wall to the south",
     {-7.5f, 2.7f, -19.5f},
     0},
    {sample::sceneCode::villainsYard, "the bank at the yard's east wall", {25.5f, 1.4f, 34}, 270},
};

class Perches : public testing::TestWithParam<std::string> {};

TEST_P(Perches, GrumboOnABankSlidesOffItRatherThanBackUpItToTheWall) {
    asGrumboAtEachRow(GetParam(), perches, [](Game& game, const BackingRow& perch) {
        game.placePlayer(perch.from, perch.yaw);
        game.holdStick({0, -1});
        game.runSeconds(4.0f);
        ASSERT_TRUE(settle(game)) << perch.what;
        game.runSeconds(0.5f);
        const xVec3 head = headOver(game.playerPosition());
        EXPECT_LT(game.playerPosition().y, 0.1f) << "still up on " << perch.what;
        EXPECT_GT(cameraFrom(head), pressedAgainstHim)
            << "the camera is pressed against him on " << perch.what;
        game.picture(std::string("grumbo backed up on ") + perch.what);
    });
}

INSTANTIATE_TEST_SUITE_P(Sample, Perches, testing::ValuesIn(scenesOf(perches)), sceneCodeName);

TEST(Walls, GrumboOnABankBeforeAFaceOnStingmeadowsGreenSlidesOffIt) {
    // As on the perches above, but on the green, six over the lawn: the bank before the east comb
    // rock, which a hero can only jump onto.
    constexpr float green = 6.0f;
    constexpr BackingRow greenPerches[] = {
        {sample::sceneCode::stingmeadow, "the bank before the east comb rock", {6.5f, 6.6f, 59.5f},
         180},
    };
    asGrumboAtEachRow(sample::sceneCode::stingmeadow, greenPerches,
                      [](Game& game, const BackingRow& perch) {
                          ASSERT_NO_FATAL_FAILURE(backUpFrom(game, perch.from, perch.yaw));
                          EXPECT_LT(game.playerPosition().y, green + 0.1f)
                              << "still up on " << perch.what;
                          expectSeenWhole(game.playerPosition(), std::string("off ") + perch.what);
                      });
}

/// How one comes onto the top of a bank by a crease: backing up onto it from where he is set
/// down, or dropped onto it from where he is let go.
enum class Arrival { Backing, Dropping };

/// Where a gateway's bank, which gives no footing, meets a cliff's foot or another bank in a crease
/// that would hold one in the air, falling, until the rescue comes for him as stuck against a wall:
/// the bank's lip gives footing there.
struct Crease {
    const char* scene;
    const char* where;
    xVec3 from;
    float yaw;
    Arrival arrival;
};

constexpr Crease creases[] = {
    {sample::sceneCode::town, "the south gate's east back bank, backing along the cliff",
     {3, 0.49f, -15}, 45, Arrival::Backing},
    {sample::sceneCode::town, "the south gate's east back bank, from within", {3, 1.09f, -13}, 225,
     Arrival::Backing},
    {sample::sceneCode::town, "the crease behind the south gate", {-2.4f, 1.5f, -15.2f}, 0,
     Arrival::Dropping},
    {sample::sceneCode::town, "Mirelake's gate's north bank, backing into the cliff's bank",
     {39, 0.84f, 28}, 180, Arrival::Backing},
    {sample::sceneCode::town, "Mirelake's gate's north bank, from its outer side",
     {41, 1.09f, 27}, 315, Arrival::Backing},
    {sample::sceneCode::town,
     "the bank before Duneridge's gate's north foot, backing toward the cottage's bank",
     {-25, 0.63f, 64}, 90, Arrival::Backing},
    {sample::sceneCode::town,
     "the bank before Duneridge's gate's south foot, backing into the crag's bank",
     {-29, 0.42f, 57}, 0, Arrival::Backing},
    {sample::sceneCode::town,
     "the crease between the banks of Duneridge's gate's south foot and of the crag",
     {-30.5f, 1.5f, 57.1f}, 0, Arrival::Dropping},
    {sample::sceneCode::town,
     "the fold behind the mound of the tree under the north cliff's east end, from over it",
     {16.5f, 1.99f, 79.25f}, 315, Arrival::Backing},
    {sample::sceneCode::town,
     "the mound of the tree under the north cliff's west end, backing over it toward the cliff",
     {-15, 2.22f, 77}, 180, Arrival::Backing},
    {sample::sceneCode::town, "the cliff's bank west of the round house, backing down it",
     {-43, 3.01f, 9.5f}, 180, Arrival::Backing},
    {sample::sceneCode::mossgate, "the east cliff's bank at the high terrace's far end",
     {14.25f, 6.6f, 81.5f}, 270, Arrival::Dropping},
    {sample::sceneCode::graveyard, "the bank behind the way home's west foot, backing into the scree",
     {-2.5f, 0.8f, 48}, 45, Arrival::Backing},
    {sample::sceneCode::works, "the Works hall's east benches, where the cliff's foot bends in",
     {20.25f, 2.0f, -5.5f}, 0, Arrival::Dropping},
    {sample::sceneCode::works, "the Works hall's west benches, where the cliff's foot bends in",
     {-20.75f, 2.1f, -2.5f}, 0, Arrival::Dropping},
    {sample::sceneCode::works, "the Works hall's benches round its south-west corner",
     {-19.25f, 1.7f, -11.5f}, 0, Arrival::Dropping},
};

/// Until the rescue is over and he has the controls again: its explanation waits for the button.
void waitOutTheRescue(Game& game) {
    game.releaseAll();
    for (int tries = 0; tries < 60 && (rescueRuns() || !playerHasControl()); ++tries) {
        game.tap(Button::A);
        game.runSeconds(0.5f);
    }
}

class Creases : public testing::TestWithParam<std::string> {};

TEST_P(Creases, OneWhoBacksOrDropsOntoABankByACreaseComesToStandRatherThanHangUntilRescued) {
    // Longer than a hero may hang against a wall before the rescue comes for him.
    constexpr float watched = 3.0f;
    Game game({.scene = GetParam(), .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    stillTheFoes();
    for (const auto& [scene, where, from, yaw, arrival] : rowsIn(creases, GetParam())) {
        game.placePlayer(from, yaw);
        // The camera comes round behind him before the stick, which it steers, is held.
        game.runFrames(2);
        if (arrival == Arrival::Backing) {
            game.holdStick({0, -1});
        }
        bool rescued = false;
        game.runWatching(watched, [&] { rescued = rescued || rescueRuns(); });
        game.holdStick({0, 0});
        EXPECT_FALSE(rescued) << "held in the air until rescued on " << where;
        if (rescued) {
            waitOutTheRescue(game);
            continue;
        }
        ASSERT_EQ(game.sceneCode(), GetParam()) << "a door took him from " << where;
        EXPECT_TRUE(settle(game, 2.0f)) << "he does not come to stand on " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, Creases, testing::ValuesIn(scenesOf(creases)), sceneCodeName);

}  // namespace
