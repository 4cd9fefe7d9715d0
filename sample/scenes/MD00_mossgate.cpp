// Mossgate, the road into the hollow, where a new game starts. It runs along +Z over three
// terraces, and teaches running, jumping and the spin.

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Button.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/objects/Surface.h"
#include "authoring/objects/Talk.h"
#include "authoring/sound/Tune.h"
#include "render/cinema/zCutsceneMgr.h"
#include "sample/Landscape.h"
#include "sample/art/buildings.h"
#include "sample/art/collectables.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"
#include "sample/audio/music.h"
#include "sample/audio/sounds.h"
#include "sample/audio/speech.h"
#include "sample/audio/timbres.h"
#include "sample/characters/corvelLook.h"
#include "sample/characters/figure/moves.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/slender.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townLife.h"
#include "sample/stage.h"

namespace sample {
namespace {

using namespace authoring;
using namespace mossgate;

constexpr Daylight morning = {
    .towardSun = {0.5f, 0.85f, -0.35f},
    .sun = rgb(0x94805A),
    .skyLight = rgb(0x9EA4BA),
    .haze = rgb(0xEDE9D6),
    .zenith = rgb(0x58A4E0),
};

constexpr Patch valley = {
    .centre = {0, 0, 40}, .width = 40, .depth = 112, .squareness = 3.5f, .wobble = 2};
constexpr Patch lowTerrace = {
    .centre = {0, 1.4f, 66}, .width = 46, .depth = 66, .squareness = 5, .wobble = 1};
constexpr Patch highTerrace = {
    .centre = {0, 4, 76}, .width = 46, .depth = 46, .squareness = 5, .wobble = 1};
constexpr Patch lookout = {.centre = {-9, 9.4f, 82}, .width = 5.5f, .depth = 5.5f};
/// At the foot of the bank round the far end, which runs on behind it.
constexpr xVec3 townGate = {0, 4, 89.2f};

/// Each side's feet, from the valley's foot up.
std::vector<RibFoot> ribWalkFeet(float side) {
    std::vector<RibFoot> feet;
    for (int rib = 0; rib < ribWalkRibs; ++rib) {
        feet.push_back({{side * ribWalkSpan(rib) / 2, 0, ribWalkZ(rib)}, ribWalkSpan(rib)});
    }
    return feet;
}

/// Beside the valley's foot, with a low bank all round it that gives no footing, as the town's
/// cottages have: a hero who backs into a wall stops at the bank's foot, and the camera behind him
/// sees over it. It stands clear of the rib walk's bank and the cliff's, with room to pass between.
void addCottage(Landscape& land) {
    constexpr xVec3 ground = {-6.5f, 0, -0.5f};
    constexpr float yaw = 90.0f;
    constexpr float side = 4.0f;
    constexpr float half = side / 2;
    land.put(cottage(side, side, colors::brick), ground, yaw);
    land.footless(cottageBank(ground, yaw, side, side, lowBench));
    land.keepClear(ground, half * std::numbers::sqrt2_v<float> + wallBenchDepth);
}

void addRibWalk(Scene& scene, Landscape& land) {
    land.path({{0, 0, -10}, {0, 0, 0}, {1.5f, 0, 10}, {-1.5f, 0, 22}, {0, 0, 33}}, 3);
    for (int rib = 0; rib < ribWalkRibs; ++rib) {
        land.put(ribArch(ribWalkSpan(rib), 11.0f - rib * 0.8f), {0, 0, ribWalkZ(rib)});
    }
    // One bank round each side's feet closes the narrow gaps between them, where no one need go.
    for (const float side : {-1.0f, 1.0f}) {
        land.footless(ribFeetBank(ribWalkFeet(side), lowBench));
    }
    addCottage(land);
    slender(scene, land, "RIB WALK FENCE", "fence model", fence(7), {4, 0, 5.9f}, -10);
    slender(scene, land, "RIB WALK LAMP", "lamp post model", lampPost(), {-2.6f, 0, 6});
    land.put(lanternMushroom(2, colors::teal), {-4.5f, 0, 25}, 90);

    signpost(scene, land, "RUNNING SIGN", {3, 0, 4}, 200,
             "{i:button_STICK} runs, and {i:button_CAMERA} looks around.");
    shinyRow(scene, "RIB SHINY", {1.3f, 0, 10}, {-1.3f, 0, 24}, 6);
    scene.soundEffect("BIRDS", sounds::birds).at({8, 4, 8}).range(10, 45).volume(45).fromTheStart();
}

void addLowTerrace(Scene& scene, Landscape& land) {
    const float y = lowTerrace.centre.y;
    signpost(scene, land, "JUMPING SIGN", {2.8f, 0, 30}, 190,
             "{i:button_A} jumps. Hold it to jump higher.");
    shinyArc(scene, "STEP SHINY", {0, 0, 30}, {0, y, 36}, 1.2f, 4, ShinyColor::Yellow);
    land.path({{0, y, 35}, {2, y, 43}, {0, y, 52}}, 3);

    signpost(scene, land, "SPINNING SIGN", {-1.5f, y, 41}, 170,
             "{i:button_B} spins the wand. See what is in the crates!");
    crate(scene, crateName, {5.5f, y, 42}, {ShinyColor::Yellow, ShinyColor::Red, ShinyColor::Red});
    crate(scene, "OTHER CRATE", {7.5f, y, 44}, {ShinyColor::Green});
    jar(scene, "JAR", {-6, y, 45}, {PickupItem::Underwear});
    town::kerbedWell(land, {-10, y, 40}, 0);
    // The tusk stands on a mound, as the trees do, clear of the high terrace's kerb: one who backs
    // into it stops at the mound's foot, far enough off for the camera to see him over it.
    const xVec3 tuskGround = {12, y, 45.5f};
    land.put(tusk(7), tuskGround, 220);
    land.footless(treeMound(tuskGround));
    land.keepClear(tuskGround, treeMoundReach);

    signpost(scene, land, "DOUBLE JUMP SIGN", {3, y, 50}, 195,
             "In the air, {i:button_A} jumps again. Near an edge, you pull yourself up.");
}

/// The gateway home stands at the foot of the far end's bank, whose slope comes down to the thorns'
/// back: one who slides down it between the arch's feet came to rest wedged between the slope and
/// the thorns, his head within the slope, with the camera above pinned against it. Level turf
/// fills the wedge as high as the slope is a step behind the thorns, so that he lands on it and
/// stands clear of the slope under the view from above.
void fillBehindTheGate(Landscape& land) {
    constexpr float halfWidth = 2.3f;    ///< Between the feet's banks.
    /// Behind the vines, and within the doorway's reach, so that one who walks through the open
    /// way is taken on before he meets the turf.
    constexpr float fromTheArch = 0.2f;
    constexpr float intoTheBank = 3.5f;
    constexpr float top = 1.3f;
    const float front = townGate.z + fromTheArch;
    const float back = townGate.z + intoTheBank;
    land.solid(notchFooting({{halfWidth, front}, {halfWidth, back}, {-halfWidth, back},
                             {-halfWidth, front}},
                            townGate.y, top));
}

/// How far apart the toadstools stand along the lawn toward the lookout: far enough for a path
/// between each one's cap or bank and the next one's bank, and between the highest one's bank and
/// the lookout's face.
constexpr float toadstoolsApart = 4.3f;

/// Under a tall toadstool's cap one who backed in was hidden: by the cap from above, within the
/// view before the lookout's face, and by the stalk from a camera that had passed it behind him,
/// which had otherwise stopped against the stalk at his head. Round each tall one's stalk, out to
/// the cap's rim, a bank that gives no footing grows with it, as the town's tall toadstool has one,
/// and keeps him from under the cap: from the bank's foot the camera behind him comes to rest at
/// the stalk, under the cap.
void growABankUnderTheCap(Scene& scene, Group& toadstools, const std::string& name,
                          const xVec3& foot, const Name& surface) {
    constexpr float stalkRadius = 0.42f * toadstoolCapRadius;  ///< At its foot.
    constexpr float riserBeyondTheWidth = 0.2f;
    const Patch stalk = {.width = 2 * stalkRadius,
                         .depth = 2 * stalkRadius,
                         .squareness = 2,
                         .wobble = 0};
    const Mesh bank =
        faceBankRound(stalk, 0.0f, toadstoolCapRadius - riserBeyondTheWidth - stalkRadius);
    toadstools.add(scene.prop(name + " BANK", scene.model(name + " bank model", bank))
                       .at(foot)
                       .collidesExactly()
                       .withSurface(surface)
                       .hidden()
                       .passable());
}

/// A button grows the toadstools that lead up to the spatula.
void addHighTerrace(Scene& scene, Landscape& land) {
    const float y = highTerrace.centre.y;
    land.path({{0, y, 55}, {-1, y, 66}, {1, y, 78}, townGate}, 3, tile::paving);
    checkpoint(scene, "CHECKPOINT", {-3, y, 58});
    // Off the bank at the east cliff's foot, with room between the two banks' feet: that bank's
    // own foot comes in toward the far end, and a round house standing in it there would meet it
    // in a fold by the wall, in which one who jumped onto the cliff's bank would hang until the
    // rescue came for him.
    constexpr xVec3 roundHouseGround = {8.6f, y, 71.5f};
    constexpr float roundHouseYaw = 240.0f;
    constexpr float roundHouseRadius = 2.0f;
    land.put(roundHouse(roundHouseRadius, 6, colors::teal), roundHouseGround, roundHouseYaw);
    land.footless(town::bankRound(roundHouseGround, roundHouseYaw, roundHouseRadius));
    land.keepClear(roundHouseGround, roundHouseRadius + wallBenchDepth);

    Group& toadstools = scene.group(toadstoolsName);
    const Name bankSurface = scene.surface("TOADSTOOL BANK SURFACE").noStand();
    for (int step = 1; step <= toadstoolSteps; ++step) {
        const std::string name = toadstoolName(step);
        const xVec3 foot = {-5.0f - 1.3f * step, y, 62.5f + toadstoolsApart * step};
        const Feature look = toadstoolStep(toadstoolTop(step), toadstoolCapRadius);
        const Name model = scene.model(name + " model", look.solid + look.decor);
        const bool banked = step > 1;
        if (banked) {
            growABankUnderTheCap(scene, toadstools, name, foot, bankSurface);
        }
        toadstools.add(scene.prop(name, model)
                           .at(foot)
                           .collidesExactly()
                           .hidden()
                           .passable());
        land.keepClear(foot, banked ? toadstoolCapRadius : 1.2f);
    }
    constexpr float poppingUp = 77.0f;
    signpost(scene, land, "BUTTON SIGN", {2.5f, y, 63}, 200,
             "Step on the button, and climb to the " + stressed("golden spatula") + ".");
    floorButton(scene, growButtonName, {4, y, 67})
        .on(Event::ButtonPress, toadstools, Event::CollisionVisibleOn, poppingUp)
        .on(Event::ButtonPress, scene.soundEffect("GROWING", sounds::puzzleSolved), Event::Play);
    land.keepClear({4, y, 67}, 2);

    land.solid(plateau(lookout, lookout.centre.y - y));
    // The bank round the terrace's far end closes on the lookout's west face in a narrowing slot,
    // where one who slid down into it would hang between the two.
    const float westFace = lookout.centre.x - lookout.width / 2;
    const float northFace = lookout.centre.z + lookout.depth / 2;
    land.solid(notchFooting({{westFace + 0.2f, northFace - 7.0f},
                             {westFace + 0.2f, northFace},
                             {westFace - 2.0f, northFace},
                             {westFace - 2.0f, northFace - 7.0f}},
                            y, 0.4f));
    completesTask(scene, 1, spatula(scene, spatulaName, lookout.centre), Event::Pickup);
    gateway(scene, land, homeGateway, townGate, 180,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::mossgate),
             .title = homeTitle,
             .spatulasNeeded = 1});
    viewUnderTheCrownOnceOpen(scene, homeGateway, townGate, 180);
    scene.marker(arrivalFrom(sceneCode::town), townGate - xVec3{0, 0, 7});
    fillBehindTheGate(land);
}

