// Marrowdeep itself, the town under the great ribs, from which all other ways lead.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Morph.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Surface.h"
#include "sample/art/buildings.h"
#include "sample/art/landmarks.h"
#include "sample/art/nature.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/ice.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/transport.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townLife.h"
#include "sample/scenes/townPlan.h"
#include "world/logic/zVar.h"

namespace sample {
namespace {

using namespace authoring;
using namespace town;

constexpr Daylight afternoon = {
    .towardSun = {-0.4f, 0.85f, -0.45f},
    .sun = rgb(0x927C52),
    .skyLight = rgb(0xA2A6BA),
    .haze = rgb(0xE2EDE0),
    .zenith = rgb(0x4F9FDC),
    .fogStart = 60.0f,
    .fogEnd = 220.0f,
};

constexpr Patch hollow = {
    .centre = {0, 0, 32}, .width = 94, .depth = 106, .squareness = 2.8f, .wobble = 1.5f};
constexpr Patch paving = {.centre = square, .width = 22, .depth = 22, .squareness = 2.2f};
/// It runs back into the west cliff, so that no ditch lies between them.
constexpr Patch terrace = {
    .centre = {-35.75f, 2.4f, 43}, .width = 22.5f, .depth = 15, .squareness = 4};
constexpr xVec3 southGate = {0, 0, -12};
/// Where the bank round the cliffs' feet begins and ends: behind the middle of the mill's terrace,
/// against the west cliff.
constexpr xVec3 screeParting = {-47, 0, terrace.centre.z};

void addRoads(Landscape& land) {
    land.path({southGate, {0, 0, 0}, {0.4f, 0, 7}, {0, 0, 15}}, 4.0f);
    land.path({{-10, 0, 24}, {-20, 0, 24.5f}, {-30, 0, 23.6f}, gates[0].ground}, 3.6f);
    land.path({{10, 0, 24}, {20, 0, 23.5f}, {30, 0, 24.4f}, gates[1].ground}, 3.6f);
    land.path({{0, 0, 33}, {0, 0, 42}, {-7, 0, 49}, {-18, 0, 54}, gates[2].ground}, 3.4f);
    land.path({{2.5f, 0, 44}, {9, 0, 50}, {18, 0, 53}, {30, 0, 60}}, 2.6f);
    land.path({{28, 0, 26}, {28, 0, 29}, danceHallDoor}, 2.4f, tile::paving);
}

/// Timber and plaster, each with a bank all round it, door and all; those that the ribs' feet stand
/// against, and the one that a tree stands close beside, share their bank with them.
struct Cottage {
    xVec3 ground;
    float yaw;
    float width;
    float depth;
    Color roof;
};
constexpr Cottage cottages[] = {
    {{-9.5f, 0, 7.5f}, 105, 5.5f, 5, colors::brick}, {{9.5f, 0, 7}, 250, 5, 5.5f, colors::teal},
    {{-10, 0, 40}, 125, 6, 5, colors::amber},        {{10.5f, 0, 40}, 230, 5, 5, colors::brick},
    {{-17, 0, 62}, 170, 5, 5, colors::plum},         {{34, 0, 16}, 345, 5.5f, 5, colors::amber},
    {{-27, 0, 14}, 15, 5.5f, 5, colors::teal},
};

std::vector<xVec3> wallsOf(const Cottage& cottage) {
    return cottageWalls(cottage.ground, cottage.yaw, cottage.width, cottage.depth);
}

/// The arches over the town, from the south gate's side north. They stand where no road runs
/// between their feet, each foot against a cottage.
struct Rib {
    float z;
    float span;
    float height;
};
constexpr Rib ribs[] = {{10, 28, 16}, {31.5f, 28, 18}, {35, 28, 16.5f}};

/// The cottages that the ribs' feet stand against, by their places in `cottages`, the ribs whose
/// feet on that cottage's side stand with it, and which way the crest of the ridge within their
/// bank runs.
constexpr struct {
    std::size_t cottage;
    std::size_t firstRib;
    std::size_t lastRib;
    float crestYaw;
} ribsCottages[] = {{0, 0, 0, 90}, {1, 0, 0, 90}, {2, 1, 2, 0}, {3, 1, 2, 0}};

/// A tree that stands so near a cottage that the cottage's bank goes round its trunk too, by their
/// places in `cottages` and `trees`.
constexpr struct {
    std::size_t cottage;
    std::size_t tree;
} treesCottages[] = {{4, 8}};

bool sharesItsBank(std::size_t cottage) {
    const auto isIt = [&](const auto& group) { return group.cottage == cottage; };
    return std::ranges::any_of(ribsCottages, isIt) || std::ranges::any_of(treesCottages, isIt);
}

/// How far past the back of the bank round rib feet and a cottage the ridge within it reaches.
constexpr float ridgeOverTheBank = 0.3f;

/// How far below the bank's back the footing within a bank that has a ridge stands. The ridge
/// rises gently over so wide an outline, and a footing as high as the bank's back lay a hair under
/// it: one who slid down the ridge against a bone stood on the footing there, held, with the camera
/// pressed between him and the bone.
constexpr float footingUnderTheRidge = 0.3f;

/// The outline from `outlineRound` grown by that much all round.
std::vector<xVec3> grown(const std::vector<xVec3>& outline, float by) {
    constexpr int sides = 8;
    std::vector<xVec3> round;
    for (const xVec3& corner : outline) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2.0f * std::numbers::pi_v<float> * side / sides;
            round.push_back(corner + xVec3{by * std::sin(angle), 0, by * std::cos(angle)});
        }
    }
    return outlineRound({}, round);
}

