// The works under the town, where the robots are made and kept: an iron hall under a smoky sky,
// and north of it a row of fenced yards, each with robots of one sort at home in its middle. A
// yard's far gate sinks once its robots are beaten; the works' golden spatula lies past the last.

#include <algorithm>
#include <cmath>
#include <vector>

#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "sample/art/buildings.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/characters/robots.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/throwables.h"
#include "sample/pieces/transport.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townPlan.h"
#include "sample/scenes/worksMachineHall.h"
#include "sample/scenes/worksPlan.h"
#include "sample/scenes/worksYards.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"
#include "world/logic/zVar.h"

namespace sample {
namespace {

using namespace authoring;
using namespace works;

constexpr Daylight smog = {
    .towardSun = {0.3f, 0.7f, -0.6f},
    .sun = rgb(0x7A6A58),
    .skyLight = rgb(0x8A8C98),
    .haze = rgb(0xB4A894),
    .zenith = rgb(0x5C6478),
    .fogStart = 40.0f,
    .fogEnd = 150.0f,
};

constexpr Color iron = rgb(0x4A4E5C);
constexpr Color rust = rgb(0x8A4B32);

/// The riveted plates that the works' fences, benches and footings are built of.
Mesh ironPlates(const Mesh& mesh) {
    return mesh.tiled(tile::paving, 1.5f).tinted(iron * 1.5f);
}

/// The floor, with room to the north for the first hall's yards, the tiki court, the second hall's
/// yards and the machine hall.
constexpr Patch floorPlan = {
    .centre = {0, 0, 165}, .width = 46, .depth = 370, .squareness = 8, .wobble = 0.2f};
/// High enough that a double jump from the top of a bench at its foot does not reach over it.
constexpr float fenceHeight = 7.0f;
/// The BzzTs' height over the floor, and that of the wall that shelters from their rays.
constexpr float bzztHeight = 1.0f;
/// The Zudiduz floats this high, its body hanging below.
constexpr float zudiduzHeight = 1.2f;
constexpr float coverHeight = 1.3f;

/// Across a shut gate's gap, from the end of the bench on one side to the other's, in the benches'
/// section, so that one who backs into the gate is held as far off it as from the wall beside it,
/// rather than pressed against the bars or into the corner by a pillar.
constexpr Sill gateSill = {.width = 2 * wallEndBesideGap,
                           .height = npcProofBench.riser,
                           .slope = wallBenchSlope,
                           .depth = wallBenchDepth};
/// Just before the lattice's boss, and as high as the pillars.
constexpr SillScreen gateSillScreen = {.out = 0.35f, .height = 4.3f};

/// How far along the wall a bench's end beside a gap comes down to its riser.
constexpr float loweredRun = 2.0f;

/// A gate's pillar stands out of the wall on either side, beside the end of the bench that comes
/// down to its riser there: one who backs up between the two stands with the pillar at his back,
/// and the camera, which passes the slender pillar, stops within it against the wall's end. Iron
/// fills that corner, its face running from the front of the bench's end to the pillar's side, so
/// that he slides along it into the gap. Its top rises from the face as a bench's seat does, and
/// lies level nowhere for one who lands on it to hang on.
Mesh pillarCorner(const xVec3& exit, float side, float out) {
    constexpr BenchSection section = npcProofBench;
    constexpr float wallFace = 0.2f;  ///< From the gate's line, as the benches' backs stand.
    static_assert(std::abs(benchFrontBeyondTheWall - (wallFace + wallBenchDepth)) < 0.001f);
    constexpr float intoThePillar = 0.55f;  ///< Of its foot, so that the face meets it.
    const xVec3 up = {0, 1, 0};
    const xVec3 inTheWall = exit + xVec3{side * wallEndBesideGap, 0, 0};
    const xVec3 atThePillar = exit + xVec3{side * (gatePillarOut - intoThePillar), 0, 0};
    const xVec3 benchCorner = inTheWall + xVec3{0, 0, out * (wallFace + wallBenchDepth)};
    const xVec3 along = (benchCorner - atThePillar).normal();
    const float behindTheFace = std::abs(along.x * (inTheWall - atThePillar).z -
                                         along.z * (inTheWall - atThePillar).x);
    const xVec3 pillarTop = atThePillar + up * section.riser;
    const xVec3 cornerTop = benchCorner + up * section.riser;
    const xVec3 wallTop = inTheWall + up * (section.riser + wallBenchSlope * behindTheFace);
    const Mesh top = polygon({pillarTop, cornerTop, wallTop});
    const Mesh face = polygon({atThePillar, benchCorner, cornerTop, pillarTop});
    const Mesh end = polygon({benchCorner, inTheWall, wallTop, cornerTop});
    return (top + face + end).twoSided().faceted();
}

/// Within a gap in a wall across the works, beside either of its sides out to `outer` from the
/// middle, and two steps before and behind it, the camera looks down on him from over the wall,
/// rather than stop against the wall's end behind one who backs into it. One who goes through the
/// middle of the gap keeps the usual view. Each view is named by `place`, its side and `what`. One
/// who backs in slantwise at a run slides along the wall's end into the gap's side within half a
/// second: begun a step from the wall, or blended in more slowly, the view had yet to lift the
/// camera when it came to rest against the wall's end a hand from his head.
void viewsBesideTheGap(Scene& scene, const std::string& place, const std::string& what,
                       const xVec3& exit, float outer) {
    constexpr float offTheMiddle = 0.9f;
    constexpr float pastTheWall = gatePillarFoot + 1.6f;
    constexpr float below = -1.0f;
    constexpr float above = 4.0f;
    constexpr float blendSeconds = 0.4f;
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * offTheMiddle;
        const float edge = side * outer;
        viewWithin(scene, place + (side < 0 ? " WEST " : " EAST ") + what,
                   {std::min(inner, edge), below, exit.z - pastTheWall},
                   {std::max(inner, edge), above, exit.z + pastTheWall})
            .pitch(fromAbovePitch)
            .blend(blendSeconds);
    }
}

}  // namespace