/// On the top of the low terrace's bank at the west cliff's foot, far enough up it that one who
/// backs into the bank's front stops well short of the trunk, which would hold the camera at his
/// head, and that the camera behind him stands under the boughs.
xVec3 upTheLowTerracesWestBank(float z) {
    constexpr float inFromTheBrow = 3.4f;
    return onScree(valley, lowTerrace.centre.y, {-valley.width / 2, 0, z}, inFromTheBrow,
                   ScreeFront::Low);
}

/// Those with room about them stand on a mound, as in the town. Two stand in gaps between the rib
/// walk's feet, where the bank round the feet holds a hero as far off the trunk as off the bones,
/// rather than on the narrow strip between that bank and the cliff's, where a mound of their own
/// would run into both. The low terrace's pine stands up the bank at the west cliff's foot: on the
/// turf before the bank one who backed into its trunk along the strip or from the lawn had the
/// camera pressed against the trunk, and on a mound its low boughs would hide him. The others stand
/// too near the cliffs' banks for a mound. The pine at the high terrace's far end stands out from
/// the east cliff's bank, where that bank's foot comes in toward the end, with room between its
/// mound and the bank for one who slides off either to come to stand.
void plant(Landscape& land) {
    constexpr xVec3 besideTheTrunk = {2.0f, 0, 1.5f};  ///< Toward the valley's middle.
    enum class Footing { Ground, Mound, BetweenTheRibs, UpTheBank };
    const struct {
        xVec3 at;
        Footing footing = Footing::Ground;
    } trees[] = {
        {{9, 0, 2}, Footing::Mound},
        {betweenTheRibs(0, 1), Footing::BetweenTheRibs},
        {{-13, 0, 19}},
        {{-7, 0, -9}},
        {betweenTheRibs(2, 1), Footing::BetweenTheRibs},
        {upTheLowTerracesWestBank(47), Footing::UpTheBank},
        {{9, 4, 60}, Footing::Mound},
        {{-13, 4, 60}, Footing::Mound},
        {{6.5f, 4, 81.5f}, Footing::Mound},
    };
    u32 seed = 0;
    for (const auto& [at, footing] : trees) {
        ++seed;
        land.put(seed % 3 ? tree(seed) : pine(seed), at, seed * 70.0f);
        // A rock beside a trunk between two banks or up a bank would give footing on them.
        if (footing == Footing::BetweenTheRibs || footing == Footing::UpTheBank) {
            continue;
        }
        const bool onAMound = footing == Footing::Mound;
        const float risen = onAMound ? treeMoundHeightAt(besideTheTrunk.length()) : 0.0f;
        if (onAMound) {
            land.footless(treeMound(at));
            land.keepClear(at, treeMoundReach);
        }
        const float inward = at.x > 0 ? -1.0f : 1.0f;
        land.put(seed % 2   ? bush(seed)
                 : onAMound ? rockInTreeMound(seed)
                            : rock(seed),
                 at + xVec3{inward * besideTheTrunk.x, risen, besideTheTrunk.z}, seed * 50.0f);
    }
    const Patch meadows[] = {{{0, 0, 10}, 34, 44}, {{0, 1.4f, 43}, 34, 17}, {{0, 4, 73}, 32, 36}};
    for (const Patch& meadow : meadows) {
        land.scatter(grassTuft, meadow, 110);
        land.scatter(flowers, meadow, 45);
    }
}

