// The Bathhouse, behind a door beside Mirelake's jetty: a tiled hall open to the evening sky, with
// a round shower cubicle in the middle where a giant jellyfish hovers in its shower cap. Crossing
// the gap in its curtain, or stepping in through the sheer curtain anywhere, starts the fight;
// Corvel's bubble missile, or a blow while it lies low after a slam, costs it a life. Its spatula
// then appears in the cubicle and the way back opens.

#include <cmath>

#include "authoring/ModelInfo.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "bosses/jellyfish/medusorTweak.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "sample/art/buildings.h"
#include "sample/art/colors.h"
#include "sample/audio/sounds.h"
#include "sample/characters/jellyfish.h"
#include "sample/characters/medusor.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace bathhouse;

constexpr Daylight steamyEvening = {
    .towardSun = {0.35f, 0.7f, -0.45f},
    .sun = rgb(0xFFE0C8),
    .skyLight = rgb(0xA8C8E0),
    .haze = rgb(0xD8C8D8),
    .zenith = rgb(0x5068A0),
    .fogStart = 40.0f,
    .fogEnd = 120.0f,
};

constexpr const char* tileTexture = "bath_tiles";
/// The hall has no roof: the walls stand above the ledge that a hero knocked up by a hit at the
/// top of a double jump from the benches could grab.
constexpr float wallHeight = 10.0f;
constexpr float wallThickness = 1.0f;
constexpr float doorHalfWidth = 2.5f;

/// Glazed squares in white and pale sea-green, with grey grout.
Color tiles(float u, float v) {
    constexpr float count = 8.0f;
    const float across = std::fmod(u * count, 1.0f);
    const float down = std::fmod(v * count, 1.0f);
    const bool green = (static_cast<int>(u * count) + static_cast<int>(v * count)) % 2 == 0;
    const float grout = std::min({across, 1.0f - across, down, 1.0f - down});
    const Color glaze = green ? rgb(0xBFE6DC) : rgb(0xF4F6F2);
    return grout < 0.05f ? rgb(0x9AA0A0) : glaze;
}

void addHall(Scene& scene, Landscape& land) {
    scene.texture(tileTexture, Image::painted(128, 128, tiles));
    const float outerX = halfWidth + wallThickness;
    const float outerZ = halfDepth + wallThickness;
    land.solid(boxBetween({-outerX, -1, -outerZ}, {outerX, 0, outerZ}).tiled(tileTexture, 4));
    const auto wall = [&](const xVec3& lower, const xVec3& upper) {
        land.solid(seenFromWithin(boxBetween(lower, upper).tiled(tileTexture, 4), home));
    };
    wall({-outerX, 0, halfDepth}, {outerX, wallHeight, outerZ});
    wall({-outerX, 0, -halfDepth}, {-halfWidth, wallHeight, halfDepth});
    wall({halfWidth, 0, -halfDepth}, {outerX, wallHeight, halfDepth});
    wall({-outerX, 0, -outerZ}, {-doorHalfWidth, wallHeight, -halfDepth});
    wall({doorHalfWidth, 0, -outerZ}, {outerX, wallHeight, -halfDepth});
    // Benches all round the hall, and across the door, keep a hero who backs up off the walls,
    // and are low enough that the camera behind him sees him whole. Nobody stands on them, or he
    // would walk up one to the wall behind it.
    const xVec3 corners[] = {{halfWidth, 0, -halfDepth},
                             {halfWidth, 0, halfDepth},
                             {-halfWidth, 0, halfDepth},
                             {-halfWidth, 0, -halfDepth}};
    Mesh benches;
    for (int side = 0; side < 4; ++side) {
        benches += wallBench(corners[side], corners[(side + 1) % 4], lowBench);
    }
    land.footless(seenFromWithin(benches.tiled(tileTexture, 2), home));
    // The door from Mirelake stays shut behind the player and fills its doorway up to the wall's
    // inner face, so that nobody who jumps the bench is wedged between it and the door: the way
    // home is the gateway in front of the bench.
    land.solid(seenFromWithin(
        boxBetween({-doorHalfWidth, 0, -outerZ}, {doorHalfWidth, wallHeight, -halfDepth})
            .painted(colors::wood),
        home));
    // A frieze of darker tiles along the top.
    const Mesh frieze = box({2 * outerX, 0.4f, 2 * outerZ})
                            .moved({0, wallHeight, 0})
                            .painted(colors::teal)
                            .insideOut();
    land.put({.decor = frieze});
}