namespace works {

/// A wall of riveted plates on the ground between two points, with posts along its top.
void fenceWall(Landscape& land, const xVec3& from, const xVec3& to) {
    const xVec3 along = to - from;
    const float length = along.length();
    const float yaw = std::atan2(along.x, along.z) * 57.29578f;
    Feature wall;
    wall.solid = ironPlates(beveledBox({0.4f, fenceHeight, length}, 0.05f));
    for (float at = -length / 2; at <= length / 2 + 0.01f; at += 2.0f) {
        wall.decor += cylinder(0.12f, 0.5f, 6).moved({0, fenceHeight, at}).painted(rust);
    }
    wall.decor += box({0.46f, 0.18f, length}).moved({0, fenceHeight * 0.6f, 0}).painted(rust);
    land.put(wall, (from + to) * 0.5f, yaw);
}

/// A wall across the works at `z`, from fence to fence, with a gap in the middle.
void crossWall(Landscape& land, float z, float halfWidth) {
    for (const float side : {-1.0f, 1.0f}) {
        fenceWall(land, {side * wallEndBesideGap, 0, z}, {side * halfWidth, 0, z});
    }
}

Mesh ironBench(const xVec3& from, const xVec3& to, BenchEnds first, BenchEnds last) {
    const xVec3 along = (to - from).normal();
    const bool lowFirst = first == BenchEnds::Lowered;
    const bool lowLast = last == BenchEnds::Lowered;
    const xVec3 start = lowFirst ? from + along * loweredRun : from;
    const xVec3 finish = lowLast ? to - along * loweredRun : to;
    const xVec3 out = {-along.z, 0, along.x};
    Mesh bench = wallBench(start, finish, npcProofBench);
    if (lowFirst) {
        bench += loweredBenchEnd(start, from, out, npcProofBench);
    }
    if (lowLast) {
        bench += loweredBenchEnd(finish, to, out, npcProofBench);
    }
    return bench;
}

void ironBenches(Landscape& land, const Mesh& benches) {
    // Their fronts are rusted, as the band along the fences is.
    const Mesh plated = benches.tiled(tile::paving, 1.5f).tintedBy([](const Vertex& corner) {
        constexpr float upright = 0.5f;
        return (std::abs(corner.normal.y) < upright ? rust : iron) * 1.5f;
    });
    land.footless(plated);
}

void yardBenches(Landscape& land, float south, float north, float side) {
    constexpr float gapEnd = wallEndBesideGap;
    // Beside a gap the benches come down to their risers, so that one who backs into the corner
    // between a bench's end and a gate's pillar is seen over the end rather than into it.
    constexpr BenchEnds square = BenchEnds::Square;
    constexpr BenchEnds lowered = BenchEnds::Lowered;
    static_assert(clearOfTheBenches > wallBenchDepth + 1.0f, "what lies clear of a bench");
    // The walls across are as thick as the fences.
    const float southFace = south + 0.2f;
    const float northFace = north - 0.2f;
    const Mesh benches = ironBench({side, 0, south}, {side, 0, north}) +
                         ironBench({-side, 0, north}, {-side, 0, south}) +
                         ironBench({side, 0, northFace}, {gapEnd, 0, northFace}, square, lowered) +
                         ironBench({-gapEnd, 0, northFace}, {-side, 0, northFace}, lowered, square) +
                         ironBench({-side, 0, southFace}, {-gapEnd, 0, southFace}, square, lowered) +
                         ironBench({gapEnd, 0, southFace}, {side, 0, southFace}, lowered, square);
    ironBenches(land, benches);
}

void shortsBefore(Scene& scene, int yard) {
    pickup(scene, shortsBeforeYard(yard), PickupItem::Underwear,
           yardExit(yard - 1) + xVec3{-2, 0, 2});
}

}  // namespace works