/// Banks at the cliffs' feet, on each level of the valley up to the lookout and the round house,
/// which stand too near the cliffs for one. Each runs from the first place's side of the valley to
/// the second's, the way that the outline turns from +Z toward +X. The valley floor's bank gives
/// no footing: the kerb before the low terrace runs into it at the height of its brow, and one who
/// walks along the kerb's top, or drops off the terrace onto the bank, slides back off it rather
/// than walk up it to the cliff. The low terrace's banks give none either, so that their fronts
/// are as low, and the camera behind one who backs into them sees him down to his knees.
void addScree(Landscape& land) {
    constexpr float east = valley.width / 2;
    constexpr float west = -east;
    constexpr float lowFront = lowTerrace.centre.z - lowTerrace.depth / 2;
    constexpr float highFront = highTerrace.centre.z - highTerrace.depth / 2;
    // Where the low terrace's face meets the cliffs, the valley floor's bank runs on under the
    // terrace and the terrace's bank runs on over the valley floor's, each at its full height
    // there rather than dwindling into the cliff: that would leave a slot between the bank and the
    // kerb before the face, and a way from the terrace onto the top of the bank below. So too where
    // the high terrace's face meets them, where one who backs along its foot into a dwindling bank
    // would have the camera pressed against him between the face and the rock.
    constexpr float underTheLowTerrace = lowFront + 4.0f;
    constexpr float overTheValleyFloor = lowFront - 3.0f;
    constexpr float underTheHighTerrace = highFront + 4.0f;
    constexpr float overTheLowTerrace = highFront - 3.0f;
    enum class Footing { Given, None };
    const struct {
        xVec3 from, to;
        float floor;
        Footing footing;
    } stretches[] = {
        // round the valley's foot
        {{east, 0, underTheLowTerrace}, {west, 0, underTheLowTerrace}, 0.0f, Footing::None},
        {{east, 0, underTheHighTerrace},
         {east, 0, overTheValleyFloor},
         lowTerrace.centre.y,
         Footing::None},
        {{west, 0, overTheValleyFloor},
         {west, 0, underTheHighTerrace},
         lowTerrace.centre.y,
         Footing::None},
        // round the high terrace's far end, behind the lookout, the gateway and the round house
        {{west, 0, overTheLowTerrace},
         {east, 0, overTheLowTerrace},
         highTerrace.centre.y,
         Footing::None},
    };
    for (const auto& stretch : stretches) {
        const bool footless = stretch.footing == Footing::None;
        Mesh bank = scree(valley, stretch.floor, stretch.from, stretch.to,
                          footless ? ScreeFront::Low : ScreeFront::High);
        if (footless) {
            land.footless(std::move(bank));
        } else {
            land.solid(std::move(bank));
        }
    }
    // The terraces' faces are jumped, so a kerb, not a bank, keeps a hero off them. Each runs
    // across the valley, its ends in the cliffs.
    constexpr float intoTheCliffs = 10.0f;
    const struct {
        const Patch& terrace;
        float floor;
    } kerbs[] = {{lowTerrace, 0.0f}, {highTerrace, lowTerrace.centre.y}};
    for (const auto& [terrace, floor] : kerbs) {
        const float front = terrace.centre.z - terrace.depth / 2;
        land.solid(kerb(terrace, floor, {east + intoTheCliffs, 0, front},
                        {west - intoTheCliffs, 0, front}));
    }
    // Where the high terrace's kerb runs into the low terrace's banks, its top stands over their
    // risers, so that one who walks along it to its end stepped over their toes and on in under
    // their tops, into the hollow beneath the high terrace's bank, with the camera pressed against
    // him. A bank that gives no footing stands on the kerb's top at each end instead, its riser
    // over the kerb, and runs on under the high terrace past the corners where the face turns
    // back, so that it dwindles only before the kerb's brow.
    constexpr float highKerbTop = lowTerrace.centre.y + 0.3f;  ///< Where it meets the face.
    constexpr float pastTheHighKerbsCorners = highFront + 8.0f;
    constexpr float beforeTheHighKerb = highFront - kerbWidth - 1.0f;
    land.footless(scree(valley, highKerbTop, {east, 0, pastTheHighKerbsCorners},
                        {east, 0, beforeTheHighKerb}, ScreeFront::Low));
    land.footless(scree(valley, highKerbTop, {west, 0, beforeTheHighKerb},
                        {west, 0, pastTheHighKerbsCorners}, ScreeFront::Low));
}