/// One bank round a cottage and what stands beside it, rib feet or a tree's trunk, since a hero
/// caught between them, or in a gap between two feet, would have the camera pressed against him
/// whichever way he faced. Within the bank, a footing as high as its back fills what lies between
/// them, so that one who jumps over the bank stands on it and walks off again, rather than stand
/// in a pit.
void bankRoundCottageAndAll(Landscape& land, const Cottage& home, std::span<const RibFoot> feet,
                            std::vector<xVec3> alsoRound, float crestYaw = 0.0f) {
    const bool somethingBeside = !feet.empty() || !alsoRound.empty();
    const std::vector<xVec3> walls = wallsOf(home);
    alsoRound.insert(alsoRound.end(), walls.begin(), walls.end());
    const std::vector<xVec3> outline = outlineRound(feet, alsoRound);
    land.footless(bankAlong(outline));
    std::vector<xVec2> within;
    for (std::size_t corner = 0; corner + 1 < outline.size(); ++corner) {
        within.push_back({outline[corner].x, outline[corner].z});
    }
    const float footingTop =
        wallBenchTopOf(bankSection) - 0.05f - (somethingBeside ? footingUnderTheRidge : 0.0f);
    land.solid(notchFooting(within, 0.0f, footingTop));
    // Over the footing, between the feet or the trunk and the cottage, a ridge: the footing is
    // narrow there, and one who stood on it would back into a bone, the trunk or the cottage's
    // wall with the camera caught between, or walk in between two feet that stand close together.
    // It reaches a little past the bank's back, so that no level lip is left between them to stand
    // on: he slides off the ridge, back over the bank. Its crest runs as the caller says: from a
    // lone foot to the cottage's end beside it, so that the ridge falls away along the bone and
    // the wall rather than toward the bone, where the bone that leans out over it held him.
    if (somethingBeside) {
        land.footless(ridgeWithin(grown(outline, ridgeOverTheBank), bankSection, crestYaw));
    }
}

void bankRoundTheRibsCottages(Landscape& land) {
    for (const auto& [cottage, firstRib, lastRib, crestYaw] : ribsCottages) {
        const Cottage& home = cottages[cottage];
        const float side = home.ground.x > 0 ? 1.0f : -1.0f;
        std::vector<RibFoot> feet;
        for (std::size_t rib = firstRib; rib <= lastRib; ++rib) {
            feet.push_back({{side * ribs[rib].span / 2, 0, ribs[rib].z}, ribs[rib].span});
        }
        bankRoundCottageAndAll(land, home, feet, {}, crestYaw);
        for (const RibFoot& foot : feet) {
            land.keepClear(foot.at, ribArchRadius(foot.span) * ribArchStretch + wallBenchDepth);
        }
    }
}

void bankRoundTheTreesCottages(Landscape& land) {
    constexpr int trunkSides = 8;
    const float trunk = (treeMoundReach - wallBenchDepth) * treeScale;
    for (const auto& [cottage, tree] : treesCottages) {
        std::vector<xVec3> round;
        for (int corner = 0; corner < trunkSides; ++corner) {
            const float angle = 2.0f * std::numbers::pi_v<float> * corner / trunkSides;
            round.push_back(trees[tree].at +
                            xVec3{trunk * std::sin(angle), 0, trunk * std::cos(angle)});
        }
        bankRoundCottageAndAll(land, cottages[cottage], {}, round);
    }
}

void addRibs(Landscape& land) {
    std::vector<xVec3> spine = {{0, 13.5f, 2}};
    for (const auto& [z, span, height] : ribs) {
        land.put(ribArch(span, height), {0, 0, z});
        spine.push_back({0, height, z});
        for (const float side : {-1.0f, 1.0f}) {
            land.put(hangingLantern(height * 0.35f, side < 0 ? colors::amber : colors::rose),
                     {side * span * 0.38f, height * 0.75f, z});
        }
    }
    land.put(backbone(spine));
    bankRoundTheRibsCottages(land);
    bankRoundTheTreesCottages(land);
    // Across the first arch, and from each side of it to the other side of the next.
    constexpr float buntingHeight = 8.5f;
    const float first = ribs[0].span / 2 - 1.0f;
    const float next = ribs[1].span / 2 - 1.0f;
    land.put(bunting({-first, buntingHeight, ribs[0].z}, {first, buntingHeight, ribs[0].z}));
    land.put(bunting({-first, buntingHeight, ribs[0].z}, {next, buntingHeight, ribs[1].z}));
    land.put(bunting({first, buntingHeight, ribs[0].z}, {-next, buntingHeight, ribs[1].z}));
}

void addSquare(Scene& scene, Landscape& land) {
    land.solid(plateau(paving, 0.3f, tile::paving));
    land.keepClear(square, 11.5f);
    fountain(scene, "FOUNTAIN", square);
    scene.soundEffect("SPLASHING", sounds::brook).at(square).range(3, 16).volume(40).fromTheStart();
    shinyRing(scene, "FOUNTAIN SHINY", square, 3.4f, 8, ShinyColor::Red);
    int lamp = 0;
    for (const float yaw : squareLampYaws) {
        slender(scene, land, squareLampStem + std::to_string(++lamp), "lamp post model", lampPost(),
                ahead(square, yaw, {0, 0, 10.2f}));
    }
    for (const float yaw : {45.0f, 315.0f}) {
        land.put(bench(), ahead(square, yaw, {0, 0, 10}), yaw);
    }
    land.put(marketStall(colors::brick), ahead(square, 225, {0, 0, 10}), 45);
    land.put(marketStall(colors::teal), ahead(square, 135, {0, 0, 10}), 315);
}

/// One who double-jumps from the lawn onto a cottage's roof finds no footing there and slides down
/// it for a second or two; the camera behind one who faced down the slope stopped against the
/// roof over the ridge, a hand from his head. A view over the whole roof, from its eaves to a
/// hero's height over its ridge, looks down on him from high above until he slides off.
void lookDownOnItsRoof(Scene& scene, const Cottage& home, const std::string& name) {
    constexpr float underTheEaves = 0.3f;
    constexpr float heroHeight = 1.5f;
    const CottageRoof roof = cottageRoof(home.width, home.depth);
    const xVec3 reach = {roof.halfWidth, 0, roof.halfDepth};
    viewWithin(scene, name, home.ground + xVec3{0, roof.eaves - underTheEaves, 0} - reach,
               home.ground + xVec3{0, roof.eaves + roof.rise + heroHeight, 0} + reach, home.yaw)
        .pitch(fromAbovePitch);
}

