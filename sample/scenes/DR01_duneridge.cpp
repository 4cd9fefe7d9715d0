// Duneridge, Tewla's level: a chain of mesas over a sea of dunes. It climbs along +Z from the sand
// into the snow, and then turns along -X, through the wind and out on the long swing.

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Surface.h"
#include "authoring/objects/Trigger.h"
#include "foundation/math/xVec3.h"
#include "sample/art/badlands.h"
#include "sample/art/buildings.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/bubbly.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/heights.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/townsfolk.h"
#include "sample/pieces/transport.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/resident/particles.h"
#include "sample/scenes/duneridgePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townLife.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace duneridge;

constexpr Daylight afternoon = {
    .towardSun = {0.55f, 0.7f, -0.45f},
    .sun = rgb(0x86704E),
    .skyLight = rgb(0xA4A4BC),
    .haze = rgb(0xF6DCC0),
    .zenith = rgb(0x5C98D8),
};

constexpr float duneLevel = -18.0f;
constexpr xVec3 middleOfTheRange = {-40, duneLevel, 65};

constexpr Patch trailhead = {.centre = {0, 0, 4}, .width = 30, .depth = 34, .squareness = 3.2f};
constexpr Patch lassoYard = {.centre = {0, 0, 43}, .width = 22, .depth = 18, .squareness = 3};
constexpr Patch halfway = {.centre = {0, 5, 85}, .width = 9, .depth = 7, .squareness = 3};
constexpr Patch shoulder = {.centre = {0, 8, 110}, .width = 22, .depth = 18, .squareness = 3};
/// The ice is wide enough that one who is slow on the keys, whom the gusts and his own slide carry
/// a few steps aside before he leans back, still has ice under him, also past the end of the
/// second gust, where the wind top's corner rounds away.
constexpr Patch causeway = {.centre = {-24, 7.9f, 110}, .width = 34, .depth = 14, .squareness = 6};
constexpr Patch windTop = {.centre = {-46, 8, 110}, .width = 18, .depth = 18, .squareness = 3};
constexpr Patch summit = {.centre = {-105, 15, 110}, .width = 22, .depth = 18, .squareness = 3};

Destination theTown() {
    return {.scene = sceneCode::town,
            .marker = arrivalFrom(sceneCode::duneridge),
            .yaw = 125,
            .title = homeTitle};
}

/// A lone column of rock. Gives the middle of its top.
xVec3 needle(Landscape& land, const xVec3& top, float width, std::string_view texture) {
    land.solid(
        mesa({.centre = top, .width = width, .depth = width, .wobble = 0.2f}, duneLevel, texture));
    return top;
}

/// Gritty's round house, banked all round with sand that gives no footing, so that one who backs
/// into it stops at the bank's foot and the camera behind him sees over the bank.
void addRoundHouse(Landscape& land) {
    constexpr xVec3 ground = {-11, 0, -2};
    constexpr float yaw = 70.0f;
    constexpr float radius = 2.2f;
    land.put(roundHouse(radius, 3.5f, colors::brick), ground, yaw);
    land.footless(town::bankRound(ground, yaw, radius).textured("sand"));
    land.keepClear(ground, radius + wallBenchDepth);
}

/// A hoodoo by the trailhead's path home, banked all round with sand that gives no footing, as the
/// round house is, so that one who backs into it stops at the bank's foot and the camera behind
/// him sees over the bank. The bank's back stands within the rock's neck, and buries its foot.
void addTrailHoodoo(Landscape& land) {
    constexpr float neck = 0.75f;
    land.put(hoodoo(1), trailHoodoo);
    land.footless(town::bankRound(trailHoodoo, 0, neck).textured("sand"));
    land.keepClear(trailHoodoo, neck + wallBenchDepth);
}

/// A tusk on the trailhead, banked all round with sand that gives no footing, as the hoodoo is:
/// one who backs into it stops at the bank's foot, and the camera, which the bone stops, stands
/// between the two and sees him over the bank. At its root the bone is wider than he is, so a
/// camera let through it would look at him through the bone.
void addTrailTusk(Landscape& land) {
    constexpr float height = 7.0f;
    constexpr float leaningSouthWest = 230.0f;
    constexpr float root = tuskRootRadius(height);
    land.put(tusk(height), trailTusk, leaningSouthWest);
    land.footless(town::bankRound(trailTusk, 0, root).textured("sand"));
    land.keepClear(trailTusk, root + wallBenchDepth);
}