/// One who stands on the top of the kerb before the high terrace's face, which is level, can walk
/// on up to the face, too tall for the camera behind him to see over: there it looks down on him
/// from high above instead. The box holds the middle of one who stands on the kerb, but not of one
/// on the floor before it, nor of one who jumps over it onto the terrace. The view comes in quickly:
/// one who backs across the kerb reaches the face within half a second, and a slower swing would
/// leave the camera beyond the brow, to drop onto him as the brow came between them.
void viewOverTheHighKerb(Scene& scene) {
    constexpr float front = highTerrace.centre.z - highTerrace.depth / 2;
    constexpr float floor = lowTerrace.centre.y;
    constexpr float brow = front - kerbWidth - 0.2f;
    constexpr float beyondTheWobble = 0.8f;
    constexpr float belowTheTop = 0.7f;  ///< Above the middle of one who stands on the floor.
    constexpr float aboveTheTop = 1.3f;
    constexpr float side = valley.width / 2;
    constexpr float blendSeconds = 0.4f;
    viewWithin(scene, "HIGH KERB VIEW", {-side, floor + belowTheTop, brow},
               {side, floor + aboveTheTop, front + beyondTheWobble})
        .pitch(fromAbovePitch)
        .blend(blendSeconds);
}

/// One who stands on the top of the kerb before the low terrace's face is looked down on as on the
/// high terrace's kerb. Its box stands in from the kerb's brow, and holds only the middle of one
/// who stands on the kerb, since the way up onto the low terrace is a single jump over the kerb
/// from just before it.
void viewOverTheLowKerb(Scene& scene) {
    constexpr float front = lowTerrace.centre.z - lowTerrace.depth / 2;
    constexpr float inFromTheBrow = 1.0f;
    constexpr float beyondTheWobble = 1.5f;  ///< Where the face stands back, by the west cliff.
    constexpr float belowTheMiddle = 0.72f;  ///< Of one who stands on the kerb's top.
    constexpr float aboveTheMiddle = 1.0f;
    constexpr float side = valley.width / 2;
    viewWithin(scene, "LOW KERB VIEW", {-side, belowTheMiddle, front - kerbWidth + inFromTheBrow},
               {side, aboveTheMiddle, front + beyondTheWobble})
        .pitch(fromAbovePitch);
    // At the east end the kerb's top runs into the cliff's bank, which rises behind one who drops
    // onto it off the terrace's corner: the camera behind him as he fell came up against the bank
    // at his head until he landed in the box, and from there it swung up past the cliff's brow.
    // Over that end the view already holds him on the terrace's brow, and on as he falls.
    constexpr float eastEnd = side - 8.0f;
    constexpr float overTheTerracesMiddle = lowTerrace.centre.y + 1.0f;
    viewWithin(scene, "LOW KERB EAST END VIEW",
               {eastEnd, aboveTheMiddle, front - kerbWidth + inFromTheBrow},
               {side, overTheTerracesMiddle, front + beyondTheWobble})
        .pitch(fromAbovePitch);
}

