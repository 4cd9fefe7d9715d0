#pragma once

/// What the tests of the follow camera share: where a hero's head and knees are over his feet,
/// whether the camera sees a point of him, and the ways they set Grumbo down and back him up.

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "tests/harness/Game.h"
#include "tests/sample/sceneTable.h"
#include "world/events/xBase.h"
#include "world/flow/zFrameClock.h"

/// How much of a hero who backed into something the camera must see.
enum class Seen {
    Head,   ///< His head, from far enough off: over a perch, or scree that gives footing.
    Whole,  ///< Down to his knees, over a bank, bench, kerb or sill low enough for that.
};

/// A row of a table of places that Grumbo backs into.
struct BackingRow {
    const char* scene;
    const char* what;
    xVec3 from;  ///< On the ground, a few steps short of the cliff.
    float yaw;   ///< Facing away from it, so that the camera stands between him and it.
    Seen seen = Seen::Whole;
};

/// What the camera keeps between itself and his head when nothing is in its way.
constexpr float usualDistance = 5.0f;
/// How high his head is over his feet, where the camera's tests look for it.
constexpr float headHeight = 0.7f;
/// Nearer his head than this, where it has room, the camera is pressed against him.
constexpr float pressedAgainstHim = 0.6f * usualDistance;
/// Nearer his head than this, even where the room is tight, he fills the picture.
constexpr float fillsThePicture = 1.6f;
/// How far over his head a camera that looks down on him from high above stands at the least.
constexpr float wellAboveHisHead = 2.0f;
/// How high his knees are over his feet, and how near the camera's line to them may pass what he
/// stands against, which he hides himself.
constexpr float kneeHeight = 0.3f;
constexpr float hisDepth = 0.45f;

/// Whether the camera sees that point of him, or something solid stands between them: a wall, a
/// bench, or a gate's bars or pillars, which the camera itself passes. A checkpoint's pole collides
/// as a square a unit across, but what is drawn of it is a pole a sixth as thick, and so it is
/// looked past.
bool cameraSees(const xVec3& him);

bool cameraSeesHisKnees(const xVec3& feet);

/// Where the head is of one whose feet are at `feet`.
inline xVec3 headOver(const xVec3& feet) {
    return feet + xVec3{0, headHeight, 0};
}

/// How far the camera stands from that point of him.
float cameraFrom(const xVec3& him);

/// Whether what is drawn of `thing`, an entity, stands between the camera and that point of him.
/// The camera passes some things that it can still be looking through.
bool drawnBetween(const xBase& thing, const xVec3& him);

/// By the cheat's button, once the scene has settled.
void switchToGrumbo(Game& game);

/// Where a test of its own backs him up from, facing away from what he backs into.
struct BackingPlace {
    const char* what;
    xVec3 from;
    float yaw;
};

/// Sets him down there, facing that way, and backs him up until something stops him, for long
/// enough that he comes to rest with the camera settled behind him.
void backUpFrom(Game& game, const xVec3& from, float yaw);

/// Whether the camera stands clear of the head of one who backed up, and sees him down to his
/// knees.
void expectSeenWhole(const xVec3& position, const std::string& where);

/// Stills the robots, tikis and machines of the scene, which would come for him as he backs up by
/// them: hurt, he would be knocked about and could lose a life, and what one row cost him would be
/// left to the rows after it. Beaten, they would open the gates that the rows back him into.
void stillTheFoes();

/// Boots `scene` as Grumbo, with its foes stilled, and hands `visit` each of the table's rows that
/// lie in it, in order, stopping at the first row that fails fatally.
template <typename Visit>
void asGrumboAtEachRow(const std::string& scene, std::span<const BackingRow> rows, Visit visit) {
    Game game({.scene = scene, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    stillTheFoes();
    for (const BackingRow& row : rowsIn(rows, scene)) {
        visit(game, row);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

/// How far the camera stands from his head once he has backed up from where he stands for as long
/// as a survey of the camera backs him up at each place.
float cameraFromHisHeadAfterBacking(Game& game);

/// How near the camera came to his head, and he to `place`, while he backed up for that long from
/// where he was set down, facing away from where he backs.
struct Nearest {
    float camera = hugeFloat;
    float place = hugeFloat;
};
Nearest nearestWhileBacking(Game& game, float seconds, const xVec3& place = {});