/// Great hoodoos that rise out of the dunes, their tops level with the trailhead's, too far from
/// any mesa to be reached by a glide. On a mesa, where a bank round one would not fit, the camera
/// behind a hero who backs into it would be pressed against him.
void addDuneHoodoos(Landscape& land) {
    constexpr float rise = 4.0f;
    land.put(hoodoo(2), {-45, duneLevel + 2, 8}, 80, rise);
    land.put(hoodoo(3), {-40, duneLevel + 2, 48}, 30, rise);
}

/// Pennants on a line between two poles that far apart. The camera passes the poles as it does a
/// lamp post, rather than stop against one at the head of a hero who backs into it.
void stringPennants(Scene& scene, Landscape& land, int span, const xVec3& ground,
                    float yaw = 0.0f) {
    const std::string length = std::to_string(span);
    slender(scene, land, "PENNANTS " + length, "pennants model " + length,
            pennants(static_cast<float>(span)), ground, yaw);
}

void addTrailhead(Scene& scene, Landscape& land) {
    land.solid(mesa(trailhead, duneLevel, "sand"));
    land.path({{0, 0, -9}, {0, 0, 0}, {1, 0, 9}, {0, 0, 20}}, 2.6f, tile::paving);
    gateway(scene, land, homeGateway, {0, 0, -9}, 0, theTown());
    viewUnderTheCrown(scene, homeGateway, {0, 0, -9}, 0, crownReachForTewla);

    busStop(scene, "BUS STOP", {-6, 0, 4}, 90, BusPassenger::Tewla);
    land.keepClear({-6, 0, 4}, 2.5f);
    // Far enough from the stop that its box never covers the stop's prompt.
    signpost(scene, land, "BUS SIGN", {-1.6f, 0, 12.5f}, 165,
             "These heights are for " + stressed(tewlaName) +
                 ". At the bus stop, {i:button_R} fetches her.");
    addRoundHouse(land);
    chats(scene, townsperson(scene, "KEEPER", Folk::Mole, {-4.8f, 0, -2.5f}).facing(60), "Gritty",
          {"That purple box has a twin up where the wind begins. Once you have found both, "
           "jump into either.",
           "And if you see my socks: the wind took one " + stressed("beside the lasso yard") +
               ", and one " + stressed("beyond a lone seed") + "."});

    signpost(scene, land, chopSignName, chopSign, chopSignYaw,
             "Tewla chops with {i:button_B}. In the air, {i:button_B} kicks.");
    crate(scene, chopCrateName, {7, 0, 12}, {ShinyColor::Yellow, ShinyColor::Red});
    const xVec3 perch = {10, 0, 9};
    land.put(vertebra(1.6f, 0.6f), perch);
    crate(scene, kickCrateName, perch + g_Y3 * 1.6f)
        .drops(pickup(scene, "KICK PRIZE", ShinyColor::Green, perch - g_X3 * 2.0f).persistent());

    addTrailHoodoo(land);
    addTrailTusk(land);
}

/// Off the east edge: a lift that turns as it climbs, and a swing from its needle to the next.
void addLiftAndSwing(Scene& scene, Landscape& land) {
    constexpr float rise = 5.0f;
    const xVec3 foot = {16.8f, 0, -1};
    lift(scene, sandLiftName, foot, rise).turns(Axis::Y, 90, 3).together();
    const xVec3 perch = needle(land, foot + xVec3{4.5f, rise, 0}, 3, "sand");

    // At the ends of its swing the seat comes within a step of either needle.
    const xVec3 seat = perch + g_X3 * 4.95f;
    swing(scene, duneSwingName, seat);
    const xVec3 farPerch = needle(land, seat + g_X3 * 5.05f, 3.2f, "sand");
    shinyRing(scene, "SWING SHINY", farPerch, 1.0f, 5, ShinyColor::Green);
    pickup(scene, "PERCH SHINY", ShinyColor::Yellow, perch);
}

