// The conveyor hall, behind the ring's far door: a works floor of belts round a pit of goo, a
// raised walk all round it, eight hooks over it with their boxes, and a fudge machine at its north
// end. Grumbo's robot double fights the hero on the floor, then Tewla on the walk as the goo
// rises, then the hero again from the walk.

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Pickup.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"
#include "bosses/base/bossSceneNames.h"
#include "bosses/conveyor/grumboSceneNames.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCFXCinematicNames.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/zAnimTableAsset.h"
#include "sample/art/buildings.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/audio/music.h"
#include "sample/audio/sounds.h"
#include "sample/characters/conveyorBoss.h"
#include "sample/characters/heroes.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/heights.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/resident/particles.h"
#include "sample/scenes/conveyorPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "sample/stage.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace conveyorHall;

// Both the stage and the landscape are given these lamps, so a change here keeps the two lit
// alike.
constexpr Daylight workLamps = {
    .towardSun = {0.3f, 0.85f, 0.4f},
    .sun = rgb(0x8C7A60),
    .skyLight = rgb(0x7E8498),
    .haze = rgb(0x4A4250),
    .zenith = rgb(0x2A2434),
    .fogStart = 40.0f,
    .fogEnd = 110.0f,
};

constexpr Color steel = rgb(0x7C8494);
constexpr Color rust = rgb(0x9C5A3C);

/// Riveted plates, as the works' fences are built of, in a colour of the hall's.
Mesh plated(const Mesh& mesh, Color color) {
    // The factor scales each channel: rust's red, 0x9C or 156, comes to about 203 of 255. A colour
    // with a channel above 0xC4 would go past full brightness here.
    return mesh.tiled(tile::paving, 1.5f).tinted(color * 1.3f);
}
// Tints the machine's spray. The pool itself is made without it, so the two have to be matched by
// hand.
constexpr Color gooGreen = rgb(0x7BD23C);

/// The lower floor round the pit, the pit's bed, the walk on its four sides, the ramp down from
/// the way in, and the hall's walls.
void addHall(Landscape& land) {
    const float x = floorHalf.x;
    const float z = floorHalf.z;
    const float px = pitHalf.x;
    const float pz = pitHalf.z;
    // Two slabs run the full width beyond the pit's ends, and two shorter ones fill in beside it
    // between -pz and pz. None overlap, and the pit's rectangle is left open with the floor's top
    // at 0.
    const Mesh floor = boxBetween({-x, -1, -z}, {x, 0, -pz}) + boxBetween({-x, -1, pz}, {x, 0, z}) +
                       boxBetween({-x, -1, -pz}, {-px, 0, pz}) +
                       boxBetween({px, -1, -pz}, {x, 0, pz});
    land.solid(floor.tiled(tile::paving, 3.0f));
    // The floor slabs' inner faces, from -1 up to 0, serve as the pit's sides. A bed between those
    // heights meets them without a gap, and it has to stay above -2 for this box to have any
    // height.
    land.solid(plated(boxBetween({-px, -2, -pz}, {px, pitBed, pz}), rust));

    const float wx = walkOuter.x;
    const float wz = walkOuter.z;
    const float top = walkHeight;
    // Laid out like the floor, one ring further out: the hole in the middle is exactly the floor's
    // rectangle. The boxes start at -1, so their inner faces also wall in the lower floor.
    const Mesh walk =
        boxBetween({-wx, -1, -wz}, {wx, top, -z}) + boxBetween({-wx, -1, z}, {wx, top, wz}) +
        boxBetween({-wx, -1, -z}, {-x, top, z}) + boxBetween({x, -1, -z}, {wx, top, z});
    land.solid(walk.tiled(tile::planks, 2.0f));
    // The ramp's rise is the walk's own height, so a change to walkHeight changes its slope while
    // its top stays level with the walk. A change to rampLength needs rampFoot looked at too.
    land.solid(
        ramp({rampWidth, top, rampLength}).turnedY(180).moved(rampFoot).tiled(tile::planks, 2.0f));

    constexpr float wallHeight = 9.0f;
    // The walls stand one unit thick outside the walk's edge, and the two along x reach one unit
    // further at both ends to close the corners.
    const Mesh walls = boxBetween({-wx - 1, -1, -wz - 1}, {wx + 1, wallHeight, -wz}) +
                       boxBetween({-wx - 1, -1, wz}, {wx + 1, wallHeight, wz + 1}) +
                       boxBetween({-wx - 1, -1, -wz}, {-wx, wallHeight, wz}) +
                       boxBetween({wx, -1, -wz}, {wx + 1, wallHeight, wz});
    land.solid(seenFromWithin(plated(walls, steel), {}));
    // Pillars along the walk's outer side, which the boss camera stands within.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-12.0f, 0.0f, 12.0f}) {
            // Each pillar is 0.8 wide and centred 0.6 in from the walk's edge, so it takes up the
            // strip from 0.2 to 1.0 inside the wall. The 0.4 is added after the side's sign, which
            // keeps the lower corner the lower one on both sides.
            land.solid(plated(boxBetween({side * (wx - 0.6f) - 0.4f, top, along - 0.4f},
                                         {side * (wx - 0.6f) + 0.4f, wallHeight, along + 0.4f}),
                              rust));
        }
    }
}