/// The lookout's top and faces, by which the views about it lay out their boxes.
constexpr float lookoutTop = lookout.centre.y;
constexpr float lookoutSouth = lookout.centre.z - lookout.depth / 2;
constexpr float lookoutNorth = lookout.centre.z + lookout.depth / 2;
constexpr float lookoutWest = lookout.centre.x - lookout.width / 2;
constexpr float lookoutEast = lookout.centre.x + lookout.width / 2;
/// How high over the high lawn the views about the lookout hold: from below the middle of one who
/// stands on the lawn to below the middle of one on the toadstool before the south face.
constexpr float lookoutViewsOverTheLawn = 0.2f;
constexpr float lookoutViewsUpTo = 1.6f;
/// The swing of those views about the lookout that one who backs across the lawn comes into only
/// shortly before the rock.
constexpr float lookoutViewsQuickBlendSeconds = 0.4f;

/// One who backs up the high lawn into the lookout's south face, where the toadstools that lead up
/// to it leave no room for a bank, is looked down on from high above rather than with the camera
/// pressed against the rock. The box holds the middle of one who stands on the lawn before the
/// face and round its east corner, but not of one on the toadstools, nor of one who comes down off
/// the lookout's east side on the way to the gateway.
void viewBeforeTheLookout(Scene& scene) {
    constexpr float floor = highTerrace.centre.y;
    /// From the face, over the lawn: as far as the camera stands behind one who backs up it, so that
    /// the view is under way as the camera comes to the rock, rather than pressed against it first.
    constexpr float out = 5.0f;
    constexpr float roundTheCorners = 1.0f;
    viewWithin(
        scene, "LOOKOUT VIEW",
        {lookoutWest - roundTheCorners, floor + lookoutViewsOverTheLawn, lookoutSouth - out},
        {lookoutEast + roundTheCorners, floor + lookoutViewsUpTo, lookoutSouth + roundTheCorners})
        .pitch(fromAbovePitch);
}