/// The tray of the cubicle and the rail that carries the curtain.
void addCubicle(Landscape& land) {
    const Mesh tray = cylinder(cubicleRadius + 0.3f, 0.04f, 32).painted(rgb(0xD8ECF0));
    land.put({.decor = tray}, home);
    constexpr float railHeight = 7.6f;
    const Mesh rail =
        torus(cubicleRadius, 0.06f, 40).moved({0, railHeight, 0}).painted(rgb(0xC8C8D0));
    Mesh posts;
    for (const float side : {-1.0f, 1.0f}) {
        posts += cylinder(0.08f, railHeight, 8).moved({side * cubicleRadius, 0, 0});
    }
    land.put({.decor = rail + posts.painted(rgb(0xC8C8D0))}, home);
}

/// A tiled surround about the tub, which gives no footing: a hero who backs into the tub stops at
/// its upright front, out from the rim, and the camera behind him sees over the rim instead of
/// being pressed against it. Its seat rises toward the tub as the benches' do.
Mesh tubSurround(const xVec3& tubHalf) {
    constexpr float out = 0.8f;
    const float riser = lowBench.riser;
    const float atTheTub = riser + wallBenchSlope * out;
    const xVec3 outer = {tubHalf.x + out, 0, tubHalf.z + out};
    const Mesh front = boxBetween({-outer.x, 0, -outer.z}, {outer.x, riser, outer.z});
    // Its top corners drawn in to the tub's sides.
    const Mesh seat = boxBetween({-outer.x, riser, -outer.z}, {outer.x, atTheTub, outer.z})
                          .warped([&](const xVec3& at) {
                              if (at.y < atTheTub - 0.01f) {
                                  return at;
                              }
                              return xVec3{std::copysign(tubHalf.x, at.x), at.y,
                                           std::copysign(tubHalf.z, at.z)};
                          })
                          .faceted();
    return front + seat;
}

/// In the north-west corner, with its water a prop of its own. It stands far enough out from the
/// benches for a hero to pass between its surround and theirs on the floor: where the two met,
/// one who came down between them would hang in the fold, with no footing on either.
void addTub(Scene& scene, Landscape& land) {
    constexpr xVec3 place = {-8.5f, 0, 10.5f};
    constexpr xVec3 size = {5.0f, 1.0f, 2.6f};
    // The tub stands in its surround, its rim at 1.
    const Mesh outside = beveledBox(size, 0.2f);
    land.put({.solid = outside.painted(rgb(0xF8F8F4))}, place);
    land.footless(tubSurround(size / 2.0f).tiled(tileTexture, 2).moved(place));
    // A prop takes its own alpha as the scene starts and its model's first material's at each
    // reset after a lost life, so both are the water's.
    constexpr Color waterColor = rgb(0x7CC8E8, 0.8f);
    const Name water = scene.model("TUB WATER", {plane(4.5f, 2.1f).painted(waterColor)});
    setPipeFlags(scene, water, PipeFlags().setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha));
    scene.prop(medusor::tubName, water)
        .at(place + g_Y3 * 1.02f)
        .tinted(Color{}.withAlpha(waterColor.a))
        .passable();
}