void addCottages(Scene& scene, Landscape& land) {
    for (std::size_t number = 0; number < std::size(cottages); ++number) {
        const auto& [ground, yaw, width, depth, roof] = cottages[number];
        land.put(cottage(width, depth, roof), ground, yaw);
        if (!sharesItsBank(number)) {
            land.footless(cottageBank(ground, yaw, width, depth, bankSection));
        }
        land.keepClear(ground, 3.6f + wallBenchDepth);
        chimneySmoke(scene, "CHIMNEY " + std::to_string(number + 1),
                     ahead(ground, yaw, cottageChimneyTop(width, depth)));
        lookDownOnItsRoof(scene, cottages[number],
                          cottageRoofViewStem + std::to_string(number + 1));
    }
    constexpr xVec3 roundHouseGround = {-36, 0, 14};
    constexpr float roundHouseYaw = 50.0f;
    constexpr float roundHouseRadius = 2.4f;
    land.put(roundHouse(roundHouseRadius, 5.5f, colors::brick), roundHouseGround, roundHouseYaw);
    land.footless(bankRound(roundHouseGround, roundHouseYaw, roundHouseRadius, 0.0f));
    // Its bank runs into that of the cottage east of it, in a notch that dips lowest here.
    land.solid(notchFooting({{-32.5f, 12.6f}, {-31.1f, 12.6f}, {-31.1f, 14.6f}, {-32.5f, 14.6f}},
                            0.0f, 0.7f));
    kerbedWell(land, {-25, 0, 29.5f}, 30);
    // Beyond the cottages' banks.
    slender(scene, land, "WEST FENCE", "long fence model", fence(6), {-8, 0, 0.5f}, 190);
    slender(scene, land, "EAST FENCE", "short fence model", fence(4), {10.4f, 0, 0.8f}, -10);
    crate(scene, "MARKET CRATE", {-13, 0, 17.5f}, {ShinyColor::Yellow, ShinyColor::Red});
    jar(scene, marketJarName, {12, 0, 18}, {PickupItem::Underwear});
}

/// A springy mushroom behind the mill leads to a sock.
void addMill(Scene& scene, Landscape& land) {
    const float y = terrace.centre.y;
    land.solid(plateau(terrace, y));
    constexpr xVec3 stairsFoot = {-33, 0, 32.8f};
    // Wide enough that one who comes to their foot along the lawn from the east and turns up them,
    // with the camera still looking along the lawn as it swings round behind him and turning what
    // the keys mean as he climbs, stays on them to the top rather than veering off the side.
    constexpr float stairsWidth = 5.6f;
    land.put(stairs({stairsWidth, y, 6}), stairsFoot);
    land.keepClear(stairsFoot, 3.5f);
    // A bank round the terrace's face but for the stairs, so that a hero who backs into the face
    // stays in the picture, and one who jumps onto the bank slides back off it rather than walk on
    // to the face.
    constexpr xVec3 besideTheStairs = {stairsWidth / 2 + 0.5f, 0, 0};
    land.footless(
        faceBank(terrace, 0.0f, stairsFoot - besideTheStairs, stairsFoot + besideTheStairs));
    // And banks along the stairs' sides, from where they rise higher than a hero's head. Their
    // ends come down as low as their risers rather than sweep round, which at the foot would reach
    // out across the way to the stairs and hide the knees of one who stands there from a camera
    // beyond; the top ends lie within the terrace.
    constexpr float side = stairsWidth / 2;
    constexpr float low = -1.3f;  ///< From the middle of the stairs, which are 6 long.
    constexpr float top = 4.5f;
    land.footless(bankAlong({stairsFoot + xVec3{side, 0, top}, stairsFoot + xVec3{side, 0, low}},
                            BenchEnds::Lowered));
    land.footless(bankAlong({stairsFoot + xVec3{-side, 0, low}, stairsFoot + xVec3{-side, 0, top}},
                            BenchEnds::Lowered));

    // Along the fold where the bank before the terrace's north face meets the bank at the cliff's
    // foot, from within the face down to the lawn, whose own bottom lies too level to carry one who
    // slides down into it out.
    land.footless(foldFloor({{-43.4f, 2.0f, 49.65f}, {-39.4f, 0, 53.6f}}, 3.0f));

    // Along the cliff behind it, a bank of scree on top, as the cliff has along its foot.
    land.footless(scree(hollow, y, {-47, 0, 32.5f}, {-47, 0, 52}, ScreeFront::Low));

    constexpr xVec3 mill = {-35, terrace.centre.y, 44};
    constexpr float facing = 125.0f;
    constexpr float millRadius = 2.5f;
    land.put(roundHouse(millRadius, 8, colors::brick), mill, facing);
    land.footless(bankRound(mill, facing, millRadius, 0.0f));
    land.keepClear(mill, millRadius + wallBenchDepth);
    scene.platform("MILL SAILS", scene.model("mill sails model", millSails()))
        .at(ahead(mill, facing, {0, 7.4f, 3.7f}))
        .facing(facing)
        .passable()
        .spins(Axis::Z, 10.0f);

    constexpr Patch crag = {.centre = {-29, 7.6f, 52.5f}, .width = 4.5f, .depth = 4.5f};
    land.solid(plateau(crag, crag.centre.y));
    // Parted within the terrace, which buries its ends: parted on the lawn, it left a notch between
    // them before the north face, where one who slid off the gate's banks beside it was held.
    const xVec3 withinTheTerrace = crag.centre - xVec3{0, 0, crag.depth};
    land.footless(faceBank(crag, 0.0f, withinTheTerrace, withinTheTerrace));
    // The springy mushroom stands between the mill's bank and the crag's south face, close enough
    // to the face that no one stands behind its cap; from its east side a bank on the terrace runs
    // along the face and round the corner to the terrace's edge, so that one who backs into the
    // crag from the terrace is seen over the bank.
    constexpr xVec3 spring = {-31.2f, y, 49.3f};
    constexpr float capRadius = 0.9f;
    const float southFace = crag.centre.z - crag.depth / 2;
    const float eastFace = crag.centre.x + crag.width / 2;
    land.footless(faceBank(crag, y, {eastFace, y, terrace.centre.z + terrace.depth / 2},
                           {spring.x + capRadius, y, southFace}));
    springMushroom(scene, millSpringName, spring, 5.5f);
    sock(scene, millSockName, crag.centre);
    // Along the fold where the bank before the terrace's north face meets the bank at the crag's
    // west face, as along the one at the cliff's foot.
    constexpr xVec3 foldTop = {-30.9f, 2.0f, 50.15f};
    land.footless(foldFloor({foldTop, {-34.4f, 0, 53.65f}}, 3.0f));
    // One who backs up that fold comes to its top below the terrace's, where the mushroom's foot
    // holds him for as long as he presses on, with the camera behind him in the rim of its cap. A
    // view there looks down on him from high above. It holds while his middle, half a hero over
    // his feet, is between the fold's top and a little short of where it stands on one on the
    // terrace, so that it leaves alone one who walks past the mushroom or bounces on it.
    constexpr xVec3 heldAt = {-31.7f, foldTop.y, 50.8f};
    constexpr xVec3 reach = {1.0f, 0, 1.0f};
    constexpr float overTheFoldTop = 0.3f;
    constexpr float shortOfOneOnTheTerrace = 0.6f;
    viewWithin(scene, "MILL SPRING FOLD VIEW", heldAt - reach + xVec3{0, overTheFoldTop, 0},
               xVec3{heldAt.x, y + shortOfOneOnTheTerrace, heldAt.z} + reach)
        .pitch(fromAbovePitch);
}

