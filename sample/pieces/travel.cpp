#include "sample/pieces/travel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "authoring/ModelInfo.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Surface.h"
#include "authoring/objects/Talk.h"
#include "sample/art/buildings.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/sharedModel.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/views.h"
#include "world/logic/zVar.h"

namespace sample {
namespace {

using namespace authoring;

constexpr float archSpan = 5.0f;
constexpr float archHeight = 4.8f;
constexpr const char* thornsSurface = "GATEWAY THORNS SURFACE";
constexpr const char* feetBanksSurface = "GATEWAY FEET BANKS SURFACE";

xVec3 ahead(float yaw, float distance) {
    return xVec3{std::sin(radians(yaw)), 0.0f, std::cos(radians(yaw))} * distance;
}

/// Rings of light that grow paler toward the middle.
Mesh shimmer(Color glow) {
    const Mesh disc =
        lathe({{1.0f, 0}, {0.8f, 0}, {0.6f, 0}, {0.4f, 0}, {0.2f, 0}, {0, 0}}, 16)
            .tintedBy([=](const Vertex& vertex) {
                const float radius = vertex.position.length();
                const float ripple = std::lround(radius * 5.0f) % 2 ? 0.25f : 0.0f;
                return mix(glow, {}, 1.0f - radius + ripple).withAlpha(0.9f - 0.35f * radius);
            });
    return disc.turnedX(90).scaled({archSpan / 2, 2.7f, 1}).moved({0, 1.9f, 0}).twoSided().unlit();
}

Mesh thornVines() {
    Mesh vines;
    for (int vine = 0; vine < 6; ++vine) {
        const float x = vine * 0.8f - 2.0f;
        const float lean = vine % 2 ? 0.5f : -0.5f;
        const float top = 4.4f - 0.35f * x * x;
        const std::vector<xVec3> path = curveThrough(
            {{x, 0, 0}, {x + lean, top / 3, 0.3f}, {x - lean, top * 2 / 3, -0.3f}, {x, top, 0}},
            0.45f);
        vines += tube(path, 0.2f, 0.08f, 5).painted(colors::plum * 0.7f);
        for (std::size_t point = 1; point < path.size(); ++point) {
            vines += cone(0.08f, 0.45f, 4)
                         .turnedX(70)
                         .turnedY(point * 140.0f)
                         .moved(path[point])
                         .painted(colors::ivory);
        }
    }
    return vines;
}

// A tangle of bramble at the vines' foot holds a player off them by so much that a camera stopped
// in front of them still sees all of him. It gives no footing, and rises toward the vines as the
// banks at the arch's feet rise toward the bone, from a front as low, so that a camera that looks
// across it from beside the way sees him down to his knees.
constexpr float brambleWidth = 7.6f;
constexpr float brambleHeight = lowBench.riser;  ///< At its front.
constexpr float brambleSlope = wallBenchSlope;   ///< Rise of its top toward the vines, per unit.
constexpr float brambleDepth = 3.2f;  ///< Out from the vines, toward one who comes to them.
constexpr int brambleStrands = 9;
/// How far the vines stand out in front of the arch.
constexpr float thornsOut = 0.6f;
/// Where the camera stops, in front of the vines' spikes.
constexpr float cameraScreenOut = 0.7f;

Mesh bramble() {
    Mesh strands;
    Mesh spikes;
    Dice dice(17);
    const float end = brambleWidth / 2;
    for (int strand = 0; strand < brambleStrands; ++strand) {
        const float z = brambleDepth * (strand + 0.5f) / brambleStrands;
        const float sway = dice.between(-0.2f, 0.2f);
        std::vector<xVec3> knots = {{-end, 0, z}};
        for (int knot = 1; knot < 8; ++knot) {
            const float top = brambleHeight + brambleSlope * (brambleDepth - z);
            const float height = top * (knot % 2 ? dice.between(0.75f, 1.0f) : 0.45f);
            knots.push_back({end * (knot / 4.0f - 1.0f), height, z + (knot % 2 ? sway : -sway)});
        }
        knots.push_back({end, 0, z});
        const std::vector<xVec3> path = curveThrough(knots, 0.35f);
        strands += tube(path, 0.11f, 0.07f, 5);
        for (std::size_t point = 1; point + 1 < path.size(); point += 2) {
            spikes += cone(0.06f, 0.3f, 4)
                          .turnedX(dice.between(-60.0f, 60.0f))
                          .turnedY(dice.between(0.0f, 360.0f))
                          .moved(path[point]);
        }
    }
    return strands.painted(colors::plum * 0.55f) + spikes.painted(colors::ivory);
}

Mesh thorns() {
    return thornVines() + bramble();
}

/// What players bump into: the vines, and the bramble as one block whose top falls away from them.
Mesh thornsCollision() {
    return thornVines() + sillBlock({brambleWidth, brambleHeight, brambleSlope, brambleDepth});
}

/// What stops the camera: a sheet across the arch in front of the vines, out to the outer sides of
/// the feet's bones. Beyond them the bramble's ends lie within the feet's banks, where the camera
/// of one who stands on a bank beside an end passes over it; a sheet as wide as the bramble stopped
/// that camera against its end, with him filling the picture.
Mesh thornsCameraScreen() {
    constexpr float toTheFeetsOuterSides = archSpan + 2 * ribArchRadius(archSpan);
    return sillCameraScreen({toTheFeetsOuterSides, brambleHeight, brambleSlope, brambleDepth},
                            cameraScreenOut, archHeight);
}

// A low bank of turf round each of the arch's feet, but for the side that faces the way through,
// which gives no footing. A hero who backs into a foot from beside it, before it or behind it
// stops at the bank's foot, so far out from the bone that the camera behind him sees over the
// bank instead of being pressed against it. Where thorns bar the way the banks reach out before
// the feet as far as the bramble, whose ends lie within them, where they make no corner to be
// backed into. Where a cliff's foot or another bank comes up to them beside or behind the feet,
// their seats give footing along their front there, a step in from the brow, so that one who drops
// onto a bank where it meets the other comes to stand on the lip rather than hang in the crease.
// The banks leave the way between the feet as wide as the arch. Where the ground round an open arch is a narrow walk or a fight's floor they stand only
// beside the feet, out of the way.
// They are a prop of the gateway's own rather than a part of the level, which stays as the scene
// laid it out.
enum class FeetBanks { Barred, Open, OpenBesideOnly };

struct FeetBanksModel {
    FeetBanks banks;
    const char* name;
    const char* lipName;
    const char* behindLipName;
};

constexpr FeetBanksModel feetBanksModels[] = {
    {FeetBanks::Barred, "barred gateway feet banks", "barred gateway feet banks lip",
     "barred gateway feet banks back lip"},
    {FeetBanks::Open, "gateway feet banks", "gateway feet banks lip", "gateway feet banks back lip"},
    {FeetBanks::OpenBesideOnly, "gateway feet banks beside only",
     "gateway feet banks beside only lip", "gateway feet banks beside only back lip"},
};

// How far in from the banks' front their lip gives footing: as far as one who drops onto a bank
// where its front meets a cliff's foot or another bank is held, sunk a little into the seat.
constexpr float feetBanksLipWidth = 1.0f;

/// The east foot's sides that its bank lies along, clockwise from above.
std::vector<xVec3> archFootWalls(FeetBanks banks) {
    // Against a box within the foot across the arch, so that the bone fills the bank's back.
    const float across = ribArchRadius(archSpan) * std::numbers::sqrt2_v<float> / 2;
    const float along = ribArchRadius(archSpan) * ribArchStretch;
    const float foot = archSpan / 2;
    const float inside = foot - across;
    const float outside = foot + across;
    // The east foot's sides, clockwise from above: its front, its outer side and its back.
    std::vector<xVec3> walls = {
        {inside, 0, along}, {outside, 0, along}, {outside, 0, -along}, {inside, 0, -along}};
    if (banks == FeetBanks::Barred) {
        const float front = thornsOut + brambleDepth - wallBenchDepth;
        walls[0].z = walls[1].z = front;
    } else if (banks == FeetBanks::OpenBesideOnly) {
        walls = {walls[1], walls[2]};
    }
    return walls;
}

Mesh archFeetBanks(FeetBanks banks) {
    const Mesh bank = wallBenchRound(archFootWalls(banks), BenchEnds::Square, lowBench);
    return (bank + bank.mirroredX()).tiled(tile::moss, tile::turfTileSize);
}

/// Along the foot's outer side and its back, where a cliff's foot or another bank may come up to the
/// bank, but not along its front, where one who stood on the lip would stand by the thorns or the
/// arch with the camera against them; or along its back alone, where one who stood on the lip
/// beside the foot would back into the bone.
Mesh archFeetBanksLip(FeetBanks banks, FeetBanksLip along) {
    std::vector<xVec3> walls = archFootWalls(banks);
    if (along == FeetBanksLip::Behind) {
        walls.erase(walls.begin(), walls.end() - 2);
    } else if (banks != FeetBanks::OpenBesideOnly) {
        walls.erase(walls.begin());
    }
    const Mesh lip = wallBenchLipRound(walls, lowBench, feetBanksLipWidth);
    return (lip + lip.mirroredX()).tiled(tile::moss, tile::turfTileSize);
}

// Banks beside the feet alone end flush with the feet's fronts, where the floor before them is
// open: the sweep of the camera behind one who stands before a bank's end starts below the bank's
// top at the foot, and would stop against the end a hand from his head, or leap there onto his face
// as he came by it. The camera passes the bank's front end, over the seat's rise, and comes to rest
// clear of the foot or over the bank; behind the feet, where one backs along the strip into the
// banks' back ends, they stop it as before.
constexpr float besideOnlyBanksCameraGap = 0.6f;  ///< Of the bank's length, from its front end.

Mesh besideOnlyBanksCameraScreen() {
    std::vector<xVec3> walls = archFootWalls(FeetBanks::OpenBesideOnly);
    walls.front().z -= besideOnlyBanksCameraGap;
    const Mesh bank = wallBenchRound(walls, BenchEnds::Square, lowBench);
    return bank + bank.mirroredX();
}

void bankTheFeet(Scene& scene, const std::string& name, const xVec3& ground, float yaw,
                 FeetBanks banks, FeetBanksLip lip) {
    if (std::ranges::none_of(feetBanksModels,
                             [&](const FeetBanksModel& model) { return scene.has(model.name); })) {
        scene.surface(feetBanksSurface).noStand();
    }
    const auto* model = std::ranges::find(feetBanksModels, banks, &FeetBanksModel::banks);
    const bool first = !scene.has(model->name);
    const Name shared = sharedModel(scene, model->name, [&] { return archFeetBanks(banks); });
    if (first && banks == FeetBanks::OpenBesideOnly) {
        const Name screen =
            scene.model(std::string(model->name) + " camera screen", besideOnlyBanksCameraScreen());
        scene.table<CollisionTable>().blocksCameraAs(shared, screen);
    }
    scene.prop(name + " FEET BANKS", shared)
        .at(ground)
        .facing(yaw)
        .collidesExactly()
        .withSurface(feetBanksSurface);
    if (lip != FeetBanksLip::None) {
        const char* lipName = lip == FeetBanksLip::Behind ? model->behindLipName : model->lipName;
        const Name lipModel =
            sharedModel(scene, lipName, [&] { return archFeetBanksLip(banks, lip); });
        scene.prop(name + " FEET BANKS LIP", lipModel).at(ground).facing(yaw).collidesExactly();
    }
}

FeetBanks feetBanksOf(const Destination& destination, GatewayBanks banks) {
    if (destination.spatulasNeeded > 0) {
        return FeetBanks::Barred;
    }
    return banks == GatewayBanks::AllRound ? FeetBanks::Open : FeetBanks::OpenBesideOnly;
}

// Behind the arch, between the feet's banks, nothing holds one who backs toward the thorns off
// them, and the camera stopped before the vines would look at him through them: there, until the
// way opens, it looks down on him from high above instead, clear of the vines and the bone. The
// thorns stop him by the box round them, which holds him out from under the bone; were they to
// stop him at the vines themselves he would stand beneath it, with the camera over him against it.
constexpr float behindTheArchFrom = 0.0f;  ///< From the middle of the arch, behind the vines.
constexpr float behindTheArchTo = 4.0f;
constexpr float behindTheArchBelow = -1.0f;
constexpr float behindTheArchAbove = 4.0f;
/// Straight down, unlike other views from above: a step behind one who backs into the thorns the
/// camera would stand under the arch's bone, against it.
constexpr float behindTheArchPitch = 75.0f;
/// Quickly: the pocket is shallow, and one who backs across it is at the thorns within half a
/// second, with a camera that rose slowly catching on the bone above and dropping onto him.
constexpr float behindTheArchBlendSeconds = 0.4f;

/// Gives the view, and the zone where it holds, for the way's opening to end.
std::pair<Name, Name> viewBehindTheBar(Scene& scene, const std::string& name, const xVec3& ground,
                                       float yaw) {
    const std::string view = name + " BEHIND VIEW";
    const xVec3 middle = ground - ahead(yaw, (behindTheArchFrom + behindTheArchTo) / 2);
    const xVec3 half = {behindTheArchHalfWidth, 0, (behindTheArchTo - behindTheArchFrom) / 2};
    const Name tweak = viewWithin(scene, view, middle + xVec3{-half.x, behindTheArchBelow, -half.z},
                                  middle + xVec3{half.x, behindTheArchAbove, half.z}, yaw)
                           .pitch(behindTheArchPitch)
                           .blend(behindTheArchBlendSeconds);
    return {tweak, scene.find<Trigger>(viewWithinZone(view))};
}

// Within the way through an arch that no thorns bar, whether it is open or waits on a won fight,
// nothing holds one who backs into a foot's inner side off the bone, and the camera behind him
// comes to rest against it. There, a step before and behind the doorway as well as in it, the
// camera looks down on him from high above, as it does behind a barred arch.
constexpr DoorwayReach inTheDoorway = {
    .before = 2.0f, .behind = 2.0f, .aside = behindTheArchHalfWidth};

/// The test that opens a barred way, and the view from above that holds from a few steps before it.
std::string gatewayTest(const std::string& name) {
    return name + " TEST";
}
std::string gatewayBeforeView(const std::string& name) {
    return name + " BEFORE VIEW";
}

/// Gives the test that opens the way when it is sent Evaluate.
Conditional& bar(Scene& scene, const std::string& name, const xVec3& ground, float yaw,
                 const Destination& destination) {
    const bool firstThorns = !scene.has("gateway thorns");
    const Name thornsModel = sharedModel(scene, "gateway thorns", thorns);
    if (firstThorns) {
        // A camera let through the vines would see the player through them.
        const Name block = scene.model("gateway thorns collision", thornsCollision());
        const Name screen = scene.model("gateway thorns camera screen", thornsCameraScreen());
        scene.table<CollisionTable>()
            .collidesAs(thornsModel, block)
            .blocksCameraAs(thornsModel, screen);
        scene.surface(thornsSurface).noStand();
    }
    const Name bars = scene.prop(gatewayThorns(name), thornsModel)
                          .at(ground + ahead(yaw, thornsOut))
                          .facing(yaw)
                          .withSurface(thornsSurface);
    const auto [behindView, behindZone] = viewBehindTheBar(scene, name, ground, yaw);
    const std::string price =
        std::to_string(destination.spatulasNeeded) +
        (destination.spatulasNeeded == 1 ? " golden spatula" : " golden spatulas");
    const Talk refusal =
        hint(scene, name + " REFUSAL",
             "The way to " + stressed(destination.title) + " opens for " + stressed(price) + ".");
    const Name rustle = scene.soundEffect(name + " RUSTLE", sounds::puzzleSolved);
    Conditional& test = scene.conditional(gatewayTest(name));
    return test
        .tests(varName::goldenSpatulas, Comparison::GreaterOrEqual, destination.spatulasNeeded)
        .link(refusal.startedBy(Event::False))
        .on(Event::True, bars, Event::CollisionVisibleOff)
        .on(Event::True, behindView, Event::Stop)
        .on(Event::True, behindZone, Event::Disable)
        .on(Event::True, rustle, Event::Play)
        .on(Event::True, rustle, Event::Disable);
}

}  // namespace

Mesh sillBlock(const Sill& sill) {
    const xVec3 middle = {0, 0, sill.depth / 2};
    const Mesh riser = box({sill.width, sill.height, sill.depth}).moved(middle);
    const Mesh top = ramp({sill.width, sill.slope * sill.depth, sill.depth})
                         .turnedY(180)
                         .moved(middle + xVec3{0, sill.height, 0});
    return riser + top;
}

Mesh sillCameraScreen(const Sill& sill, float out, float height) {
    return box({sill.width, height, 0.2f}).moved({0, 0, out - 0.1f});
}

namespace {

/// The posts of each height share one model.
const char* signpostModel(SignBoardHeight height) {
    switch (height) {
        case SignBoardHeight::Low:
            return "signpost model";
        case SignBoardHeight::Overhead:
            return "overhead signpost model";
        case SignBoardHeight::High:
            return "high signpost model";
    }
    return "signpost model";
}

}  // namespace

Trigger& signpost(Scene& scene, Landscape& land, const std::string& name, const xVec3& ground,
                  float yaw, const std::string& text, SignBoardHeight height) {
    // Its post is as slender as a lamp post, which the camera passes, rather than stop against it
    // at the head of one who backs into it; the board above is only drawn.
    const char* model = signpostModel(height);
    slender(scene, land, signpostPost(name), model, signBoard(height), ground, yaw);
    land.keepClear(ground, 0.8f);
    return signWords(scene, name, ground, text);
}

std::string signpostPost(const std::string& name) {
    return name + " POST";
}

// A signpost's board stands low on a short post, below the line from the camera to the head of one
// who stands by it, however near: a camera let through the post behind one who backs into it sees
// him over the board from beyond, rather than only his feet beneath it. Where the camera follows
// from near, lower and closer, that line to his knees crosses a low board, and the board stands
// over the camera instead, the post as far above it as a low board's post. Where it follows from
// afar, higher, a low board near enough to be on its line hides all of him but his head, and the
// board stands over that camera.
constexpr float signpostHeight = 1.8f;
constexpr xVec3 signBoardSize = {1.2f, signBoardDepth, 0.12f};
constexpr float postAboveTheBoard = signpostHeight - signBoardTop;

/// The lines of writing on the board: how wide, and how high over its bottom.
constexpr std::pair<float, float> signWriting[] = {{0.8f, 0.37f}, {0.62f, 0.25f}, {0.7f, 0.13f}};

Feature signBoard(SignBoardHeight height) {
    const float front = signBoardSize.z / 2 + 0.02f;
    const auto [bottom, top] = signBoardSpan(height);
    const float postHeight = top + postAboveTheBoard;
    Mesh writing;
    for (const auto& [width, over] : signWriting) {
        writing += box({width, 0.05f, 0.14f}).moved({0, bottom + over, front});
    }
    const Mesh board = beveledBox(signBoardSize, 0.04f).moved({0, bottom, front});
    return {.solid = box({0.16f, postHeight, 0.16f}).moved({0, 0, -0.06f}).painted(colors::darkWood),
            .decor = board.painted(rgb(0xE9CB94)) + writing.painted(colors::darkWood)};
}

Trigger& signWords(Scene& scene, const std::string& name, const xVec3& ground,
                   const std::string& text) {
    return scene.trigger(name)
        .sphere(ground, 4.5f)
        .link(hint(scene, name + " HINT", text, 5.0f).startedBy(Event::EnterPlayer));
}

void signAfterOpening(Scene& scene, const std::string& name, Cutscene& opening) {
    const TalkBox& words = scene.find<TalkBox>(name + " HINT");
    opening.link(words.start(Event::Done, name + " HINT TXT"));
}

std::string arrivalFrom(std::string_view sceneCode) {
    return "FROM " + std::string(sceneCode);
}

std::string gatewayTo(std::string_view sceneCode) {
    return "TO " + std::string(sceneCode);
}

std::string gatewayDoorway(const std::string& name) {
    return name + " DOORWAY";
}

std::string gatewayDoorwayView(const std::string& name) {
    return name + " DOORWAY VIEW";
}

std::string gatewayApproach(const std::string& name) {
    return name + " APPROACH";
}

std::string gatewayLight(const std::string& name) {
    return name + " LIGHT";
}

std::string gatewayThorns(const std::string& name) {
    return name + " THORNS";
}

void gateway(Scene& scene, Landscape& land, const std::string& name, const xVec3& ground, float yaw,
             const Destination& destination, GatewayBanks banks, FeetBanksLip lip) {
    land.put(ribArch(archSpan, archHeight), ground, yaw);
    bankTheFeet(scene, name, ground, yaw, feetBanksOf(destination, banks), lip);
    land.keepClear(ground, archSpan);
    const Name light = scene.model(name + " shimmer", shimmer(destination.glow));
    setPipeFlags(scene, light,
                 PipeFlags()
                     .setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha)
                     .setDepth(PipeDepth::NoWrite));
    auto& shimmer = scene.prop(gatewayLight(name), light).at(ground).facing(yaw).passable();
    shimmer.record.baseFlags.set(BaseFlag::ShownInCutscenes);

