// The tiki court of the works, past the seventh yard: a walled square where the carved tikis stand,
// stack and ride, with junk lying about to throw at them. Its far gate sinks once the stack of
// three by the west wall has been knocked down.

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Surface.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/characters/tikis.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/throwables.h"
#include "sample/pieces/views.h"
#include "sample/scenes/worksPlan.h"
#include "sample/scenes/worksYards.h"

namespace sample::works {
namespace {

using namespace authoring;

/// Places in the court, from its middle.
xVec3 inCourt(float x, float z) {
    return courtCentre + xVec3{x, 0, z};
}

constexpr float wallHalfWidth = courtHalfWidth + 0.2f;
constexpr float courtSouth = courtCentre.z - courtDepth / 2;
constexpr float courtNorth = courtCentre.z + courtDepth / 2;
/// From the middle, across and along: what stands by a wall stands here, clear of its bench.
constexpr float byTheSideWalls = courtHalfWidth - clearOfTheBenches;
constexpr float byTheWallsAcross = courtDepth / 2 - clearOfTheBenches;

void addWalls(Landscape& land) {
    for (const float side : {-1.0f, 1.0f}) {
        fenceWall(land, {side * wallHalfWidth, 0, courtSouth},
                  {side * wallHalfWidth, 0, courtNorth});
        // The seventh yard's wall ends at its own fences; the court is wider.
        fenceWall(land, {side * (yardHalfWidth + 0.4f), 0, courtSouth},
                  {side * wallHalfWidth, 0, courtSouth});
    }
    crossWall(land, courtNorth, wallHalfWidth);
    yardBenches(land, courtSouth, courtNorth, courtHalfWidth);
}

/// Three wooden tikis, one on another, by the west wall. They are what the gate counts.
std::vector<Npc*> addStack(Scene& scene) {
    std::vector<Npc*> stack;
    for (int level = 0; level < 3; ++level) {
        stack.push_back(&tiki(scene, "TIKI STACK " + std::to_string(level + 1), TikiKind::Wooden,
                              inCourt(-6, -7) + xVec3{0, tikiHeight * level, 0}));
    }
    return stack;
}

/// A stone tiki, which only a few blows break, beside a thunder tiki that can break it.
void addStoneAndThunder(Scene& scene) {
    tiki(scene, stoneTikiName, TikiKind::Stone, inCourt(6, -7));
    tiki(scene, thunderTiki1Name, TikiKind::Thunder, inCourt(7.4f, -7));
}

/// The quiet tiki toward the north-west corner, out of the third thunder tiki's reach, and the
/// floating one, which drifts between three
/// points over the middle of the court.
void addQuietAndFloating(Scene& scene) {
    tiki(scene, quietTikiName, TikiKind::Quiet, inCourt(-6.5f, 5));
    constexpr float floatHeight = 0.4f;
    const xVec3 corners[] = {{0, floatHeight, 5}, {-4, floatHeight, 9}, {4, floatHeight, 9}};
    std::vector<Name> points;
    for (std::size_t point = 0; point < std::size(corners); ++point) {
        points.push_back(scene.movePoint("FLOATING TIKI POINT " + std::to_string(point + 1))
                             .at(courtCentre + corners[point])
                             .waits(1.5f));
    }
    for (std::size_t point = 0; point < points.size(); ++point) {
        scene.find<MovePoint>(points[point]).leadsTo(points[(point + 1) % points.size()]);
    }
    tiki(scene, floatingTikiName, TikiKind::Floating, courtCentre + corners[0]).follows(points[0]);
}

/// A tiki that rides a shuttling deck by the east wall, until the button before the deck switches
/// the deck's collision off; and one that holds a plate down by the west wall.
void addRiders(Scene& scene) {
    constexpr float deckTop = 0.5f;
    const Name deck = ferry(scene, tikiDeckName, inCourt(11, 0) + xVec3{0, deckTop, 0},
                            inCourt(11, 8) + xVec3{0, deckTop, 0});
    tiki(scene, deckTikiName, TikiKind::Wooden, inCourt(11, 0) + xVec3{0, deckTop + 0.1f, 0});
    floorButton(scene, deckButtonName, inCourt(byTheSideWalls, -4))
        .on(Event::ButtonPress, deck, Event::CollisionOff);

    pressurePlate(scene, tikiPlateName, inCourt(-12, 0));
    tiki(scene, plateTikiName, TikiKind::Wooden, inCourt(-12, 0) + xVec3{0, 0.3f, 0});
}

/// A crate within a thunder tiki's reach, and a short slide that runs into a third one. The slide
/// keeps room to stand between it and the west wall's bench. Its raised end stands on a footing of
/// its bone that comes down with its underside to the floor, or one who walks in under it would
/// stand with the camera behind him pressed against the slide from below; beside it, where its
/// sides stand high, the camera looks down over them on one who backs into it.
void addThunderTraps(Scene& scene, Landscape& land) {
    tiki(scene, thunderTiki2Name, TikiKind::Thunder, inCourt(11, byTheWallsAcross));
    crate(scene, courtCrateName, inCourt(8.5f, byTheWallsAcross));
    constexpr float slideX = -10.0f;
    constexpr float slideFoot = byTheWallsAcross;
    constexpr float slideWidth = 2.0f;
    const std::vector<xVec3> way = {inCourt(slideX, slideFoot - 11) + xVec3{0, 1.6f, 0},
                                    inCourt(slideX, slideFoot - 6) + xVec3{0, 0.6f, 0},
                                    inCourt(slideX, slideFoot - 0.8f) + xVec3{0, 0.05f, 0}};
    slide(scene, way, slideWidth);
    // From the raised end to where the underside, which hangs this far below the bed, meets the
    // floor; as wide as the rims' feet, and a little below the underside all along.
    constexpr float underTheBed = 0.6f;
    constexpr float rimsFeet = slideWidth / 2 + 0.6f;
    constexpr float clearOfTheUnderside = 0.1f;
    const xVec3 raisedEnd = way[0];
    const xVec3 onTheFloor = way[1];
    const float length = (onTheFloor - raisedEnd).horizontal().length();
    const xVec3 middle = (raisedEnd + onTheFloor).horizontal() * 0.5f;
    const float height = raisedEnd.y - underTheBed - clearOfTheUnderside;
    const Mesh footing = ramp({2 * rimsFeet, height, length}).turnedY(180);
    land.footless(footing.faceted().tiled(tile::bone, 5.0f).moved(middle));
    constexpr float besideTheSides = 1.0f;
    const xVec3 reach = {rimsFeet + besideTheSides, 0, besideTheSides};
    viewWithin(scene, "COURT SLIDE VIEW", raisedEnd.horizontal() - reach - xVec3{0, 1, 0},
               way.back().horizontal() + xVec3{reach.x, 3, 0})
        .pitch(fromAbovePitch);
    tiki(scene, thunderTiki3Name, TikiKind::Thunder, inCourt(slideX, slideFoot));
}

/// A bed of thistles, which hurts whoever treads on it and breaks a stone tiki thrown onto it, and
/// junk for Grumbo to throw. The boxes lie west of the way from the gate to the stack, so that a
/// hero who makes straight for it does not end up wedged between them.
void addThistlesAndJunk(Scene& scene) {
    constexpr u8 knocks = static_cast<u8>(SurfaceDamage::Knock);
    scene
        .platform(courtThistlesName,
                  scene.model("court thistles model",
                              Model(thistleBed() + thistleSpikes().painted(colors::plum))))
        .at(inCourt(6, 4))
        .collidesExactly()
        .withSurface(scene.surface("COURT THISTLE SURFACE").damaging(knocks));

    // Clear of the south wall's bench, and of the way along the court from the gate.
    constexpr float junkRow = -byTheWallsAcross;
    for (int number = 0; number < 3; ++number) {
        const std::string count = std::to_string(number + 1);
        rubble(scene, "COURT RUBBLE " + count, inCourt(3.0f + 1.5f * number, junkRow), number);
        crate(scene, "COURT BOX " + count, inCourt(-9.0f - 1.5f * number, junkRow));
    }
}

}  // namespace

void addTikiCourt(Scene& scene, Landscape& land) {
    addWalls(land);
    const std::vector<Npc*> stack = addStack(scene);
    addStoneAndThunder(scene);
    addQuietAndFloating(scene);
    addRiders(scene);
    addThunderTraps(scene, land);
    addThistlesAndJunk(scene);
    beatenGate(scene, land, "COURT", courtExit, stack);
}

}  // namespace sample::works