/// A bone carved in relief on the face of the plinth that looks along +Z, which lies `face` out
/// from the middle: it lies across a sunken panel framed by a raised moulding.
Mesh plinthRelief(float face, float middleHeight) {
    constexpr float panelWidth = 2.3f;
    constexpr float panelHeight = 1.4f;
    constexpr float moulding = 0.07f;
    constexpr float boneHalfLength = 0.75f;
    const float out = face + 0.02f;
    Mesh frame;
    for (const float side : {-1.0f, 1.0f}) {
        frame += box({panelWidth + moulding, moulding, 0.05f})
                     .moved({0, middleHeight + side * panelHeight / 2 - moulding / 2, out});
        frame += box({moulding, panelHeight, 0.05f})
                     .moved({side * panelWidth / 2, middleHeight - panelHeight / 2, out});
    }
    Mesh bone = limb({-boneHalfLength, middleHeight, out + 0.06f}, 0.09f,
                     {boneHalfLength, middleHeight, out + 0.06f}, 0.09f);
    for (const float end : {-boneHalfLength, boneHalfLength}) {
        for (const float knob : {-0.1f, 0.1f}) {
            bone += sphere(0.14f, 8).moved({end, middleHeight + knob, out + 0.06f});
        }
    }
    return frame.tiled(tile::paving, 1.5f) + bone.tiled(tile::bone, 1.0f);
}

/// Dressed stone on a stepped foot, like the well and the paving, with a bone carved on each face
/// and the feet of its statue left on top. The cap is no wider than the shaft, so that the edge is
/// there to be pulled up by; the carvings stand out from the shaft, but only to be seen.
constexpr float plinthShaftWidth = 3.0f;

Feature statuePlinth() {
    constexpr float footHeight = 0.3f;
    constexpr float shaftHeight = 2.1f;
    constexpr float shaftWidth = plinthShaftWidth;
    constexpr float capHeight = 0.2f;
    constexpr float top = footHeight + shaftHeight + capHeight;
    const Mesh foot = beveledBox({3.6f, footHeight, 3.6f}, 0.05f).tiled(tile::paving, 1.5f);
    const Mesh shaft = beveledBox({shaftWidth, shaftHeight, shaftWidth}, 0.08f)
                           .moved({0, footHeight, 0})
                           .tiled(tile::paving, 0.9f)
                           .tinted(rgb(0xE8DCC4));
    const Mesh cap = beveledBox({shaftWidth, capHeight, shaftWidth}, 0.05f)
                         .moved({0, top - capHeight, 0})
                         .tiled(tile::paving, 1.5f);
    const Mesh oneFoot = beveledBox({0.38f, 0.3f, 0.7f}, 0.08f).tiled(tile::bone, 1.0f);
    return {.solid = foot + shaft + cap + oneFoot.moved({-0.35f, top, 0.5f}) +
                     oneFoot.moved({0.35f, top, 0.6f}),
            .decor = plinthRelief(shaftWidth / 2, footHeight + shaftHeight / 2).around(4)};
}

/// One who comes off the terrace's east edge beside the slide lands on the bank along its south
/// side and slides down the bank's top beside the rim, which stands higher than his head there, so
/// that a camera behind him across the slide came to rest against the rim at his head. A view looks
/// down on him from high above while his middle is over the bank's top beside the rim, from the
/// terrace's edge to where the slide has come down lower than his head, but not over the slide's
/// bed nor the lane at the bank's foot, nor the terrace.
void viewOverTheSlidesSouthBank(Scene& scene, const std::vector<xVec3>& way, float slideWidth) {
    constexpr float rims = 0.6f;  ///< As wide as the slide's, along whose outer edge the bank runs.
    constexpr float overTheBank = 1.3f;
    constexpr float pastTheRim = 0.1f;
    constexpr float fromTheTerraceEdge = 1.8f;
    constexpr float alongTheBank = 4.8f;
    constexpr float overOneOnTheLane = 1.0f;
    constexpr float shortOfOneOnTheTerrace = 0.2f;
    constexpr float blendSeconds = 0.4f;
    const xVec3 along = (way[2] - way[0]).horizontal();
    const float yaw = std::atan2(along.x, along.z) / radians(1);
    const float across = slideWidth / 2 + rims;
    const float outFromTheMiddle = across + (overTheBank - pastTheRim) / 2;
    const xVec3 middle = ahead({way[0].x, 0, way[0].z}, yaw,
                               {outFromTheMiddle, 0, fromTheTerraceEdge + alongTheBank / 2});
    const xVec3 half = {(overTheBank + pastTheRim) / 2, 0, alongTheBank / 2};
    viewWithin(scene, "SLIDE BANK VIEW", middle + xVec3{-half.x, overOneOnTheLane, -half.z},
               middle + xVec3{half.x, terrace.centre.y + shortOfOneOnTheTerrace, half.z}, yaw)
        .pitch(fromAbovePitch)
        .blend(blendSeconds);
}

