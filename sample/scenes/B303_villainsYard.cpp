// The villain's yard, behind the north arena's bars: three stone decks end to end in a walled scrap
// yard at dusk, each with a fuse in an iron cage. The Baron hides while two robots hold the first
// deck, then swoops in to fire. A cruise bubble knocks him out of the sky, which lifts the cage of
// the deck he fought over for a while; breaking its fuse and stepping onto the next deck brings him
// there. The third fuse lights the way on.

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Destructible.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "bosses/villain/dorrigTweak.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/audio/sounds.h"
#include "sample/audio/speech.h"
#include "sample/characters/heroes.h"
#include "sample/characters/robots.h"
#include "sample/characters/villain.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/pieces/views.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/scenes/townPlan.h"
#include "sample/scenes/villainsYardPlan.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace villainsYard;

constexpr Daylight dusk = {
    .towardSun = {-0.6f, 0.35f, 0.7f},
    .sun = rgb(0x9C6A48),
    .skyLight = rgb(0x6A6488),
    .haze = rgb(0xB08878),
    .zenith = rgb(0x3A3060),
    .fogStart = 50.0f,
    .fogEnd = 140.0f,
};

constexpr Color iron = rgb(0x4C4C58);
constexpr Color fuseGold = rgb(0xFFC838);

/// The yard's floor and its wall all round, with a bank at the wall's foot that keeps a hero who
/// backs up to it in the picture. The bank gives no footing, so that one who hops onto it slides
/// back off rather than walk on up it and back into the wall, and its front is low enough for the
/// camera behind one who backs into it to see him whole. Low heaps of scrap lie between the bank
/// and the decks, low enough for the camera behind a hero who backs into one to see over it.
void addYardFloor(Landscape& land) {
    const Patch yard = {.centre = {0, 0, 34}, .width = 56, .depth = 84, .squareness = 6.0f};
    land.solid(ground(yard, tile::earth) + valleyWall(yard, 9.0f));
    // Two banks, east and west, each running a little past the north and south ends into the
    // other, so that neither dwindles where a hero can back into the wall.
    constexpr float overlap = 8.0f;
    const xVec3 north = yard.centre + xVec3{0, 0, yard.depth};
    const xVec3 south = yard.centre - xVec3{0, 0, yard.depth};
    const xVec3 westward = {-overlap, 0, 0};
    land.footless(scree(yard, 0.0f, north + westward, south + westward, ScreeFront::Low) +
                  scree(yard, 0.0f, south - westward, north - westward, ScreeFront::Low));
    for (const float side : {-1.0f, 1.0f}) {
        for (int heap = 0; heap < 4; ++heap) {
            const xVec3 at = {side * 18.0f, 0, 8.0f + 17.0f * static_cast<float>(heap)};
            land.solid(dome(2.5f + 0.4f * static_cast<float>(heap % 2), 8)
                           .scaled({1, 0.3f, 1})
                           .moved(at)
                           .painted(rgb(0x6C5C50)));
        }
    }
}

std::string numbered(const char* what, int territory) {
    return std::string(what) + " " + std::to_string(territory + 1);
}

/// How far the cage's lid reaches out beyond its bars.
constexpr float lidOverhang = 0.1f;

/// The cage's lid, solid over its bars.
Mesh cageLid() {
    constexpr float lidHalf = cageHalf + lidOverhang;
    return boxBetween({-lidHalf, cageHeight, -lidHalf}, {lidHalf, cageHeight + 0.15f, lidHalf})
        .painted(iron);
}

/// Bars round a square, open below, with a lid: it slides up out of the way and back down.
Mesh cageMesh() {
    Mesh bars;
    constexpr int perSide = 4;
    for (int i = 0; i < perSide; ++i) {
        const float along = -cageHalf + 2.0f * cageHalf * static_cast<float>(i) / (perSide - 1);
        for (const xVec3& at : {xVec3{along, 0, -cageHalf}, xVec3{along, 0, cageHalf},
                                xVec3{-cageHalf, 0, along}, xVec3{cageHalf, 0, along}}) {
            bars += cylinder(0.07f, cageHeight, 6).moved(at);
        }
    }
    return bars.painted(iron) + cageLid();
}

/// One who backs up to a territory's cage, or toward it from the yard's floor below the deck's edge
/// beyond it, is looked down on from high above, under the lid while the cage is up: from behind,
/// the camera would come in through the bars and stop under the lid among them, where a bar or the
/// lid fills the picture. The box holds the middle of one who stands by the cage or beneath it.
void addCageView(Scene& scene, int territory) {
    // Far enough beyond the lid's edge, with a quick enough blend, for the view to have come
    // round before one who backs up at a run reaches the cage.
    constexpr float out = 2.5f;
    constexpr float blendSeconds = 0.4f;
    constexpr float belowTheDeck = -0.8f;
    constexpr float overTheDeck = 1.6f;  ///< Below the middle of one on the lid.
    constexpr float beyondTheEdge = 1.5f;
    constexpr float reach = cageHalf + lidOverhang + out;
    const xVec3 cage = fusePlace(territory);
    viewWithin(scene, numbered("CAGE VIEW", territory),
               {cage.x - reach, deckTop + belowTheDeck, cage.z - reach},
               {deckHalf + beyondTheEdge, deckTop + overTheDeck, cage.z + reach})
        .pitch(fromAbovePitch)
        .blend(blendSeconds);
}