/// So too one who backs into the lookout's north face, from the lawn between it and the bank round
/// the terrace's far end, which leaves no room for a bank of its own: he slid along the face and
/// round its corner with the camera pressed against the rock. The box holds the middle of one who
/// stands on the lawn behind the face, but not of one who comes down off the lookout's east side on
/// the way to the gateway, before its north-east corner. The view comes in quickly, as over the
/// high kerb: the strip is so narrow that one who backs across it reaches the face within a second.
void viewBehindTheLookout(Scene& scene) {
    constexpr float floor = highTerrace.centre.y;
    /// From the face, over the lawn, as before the south face.
    constexpr float out = 5.0f;
    constexpr float roundTheCorners = 1.0f;
    viewWithin(scene, "LOOKOUT BACK VIEW",
               {lookoutWest - roundTheCorners, floor + lookoutViewsOverTheLawn,
                lookoutNorth - roundTheCorners},
               {lookoutEast + roundTheCorners, floor + lookoutViewsUpTo, lookoutNorth + out})
        .pitch(fromAbovePitch)
        .blend(lookoutViewsQuickBlendSeconds);
}

/// Which of the views about the lookout holds where their boxes overlap: the view over its top and
/// those before and behind it the least, then the one off its south-east corner, then those beside
/// it and down its sides. One who comes into a higher one while a lower one holds has the swing
/// start again from where the camera is, at the higher one's pace; one who comes into a lower one
/// keeps the swing he has.
enum class LookoutViewPriority : int { OverTheTopBeforeOrBehind = 0, OffTheCorner = 1, Beside = 2 };

/// A view about the lookout, over a box turned by `yaw`, that swings in quickly.
void quickLookoutView(Scene& scene, const std::string& name, const xVec3& lower, const xVec3& upper,
                      float pitch, LookoutViewPriority priority, float yaw = 0.0f) {
    viewWithin(scene, name, lower, upper, yaw)
        .pitch(pitch)
        .blend(lookoutViewsQuickBlendSeconds)
        .priority(static_cast<int>(priority));
}

/// So too one who backs into the lookout's east or west face, between the views before and behind
/// it, where the camera stayed pressed against the rock, or who backs across the lawn into a corner
/// and came into the view before the face only at the corner. One who runs off the top on the east,
/// on the way to the gateway, lands farther out over the lawn than the box reaches, and keeps the
/// usual view; one who only steps off lands at the foot of the face, with the camera against the
/// rock behind him, and is looked down on instead. The west box holds the middle of one who stands
/// on the turf at the foot of the face too. Each box runs round the corners into the boxes before
/// and behind, and stands over them, so that one who comes into both at once keeps its quick swing
/// rather than have the slower one start the swing again.
void viewBesideTheLookout(Scene& scene) {
    constexpr float floor = highTerrace.centre.y;
    /// From the face, over the lawn: short of where one who runs off the top lands.
    constexpr float out = 3.0f;
    constexpr float intoTheRock = 1.0f;
    constexpr float roundTheCorners = 1.0f;
    const struct {
        const char* name;
        float from, to;
    } sides[] = {
        {lookoutEastViewName, lookoutEast - intoTheRock, lookoutEast + out},
        {"LOOKOUT WEST VIEW", lookoutWest - out, lookoutWest + intoTheRock},
    };
    for (const auto& [name, from, to] : sides) {
        quickLookoutView(scene, name,
                         {from, floor + lookoutViewsOverTheLawn, lookoutSouth - roundTheCorners},
                         {to, floor + lookoutViewsUpTo, lookoutNorth + roundTheCorners},
                         fromAbovePitch, LookoutViewPriority::Beside);
    }
}