/// A slide from the mill's terrace down to the lane; in the west lawn a frozen pond, and a plinth
/// that has lost its statue, with an edge to pull oneself up by.
void addPlayground(Scene& scene, Landscape& land) {
    const float y = terrace.centre.y;
    const std::vector<xVec3> way = {
        {-26, y + 0.03f, 46}, {-22, 1.5f, 46.5f}, {-18, 0.5f, 47.5f}, {-14.5f, 0.04f, 48}};
    constexpr float slideWidth = 2.4f;
    // From where it runs lower than a hero's knees, where its banks end.
    constexpr float rimsSinking = 3.5f;
    slide(scene, way, slideWidth, afternoon, rimsSinking);
    slideMouthPosts(land, way, slideWidth, y);
    slideBanks(land, way, slideWidth);
    viewOverTheSlidesSouthBank(scene, way, slideWidth);
    frozenPond(scene, land, "POND", {-25, 0, 1}, 2.5f);
    // The back of the pond's bank of ice stands close before the bank of the cottage behind it.
    land.solid(notchFooting({{-27.2f, 7.95f}, {-22.8f, 7.95f}, {-22.8f, 9.6f}, {-27.2f, 9.6f}},
                            0.0f, 0.5f));

    land.put(statuePlinth(), plinth);
    // A bank before every face, so that a hero who backs into any face stays in the picture. The
    // one before the east face, which is jumped at from the bank's foot and pulled up by, rises
    // toward the face and gives no footing, and reaches a little round its corners into the rounded
    // ends of the bank round the others, leaving no slot between them: one who hops onto it slides
    // back off, where on a kerb's level top he would walk on to the face and back into it with the
    // camera pressed against the stone. The bank round the others runs into that of the cliff's
    // foot behind, which leaves no room before the south face to jump from.
    constexpr float half = plinthShaftWidth / 2;
    constexpr Patch shaft = {.centre = plinth,
                             .width = plinthShaftWidth,
                             .depth = plinthShaftWidth,
                             .squareness = 12,
                             .wobble = 0};
    constexpr float roundTheCorner = 0.6f;
    land.footless(faceBank(shaft, 0.0f, plinth + xVec3{half, 0, half + roundTheCorner},
                           plinth + xVec3{half, 0, -half - roundTheCorner}));
    land.footless(bankAlong({plinth + xVec3{half, 0, -half}, plinth + xVec3{-half, 0, -half},
                             plinth + xVec3{-half, 0, half}, plinth + xVec3{half, 0, half}},
                            BenchEnds::Rounded));
    land.keepClear(plinth, half + wallBenchDepth);
}

void addToadstools(Scene& scene, Landscape& land) {
    const xVec3 top = glowWorms[2];
    land.put(toadstoolStep(lowToadstoolTop.y, 1.7f, colors::amber), lowToadstoolTop.horizontal());
    constexpr float capRadius = 1.9f;
    land.put(toadstoolStep(top.y, capRadius), top.horizontal());
    // Under the tall one's cap, round its stalk out past the cap's rim, a bank that gives no
    // footing: one who backs into the stalk under the cap had the camera caught against it, a hand
    // from his head. From the bank's foot the camera behind him comes to rest under the cap.
    constexpr float stalkRadius = 0.8f;
    constexpr float pastTheRim = 0.3f;
    const Patch stalk = {.centre = top.horizontal(),
                         .width = 2 * stalkRadius,
                         .depth = 2 * stalkRadius,
                         .squareness = 2,
                         .wobble = 0};
    land.footless(faceBankRound(stalk, 0.0f, capRadius + pastTheRim - stalkRadius));
    shinyArc(scene, "TOADSTOOL SHINY", {20.5f, 0, 21}, lowToadstoolTop, 1.0f, 3,
             ShinyColor::Yellow);
}

void addDanceHallDoor(Scene& scene, Landscape& land) {
    constexpr float radius = 6.0f;
    const xVec3 hall = danceHallDoor + xVec3{0, 0, radius};
    // The bank round the hall leaves a way to its door no wider than the way that leads there, so
    // narrow that one who backs up it to the wall is in the doorway, not beside it.
    constexpr float wayIn = 2.2f;
    land.put(roundHouse(radius, 5.6f, colors::plum), hall, 180);
    land.footless(bankRound(hall, 180, radius, wayIn));
    land.keepClear(hall, radius + wallBenchDepth);
    constexpr struct {
        u32 seed;
        Color cap;
    } lanterns[] = {{3, colors::rose}, {4, colors::teal}};
    static_assert(std::size(lanterns) == std::size(danceHallLanterns));
    for (std::size_t lantern = 0; lantern < std::size(lanterns); ++lantern) {
        const std::string number = std::to_string(lantern + 1);
        slender(scene, land, danceHallLanternStem + number, "dance hall lantern model " + number,
                lanternMushroom(lanterns[lantern].seed, lanterns[lantern].cap,
                                danceHallLanternCapHeight),
                danceHallLanterns[lantern], 180);
    }
    signpost(scene, land, danceHallSignName, danceHallSign, danceHallSignYaw,
             stressed("The Knucklebone") + ". Dancing daily: walk right in!", danceHallSignBoard);
    // The doorway is nearly all the way in through the bank, so that one who backs up it goes in
    // a step past the bank's front, with the camera still well clear of him, rather than at the
    // door, with the camera pressed against the wall and his head filling the picture. It begins a
    // hero's half width in from the front, and takes in the bank's lowered ends as far as a hero's
    // middle comes up them, for one who slides along an end into the way.
    constexpr float heroHalfWidth = 0.5f;
    constexpr float doorwayDepth = wallBenchDepth - heroHalfWidth;
    constexpr float doorwayHalfWidth = wayIn / 2 + heroHalfWidth;
    scene.trigger("DANCE HALL DOOR")
        .box(danceHallDoor - xVec3{doorwayHalfWidth, 0.5f, doorwayDepth},
             danceHallDoor + xVec3{doorwayHalfWidth, 2.5f, 0.5f})
        .on(Event::EnterPlayer,
            scene.portal(gatewayTo(sceneCode::danceHall)).to(sceneCode::danceHall, startMarker),
            Event::TeleportPlayer);
    scene.marker(arrivalFrom(sceneCode::danceHall), danceHallDoor - xVec3{0, 0, 6.5f});
}

/// The gates whose feet's banks the foot of the cliff or its bank comes up to, beside or behind.
constexpr std::string_view gatesBackedByTheCliff[] = {sceneCode::mirelake};