void addBelts(Scene& scene) {
    for (const Belt& belt : belts) {
        // A belt's centre is a point on the plan, so its y is the hall's z. Height and speed are
        // common to all the belts.
        conveyor(scene, belt.name, {belt.centre.x, beltTop, belt.centre.y}, belt.yaw, belt.length,
                 beltSpeed);
    }
}

void addGoo(Scene& scene) {
    // The pool is as large as the whole lower floor, not just the pit. At -0.5 it lies below the
    // floor's top, so the slabs hide it outside the pit; once raised above 0 it covers the floor
    // from wall to wall.
    gooPool(scene, grumboObject::goo, {0, -0.5f, 0}, 2 * floorHalf.x, 2 * floorHalf.z);
    // Steam drifts up from the pit's whole opening. Eight puffs a second that live at most 2.5
    // seconds make about twenty at once, and their colour fades to nothing so that they do not
    // vanish abruptly.
    scene.emitter(grumboObject::steamEmitter, particles::smoke)
        .at({0, 0, 0})
        .inRect(2 * pitHalf.x, 2 * pitHalf.z)
        .rate(8)
        .life({1.5f, 2.5f})
        .size(0.6f, 2.0f)
        .color(rgb(0xD8F0C8, 0x60), rgb(0xD8F0C8, 0))
        .velocity({0, 1.2f, 0}, 30);
}

/// A box on a crate leg, `width` across: what the hooks hold up out of sight until they are pulled.
Name boxModel(Scene& scene, const Name& name, float width) {
    // A model already made under this name is handed back as it is, whatever width is asked for
    // now. Boxes of another width therefore need a name of their own, as the back box has.
    if (scene.has(name)) {
        return name;
    }
    // The crate is shifted down by half its height of 1, and the heights at which boxes are placed
    // count from that shifted origin. Change the shift and those heights together.
    const Mesh crate =
        beveledBox({width, 1.0f, width}, 0.08f).moved({0, -0.5f, 0}).tiled(tile::planks, 1.2f);
    return scene.model(name, crate);
}