/// The moss ball is heavy enough for the plate, which brings up a stone toward a needle.
void addMossPlate(Scene& scene, Landscape& land) {
    const xVec3 ball = {-6, 0, 11};
    const xVec3 plate = {-11, 0, 10};
    mossBall(scene, mossBallName, ball);
    land.keepClear(ball, 1.5f);
    land.keepClear(plate, 1.8f);
    const Name stone =
        steppingStone(scene, mossStepName, {-16.8f, 0, 10}).hidden().passable().name();
    pressurePlate(scene, mossPlateName, plate)
        .heldBy(ButtonHit::BoulderResting)
        .on(Event::ButtonPress, stone, Event::CollisionVisibleOn, inBubbles());
    signpost(scene, land, "MOSS SIGN", {-8.5f, 0, 13}, 150,
             "Push the moss ball about. The plate wants something " + stressed("heavy") + ".");
    const xVec3 ledge = needle(land, {-21.3f, 0.6f, 10}, 3, "sand");
    shinyRow(scene, "MOSS SHINY", ledge - g_Z3 * 0.9f, ledge + g_Z3 * 0.9f, 3, ShinyColor::Red);
}

void addCopterGap(Scene& scene, Landscape& land) {
    stringPennants(scene, land, 7, {0, 0, 19});
    signpost(scene, land, "COPTER SIGN", {-2.4f, 0, 17.5f}, 170,
             "Jump twice, then press {i:button_A} again and " + stressed("hold it") +
                 ": Tewla whirls her lasso and glides.");
    for (int step = 0; step < 5; ++step) {
        pickup(scene, "GLIDE SHINY " + std::to_string(step), ShinyColor::Yellow,
               {0, 2.4f - 0.35f * step, 25.0f + 2.0f * step});
    }
}

/// Two crates that stand out of reach hold back the planks that lead on.
void addLassoYard(Scene& scene, Landscape& land) {
    land.solid(mesa(lassoYard, duneLevel, "sand"));
    land.path({{0, 0, 35}, {-0.8f, 0, 43}, {0, 0, 51}}, 2.6f, tile::paving);
    checkpoint(scene, yardCheckpointName, {-3, 0, 39}, 0, 7);
    signpost(scene, land, "LASSO SIGN", {2.6f, 0, 45}, 190,
             "{i:button_X} throws the lasso at what is marked. Break " + stressed("both crates") +
                 " to go on.");
    slender(scene, land, yardArchName, "yard arch model", ribArchOnShanks(yardArchSpan, 7.5f),
            yardArch);
    hangingLantern(scene, "YARD LANTERN", {0.8f, 7.0f, 42});

    Group& planks = scene.group("PLANKS");
    planks.add(teeter(scene, teeter1Name, {0, 1.0f, 57.5f}, 90).hidden().passable());
    planks.add(teeter(scene, teeter2Name, {0, 2.4f, 67}, 90).hidden().passable());
    const Name standing =
        scene.counter("CRATES STANDING")
            .startingAt(2)
            .on(Event::Expired, planks, Event::CollisionVisibleOn, inBubbles())
            .on(Event::Expired, scene.soundEffect("PLANKS OUT", sounds::puzzleSolved), Event::Play);
    for (const auto& [name, x] : {std::pair(leftCrateName, 6.0f), {rightCrateName, -6.0f}}) {
        crate(scene, name, needle(land, {x, 0.3f, 56}, 2.4f, "sand"))
            .on(Event::Destroy, standing, Event::Decrement);
    }

    const xVec3 hideout = needle(land, {25, 0, 43}, 6, "sand");
    sock(scene, "NEEDLE SOCK", hideout);
    shinyRing(scene, "NEEDLE SHINY", hideout, 1.8f, 5);
    shinyRow(scene, "HINT SHINY", {5, 0, 43}, {9.5f, 0, 43}, 3);
}

void addClimb(Scene& scene, Landscape& land) {
    const xVec3 table = {0, 3.6f, 76.5f};
    turntable(scene, turntableName, table);
    needle(land, table - g_Y3 * 0.55f, 2, "sand");
    shinyRing(scene, "TURNTABLE SHINY", table, 2, 6);

    land.solid(mesa(halfway, duneLevel, "snow"));
    checkpoint(scene, halfwayCheckpointName, halfway.centre - g_X3 * 2.4f);
    land.put(iceCrystals(1), halfway.centre + g_X3 * 3.2f);

    orbitingStone(scene, orbitName, orbitHub, orbitRadius, orbitPeriod);
    land.put(iceCrystals(2), needle(land, orbitHub - g_Y3 * 3.0f, 2, "snow"), 0, 2);
}