/// So too one who backs aslant across the lawn into the lookout's south-east corner, where the
/// views before and beside it reach only square out from its faces: the camera behind him came to
/// the rock at the corner while he was still outside both boxes, and stayed pressed against it and
/// him as he backed in. The box runs out from the corner along the way he comes, narrow enough to
/// leave out one who runs off the top toward the gateway, who lands out on the lawn to one side of
/// it. Where it meets the views beside the faces they hold, so that one who backs along the east
/// face into it keeps the swing that he has.
void viewOffTheLookoutsCorner(Scene& scene) {
    constexpr float floor = highTerrace.centre.y;
    constexpr float southEast = 0.375f;  ///< Turns from +Z toward +X.
    constexpr float headingOut = 360.0f * southEast;
    /// Along the way out from the corner: past where the camera behind one who comes to it stands.
    constexpr float out = 6.0f;
    constexpr float intoTheRock = 1.0f;
    constexpr float halfWidth = 2.0f;
    const xVec3 corner = lookout.edge(southEast);
    const xVec3 outward = (corner - lookout.centre).horizontal().normal();
    const xVec3 middle = corner.horizontal() + outward * ((out - intoTheRock) / 2);
    const float halfLength = (out + intoTheRock) / 2;
    quickLookoutView(scene, lookoutCornerViewName,
                     middle + xVec3{-halfWidth, floor + lookoutViewsOverTheLawn, -halfLength},
                     middle + xVec3{halfWidth, floor + lookoutViewsUpTo, halfLength},
                     fromAbovePitch, LookoutViewPriority::OffTheCorner, headingOut);
}

/// One who walks off the lookout's top, rather than run off it, drops close by the face, below the
/// top's edge, which came between him and the camera behind him on the top: the camera was pressed
/// against the brow at his head as he fell. On the top, and down its faces as far as the views
/// about its foot, the camera looks down on him more steeply, so that the brow comes between them
/// only once he has fallen farther, by which time one who only stepped off is within the view down
/// the face. One who runs off, on the way to the gateway, is past that view before he has fallen
/// far, and keeps this one as he flies on, until he leaves its box.
void viewOverTheLookoutsTop(Scene& scene) {
    constexpr float floor = highTerrace.centre.y;
    constexpr float pastTheFaces = 1.0f;
    constexpr float overTheTop = 3.0f;
    constexpr float steeper = 45.0f;  ///< Degrees beyond the follow camera's own pitch.
    quickLookoutView(
        scene, "LOOKOUT TOP VIEW",
        {lookoutWest - pastTheFaces, floor + lookoutViewsUpTo, lookoutSouth - pastTheFaces},
        {lookoutEast + pastTheFaces, lookoutTop + overTheTop, lookoutNorth + pastTheFaces}, steeper,
        LookoutViewPriority::OverTheTopBeforeOrBehind);
}

/// One who steps off the lookout's east, west or north edge, falling close by the face, is looked
/// down on from above on the way down to the views about the face's foot. The box stands out from
/// the face only as far as one who steps off it falls, and down from a little below the top's edge:
/// one who runs off the east edge is farther out by the time he has fallen that far. Before the
/// south face there is none, since one who jumps up from the highest toadstool passes there.
void viewDownTheLookoutsSides(Scene& scene) {
    constexpr float floor = highTerrace.centre.y;
    constexpr float out = 1.2f;
    constexpr float intoTheRock = 1.0f;
    constexpr float belowTheEdge = 0.3f;  ///< The middle of one who has fallen 0.8 from the top.
    const struct {
        const char* name;
        xVec2 from, to;  ///< (x, z)
    } sides[] = {
        {lookoutEastFaceViewName,
         {lookoutEast - intoTheRock, lookoutSouth},
         {lookoutEast + out, lookoutNorth}},
        {"LOOKOUT WEST FACE VIEW",
         {lookoutWest - out, lookoutSouth},
         {lookoutWest + intoTheRock, lookoutNorth}},
        {"LOOKOUT NORTH FACE VIEW",
         {lookoutWest, lookoutNorth - intoTheRock},
         {lookoutEast, lookoutNorth + out}},
    };
    for (const auto& [name, from, to] : sides) {
        quickLookoutView(scene, name, {from.x, floor + lookoutViewsUpTo, from.y},
                         {to.x, lookoutTop - belowTheEdge, to.y}, fromAbovePitch,
                         LookoutViewPriority::Beside);
    }
}

// The opening: the camera flies down the valley from the spatula, and meets Corvel running in.

constexpr float arrivalTime = 4.0f;
constexpr float stopTime = 6.2f;
constexpr float openingLength = 8.5f;