void addHooksAndBoxes(Scene& scene) {
    const Name crate = boxModel(scene, "b201 box model", hookBoxWidth);
    // Both loops run to fixed counts, so the plan must hold at least eight hooks and three box
    // places. The names put a literal 0 before the number, which gives two digits up to 9 only.
    for (int hook = 0; hook < 8; ++hook) {
        const xVec3& at = hooks[hook];
        swingPoint(scene, "SWINGHOOK 0" + std::to_string(hook + 1), at);
        for (int box = 0; box < 3; ++box) {
            const BoxPlace& place = hookBoxes[box];
            const std::string name =
                "WOODEN_PLAT_0" + std::to_string(hook + 1) + "_0" + std::to_string(box + 1);
            // Box places are given relative to each hook, so one set of three serves all eight.
            // For a hook at x 6, z 0, inward is {-1, 0, 0} and across is {0, 0, 1}; a place 2
            // inward and 1 across then lands at x 4, z 1. A hook right over the centre would have
            // no inward direction.
            const xVec3 inward = xVec3{-at.x, 0, -at.z}.normal();
            const xVec3 across = {inward.z, 0, -inward.x};
            const xVec3 ground =
                xVec3{at.x, 0, at.z} + inward * place.inward + across * place.across;
            // The height is the place's own, measured in the hall and not from the hook, so
            // raising a hook does not raise its boxes.
            scene.prop(name, crate).at({ground.x, place.height, ground.z});
        }
    }
    scene.prop(grumboObject::backBox, boxModel(scene, "b201 back box model", backBoxWidth))
        .at({0, 0.5f, 0});
}

/// Where the lever stands on the fudge machine.
constexpr xVec3 handlePlace = fudgePos + xVec3{0.9f, 3.2f, 2.2f};

/// The lever's: a root and the lever, which tips down when it is pulled.
Rig handleRig() {
    // The order of the bones matters: the lever is bone 1, the number that the mesh is bound to
    // and the pull turns. The prop and the cutscene actor share this rig.
    Rig rig;
    rig.add("root", -1, {});
    rig.add("lever", 0, {0, 0.2f, 0});
    return rig;
}

/// The lever on top of the fudge machine, whose second bone lifts the spray as it tips.
Name fudgeHandleModel(Scene& scene) {
    const Rig rig = handleRig();
    // Rod and knob lie along z at the height of the lever bone, 0.2, so they swing about the rod's
    // line rather than a point below it.
    const Mesh lever = (cylinder(0.08f, 1.4f, 6).turnedX(90).moved({0, 0.2f, 0.7f}) +
                        sphere(0.2f, 8).moved({0, 0.2f, 1.4f}).painted(colors::brick))
                           .painted(steel)
                           .boundTo(1);
    const Name body = scene.model("fudge handle", {{lever}, rig});
    AnimTable table(AnimTableBuilder::AutoEventSmall);
    table.play(animState::idle01,
               addClip(
                   scene, "FUDGE HANDLE IDLE", rig, 1.0f, [](Pose&, float) {}, 1.0f));
    // The tilt follows half a sine wave: none at the start, about 42 degrees at half a second, 60
    // at one second and none again at two. It begins and ends in the idle's pose, so going from
    // one to the other does not jump.
    table.play(animState::anim02,
               addClip(scene, "FUDGE HANDLE PULL", rig, 2.0f, [](Pose& pose, float time) {
                   const float pulled = std::sin(pi * std::clamp(time / 2.0f, 0.0f, 1.0f));
                   pose.turnX(1, 60.0f * pulled);
               }));
    // The prop is given this info's name and not the bare model's, since the info is what joins
    // the body to its animations.
    const Name info = "fudge handle.MINF";
    addModelInfo(scene, info,
                 {.parts = {{body}}, .animationTable = table.addTo(scene, "FUDGE HANDLE TABLE")});
    return info;
}

void addFudgeMachine(Scene& scene, Landscape& land) {
    scene.marker(grumboObject::fudgePos, fudgePos);
    // The machine stands 2.6 beyond the marker, which leaves the marked spot clear in front of it.
    // The lever's place is measured from the marker as well, and comes out on the machine's top,
    // 0.4 before its middle.
    const xVec3 machine = fudgePos + xVec3{0, 0, 2.6f};
    land.solid((plated(boxBetween({-1.6f, 0, -1.0f}, {1.6f, 3.2f, 1.0f}), rust) +
                cylinder(0.5f, 1.4f, 10).moved({0, 3.2f, 0}).painted(steel) +
                cylinder(0.25f, 1.0f, 8).turnedX(90).moved({0, 1.6f, -1.5f}).painted(steel))
                   .moved(machine));
    scene.prop(grumboObject::fudgeHandle, fudgeHandleModel(scene)).at(handlePlace).passable();
    // With a rate of zero it gives off nothing by itself. It sits at the spout's height, 1.6, and
    // sprays towards -z, the way the spout points; move the spout and this must follow.
    scene.emitter(emitterName::fudgeEmit, particles::drops)
        .at(machine + xVec3{0, 1.6f, -2.0f})
        .rate(0)
        .life({0.8f, 1.2f})
        .size(0.3f, 0.15f)
        .color(gooGreen)
        .velocity({0, 3, -5}, 25);
    // It starts switched off, with no place set and no speed, so its puffs would hang where they
    // are born.
    scene.emitter(emitterName::freezeBreathEmit, particles::glows)
        .off()
        .rate(30)
        .life({2.0f, 2.4f})
        .size(0.8f, 3.0f)
        .color(rgb(0xE8F6FF, 0xD0), rgb(0xBFE0FF, 0))
        .velocity({0, 0, 0});
}