/// A glowing fuse on a stand: one blow breaks it.
Mesh fuseMesh() {
    return cylinder(0.45f, 0.3f, 10).painted(iron) +
           cylinder(0.32f, 0.9f, 10).moved({0, 0.3f, 0}).painted(fuseGold) +
           sphere(0.3f, 8).moved({0, 1.3f, 0}).painted(rgb(0xFFF0A0)).unlit();
}

/// One of the villain's territories: its deck, its marker, its fuse in a cage and the timer that
/// keeps the cage up, gathered in a group that the villain owns by the territory's number.
Group& addTerritory(Scene& scene, Npc& villain, int territory, const Name& deckModel,
                    const Name& cage, const Name& fuse) {
    const xVec3 middle = deckCentre(territory);
    const Name deck = scene.platform(numbered("DECK", territory), deckModel).at(middle);
    const Name marker = scene.movePoint(numbered("RING", territory))
                            .at(middle + xVec3{0, markerHeight, 0})
                            .zone(markerZone);
    const Name fuseName = scene.destructible(numbered(fuseStem, territory), fuse)
                              .at(fusePlace(territory))
                              .brokenBy({DestructHit::Melee, DestructHit::BubbleBash});
    Platform& cageBars = scene.platform(numbered(cageStem, territory), cage)
                             .at(fusePlace(territory))
                             .slides(Axis::Y, 2.8f, 0.6f, {0.3f, 0.3f});
    Timer& timer = scene.timer(numbered("CAGE TIMER", territory))
                       .seconds(cageOpenSeconds)
                       .on(Event::Run, cageBars, Event::Forward);
    timer.on(Event::Expired, timer, Event::Reset);
    // After his fall over the guarded deck the villain moves on, and he follows the player only
    // between the decks that no robots held: he never comes back to lift its cage again.
    if (territory != guardedDeck) {
        timer.on(Event::Expired, cageBars, Event::Reverse);
    }
    Group& group = scene.group(numbered("TERRITORY", territory));
    group.of({marker, deck, fuseName, timer.name()});
    villain.on(Event::Unknown, group.name(), Event::ConnectIOwnYou,
               {static_cast<float>(territory + 1)});
    pickup(scene, numbered(deckHealthName, territory), PickupItem::Underwear,
           middle + xVec3{-6.5f, 0, -6.5f});
    pickup(scene, numbered(deckSpareHealthName, territory), PickupItem::Underwear,
           middle + xVec3{-6.5f, 0, 6.5f});
    return group;
}

/// Two robots of the works hold the first deck.
void addGuards(Scene& scene, Group& territory) {
    const xVec3 middle = deckCentre(guardedDeck);
    const Name home = scene.movePoint("GUARDS HOME").at(middle + xVec3{0, 0, 3}).arena(8.0f);
    constexpr struct {
        const char* name;
        xVec3 offset;
    } guards[] = {{guard1Name, {-3, 0, 5}}, {guard2Name, {3, 0, 5}}};
    for (const auto& [name, offset] : guards) {
        robot(scene, name, RobotKind::Zuruvu, middle + offset, home).facing(180);
        territory.add(name);
    }
}

/// The way on, dark until the last fuse breaks; the count of wins is saved, so it stays open. The
/// last fuse shows the prize too. Until then one who backs into it from the deck stops against a
/// foot's inner side within the doorway.
void addWayOn(Scene& scene, Landscape& land) {
    // On the yard's floor beyond the deck's edge, where the banks at its feet rest.
    gateway(scene, land, finalFightGatewayName, {wayOn.x, 0, wayOn.z}, 180,
            {.scene = sceneCode::finalFight,
             .marker = arrivalFrom(sceneCode::villainsYard),
             .title = "the Final Fight"});
    viewUnderTheCrown(scene, finalFightGatewayName, {wayOn.x, 0, wayOn.z}, 180);
    const Name won = gatewayOpenedByWin(scene, finalFightGatewayName, winCounterName, "B303 GAME");
    Counter& fuses = scene.counter("FUSES LEFT").startingAt(territoryCount);
    for (int territory = 0; territory < territoryCount; ++territory) {
        scene.find<Destructible>(numbered(fuseStem, territory))
            .on(Event::Destroy, fuses.name(), Event::Decrement);
    }
    fuses.on(Event::Expired, won, Event::Decrement);
    Pickup& yardPrize = spatula(scene, prizeName, prize).withheld();
    taskArrival(scene, 1, arrival);
    opensTask(scene, 1);
    completesTask(scene, 1, yardPrize, Event::Pickup);
    fuses.on(Event::Expired, yardPrize, Event::CollisionVisibleOn);
}