xVec3 corvelAt(float time) {
    return {0.0f, 0.0f, 4.0f * std::min(time - stopTime, 0.0f)};
}

void actCorvel(Pose& pose, float time) {
    const Temper eager = {.bounce = 1.2f};
    const Move running = moves::run(eager);
    const Move waving = moves::waveHello(eager);
    const auto stanceAt = [&](float at) {
        const float settled = smoothStep(stopTime - 0.2f, stopTime + 0.2f, at);
        return running.stanceAt(std::fmod(at, running.duration)) * (1.0f - settled) +
               waving.stanceAt(std::fmod(at, waving.duration)) * settled;
    };
    corvel::figure().pose(pose, {openingLength + 1.0f, stanceAt}, time);
    pose.move(0, corvelAt(std::max(time, arrivalTime)));
}

/// Corvel calls out from the middle of the picture, between the flute and the harp.
StereoWave openingSound() {
    StereoWave sound =
        Tune({.tempo = 120}, "C F G C")
            .melody(
                timbres::flute, 1.0f,
                "G5 - E5 - C6 - - - | A5 - F5 - C6 - - - | B5 A5 G5 - D6 - B5 - | C6 - - - . . . .",
                across::nearLeft)
            .accompany(timbres::harp, 0.55f, "C3", "1 5 8 0 8 5 8 5", across::right)
            .stereo();
    sound.normalize(channelPeakFor(0.5f));
    const Wave call = babble("Here I am at last!", voices::corvel).normalize(channelPeakFor(0.4f));
    sound.left.add(call, stopTime + 0.2f);
    sound.right.add(call, stopTime + 0.2f);
    return sound;
}

void addOpening(Scene& scene) {
    Cutscene& opening = scene.place<Cutscene>(openingName, firstStoryCutscene, openingLength);
    opening.shot(0.0f, [](float time) {
        const float flown = smoothStep(0.6f, arrivalTime + 1.2f, time);
        const xVec3 eye =
            xVec3{-6.5f, 11.0f, 77.5f} * (1.0f - flown) + xVec3{0, 4.0f, 8.0f} * flown;
        return Cutscene::View{eye, lookout.centre + xVec3{9.0f * flown, 0.8f - 6.0f * flown, 0}};
    });
    opening.shot(arrivalTime, [](float time) {
        const float turned = smoothStep(arrivalTime, openingLength, time);
        return Cutscene::View{{2.2f - 1.4f * turned, 0.9f, 3.2f - 0.6f * turned},
                              corvelAt(time) + xVec3{0, 0.7f, 0},
                              55.0f};
    });
    for (const char* part : {corvel::bodyModel, corvel::leftWingModel, corvel::rightWingModel}) {
        opening.residentActor(part, corvel::figure().rig(), actCorvel);
    }
    opening.actor("opening spatula", collectable(PickupItem::Spatula), [](Pose& pose, float time) {
        pose.move(0, lookout.centre + xVec3{0, 1.0f, 0}).turnY(0, 90.0f * time);
    });
    const StereoWave sound = openingSound();
    opening.track(sound.left).track(sound.right);

    // The counter is saved, so the opening plays once in a game.
    const Talk goal = hint(scene, "GOAL",
                           "The old bell of Marrowdeep rings only for " +
                               stressed("golden spatulas") + ". Find them all!",
                           5.0f);
    const Name visits =
        scene.counter(visitsName).persistent().on(Event::Count1, opening, Event::Preload);
    const Name game =
        scene.dispatcher(gameDispatcher).on(Event::SceneEnter, visits, Event::Increment);
    opening.on(Event::Play, game, Event::HideHud)
        .on(Event::Done, game, Event::ShowHud)
        .link(goal.startedBy(Event::Done));
}

}  // namespace

void addMossgate(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::mossgate);
    setStage(scene, morning);
    scene.marker(startMarker, {});
    taskArrival(scene, 1, {});
    opensTask(scene, 1);

    Landscape land(morning);
    land.solid(ground(valley) + valleyWall(valley, 15));
    addScree(land);
    land.solid(plateau(lowTerrace, 1.4f));
    land.solid(plateau(highTerrace, 2.6f));
    addRibWalk(scene, land);
    addLowTerrace(scene, land);
    addHighTerrace(scene, land);
    viewOverTheHighKerb(scene);
    viewBeforeTheLookout(scene);
    viewBehindTheLookout(scene);
    viewBesideTheLookout(scene);
    viewOffTheLookoutsCorner(scene);
    viewOverTheLookoutsTop(scene);
    viewDownTheLookoutsSides(scene);
    viewOverTheLowKerb(scene);
    plant(land);
    land.addTo(scene);

    addOpening(scene);
}

}  // namespace sample