    const Name portal =
        scene.portal(name).to(destination.scene, destination.marker, destination.yaw);
    Trigger& doorway = scene.trigger(gatewayDoorway(name))
                           .box(ground - xVec3{2.0f, 0.5f, 0.5f}, ground + xVec3{2.0f, 4.0f, 0.5f})
                           .facing(yaw)
                           .on(Event::EnterPlayer, portal, Event::TeleportPlayer);
    Trigger& approach = scene.trigger(gatewayApproach(name)).sphere(ground, 5.5f);
    const Talk title = hint(scene, name + " TITLE", "To " + stressed(destination.title), 2.0f);
    if (destination.spatulasNeeded == 0) {
        viewFromAboveAbout(scene, gatewayDoorwayView(name), ground, yaw, inTheDoorway);
        approach.link(title.startedBy(Event::EnterPlayer));
        return;
    }
    doorway.disabled();
    // The way glows only once it is open, so that nothing bright hides a player at the thorns.
    shimmer.hidden();
    Conditional& test = bar(scene, name, ground, yaw, destination);
    test.on(Event::True, doorway, Event::Enable)
        .on(Event::True, shimmer, Event::Visible)
        .link(title.startedBy(Event::True));
    approach.on(Event::EnterPlayer, test, Event::Evaluate);
}