/// What the presenter says of the fight, by the names of the boss's lines.
void addPresenterLines(Scene& scene) {
    // The keys are shared between scenes but the words belong to this one: fab1012 is a storm of
    // goo here and a dent in the final fight. Reword freely, but keep each key with the moment it
    // describes.
    presenterLines(
        scene, {
                   {newsLine::fab1036, "Dizzy! The big tin can has spun itself silly!"},
                   {newsLine::fab1042, "One more knock and Tewla is out of this one, folks!"},
                   {newsLine::fab1046, "He is pulling the fudge lever! The goo is on the rise!"},
                   {newsLine::fab1047, "Tewla takes the walk, and the goo takes the floor!"},
                   {newsLine::fab1049, "Another pull, another flood!"},
                   {newsLine::fab1050, "Corvel is back, and the goo is up to the rails!"},
                   {newsLine::fab1034, "Brrr! A blast of frost, and Corvel is a lolly!"},
                   {newsLine::fab1035, "Frozen stiff again!"},
                   {newsLine::fab1040, "Round and round he goes!"},
                   {newsLine::fab1053, "He is sitting there like a stack of pots!"},
                   {newsLine::fab1055, "What a scrap!"},
                   {newsLine::fab1056, "The crowd is on its feet!"},
                   {newsLine::fab1033, "Chilly in here, isn't it?"},
                   {newsLine::fab1037, "Look at him wobble!"},
                   {newsLine::fab1052, "He does not know which way is up!"},
                   {newsLine::fab1039A, "Hit him from behind!"},
                   {newsLine::fab1039B, "Get round the back!"},
                   {newsLine::fab1039C, "The back, the back!"},
                   {newsLine::fab1041A, "Now is the time!"},
                   {newsLine::fab1041B, "Go on, go on!"},
                   {newsLine::fab1038, "Seeing stars, and all of them tin!"},
                   {newsLine::fab1051, "Here comes the whirlwind!"},
                   {newsLine::fab1054, "Dizzy as a weathervane!"},
                   {newsLine::fab1006, "Ooh, that one stuck!"},
                   {newsLine::fab1007, "Not from the front, not from the front!"},
                   {newsLine::fab1008, "That tin is too thick up front!"},
                   {newsLine::fab1009, "Splat!"},
                   {newsLine::fab1012, "A spinning storm of goo!"},
                   {newsLine::fab1013, "And again! He never learns!"},
                   {newsLine::fab1014, "Patience pays, folks!"},
                   {newsLine::fab1016, "Right in the belly plates!"},
                   {newsLine::fab1028, "Goo everywhere!"},
                   {newsLine::fab1064, "Welcome to the works floor, where the belts never stop!"},
                   {newsLine::fab1065, "Sticky!"},
                   {newsLine::fab1067, "Messy, messy!"},
                   {newsLine::fab1081A, "A clean hit from behind!"},
                   {newsLine::fab1081B, "Right in the rivets!"},
               });
}