namespace {

/// In front of the benches along the hall's north wall, and clear of the way from the first yard's
/// gap to the way home on either side: one who comes out of the gap off its middle runs straight on
/// past the junk.
constexpr float junkRowZ = 3.5f;
constexpr float junkClearOfTheWay = 4.0f;

/// The cliffs' foot stands about this far inside the floor's outline.
constexpr float cliffFoot = 1.0f;

/// Where the cliffs' foot stands at `turns` round the floor's outline, or a place `in` from the
/// outline.
xVec3 cliffFootAt(float turns, float in = cliffFoot) {
    constexpr float nearby = 0.0005f;
    const xVec3 along =
        (floorPlan.edge(turns + nearby) - floorPlan.edge(turns - nearby)).horizontal().normal();
    // The floor lies to the right of the outline as the turns rise.
    const xVec3 inward = {along.z, 0, -along.x};
    return floorPlan.edge(turns) + inward * in;
}

/// The hall's sides follow the cliffs' foot, which curves in toward the south all the way from the
/// north wall and rounds off at the south corners, on to where it runs straight along the south
/// end: straight benches follow it from the outline toward `from` to that toward `to`, with turns
/// rising (clockwise seen from above). Each end stands on the line of the bench it meets, and no
/// piece is longer than `longestPiece`, so that each bench's back stays within the cliff: a piece
/// that cut across a bend left a gap behind it, down to the floor, and a straight bench that ran on
/// behind the bend left a slot between its front and the bend's backs, two upright faces that give
/// no footing, in which one who jumped onto the benches hung until the rescue came.
struct HallSide {
    xVec3 from;
    xVec3 to;
    static constexpr float longestPiece = 2.0f;
    /// The cliffs' foot stands within the outline, but where it bends its face leans out, and
    /// the benches' backs stand at the outline, within the cliff, as the south end's does.
    static constexpr float backIn = 0.0f;