/// Loose snow that shows where a gust blows, and which way.
void addSpindrift(Scene& scene, const std::string& gustName, const xVec3& wind) {
    scene.emitter(gustName + " SPINDRIFT", particles::glows)
        .shape(EmitterShape::Object, xPEObject{Name(gustName + " VOLUME").id})
        .rate(110)
        .life({0.4f, 0.7f})
        .size({0.15f, 0.35f})
        .color({}, Color{}.withAlpha(0.2f))
        .velocity(wind * 3.0f, 10);
}

/// The rock that each horn stands on, beside the ice, and the drop between them.
constexpr float hornWidth = 2.2f;
constexpr float hornGap = 1.3f;

/// Two horns blow across the ice, each its own way.
void addCauseway(Scene& scene, Landscape& land) {
    const float y = shoulder.centre.y;
    land.solid(mesa(shoulder, duneLevel, "snow"));
    checkpoint(scene, shoulderCheckpointName, {-1, y, 108}, 270, 7);
    signpost(scene, land, "WIND SIGN", {-7, y, 113}, 120,
             "Ice is slippery, and the horns blow hard. " + stressed("Lean into the wind!"));
    jar(scene, "SHOULDER JAR", {5, y, 112}, {PickupItem::Underwear});
    stringPennants(scene, land, 8, {-9.5f, y, 110}, 90);

    land.solid(mesa(causeway, duneLevel, tile::frost),
               scene.surface("CAUSEWAY ICE").friction(0.02f));
    for (const auto& [name, x, wind] :
         {std::tuple("FIRST GUST", -18.0f, -2.5f), {"SECOND GUST", -29.0f, 2.5f}}) {
        const xVec3 middle = {x, y + 1.5f, causeway.centre.z};
        // Out past both edges of the ice, so that one who stands on it is blown off.
        const xVec3 half = {3, 1.6f, causeway.depth / 2 + 1.5f};
        gust(scene, name, middle - half, middle + half, g_Z3 * wind).blowsDebris(0.0f);
        addSpindrift(scene, name, g_Z3 * wind);
        const float behindHorn =
            std::copysign(causeway.depth / 2 + hornGap + hornWidth / 2, -wind);
        needle(land, middle + xVec3{0, -0.45f, behindHorn}, hornWidth, "snow");
    }
    shinyRow(scene, "ICE SHINY", {-13, y, 110}, {-35, y, 110}, 8, ShinyColor::Yellow);
    scene.soundEffect("WIND", sounds::breeze).at(causeway.centre).range(18, 70).fromTheStart();
}

/// From farther back and lower down, the camera has the next seed in the picture.
void widenView(Scene& scene, const std::string& name, const xVec3& lower, const xVec3& upper) {
    viewWithin(scene, name, lower, upper).distance(1.5f).pitch(-17).blend(0.7f);
}

void addWindTop(Scene& scene, Landscape& land) {
    const xVec3 top = windTop.centre;
    land.solid(mesa(windTop, duneLevel, "snow"));
    checkpoint(scene, topCheckpointName, top + xVec3{4.5f, 0, -2.5f}, 270, 6);
    slender(scene, land, windTopArchName, "wind top arch model",
            ribArchOnShanks(windTopArchSpan, 6), top, 90);
    land.keepClear(top, 4);
    Pickup& prize = spatula(scene, windSpatulaName, top);
    completesTask(scene, 1, prize, Event::Pickup);
    opensTask(scene, 2, prize, Event::Pickup);
    taskArrival(scene, 2, top + g_X3 * 3.0f);

    const xVec3 nearStart = {4.5f, 0, 1.5f};
    const xVec3 nearTop = top + xVec3{-2.8f, 0, -3.2f};
    teleportBoxes(scene, "SHORT CUT", {nearStart, 0}, {nearTop, 0});
    land.keepClear(nearStart, 2);
    land.keepClear(nearTop, 2);

    swingPoint(scene, sideSeedName, top + xVec3{0, 6.0f, 15});
    widenView(scene, "SIDE VIEW", top + xVec3{-6, -3, 4}, top + xVec3{6, 15, 22});
    const xVec3 hideout = needle(land, top + xVec3{0, 3, 25}, 6, "snow");
    sock(scene, snowSockName, hideout);
    shinyRing(scene, "SNOW SHINY", hideout, 1.8f, 5, ShinyColor::Green);
}