void addPickupsAndPresenter(Scene& scene) {
    addPresenterLines(scene);
    // The two pickups mirror each other across the hall and lie on the walk, above the floor that
    // the goo takes.
    pickup(scene, bossHealthPickupName(1), PickupItem::Underwear, {-walkMiddle.x, walkHeight, 8});
    pickup(scene, bossHealthPickupName(2), PickupItem::Underwear, {walkMiddle.x, walkHeight, 8});
    newsPresenter(scene, grumboObject::newsFish,
                  {-walkMiddle.x + 0.5f, walkHeight, walkMiddle.z - 0.5f}, 135);
}

/// The boss in a cutscene: standing where it waits, and looking the way it faces.
Motion bossActing(float yaw) {
    // The yaw is captured by value because the motion outlives this call. The standing pose is set
    // first, then the root is moved and turned, which carries the whole figure to its place.
    return [yaw](Pose& pose, float time) {
        conveyorBossStands(pose, time);
        pose.move(0, bossHome).turnY(0, yaw);
    };
}

void addHandleActor(Cutscene& cutscene) {
    // This names the bare model, not its info, with the rig it was built on. The pose moves only
    // the root, so the lever is seen at rest where the prop stands.
    cutscene.residentActor("fudge handle", handleRig(),
                           [](Pose& pose, float) { pose.move(0, handlePlace); });
}

Cutscene& roundCutscene(Scene& scene, const Name& manager, const char* data, float seconds,
                        const xVec3& eye, const xVec3& target) {
    Cutscene& cutscene = scene.place<Cutscene>(manager, data, seconds);
    // The camera climbs 0.1 a second while it keeps looking at the same target: over the second
    // round's 13 seconds it rises 1.3, from 8 to 9.3.
    cutscene.shot(0.0f, [eye, target](float time) {
        return Cutscene::View{eye + xVec3{0, 0.1f * time, 0}, target};
    });
    // The music is made to the cutscene's own length, so a change of seconds needs no other change
    // here.
    const StereoWave music = cutsceneMusic(seconds);
    cutscene.track(music.left).track(music.right);
    cutscene.residentActor(npcModelName::bossGrumboBind, conveyorBossRig(), bossActing(bossYaw));
    return cutscene;
}

void addCutscenes(Scene& scene, Npc& boss) {
    Dispatcher& game = scene.dispatcher("B201 GAME");
    Cutscene& opening =
        roundCutscene(scene, openingName, cinematicName::b2Open, 5.5f, {0, 6, -14}, {0, 2, 0});
    // The opening is set off by entering the scene and the ending by the boss's death. The round
    // cutscenes get no such link here and are known by their manager names.
    game.on(Event::SceneEnter, opening, Event::Preload);
    roundCutscene(scene, bossRoundManagerNames[0], "b2_round1", 2.0f, {0, 5, -12}, {0, 2, 0});
    roundCutscene(scene, bossRoundManagerNames[1], cinematicName::b2Round2, 13.0f, {-10, 8, -10},
                  {0, 2, 2});
    Cutscene& third = roundCutscene(scene, bossRoundManagerNames[2], cinematicName::b2Round3, 4.0f,
                                    {8, 7, -12}, {0, 2, 6});
    addHandleActor(third);
    constexpr float endingLength = 3.0f;
    // Built apart from the rounds because its camera climbs faster, 0.9 over its three seconds.
    // The boss's actor and the music must be added by hand here to match them.
    Cutscene& ending = scene.place<Cutscene>("ENDING", cinematicName::b2Ending, endingLength);
    const StereoWave music = cutsceneMusic(endingLength);
    ending.track(music.left).track(music.right);
    ending.shot(0.0f, [](float time) {
        return Cutscene::View{{0, 6 + 0.3f * time, -12}, {0, 1.5f, 0}};
    });
    addHandleActor(ending);
    ending.residentActor(npcModelName::bossGrumboBind, conveyorBossRig(), bossActing(bossYaw));
    boss.on(Event::Death, ending, Event::Preload);
    for (const Name& cutscene :
         {Name(openingName), Name(bossRoundManagerNames[0]), Name(bossRoundManagerNames[1]),
          Name(bossRoundManagerNames[2]), Name("ENDING")}) {
        // Each cutscene hides the HUD while it plays and brings it back when done. They are looked
        // up by name, so this comes after all five are placed, and a new cutscene has to be added
        // to the list.
        scene.find<Cutscene>(cutscene)
            .on(Event::Play, game, Event::HideHud)
            .on(Event::Done, game, Event::ShowHud);
    }
}