    std::vector<xVec3> feet() const {
        const float fromTurns = floorPlan.turnsTo(from);
        const float toTurns = floorPlan.turnsTo(to);
        const std::vector<float> cuts = evenCuts(fromTurns, toTurns);
        std::vector<xVec3> feet;
        for (const float turns : cuts) {
            feet.push_back(cliffFootAt(turns, backIn));
        }
        feet.front().z = from.z;
        feet.back().z = to.z;
        return feet;
    }

private:
    /// Turns between the two at which the foot is cut into pieces of about equal length.
    static std::vector<float> evenCuts(float fromTurns, float toTurns) {
        constexpr int steps = 400;
        std::vector<float> lengths = {0.0f};
        for (int step = 1; step <= steps; ++step) {
            const float before = fromTurns + (toTurns - fromTurns) * (step - 1) / steps;
            const float after = fromTurns + (toTurns - fromTurns) * step / steps;
            lengths.push_back(lengths.back() +
                              (cliffFootAt(after) - cliffFootAt(before)).horizontal().length());
        }
        const int pieces = static_cast<int>(std::ceil(lengths.back() / longestPiece));
        std::vector<float> cuts = {fromTurns};
        int step = 0;
        for (int piece = 1; piece < pieces; ++piece) {
            const float along = lengths.back() * piece / pieces;
            while (lengths[step + 1] < along) {
                ++step;
            }
            cuts.push_back(fromTurns + (toTurns - fromTurns) * (step + 1) / steps);
        }
        cuts.push_back(toTurns);
        return cuts;
    }
};

void addHallSideBenches(Landscape& land, const HallSide& side) {
    const std::vector<xVec3> feet = side.feet();
    Mesh benches;
    for (std::size_t piece = 0; piece + 1 < feet.size(); ++piece) {
        // Against the rising turns, so that each bench has the floor on its side.
        benches += ironBench(feet[piece + 1], feet[piece]);
    }
    ironBenches(land, benches);
}

/// Benches along the hall's cliffs and along its north wall on either side of the gap keep a hero
/// who backs up off them and in the picture. They give no footing, or he would walk up one to the
/// cliff behind it: one who lands on a bench slides back off. Beside the gap the wall's benches
/// come down to their risers, as a yard's do, so that one who backs into a bench's end on the way
/// to the first yard is seen over the end rather than with the camera pressed into it.
void addHallBenches(Landscape& land) {
    constexpr float south = floorPlan.centre.z - floorPlan.depth / 2 + cliffFoot;
    constexpr float wallFace = hallEnd - 0.2f;
    constexpr BenchEnds square = BenchEnds::Square;
    constexpr BenchEnds lowered = BenchEnds::Lowered;
    // Where the south end's bench runs straight between the corners.
    constexpr float southStraight = 12.0f;
    constexpr float towardTheSide = floorPlan.width / 2;
    const HallSide east = {{towardTheSide, 0, wallFace}, {southStraight, 0, south}};
    const HallSide west = {{-southStraight, 0, south}, {-towardTheSide, 0, wallFace}};
    const xVec3 eastNorth = east.feet().front();
    const xVec3 westNorth = west.feet().back();
    const Mesh benches =
        ironBench(west.feet().front(), east.feet().back()) +
        ironBench(eastNorth, {wallEndBesideGap, 0, wallFace}, square, lowered) +
        ironBench({-wallEndBesideGap, 0, wallFace}, westNorth, lowered, square);
    ironBenches(land, benches);
    addHallSideBenches(land, east);
    addHallSideBenches(land, west);
}

void addHall(Scene& scene, Landscape& land) {
    scene.marker(startMarker, arrival);
    ambienceAround(scene, arrival, sounds::machinery, sounds::breeze);
    const float back = arrival.z - 8.0f;
    gateway(scene, land, homeGateway, {0, 0, back}, 0,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::works),
             .yaw = town::homecomingYaw(sceneCode::works),
             .title = homeTitle});
    viewUnderTheCrown(scene, homeGateway, {0, 0, back}, 0);
    crossWall(land, hallEnd, 22.0f);
    addHallBenches(land);
    // The way into the first yard has no gate, but beside it the wall's ends stand as a gate's do
    // within its pillars.
    viewsBesideTheGap(scene, "HALL GAP", "VIEW", {0, 0, hallEnd}, wallEndBesideGap);
    checkpoint(scene, "HALL CHECKPOINT", arrival + xVec3{-3, 0, 2}, 0);

    // The friends wait by the doors, and the junk of the works lies about to be thrown.
    busStop(scene, "GRUMBO STOP", {-12, 0, -8}, 0, BusPassenger::Grumbo);
    busStop(scene, "TEWLA STOP", {12, 0, -8}, 0, BusPassenger::Tewla);
    for (int number = 0; number < 3; ++number) {
        const float out = junkClearOfTheWay + 2.0f * static_cast<float>(number);
        rubble(scene, "HALL RUBBLE " + std::to_string(number + 1), {-out, 0, junkRowZ}, number);
        crate(scene, "HALL CRATE " + std::to_string(number + 1), {out, 0, junkRowZ},
              {ShinyColor::Yellow});
    }
}

}  // namespace