/// The six small jellyfish of the boss, each on a loop of its own over the floor. They lie dead
/// until the boss brings them out.
void addBrood(Scene& scene, Npc& boss) {
    Group& firstWave = scene.group("FIRST BROOD");
    constexpr float drift = 1.3f;
    for (int index = 0; index < broodSize; ++index) {
        const float angle = twoPi * (static_cast<float>(index) + 0.5f) / broodSize;
        const xVec3 middle = home + xVec3{7.0f * std::sin(angle), drift, 7.0f * std::cos(angle)};
        const std::vector<xVec3> loop = {middle + xVec3{1.5f, 0, 0}, middle + xVec3{0, 0, 1.5f},
                                         middle + xVec3{-1.5f, 0, 0}, middle + xVec3{0, 0, -1.5f}};
        const bool first = index % 2 == 0;
        const std::string name = "BROOD " + std::to_string(index);
        const Name model =
            jellyfishModel(scene, first ? JellyKind::Pink : JellyKind::Blue, JellyTemper::Brood);
        scene.npc(name, model).at(loop.front()).follows(addPath(scene, name + " PATH", loop));
        if (first) {
            firstWave.add(name);
        } else {
            constexpr float secondWave = 2.0f;
            boss.on(Event::Unknown, name, Event::ConnectIOwnYou, secondWave);
        }
    }
    constexpr float firstWaveNumber = 1.0f;
    boss.on(Event::Unknown, firstWave, Event::ConnectIOwnYou, firstWaveNumber);
}

void addFight(Scene& scene) {
    Npc& boss = bathhouseJellyfish(scene, bossName, home);
    // A lost life lets the next one start afresh, since the counter is not saved.
    Counter& lives = scene.counter(livesName).startingAt(3);
    boss.on(Event::NPCHPDecremented, lives, Event::Decrement);

    // The view before the way home's feet is off while the fight is on, so that nothing of the
    // fight, fought over that floor, is changed, and holds again once the boss is beaten.
    const std::string beforeTheFeet = viewWithinZone(beforeTheWayHomeView);
    const auto startsTheFight = [&](Trigger& trigger) {
        trigger.on(Event::EnterPlayer, boss, Event::NPCFightOn)
            .on(Event::EnterPlayer, beforeTheFeet, Event::Disable);
        boss.on(Event::Death, trigger, Event::Disable);
    };
    startsTheFight(scene.trigger(thresholdName)
                       .box(threshold - xVec3{2.5f, 0, 0.6f}, threshold + xVec3{2.5f, 4, 0.6f}));
    // The curtain gives way anywhere, so anywhere within it is in the fight. One who comes by the
    // gap crosses the threshold first, and the fight starts there as before.
    constexpr float curtainTop = 8.0f;
    startsTheFight(scene.trigger(withinTheCurtainName)
                       .cylinder(home + g_Y3 * (curtainTop / 2), cubicleRadius, curtainTop / 2));

    Pickup& prize = spatula(scene, prizeName, home).withheld();
    boss.on(Event::Death, prize, Event::CollisionVisibleOn);
    boss.on(Event::Death, gatewayDoorway(wayHomeName), Event::Enable)
        .on(Event::Death, gatewayApproach(wayHomeName), Event::Enable)
        .on(Event::Death, gatewayLight(wayHomeName), Event::Visible)
        .on(Event::Death, beforeTheFeet, Event::Enable);
    addBrood(scene, boss);
}

/// Behind the way home a narrow strip of floor runs between the backs of its feet and their banks
/// and the bench across the door, with no room for a bank. One who backs up along it into a foot
/// or the end of a bank stops with the bone or the bank close behind him; there the camera looks
/// down on him from high above instead of being pressed against him.
void viewBehindWayHome(Scene& scene) {
    constexpr float pastTheFeet = 0.6f;  ///< From the arch's middle, just short of the feet's backs.
    constexpr float ontoTheBench = 2.0f;  ///< Over the bench's front, which he slides back off.
    constexpr float pastTheBanks = 6.5f;  ///< To either side of the way's middle.
    constexpr float below = -1.0f;
    constexpr float above = 2.0f;  ///< Only on the floor: a jump over the strip keeps the usual view.
    const xVec3 lower = wayHome + xVec3{-pastTheBanks, below, -pastTheFeet - ontoTheBench};
    const xVec3 upper = wayHome + xVec3{pastTheBanks, above, -pastTheFeet};
    viewWithin(scene, "BEHIND THE WAY HOME VIEW", lower, upper).pitch(fromAbovePitch);
}

