// Corvel's Dream, behind the gate on Mirelake's far shore: a round hall of bone on an isle in the
// night sky, where Corvel's giant double waits in the middle. Grumbo deflates its arms with gourds
// from the hall's edge, and the prize opens the way home.

#include <string>

#include "authoring/objects/Camera.h"
#include "authoring/objects/Destructible.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "foundation/math/xVec3.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/characters/heroDouble.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/throwables.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/dreamPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townPlan.h"

namespace sample {
namespace {

using namespace authoring;
using namespace dream;

constexpr Daylight starlight = {
    .towardSun = {-0.3f, 0.8f, 0.5f},
    .sun = rgb(0x6C5A8C),
    .skyLight = rgb(0x7C80B8),
    .haze = rgb(0x3C3468),
    .zenith = rgb(0x140F38),
    .fogStart = 30.0f,
    .fogEnd = 120.0f,
};

/// The double stands in the middle and faces the way in.
constexpr xVec3 centre = {0, 0, 0};
constexpr xVec3 start = {0, 0, 13};
/// The way home stands aside, out of the camera's way at the start.
constexpr xVec3 homeGate = {12, 0, 14};
constexpr float homeGateYaw = 220.0f;
constexpr Patch hall = {.centre = centre, .width = 40, .depth = 40, .squareness = 2.2f};

/// Beside the way in, near enough that it speaks on arrival, and clear of the walk between gourds.
constexpr xVec3 sign = {-3.2f, 0, 14.5f};
constexpr float signYaw = 35.0f;

/// Beside each gourd Grumbo is beyond its stomp, and both arms land within a throw of him.
constexpr xVec3 gourds[] = {{6, 0, 7}, {-6, 0, 7}, {11, 0, 1}, {-11, 0, 1}};

const Destination home = {.scene = sceneCode::town,
                          .marker = arrivalFrom(sceneCode::mirelake),
                          .yaw = town::homecomingYaw(sceneCode::mirelake),
                          .title = homeTitle};

/// A bank round the hall's foot, parted at the way home, keeps a hero who backs up off the wall and
/// in the picture. It gives no footing, so that one who hops onto it slides back off rather than
/// walk on up it and back into the wall, and its front is low enough for the camera behind one who
/// backs into it to see him whole. The mushrooms rise out of it, and the tusks behind it.
void addScree(Landscape& land) {
    const xVec3 toGate = homeGate - centre;
    constexpr float gap = 12.0f;  ///< Degrees to either side of the way home.
    const auto aside = [&](float degrees) {
        const float turn = radians(degrees);
        return centre + xVec3{toGate.x * std::cos(turn) + toGate.z * std::sin(turn), 0,
                              toGate.z * std::cos(turn) - toGate.x * std::sin(turn)};
    };
    land.footless(scree(hall, 0.0f, aside(gap), aside(-gap), ScreeFront::Low));
    // Turf in the folds where the banks at the feet of the way home meet this one, so that one who
    // slides down into either lands there rather than hang until the warden comes for him.
    constexpr xVec2 folds[] = {{8.1f, 17.0f}, {15.2f, 10.15f}};
    constexpr float across = 2.4f;
    constexpr float top = 0.5f;
    for (const xVec2& fold : folds) {
        const auto corner = [&](float x, float z) { return fold + xVec2{x, z} * (across / 2); };
        land.solid(
            notchFooting({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, 0.0f, top));
    }
}

void addHall(Scene& scene, Landscape& land) {
    land.solid(floatingIsle(hall, tile::paving));
    // The wall gives no footing: where it stands low its face leans back gently enough to stand
    // on, and one who jumped up the bank would come to stand in the crease where the bank's top
    // runs into it, with the camera behind him against the rock. He slides back down instead.
    land.footless(valleyWall(hall, 5));
    addScree(land);
    // At the wall's foot, behind the bank's top: one who slides down the bank meets none to hang
    // on, and the camera behind one who backs into the bank stops no nearer him than the wall.
    for (int index = 0; index < 10; ++index) {
        const float turns = (index + 0.5f) / 10.0f;
        const xVec3 edge = hall.edge(turns);
        land.put(tusk(7), edge + (centre - edge).normal() * 0.3f, turns * 360 + 180);
    }
    // Their stalks stand just behind the bank's brow, where the camera of one who backs into the
    // bank before them passes them.
    for (int index = 0; const float turns : {0.3f, 0.7f}) {
        const xVec3 edge = hall.edge(turns);
        slender(scene, land, "DREAM MUSHROOM " + std::to_string(index++), "dream mushroom model",
                lanternMushroom(7, colors::plum), edge + (centre - edge).normal() * 4.0f);
    }
    fireflies(scene, "DREAM MOTES", centre + g_Y3 * 6, 14);
}

/// Until the prize is taken the way home neither glows nor names itself, so that no one walks into
/// an arch that leads nowhere yet.
void openWayHome(Scene& scene, Pickup& prize) {
    Trigger& doorway = scene.find<Trigger>(gatewayDoorway(homeGateway)).disabled();
    Trigger& approach = scene.find<Trigger>(gatewayApproach(homeGateway)).disabled();
    Prop& light = scene.find<Prop>(gatewayLight(homeGateway)).hidden();
    prize.on(Event::Pickup, doorway, Event::Enable)
        .on(Event::Pickup, approach, Event::Enable)
        .on(Event::Pickup, light, Event::Visible);
}

/// Each arm counts once, however often its target is hit, and two open the prize.
void addFight(Scene& scene) {
    heroDouble(scene, heroDoubleName, centre, 0);
    Pickup& prize = spatula(scene, dreamSpatulaName, centre + xVec3{0, 0, 6}).withheld();
    opensTask(scene, 1);
    completesTask(scene, 1, prize, Event::Pickup);
    Counter& arms =
        scene.counter(armsName).startingAt(2).on(Event::Expired, prize, Event::CollisionVisibleOn);
    for (const char* target : qz1ArmTargetNames) {
        Counter& once = scene.counter(std::string(target) + " HITS").startingAt(1);
        once.on(Event::Expired, arms, Event::Decrement);
        scene.find<Destructible>(target).on(Event::HitByThrowable, once, Event::Decrement);
    }
    openWayHome(scene, prize);
}

/// Until the prize opens the way home, one who walks through its arch stands behind it between its
/// feet's banks with the wall close behind him, where there is no room for a bank; one who backs
/// into the way from the hall stops in or before the doorway against a foot's inner side, under the
/// bone; and one who drops into a fold beside the feet, where their banks meet the hall's, backs
/// into the wall from the turf there. In all of these the camera looks down on him from above
/// instead of being pressed against him in the corner. It reaches back to the wall, aside over the
/// folds, and five steps out before the feet, so that one who backs in slantwise from the hall has
/// the camera above him before he reaches a foot's front: begun nearer, it was still rising when
/// the camera behind him swung out beside the foot and the bone came between them, and it dropped
/// onto his head.
/// Within the doorway and about it the camera looks down from under the arch's crown, as the
/// doorway's own view does here, rather than from high above it, where the bone would come between
/// them as he passed beneath and the camera would drop from over the crown to under it.
void viewBehindWayHome(Scene& scene) {
    constexpr DoorwayReach reach = {.before = 5.0f, .behind = 4.0f, .aside = 6.0f};
    constexpr float underTheCrown = 0.5f;  ///< Of the view's distance: about 4.2 over his feet.
    viewFromAboveAbout(scene, "BEHIND THE WAY HOME VIEW", homeGate, homeGateYaw, reach)
        .distance(underTheCrown);
    scene.find<CameraTweak>(gatewayDoorwayView(homeGateway)).distance(underTheCrown);
}

}  // namespace

void addDream(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::dream);
    setStage(scene, starlight).at(start).facing(180);
    scene.marker(startMarker, start);
    ambienceAround(scene, start, sounds::breeze, sounds::crickets);

    Landscape land(starlight);
    addHall(scene, land);
    // Banked beside the feet alone: one who backs slantwise toward a foot from the hall slid along
    // the inner side of a bank before its front into the doorway, with the camera behind him out
    // beside the foot, and the bone came between them.
    gateway(scene, land, homeGateway, homeGate, homeGateYaw, home, GatewayBanks::BesideOnly);
    viewBehindWayHome(scene);
    signpost(scene, land, "DREAM SIGN", sign, signYaw,
             "When its fists lie on the floor, " + stressed(grumboName) +
                 " lifts a gourd ({i:button_X}) and throws it at the " + stressed("gold knuckles") +
                 ".");
    for (int index = 0; const xVec3& place : gourds) {
        fruit(scene, gourdName(index++), place);
        land.keepClear(place, 1.2f);
    }
    addFight(scene);
    land.addTo(scene);
}

}  // namespace sample