FeetBanksLip feetBanksLipOf(std::string_view gate) {
    return std::ranges::find(gatesBackedByTheCliff, gate) != std::end(gatesBackedByTheCliff)
               ? FeetBanksLip::BesideAndBehind
               : FeetBanksLip::None;
}

void addGates(Scene& scene, Landscape& land) {
    // The cliff stands a step behind the back of the south gate's banks.
    gateway(scene, land, gatewayTo(sceneCode::mossgate), southGate, 0,
            {.scene = sceneCode::mossgate,
             .marker = arrivalFrom(sceneCode::town),
             .yaw = 180,
             .title = "Mossgate"},
            GatewayBanks::AllRound, FeetBanksLip::BesideAndBehind);
    scene.marker(startMarker, {});
    scene.marker(arrivalFrom(sceneCode::mossgate), {});

    for (const Gate& gate : gates) {
        const std::string code = gate.scene;
        gateway(scene, land, gatewayTo(code), gate.ground, gate.yaw,
                {.scene = code,
                 .title = gate.title,
                 .glow = rgb(gate.glow),
                 .spatulasNeeded = gate.spatulasNeeded},
                GatewayBanks::AllRound, feetBanksLipOf(code));
        scene.marker(arrivalFrom(code), ahead(gate.ground, gate.yaw, {0, 0, 7.5f}));

        // Every level is laid out for Corvel to begin it.
        constexpr float corvel = 0.0f;
        scene.find<Trigger>(gatewayDoorway(gatewayTo(code)))
            .on(Event::EnterPlayer, Player::objectName, Event::SwitchPlayerCharacter, corvel);

        // Within the banks beyond the arch's feet, where no one stands, so that they do not catch
        // the camera behind one who backs into a bank from beside the way.
        for (const float side : {-gateLanternAside, gateLanternAside}) {
            Feature lantern = lanternMushroom(gate.spatulasNeeded, rgb(gate.glow));
            lantern.decor += lantern.solid;
            lantern.solid = {};
            land.put(lantern, ahead(gate.ground, gate.yaw, {side, 0, -gateLanternBehind}),
                     gate.yaw);
        }
    }
}

// Before the barrow's bars a sill of old stones, as wide as the mouth and the mound's feet beside
// it, holds a player so far off the bars that the camera, stopped in front of them rather than let
// through into the narrow passage, still sees all of him. It is as low as the banks beside it, too
// high to walk up, gives no footing, and sinks with the bars.
constexpr Sill barrowSill = {
    .width = 7.6f, .height = bankSection.riser, .slope = 0.2f, .depth = 3.2f};
constexpr float sillScreenOut = 0.7f;
constexpr float sillScreenHeight = 3.8f;  ///< Up to the passage's ceiling.

/// Along the mound's feet, from each side of the passage's mouth, keeping the front of the sill,
/// round the mound's front corner and back to the bank at the cliff's foot behind. Its ends lie
/// under the sill and stand flush with the passage's sides, so that once the sill has sunk one who
/// backs into the mound's face beside the mouth stops at the bank's foot rather than in the pocket
/// between the passage's wall and the sill's ends.
Mesh bankRoundTheBarrow() {
    constexpr float front = barrowSill.depth - wallBenchDepth;
    // Within the mound's flanks, so that no pocket is left between them and the bank's back.
    constexpr float side = 6.6f;
    constexpr float back = -7.5f;
    const auto at = [](float x, float z) { return ahead(northArena, northArenaYaw, {x, 0, z}); };
    return bankAlong({at(barrowPassageHalfWidth, front), at(side, front), at(side, back)}) +
           bankAlong({at(-side, back), at(-side, front), at(-barrowPassageHalfWidth, front)});
}

/// Along the fold between the mound's back and the bank at the cliffs' foot, from its open end
/// beside the east bank round the mound and over the west bank's back end to the lawn beyond. It
/// rises to the fold's middle and falls steeply enough toward each end for one who slides down into
/// the fold to slide on out, where the fold's own bottom lies too level to carry him and holds him
/// between its sides, and where turf that held him level behind the west bank left him to back into
/// the mound with the camera pressed against him. Wider toward the west, where the fold opens out.
Mesh floorBehindTheBarrow() {
    constexpr xVec3 fold[] = {
        {39.2f, 0.1f, 53.9f}, {39.9f, 1.06f, 57},  {39.9f, 1.54f, 58.6f}, {40.4f, 1.99f, 60},
        {40.9f, 2.46f, 61.5f}, {40.6f, 2.93f, 63},  {40.0f, 3.41f, 64.5f}, {39.4f, 3.9f, 66},
        {38.3f, 3.22f, 67.6f}, {37.2f, 2.7f, 68.6f}, {36, 2.24f, 69.1f},    {34.7f, 1.76f, 69.6f},
        {33.3f, 1.21f, 70.3f}, {31.8f, 0.61f, 71.1f}, {30.2f, 0, 71.8f}};
    constexpr std::size_t highest = 7;
    constexpr float eastWidth = 3.2f;
    constexpr float westWidth = 4.0f;
    const std::span<const xVec3> points = fold;
    const auto along = [](std::span<const xVec3> part) {
        return std::vector<xVec3>(part.begin(), part.end());
    };
    return foldFloor(along(points.first(highest + 1)), eastWidth) +
           foldFloor(along(points.subspan(highest)), westWidth);
}

void addBarrowSill(Scene& scene, Platform& bars) {
    sinkingSill(scene, bars, "NORTH ARENA SILL", northArena, northArenaYaw, "barrow sill model",
                barrowSill, sillBlock(barrowSill).tiled(tile::paving, 1.5f).tinted(colors::stone),
                {.out = sillScreenOut, .height = sillScreenHeight});
}