/// The way home opens with the win and stays open: the counter of wins is saved.
void addWayHome(Scene& scene, Landscape& land) {
    // Banked only beside its feet: the walk before them is too narrow for banks, and the way to it
    // runs behind them.
    gateway(scene, land, homeGateway, homeGate, homeGateYaw,
            {.scene = sceneCode::town,
             .marker = arrivalFrom(sceneCode::westArena),
             .yaw = 90,
             .title = homeTitle},
            GatewayBanks::BesideOnly);
    // Dark and closed until the fight is won, so that no one walks into an arch that leads nowhere.
    const Name won = gatewayOpenedByWin(scene, homeGateway, winCounterName, "B201 GAME");
    // The prize stays hidden until the ending is done, so it cannot be taken during the fight or
    // the cutscene. Taking it, not beating the boss, is what completes the task.
    Pickup& prize = spatula(scene, prizeName, safeGround + xVec3{0, 0, 4}).withheld();
    taskArrival(scene, 1, entry);
    opensTask(scene, 1);
    completesTask(scene, 1, prize, Event::Pickup);
    // The ending must already be placed, which is why the fight is added before the way home. Its
    // end shows the prize and counts the win that opens the gate.
    scene.find<Cutscene>("ENDING")
        .on(Event::Done, prize, Event::CollisionVisibleOn)
        .on(Event::Done, won, Event::Decrement);
}

void addFight(Scene& scene) {
    Npc& boss = conveyorBoss(scene, bossName, bossHome, bossYaw);
    scene.marker(grumboObject::arenaExtent, arenaExtent);
    scene.marker("SAFE GROUND", safeGround);
    // This portal leads back into the same hall, to the marker just set, so whatever goes through
    // it is put on safe ground without leaving the scene.
    scene.place<Portal>(grumboObject::safeGround)
        .to(sceneCode::conveyorHall, "SAFE GROUND", safeGroundYaw);
    // Starts at nine and drops by one for each loss of health that the boss reports, so it reaches
    // zero on the ninth.
    const Name hits = scene.counter("GRUM HITS").startingAt(9);
    boss.on(Event::NPCHPDecremented, hits, Event::Decrement);
    addCutscenes(scene, boss);
}

}  // namespace

// The order of calls matters. The fight makes the cutscenes and the game dispatcher's links that
// the way home and the sign then look up, and pieces such as the signpost still add to the
// landscape, so it joins the scene last.
void addConveyorHall(Disc& disc) {
    Scene& scene = disc.scene(sceneCode::conveyorHall);
    setStage(scene, workLamps).at(entry).facing(0);
    scene.marker(startMarker, entry);
    ambienceAround(scene, entry, sounds::machinery, sounds::breeze);

    Landscape land(workLamps);
    addHall(land);
    addBelts(scene);
    addGoo(scene);
    addHooksAndBoxes(scene);
    addFudgeMachine(scene, land);
    addPickupsAndPresenter(scene);
    addFight(scene);
    addWayHome(scene, land);
    signpost(scene, land, "CONVEYOR SIGN", sign, signYaw,
             stressed(corvelName) + " strikes its back ({i:button_B}) when it sits dizzy; " +
                 stressed(tewlaName) +
                 " ropes a hook ({i:button_X}) to drop a box behind it; last, a cruise bubble "
                 "({i:button_L}).");
    // Looks up the opening cutscene, so it has to come after the fight is added.
    signAfterOpening(scene, "CONVEYOR SIGN", scene.find<Cutscene>(openingName));
    checkpoint(scene, "B201 CHECKPOINT", entry + xVec3{3, 0, 0}, 0, 2.0f);
    playTune(scene, scene.find<Dispatcher>("B201 GAME"), MusicTrack::B2);
    land.addTo(scene);
}

}  // namespace sample