namespace works {

/// The yard's fences, its benches and its gate, which sinks once the `counted` robots of the yard
/// have died.
void addYard(Scene& scene, Landscape& land, int number, const std::vector<Npc*>& counted) {
    const float south = yardSouth(number);
    const float north = yardExit(number).z;
    for (const float side : {-1.0f, 1.0f}) {
        fenceWall(land, {side * (yardHalfWidth + 0.2f), 0, south},
                  {side * (yardHalfWidth + 0.2f), 0, north});
    }
    crossWall(land, north, yardHalfWidth + 0.2f);
    yardBenches(land, south, north, yardHalfWidth);

    beatenGate(scene, land, yardName(number), yardExit(number), counted);
}

void beatenGate(Scene& scene, Landscape& land, const std::string& place, const xVec3& exit,
                const std::vector<Npc*>& counted) {
    // The foes are back after a lost life and on a later visit, but the count stays, and with it
    // the way on: every life opens the gate again once the count has been full.
    Platform& bars = gate(scene, gateName(place), exit);
    const Name gateway = bars.name();
    constexpr float towardTheYard = 180.0f;
    // A paved threshold, of the floor's stone.
    sinkingSill(scene, bars, place + " SILL", exit, towardTheYard, "gate sill model", gateSill,
                sillBlock(gateSill).tiled(tile::paving, 1.5f), gateSillScreen);
    Counter& beaten = scene.counter(place + " BEATEN").persistent();
    for (Npc* foe : counted) {
        foe->on(Event::Death, beaten, Event::Increment);
    }
    const auto toBeat = static_cast<u32>(counted.size());
    const auto full = static_cast<Event>(static_cast<int>(Event::Count1) + toBeat - 1);
    beaten.on(full, gateway, Event::Run);
    const Name opened = scene.conditional(place + " OPENED")
                            .tests(varName::counterValue, Comparison::GreaterOrEqual, toBeat)
                            .about(beaten)
                            .on(Event::True, gateway, Event::Run);
    scene.find<Dispatcher>(gameDispatcher).on(Event::ScenePrepare, opened, Event::Evaluate);
    // Its pole stands in the front corner of the next yard's bench, where the bench comes down to
    // its riser toward the gap: one who lands on the bench behind it slides off toward the gap.
    // From there a circle about the pole that reached the gap's far side would reach through the
    // shut gate too, so the flag rises for whoever comes through the gap, from pillar to pillar.
    constexpr float pastTheBars = 1.0f;
    constexpr float belowTheGround = -1.0f;
    constexpr float overHisHead = 3.0f;
    checkpoint(scene, place + " CHECKPOINT", exit + poleBeyondTheGate, 0)
        .box(exit + xVec3{-wallEndBesideGap, belowTheGround, pastTheBars},
             exit + xVec3{wallEndBesideGap, overHisHead, benchFrontBeyondTheWall});
    constexpr float beyond = 1.0f;
    constexpr float towardThePlace = -1.0f;
    Mesh corners;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float out : {beyond, towardThePlace}) {
            corners += pillarCorner(exit, side, out);
        }
    }
    ironBenches(land, corners);
    // Within the gap the wall's end stands inside each pillar, where the camera, which passes the
    // pillar, would stop against it behind one who backs into the pillar: beside a pillar it looks
    // down on him from over the pillars' heads instead. One who goes through the middle of the gap
    // keeps the usual view.
    viewsBesideTheGap(scene, place, "PILLAR VIEW", exit, gatePillarOut);
}