/// The north arena's barrow, barred until the bell has rung; the bell's toll sinks the bars, and a
/// saved count keeps them down on later visits. Behind them a gateway leads to the villain's yard.
void addNorthArena(Scene& scene, Landscape& land) {
    land.put(barrow(), northArena, northArenaYaw);
    land.footless(bankRoundTheBarrow());
    land.footless(floorBehindTheBarrow());
    const xVec3 gatewayGround = ahead(northArena, northArenaYaw, {0, 0, -3.5f});
    land.keepClear(gatewayGround, 5);
    Platform& barsGate = gate(scene, northArenaBarsName, northArena, northArenaYaw);
    addBarrowSill(scene, barsGate);
    const Name bars = barsGate.name();
    signpost(scene, land, "NORTH ARENA SIGN", ahead(northArena, northArenaYaw, {5.0f, 0, 4.4f}),
             northArenaYaw,
             stressed("The North Arena") +
                 ": the Baron's yard, and past it the last fight. It opens when the old bell "
                 "rings.");
    for (const char* code : {sceneCode::villainsYard, sceneCode::finalFight}) {
        scene.marker(arrivalFrom(code), ahead(gatewayGround, northArenaYaw, {0, 0, 7.5f}));
    }
    gateway(scene, land, gatewayTo(sceneCode::villainsYard), gatewayGround, northArenaYaw,
            {.scene = sceneCode::villainsYard, .title = "the North Arena", .glow = rgb(0xB070FF)});
    // Every level is laid out for Corvel to begin it.
    constexpr float corvel = 0.0f;
    scene.find<Trigger>(gatewayDoorway(gatewayTo(sceneCode::villainsYard)))
        .on(Event::EnterPlayer, Player::objectName, Event::SwitchPlayerCharacter, corvel);
    const Name opened = scene.counter(northArenaOpened).persistent();
    scene.conditional("NORTH ARENA OPENED BEFORE")
        .tests(varName::counterValue, Comparison::Greater, 0)
        .about(opened)
        .on(Event::True, bars, Event::Forward)
        .on(Event::SceneEnter, "NORTH ARENA OPENED BEFORE", Event::Evaluate);
}

void addTransport(Scene& scene, Landscape& land) {
    const auto cleared = [&](const xVec3& pad) {
        land.keepClear(pad, 2.0f);
        return pad;
    };
    busStop(scene, "GRUMBO STOP", cleared({-16, 0, -8}), 0, BusPassenger::Grumbo);
    busStop(scene, "TEWLA STOP", cleared({16, 0, -8}), 0, BusPassenger::Tewla);
    taxiStand(scene, "TAXI", cleared({23, 0, 5}), 270, "Mossgate",
              scene.portal("FLIGHT").to(sceneCode::mossgate, startMarker));
}

/// Puffballs by the south gate, which swell, sag and lean as if they breathed. They are blended
/// between shapes of one mesh rather than moved by bones.
void addPuffballs(Scene& scene, Landscape& land) {
    const Mesh body = sphere(0.5f, 10).paintedBy([](const xVec3& at, const xVec3&) {
        const bool spotted = std::sin(9.0f * at.x) * std::sin(11.0f * at.z) > 0.55f;
        return spotted ? colors::oldBone : colors::ivory;
    });
    const auto shaped = [&](const xVec3& size, float lean) {
        return body.scaled(size).warped([=](const xVec3& at) {
            return at + xVec3{lean * (at.y + 0.5f), size.y * 0.5f, 0};
        });
    };
    const Mesh resting = shaped({1.0f, 0.78f, 1.0f}, 0.0f);
    const Name model = scene.model("town_puffball", resting);
    const Name breathing = addMorph(
        scene, "town puffball breathing", model,
        {resting, shaped({1.14f, 1.02f, 1.14f}, 0.0f), shaped({0.94f, 0.7f, 0.94f}, 0.16f)},
        {{0.0f, {1, 0, 0}}, {1.3f, {0, 1, 0}}, {2.1f, {0, 0, 1}}, {2.9f, {1, 0, 0}}});
    const Name animations = addAnimList(scene, "town puffball animations", breathing);

    constexpr struct {
        xVec3 ground;
        float size;
    } puffballs[] = {
        {{-4.6f, 0, -8.2f}, 1.0f}, {{-5.5f, 0, -7.1f}, 0.6f}, {{4.4f, 0, -8.8f}, 0.8f}};
    int number = 0;
    for (const auto& [ground, size] : puffballs) {
        land.keepClear(ground, size);
        scene.prop("PUFFBALL " + std::to_string(++number), model)
            .at(ground)
            .scaled(size)
            .passable()
            .withAnimations(animations);
    }
}

void plant(Scene& scene, Landscape& land) {
    constexpr float besideTheTrunk = 2.2f;
    for (std::size_t index = 0; index < std::size(trees); ++index) {
        const auto& [at, onAMound] = trees[index];
        const u32 seed = static_cast<u32>(index + 1);
        const bool blossoms = seed % 5 == 2;
        land.put(isPine(index) ? pine(seed) : tree(seed, blossoms ? colors::rose : colors::moss),
                 at, seed * 70.0f, treeScale);
        const float risen = onAMound ? treeMoundHeightAt(besideTheTrunk) : 0.0f;
        if (onAMound) {
            land.footless(treeMound(at));
            land.keepClear(at, treeMoundReach);
        }
        land.put(seed % 2   ? bush(seed)
                 : onAMound ? rockInTreeMound(seed)
                            : rock(seed),
                 ahead(at, seed * 100.0f, {0, risen, besideTheTrunk}));
        if (blossoms) {
            fallingLeaves(scene, "LEAVES " + std::to_string(seed), at + xVec3{0, 5, 0});
        }
    }
    land.scatter(grassTuft, hollow, 300);
    land.scatter(flowers, hollow, 70);
    land.scatter(flowers, terrace, 12);
    // In the trees to either side of the road in, so that the town is heard from both sides.
    scene.soundEffect("BIRDS", sounds::birds)
        .at({-24, 8, 6})
        .range(15, 60)
        .volume(40)
        .fromTheStart();
    scene.soundEffect("FAR BIRDS", sounds::birds)
        .at({30, 9, 38})
        .range(15, 60)
        .volume(30)
        .pitch(3)
        .fromTheStart();
}

}  // namespace