/// The views about the way home look down on him from under the arch's crown: about 4.2 over his
/// feet, as a share of the view's distance.
constexpr float underTheCrown = 0.5f;

/// Until the boss is beaten one who backs into the way home from the hall walks on under its arch
/// to the strip behind it. Within the doorway the camera looks down on him from under the arch's
/// crown rather than from high above it, where the bone would come between them as he passed
/// beneath and the camera would drop from over the crown to under it in one frame.
void viewUnderTheCrown(Scene& scene) {
    scene.find<CameraTweak>(gatewayDoorwayView(wayHomeName)).distance(underTheCrown);
}

/// One who backs into the way home from the hall beside the doorway stops with his back in the
/// corner where a foot's front meets the end of its bank, higher there than where the camera's
/// sweep starts: no bank can stand before them on the fight's floor, and the camera is pressed
/// against the bone or the bank, or caught behind the foot. There the camera looks down on him as
/// it does within the doorway, before the fight and once the boss is beaten. It reaches four steps
/// out, so that one who backs in slantwise at a run has the camera above him before he reaches the
/// corner: begun two out, it was still rising as he came to rest, and the camera behind him stood
/// against the bone a hand from his head.
void viewBeforeTheFeet(Scene& scene) {
    constexpr float pastTheCorners = 4.6f;  ///< Where a bank's end stands higher than that start.
    constexpr float withinTheFeet = 0.6f;   ///< From the arch's middle: just short of their fronts.
    constexpr float outFromTheArch = 4.0f;  ///< Short of where he starts, six out.
    constexpr float below = -1.0f;
    constexpr float above = 2.0f;
    /// Quickly: one who backs in from the hall is in the corner within half a second.
    constexpr float blendSeconds = 0.4f;
    const xVec3 lower = wayHome + xVec3{-pastTheCorners, below, withinTheFeet};
    const xVec3 upper = wayHome + xVec3{pastTheCorners, above, outFromTheArch};
    viewWithin(scene, beforeTheWayHomeView, lower, upper)
        .pitch(fromAbovePitch)
        .distance(underTheCrown)
        .blend(blendSeconds);
}

/// Until the boss is beaten the way back neither glows nor lets anyone through.
void addWayHome(Scene& scene, Landscape& land) {
    // Banked only beside its feet: before them lies the floor where the jellyfish is fought, and
    // behind them the bench across the door.
    gateway(scene, land, wayHomeName, wayHome, 0,
            {.scene = sceneCode::mirelake,
             .marker = arrivalFrom(sceneCode::bathhouse),
             .yaw = 270,
             .title = "Mirelake"},
            GatewayBanks::BesideOnly);
    scene.find<Trigger>(gatewayDoorway(wayHomeName)).disabled();
    scene.find<Trigger>(gatewayApproach(wayHomeName)).disabled();
    scene.find<Prop>(gatewayLight(wayHomeName)).hidden();
    viewBehindWayHome(scene);
    viewUnderTheCrown(scene);
    viewBeforeTheFeet(scene);
}

}  // namespace

void addBathhouse(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::bathhouse);
    setStage(scene, steamyEvening).at(start);
    scene.marker(startMarker, start);
    ambienceAround(scene, start, sounds::brook, sounds::drips);

    Landscape land(steamyEvening);
    addHall(scene, land);
    addCubicle(land);
    addTub(scene, land);
    addWayHome(scene, land);
    signpost(scene, land, "JELLYFISH SIGN", start + xVec3{-4, 0, 1}, 104,
             "The jellyfish is " + stressed("Corvel's") +
                 ": blow a cruise bubble ({i:button_L}) into it, and strike it with "
                 "{i:button_B} while it lies low.");
    land.addTo(scene);
    showerCurtain(scene, home, cubicleRadius);
    addFight(scene);
    playTune(scene, scene.dispatcher(gameDispatcher), MusicTrack::SubBoss);
}

}  // namespace sample