/// Open at all times, won or not.
void addWayHome(Scene& scene, Landscape& land) {
    gateway(scene, land, homeGateway, homeGate, homeGateYaw,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::villainsYard),
             .yaw = town::northArenaYaw,
             .title = homeTitle});
    viewUnderTheCrown(scene, homeGateway, homeGate, homeGateYaw, crownReachAcrossTheBanks);
}

/// The presenter's lines for the Baron's fight, by the names of his clips.
const std::vector<std::pair<std::string, std::string>> presenterWords = {
    {newsLine::fab1073, "Live from the scrap yard, folks: the Baron is in the house!"},
    {newsLine::fab1074, "And he has brought his ray gun!"},
    {newsLine::fab1076, "That fuse by the cage! Break it!"},
    {newsLine::fab1028, "The cage is up! Now's the moment!"},
    {newsLine::fab1037, "Go for the fuse!"},
    {newsLine::fab1052, "Strike it before the cage comes down!"},
    {newsLine::fab1077, "The fuse is out!"},
    {newsLine::fab1081A, "What a blow!"},
    {newsLine::fab1081B, "He's reeling!"},
    {newsLine::fab1031, "Sparks everywhere!"},
    {newsLine::fab1082A, "Down he goes!"},
    {newsLine::fab1082B, "Right out of the sky!"},
    {newsLine::fab1013, "Bullseye!"},
    {newsLine::fab1041A, "A direct hit!"},
    {newsLine::fab1078, "The Baron is rattled!"},
    {newsLine::fab1079, "He won't like that one bit!"},
    {newsLine::fab1080, "Knocked clean off his saucer!"},
    {newsLine::fab1010, "Only two fuses stand in the way!"},
    {newsLine::fab1027, "He's wobbling!"},
    {newsLine::fab1067, "Keep the pressure on!"},
    {newsLine::fab1083, "One fuse left! Finish it!"},
    {newsLine::fab1006, "Ouch!"},
    {newsLine::fab1012, "That one stung!"},
    {newsLine::fab1016, "Watch those bolts!"},
    {newsLine::fab1024, "Keep moving, keep moving!"},
    {newsLine::fab1026, "Zapped!"},
    {newsLine::fab1065, "Get out of the beam!"},
};

/// The presenter calls the fight from the top of the yard's west wall, beside his set, looking
/// down on the middle deck, where no hero gets. On the yard's floor one who backed up to the set
/// would have the camera beyond it, and its box, at the height of a hero's chest, would hide him;
/// he also fits between the set and the presenter, under the box's edge.
void addPresenter(Scene& scene) {
    constexpr xVec3 presenterAt = {-31.5f, 11.0f, 52};
    constexpr float presenterYaw = 90.0f;
    newsPresenter(scene, newsPresenterName, presenterAt, presenterYaw);
    presenterLines(scene, presenterWords);
}

void addFight(Scene& scene, Landscape& land) {
    // Shorter, thinner beams than beside the robot: here he is the only danger.
    const VillainLook look = {
        .tuning = {{dorrig::tuningKey::beamFireTime, 3}, {dorrig::tuningKey::beamRate, 4}}};
    Npc& villain =
        villainBoss(scene, villainName, deckCentre(0) + xVec3{0, markerHeight, 14}, look);
    const Name deckModel = scene.model(
        "yard deck",
        Model(boxBetween({-deckHalf, -deckTop - 0.5f, -deckHalf}, {deckHalf, 0, deckHalf})
                  .tiled(tile::paving, 3.0f)));
    // The camera passes the bars but stops under the lid, rather than rise over it behind one who
    // stands beside the cage or below the deck's edge before it, where it would see only the lid.
    const Name cage = scene.model("yard cage", Model(cageMesh()));
    scene.table<CollisionTable>().blocksCameraAs(cage,
                                                 scene.model("yard cage lid", Model(cageLid())));
    const Name fuse = scene.model("yard fuse", Model(fuseMesh()));
    Group* guarded = nullptr;
    for (int territory = 0; territory < territoryCount; ++territory) {
        Group& group = addTerritory(scene, villain, territory, deckModel, cage, fuse);
        addCageView(scene, territory);
        guarded = territory == guardedDeck ? &group : guarded;
    }
    addGuards(scene, *guarded);
    addPresenter(scene);
    addWayOn(scene, land);
}

}  // namespace

void addVillainsYard(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::villainsYard);
    setStage(scene, dusk).at(arrival).facing(0);
    scene.marker(startMarker, arrival);
    ambienceAround(scene, arrival, sounds::crickets, sounds::breeze);
    scene.dispatcher("B303 GAME");

    Landscape land(dusk);
    addYardFloor(land);
    addFight(scene, land);
    addWayHome(scene, land);
    signpost(scene, land, "BARON SIGN", sign, signYaw,
             stressed(corvelName) +
                 " knocks the Baron out of the sky with a cruise bubble ({i:button_L}); then "
                 "{i:button_B} breaks the fuse whose cage he lifts.");
    checkpoint(scene, "B303 CHECKPOINT", arrival + xVec3{3, 0, 0}, 0, 2.0f);
    playTune(scene, scene.find<Dispatcher>("B303 GAME"), MusicTrack::XN);
    land.addTo(scene);
}

}  // namespace sample