/// Beyond the last spatula, the way to the ghost's graveyard, which is Tewla's to take.
void addGraveyardGate(Scene& scene, Landscape& land, const xVec3& ground) {
    gateway(scene, land, gatewayTo(sceneCode::graveyard), ground, 0,
            {.scene = sceneCode::graveyard,
             .title = "Flying Grimwake's Graveyard",
             .glow = rgb(0xA890FF)});
    scene.marker(arrivalFrom(sceneCode::graveyard), ahead(ground, 0, {0, 0, 7.5f}));
    constexpr float tewla = 2.0f;
    scene.find<Trigger>(gatewayDoorway(gatewayTo(sceneCode::graveyard)))
        .on(Event::EnterPlayer, Player::objectName, Event::SwitchPlayerCharacter, tewla);
}

constexpr xVec3 graveyardGateFromTheTop = {3, 0, -7};

/// Two tusks lean in over the summit from either side of the spatula. The bone is wider at its root
/// than a hero, so the camera stops at it rather than look at him through it, and each stands where
/// one who backs into it stops far enough off for the camera to see him: the south one behind the
/// graveyard gate's west foot, within the bank round the foot, and the north one in a bank of snow
/// of its own, which gives no footing.
void addSummitTusks(Landscape& land, const xVec3& top) {
    constexpr float height = 6.0f;
    constexpr float root = tuskRootRadius(height);
    constexpr float leaningNorth = 0.0f;
    constexpr float leaningSouth = 180.0f;
    constexpr xVec3 besideTheGateFoot = {-3.6f, 0, 0.3f};  ///< From the gate's middle.
    land.put(tusk(height), top + graveyardGateFromTheTop + besideTheGateFoot, leaningNorth);
    const xVec3 north = top + xVec3{1, 0, 5};
    land.put(tusk(height), north, leaningSouth);
    land.footless(town::bankRound(north, 0, root).textured("snow"));
    land.keepClear(north, root + wallBenchDepth);
}

void addLongSwing(Scene& scene, Landscape& land) {
    signpost(scene, land, "SWING SIGN", windTop.centre + xVec3{-7, 0, 5}, 110,
             "{i:button_X} catches a " + stressed("whirling seed") +
                 ". Swing, let go with {i:button_A}, and catch the next.");
    for (int seed = 0; seed < 4; ++seed) {
        const xVec3 at = {-61.0f - 9.0f * seed, 14.5f + 1.5f * seed, 110};
        const std::string name = "SEED " + std::to_string(seed + 1);
        swingPoint(scene, name, at);
        pickup(scene, name + " SHINY", ShinyColor::Green, at - g_Y3 * 4.5f);
    }

    widenView(scene, "SWING VIEW", {-94, 5, 100}, {-50, 30, 114});

    const xVec3 top = summit.centre;
    land.solid(mesa(summit, duneLevel, "snow"));
    stringPennants(scene, land, 9, top + g_X3 * 4.0f, 90);
    addSummitTusks(land, top);
    land.keepClear(top + g_X3 * 2.0f, 4);
    completesTask(scene, 2, spatula(scene, summitSpatulaName, top + g_X3 * 2.0f), Event::Pickup);
    checkpoint(scene, summitCheckpointName, top + xVec3{6, 0, -2.5f}, 270, 6);
    gateway(scene, land, "SUMMIT TO TOWN", top - g_X3 * 7.0f, 90, theTown());
    addGraveyardGate(scene, land, top + graveyardGateFromTheTop);
}

void plant(Landscape& land) {
    for (const Patch& dry : {trailhead, lassoYard}) {
        land.scatter(dryGrass, dry, static_cast<int>(dry.width * dry.depth / 10));
        land.scatter(pebbles, dry, static_cast<int>(dry.width * dry.depth / 35));
    }
    for (const Patch& white : {shoulder, windTop, summit}) {
        land.scatter(snowDrift, {white.centre, white.width - 2, white.depth - 2}, 14);
        land.scatter(iceCrystals, white, 7);
    }
}

/// Pines on the snowy tops. The camera passes their trunks, as it does a lamp post, rather than
/// stop against one at the head of a hero who backs into it, and looks at him from beyond it under
/// the boughs.
void plantPines(Scene& scene, Landscape& land) {
    u32 seed = 0;
    for (const Pine& at : pines) {
        ++seed;
        const Feature pine = snowyPine(seed);
        slender(scene, land, pineStem + std::to_string(seed), "pine model " + std::to_string(seed),
                {pine.solid.scaled(at.scale), pine.decor.scaled(at.scale),
                 pine.glowing.scaled(at.scale)},
                at.foot, seed * 70.0f);
    }
}