void viewUnderTheCrown(Scene& scene, const std::string& name, const xVec3& ground, float yaw,
                       const CrownReach& reach) {
    const DoorwayReach fromFarOff = {
        .before = reach.before, .behind = inTheDoorway.behind, .aside = reach.aside};
    constexpr float underTheCrown = 0.5f;  ///< Of the view's distance: about 4.2 over his feet.
    constexpr float blendSeconds = 0.4f;
    scene.find<CameraTweak>(gatewayDoorwayView(name)).distance(underTheCrown);
    viewFromAboveAbout(scene, gatewayBeforeView(name), ground, yaw, fromFarOff)
        .distance(underTheCrown)
        .blend(blendSeconds);
}

void viewUnderTheCrownOnceOpen(Scene& scene, const std::string& name, const xVec3& ground,
                               float yaw, const CrownReach& reach) {
    viewFromAboveAbout(scene, gatewayDoorwayView(name), ground, yaw, inTheDoorway);
    viewUnderTheCrown(scene, name, ground, yaw, reach);
    Conditional& opens = scene.find<Conditional>(gatewayTest(name));
    for (const std::string& view : {gatewayDoorwayView(name), gatewayBeforeView(name)}) {
        opens.on(Event::True, scene.find<Trigger>(viewWithinZone(view)).disabled(), Event::Enable);
    }
}

Name gatewayOpenedByWin(Scene& scene, const std::string& name, const std::string& counter,
                        const Name& dispatcher) {
    Trigger& doorway = scene.find<Trigger>(gatewayDoorway(name)).disabled();
    Prop& light = scene.find<Prop>(gatewayLight(name)).hidden();
    const Name won = scene.counter(counter).persistent().startingAt(1);
    scene.find<Counter>(won)
        .on(Event::Expired, doorway, Event::Enable)
        .on(Event::Expired, light, Event::Visible);
    const Name already = scene.conditional(counter + " TEST")
                             .tests(varName::counterValue, Comparison::Equal, 0)
                             .about(won)
                             .on(Event::True, doorway, Event::Enable)
                             .on(Event::True, light, Event::Visible);
    // Again after a lost life, which sets the doorway and its light back as they began: only the
    // counter is saved.
    scene.find<Dispatcher>(dispatcher)
        .on(Event::SceneEnter, already, Event::Evaluate)
        .on(Event::SceneReset, already, Event::Evaluate);
    return won;
}

}  // namespace sample