/// A robot's home in the middle of its yard, with arena, and the points it patrols between. A
/// robot that hovers has its home at its height.
Name yardHome(Scene& scene, int number, std::initializer_list<xVec3> rounds, float height,
              float arena) {
    const std::string yard = yardName(number);
    MovePoint& home =
        scene.movePoint(yard + " HOME").at(yardCentre(number) + xVec3{0, height, 0}).arena(arena);
    int round = 0;
    for (const xVec3& offset : rounds) {
        const Name stop = yard + " ROUND " + std::to_string(++round);
        scene.movePoint(stop).at(yardCentre(number) + offset).waits(1.0f).leadsTo(home);
        home.leadsTo(stop);
    }
    return home;
}

}  // namespace works

namespace {

/// Two Zuruvus on their rounds, and a Critter, which nothing beats and so nobody counts.
void addZuruvuYard(Scene& scene, Landscape& land) {
    const Name home = yardHome(scene, 1, {{-5, 0, 4}, {5, 0, -4}, {5, 0, 4}, {-5, 0, -4}});
    Npc& left = robot(scene, zuruvu1Name, RobotKind::Zuruvu, yardCentre(1) + xVec3{-3, 0, 0}, home);
    Npc& right = robot(scene, zuruvu2Name, RobotKind::Zuruvu, yardCentre(1) + xVec3{3, 0, 0}, home);
    const Name burrow = scene.movePoint("CRITTER BURROW")
                            .at(yardCentre(1) + xVec3{6, 0, 6})
                            .waits(2.0f)
                            .zone(3.0f)
                            .arena(yardArena);
    robot(scene, critterName, RobotKind::Critter, yardCentre(1) + xVec3{6, 0, 6}, burrow)
        .allow(&NpcSettings::allowWander);
    addYard(scene, land, 1, {&left, &right});
}

/// Two FodBombs, which come at the player from either side, and a Chomper between them.
void addBombYard(Scene& scene, Landscape& land) {
    const Name home = yardHome(scene, 2, {{-4, 0, 5}, {4, 0, 5}});
    const xVec3 centre = yardCentre(2);
    Npc& left = robot(scene, fodbomb1Name, RobotKind::FodBomb, centre + xVec3{-5, 0, 3}, home);
    Npc& right = robot(scene, fodbomb2Name, RobotKind::FodBomb, centre + xVec3{5, 0, 3}, home);
    Npc& chomper = robot(scene, chomperName, RobotKind::Chomper, centre + xVec3{0, 0, 4}, home);
    addYard(scene, land, 2, {&left, &right, &chomper});
}

/// Three BzzTs hover over the yard, each keeping a patch of it of its own: one notices a player
/// only in its patch and gives him up once he leaves it, so that a player takes them on one or two
/// at a time, each ray warming up afresh, rather than in the crossfire of all three. Their patches
/// lie either side of the middle of the yard and beyond it; none takes in the way in, the floor
/// where a lost life brings him back, or the low wall that stops their rays, which stands between
/// the way in and them. A BzzT given up where it had followed him goes back on its rounds to its
/// patch, rather than hang over a bench out of his reach.
struct BzztPatch {
    xVec3 home;  ///< From the middle of the yard.
    float radius;
    xVec3 round;  ///< From its home, the other end of its rounds.
};
constexpr BzztPatch bzztPatches[] = {
    {{-5.0f, 0, 1.0f}, 4.0f, {1.5f, 0, 0}},
    {{5.0f, 0, 1.0f}, 4.0f, {-1.5f, 0, 0}},
    {{0, 0, 5.5f}, 4.0f, {0, 0, -1.5f}},
};

void addBzztYard(Scene& scene, Landscape& land) {
    const xVec3 centre = yardCentre(3);
    std::vector<Npc*> bzzts;
    static_assert(std::size(bzztPatches) == std::size(bzztNames));
    for (std::size_t index = 0; index < std::size(bzztNames); ++index) {
        const BzztPatch& patch = bzztPatches[index];
        const std::string name = bzztNames[index];
        const xVec3 at = centre + patch.home + xVec3{0, bzztHeight, 0};
        MovePoint& home = scene.movePoint(name + " HOME").at(at).arena(patch.radius);
        const Name stop =
            scene.movePoint(name + " ROUND").at(at + patch.round).waits(1.0f).leadsTo(home);
        home.leadsTo(stop);
        bzzts.push_back(&robot(scene, name, RobotKind::Bzzt, at, home));
    }
    constexpr float coverDepth = 0.6f;
    Feature shelter;
    shelter.solid = beveledBox({2.0f * coverHalfLength, coverHeight, coverDepth}, 0.08f)
                        .tiled(tile::paving, 1.5f)
                        .tinted(rust * 1.4f);
    land.put(shelter, cover);
    // Along its face toward the BzzTs, a low bank that gives no footing holds one who backs up
    // against the wall from their side so far off it that the near camera behind him sees over
    // the wall, rather than stop against it at his head. Its top stays under the BzzTs' height,
    // and the side where a player shelters, in the wall's shadow, has none. It ends with the
    // wall: reaching past its ends, it would hold one who backs into an end from beside it in the
    // corner between the two.
    constexpr Sill bankBeforeTheCover = {.width = 2.0f * coverHalfLength,
                                         .height = npcProofBench.riser,
                                         .slope = 0.25f,
                                         .depth = 1.6f};
    land.footless(sillBlock(bankBeforeTheCover)
                      .moved(cover + xVec3{0, 0, coverDepth / 2})
                      .tiled(tile::paving, 1.5f)
                      .tinted(rust * 1.2f));
    addYard(scene, land, 3, bzzts);
}

/// One robot of a heavier kind, alone in the middle of its yard, and a pair of shorts at the gate
/// to mend what the yard before cost.
Npc& loneRobot(Scene& scene, int number, const char* name, RobotKind kind, float height = 0.0f,
               float arena = yardArena) {
    const Name home = yardHome(scene, number, {}, height, arena);
    shortsBefore(scene, number);
    return robot(scene, name, kind, yardCentre(number) + xVec3{0, height, 0}, home);
}

/// A Hammer, which chases the player and brings its hammer down.
void addHammerYard(Scene& scene, Landscape& land) {
    Npc& hammer = loneRobot(scene, 4, hammerName, RobotKind::Hammer);
    addYard(scene, land, 4, {&hammer});
}

/// A Zez-Ira, which lobs tar from the middle of its yard and takes three spins to beat. It lobs at
/// a player within one and a half arenas of its home, and notices one at four fifths of that: its
/// small arena leaves the yard's way in out of its notice, so that a player who comes through the
/// gate, or stops in it on the way out of the yard before, is not pelted at once.
constexpr float tarArena = 5.5f;

void addTarYard(Scene& scene, Landscape& land) {
    Npc& zezIra = loneRobot(scene, 5, zezIraName, RobotKind::ZivZiv, 0.0f, tarArena);
    addYard(scene, land, 5, {&zezIra});
}

/// A V-Evuv, which whirls at the player, and a ball at the gate to roll into it.
void addWhirlYard(Scene& scene, Landscape& land) {
    Npc& vEvuv = loneRobot(scene, 6, vEvuvName, RobotKind::Glove);
    ballPickup(scene, "YARD 6 BALL", yardExit(5) + xVec3{3, 0, clearOfTheBenches});
    addYard(scene, land, 6, {&vEvuv});
}

/// A Zudiduz, which floats from corner to corner of its yard spitting storm clouds.
void addStormYard(Scene& scene, Landscape& land) {
    Npc& zudiduz = loneRobot(scene, 7, zudiduzName, RobotKind::Monsoon, zudiduzHeight);
    addYard(scene, land, 7, {&zudiduz});
}

}  // namespace

void addWorks(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::works);
    setStage(scene, smog);

    scene.dispatcher(gameDispatcher);

    Landscape land(smog);
    land.solid(ground(floorPlan, tile::paving) + valleyWall(floorPlan, 14));
    addHall(scene, land);
    addZuruvuYard(scene, land);
    addBombYard(scene, land);
    addBzztYard(scene, land);
    addHammerYard(scene, land);
    addTarYard(scene, land);
    addWhirlYard(scene, land);
    addStormYard(scene, land);
    addTikiCourt(scene, land);
    addYardsEightToTen(scene, land);
    addMachineHall(scene, land);
    land.addTo(scene);

    playTune(scene, scene.find<Dispatcher>(gameDispatcher), MusicTrack::JV);
}

}  // namespace sample