namespace town {

Mesh bankAlong(const std::vector<xVec3>& corners, BenchEnds ends) {
    return wallBenchRound(corners, ends, bankSection).tiled(tile::moss, tile::turfTileSize);
}

void kerbedWell(Landscape& land, const xVec3& ground, float yaw) {
    constexpr float ringRadius = 1.2f;
    constexpr float width = 1.0f;
    const Patch ring = {.centre = ground,
                        .width = 2 * ringRadius,
                        .depth = 2 * ringRadius,
                        .squareness = 2,
                        .wobble = 0};
    land.put(well(), ground, yaw);
    land.solid(kerb(ring, ground.y, ground, ground, width));
    land.keepClear(ground, ringRadius + width);
}

Mesh bankRound(const xVec3& ground, float yaw, float radius, float doorGap) {
    const float side = 2.0f * radius * std::sin(std::numbers::pi_v<float> / roundSides);
    const float gapShare = doorGap / 2.0f / side / roundSides;  ///< Of a turn, either side.
    return bankPartRound(ground, yaw, radius, gapShare, 1.0f - gapShare, BenchEnds::Lowered);
}

Mesh bankPartRound(const xVec3& ground, float yaw, float radius, float fromTurns, float toTurns,
                   BenchEnds ends) {
    const auto around = [&](float turns) {
        const float angle = 2.0f * std::numbers::pi_v<float> * turns;
        return ahead(ground, yaw, {radius * std::sin(angle), 0, radius * std::cos(angle)});
    };
    std::vector<xVec3> corners = {around(fromTurns)};
    const int firstCorner = static_cast<int>(std::floor(fromTurns * roundSides)) + 1;
    for (int corner = firstCorner; corner < toTurns * roundSides; ++corner) {
        corners.push_back(around(static_cast<float>(corner) / roundSides));
    }
    corners.push_back(around(toTurns));
    return bankAlong(corners, ends);
}

}  // namespace town

namespace {

/// Where the bank round the cliffs' feet, or a gate's feet's banks, meet a bank or a mound that
/// gives no footing either, in a fold low enough for one who slides down into it to hang there,
/// between them, until the rescue comes for him: turf a little over the fold's lowest, for him to
/// land on, along the fold from one end to the other, or round its middle where the two are one.
/// Where the fold lies before a gate's foot, the camera behind one who stands on the turf and backs
/// toward the gate stops at the bone or the sheet before the thorns, a step from his head: there a
/// view of the fold's own looks down on him from high above, from the turf's top to a hero's height
/// over it, but not on one who stands on the lawn beside it.
void addFoldFootings(Scene& scene, Landscape& land) {
    constexpr struct {
        const char* where;
        xVec2 from;
        xVec2 to;
        float top;
        const char* view = nullptr;
    } folds[] = {
        {"the cliff's bank and the round house's", {-41.0f, 15.6f}, {-40.3f, 11.3f}, 0.6f},
        {"the cliff's bank and the mound of the tree by the east cliff's south end",
         {25.4f, -12.3f},
         {25.4f, -12.3f},
         0.85f},
        {"the cliff's bank and the bank of the cottage by Mirelake's gate",
         {40.15f, 14.2f},
         {40.15f, 14.2f},
         0.55f},
        {"the cliff's bank and the mound of the tree under the north cliff's west end",
         {-16.5f, 78.6f},
         {-12.8f, 78.7f},
         0.75f},
        {"the cliff's bank and the mound of the tree under the north cliff's east end",
         {16.2f, 79.1f},
         {19.8f, 79.1f},
         0.95f},
        {"the bank before the front of Duneridge's gate's north foot and the bank round the cottage "
         "and the tree beside it",
         {-23.6f, 62.5f},
         {-24.3f, 66.5f},
         0.45f,
         "DUNERIDGE GATE NORTH FOLD VIEW"},
        {"the bank before the front of Duneridge's gate's south foot and the bank before the crag's "
         "north face",
         {-31.4f, 57.1f},
         {-28.0f, 57.3f},
         0.5f,
         "DUNERIDGE GATE SOUTH FOLD VIEW"},
    };
    constexpr float across = 1.8f;
    for (const auto& fold : folds) {
        const xVec2 run = fold.to - fold.from;
        const xVec2 along = run == xVec2{} ? xVec2{1, 0} : run.normal();
        const xVec2 aside = {-along.y, along.x};
        const auto corner = [&](const xVec2& end, float ahead, float out) {
            return end + (along * ahead + aside * out) * (across / 2);
        };
        land.solid(notchFooting({corner(fold.from, -1, -1), corner(fold.to, 1, -1),
                                 corner(fold.to, 1, 1), corner(fold.from, -1, 1)},
                                0.0f, fold.top));
        if (fold.view) {
            // His middle stands half a hero over his feet; one on the lawn has his lower. The box
            // reaches a hero's half width past the turf, for one who stands on its edge.
            constexpr float overTheTop = 0.3f;
            constexpr float heroHeight = 1.5f;
            constexpr float heroHalfWidth = 0.5f;
            const xVec2 middle = (fold.from + fold.to) * 0.5f;
            const xVec3 half = {across / 2 + heroHalfWidth, 0,
                                run.length() / 2 + across / 2 + heroHalfWidth};
            const xVec3 ground = {middle.x, fold.top, middle.y};
            const float yaw = std::atan2(along.x, along.y) / radians(1.0f);
            viewWithin(scene, fold.view, ground + xVec3{-half.x, overTheTop, -half.z},
                       ground + xVec3{half.x, heroHeight, half.z}, yaw)
                .pitch(fromAbovePitch);
        }
    }
}

}  // namespace

void addTown(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::town);
    setStage(scene, afternoon);

    Landscape land(afternoon);
    land.solid(ground(hollow) + valleyWall(hollow, 17));
    // A bank round the cliffs' feet. It gives no footing, so that one who hops onto it slides back
    // off rather than walk on up it and back into the cliff, and its front is low enough for the
    // camera behind one who backs into it to see him whole. It is parted within the mill's
    // terrace, which buries its ends where they dwindle into the cliff: parted anywhere on the
    // lawns, it would leave a pocket there in which one who backs into the rock has the camera
    // pressed against him.
    land.footless(scree(hollow, 0.0f, screeParting, screeParting, ScreeFront::Low));
    addFoldFootings(scene, land);
    addRoads(land);
    addRibs(land);
    addSquare(scene, land);
    addCottages(scene, land);
    addMill(scene, land);
    addPlayground(scene, land);
    addToadstools(scene, land);
    addDanceHallDoor(scene, land);
    addGates(scene, land);
    addNorthArena(scene, land);
    addWorksTower(scene, land);
    addTransport(scene, land);
    addTownsfolk(scene, land);
    addBell(scene, land);
    addPuffballs(scene, land);
    plant(scene, land);
    land.addTo(scene);
}

}  // namespace sample