/// Lit apart from the landscape, whose shadows would lose their detail over so wide an area.
void addHorizon(Scene& scene) {
    // Darker than the sand underfoot, so that the edge of a mesa shows.
    Mesh horizon = duneSea(440).tinted(rgb(0xC89080));
    constexpr int peakCount = 18;
    for (int peak = 0; peak < peakCount; ++peak) {
        Dice dice(peak);
        const xVec3 foot = ahead({}, 360.0f * peak / peakCount, g_Z3 * dice.between(140, 160));
        const float radius = dice.between(22, 32);
        horizon += farPeak(peak, radius, dice.between(42, 68), 32).moved(foot);
    }
    horizon += farPeak(peakCount, 24, 46, 28).moved({-25, 0, -20});
    scene.environment().scenery(afternoon.bake(horizon.moved(middleOfTheRange)).unlit());
}

constexpr float lowPitTop = -6.0f;
constexpr float highPitTop = 1.0f;
constexpr float highPitFrom = 88.0f;  ///< Along +Z, where the high pit begins.

void addPits(Scene& scene) {
    rescueZone(scene, "LOW PIT", {-200, duneLevel, -100}, {120, lowPitTop, 220});
    rescueZone(scene, "HIGH PIT", {-200, lowPitTop, highPitFrom}, {120, highPitTop, 220});
}

/// A stretch of pit that one who drops off the mesas about it falls through.
struct FallSpace {
    float west, east;
    float pitTop;
    float lips;  ///< The height of the mesas' tops about it.
    float south, north;
};

/// A little below a mesa's lip, round its rounded edge, where nobody stands.
constexpr float belowTheLips = -0.5f;

/// Off the trailhead, the lasso yard and the needles between them; off the shoulder, the ice and
/// the wind top's east end, and into the gaps before the horns; off the wind top's south side; and
/// off the summit. They keep out of the views by the side seed and along the long swing, and away
/// from the orbiting stone and its needle, which stand below the shoulder's lip.
constexpr FallSpace fallSpaces[] = {
    {-30, 40, lowPitTop, trailhead.centre.y, -20, highPitFrom},
    {-40, 14, highPitTop, causeway.centre.y, 100, 124},
    {-50, -40, highPitTop, windTop.centre.y, 96, 114},
    {-120, -95, highPitTop, summit.centre.y, 96, 124},
};

/// One who drops off the edge of a mesa is looked down on from above as he falls to the rescue.
/// Below the lip, the camera behind him would stand in the cliff he fell from, or against the
/// needle or horn before him, pressed against him all the way down.
void addFallViews(Scene& scene) {
    constexpr float quickBlend = 0.2f;
    int number = 0;
    for (const FallSpace& space : fallSpaces) {
        viewWithin(scene, "FALL VIEW " + std::to_string(++number),
                   {space.west, space.pitTop, space.south},
                   {space.east, space.lips + belowTheLips, space.north})
            .pitch(fromAbovePitch)
            .blend(quickBlend);
    }
}

/// It snows only on the heights.
void addSnow(Scene& scene) {
    const Name weather = scene.environment().weather(ClimateFlag::Snow, 0.0f);
    scene.trigger("SNOW LINE")
        .box({-200, duneLevel, 80}, {120, 60, 220})
        .on(Event::EnterPlayer, weather, Event::SetSnow, 0.7f)
        .on(Event::ExitPlayer, weather, Event::SetSnow, 0.0f);
}

}  // namespace

void addDuneridge(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::duneridge);
    setStage(scene, afternoon);
    addBadlandsTextures(scene);
    scene.marker(startMarker, {});
    ambienceAround(scene, xVec3{}, sounds::breeze, sounds::birds);
    taskArrival(scene, 1, {1, 0, 4});
    opensTask(scene, 1);

    Landscape land(afternoon);
    addTrailhead(scene, land);
    addDuneHoodoos(land);
    addLiftAndSwing(scene, land);
    addMossPlate(scene, land);
    addCopterGap(scene, land);
    addLassoYard(scene, land);
    addClimb(scene, land);
    addCauseway(scene, land);
    addWindTop(scene, land);
    addLongSwing(scene, land);
    plant(land);
    plantPines(scene, land);
    land.addTo(scene);

    addHorizon(scene);
    addPits(scene);
    addFallViews(scene);
    addSnow(scene);
    playTune(scene, scene.dispatcher(gameDispatcher), MusicTrack::DR);
}

}  // namespace sample
