// The old bell on top of the great skull, where the game ends.

#include <cmath>
#include <numbers>
#include <vector>

#include "authoring/art/Model.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/SoundEffect.h"
#include "authoring/sound/SoundBank.h"
#include "authoring/sound/Synth.h"
#include "sample/art/landmarks.h"
#include "sample/art/nature.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/talk.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/townLife.h"
#include "sample/scenes/townPlan.h"
#include "world/logic/zVar.h"

namespace sample::town {
namespace {

using namespace authoring;

constexpr float stepRise = belfry.y / (bellSteps + 1);
/// Wide enough that one who jumps from step to step and comes down a good way past a step's middle,
/// as one on the keys often does, still lands on it: each step reaches a little into the next,
/// with no gap between them to fall through.
constexpr float stepRadius = bellStepRadius;

/// Stacks of vertebrae, sunk to their tops until the group is sent Forward. Their sides run
/// straight: a hero who runs up to the next step and jumps with the stick held would come up under
/// a rim that stood out over a pinched side, which would end his jump as a ceiling does.
Group& addSteps(Scene& scene, Landscape& land) {
    constexpr float showing = 0.08f;
    const Feature bone = vertebra(stepRise, stepRadius, VertebraSide::Straight);
    Group& steps = scene.group("BELL STEPS");
    Mesh stack;
    for (int number = 1; number <= bellSteps; ++number) {
        const std::string name = bellStepName(number);
        const xVec3 top = bellStep(number);
        const float seconds = 1.0f + 0.3f * number;
        stack += bone.solid.moved({0, -stepRise * number, 0});
        steps.add(scene.platform(name, scene.model(name + " model", stack))
                      .at({top.x, showing, top.z})
                      .collidesExactly()
                      .slides(Axis::Y, top.y - showing, seconds, {0.3f, 0.5f}));
        land.keepClear(top.horizontal(), stepRadius);
    }
    return steps;
}

void addWayUp(Scene& scene, Landscape& land, const Name& prize) {
    const Name steps = addSteps(scene, land);
    const Name rumble = scene.soundEffect("STEPS RISING", sounds::gateSlide).pitch(-7);
    const Talk refusal =
        hint(scene, "BELL REFUSAL",
             "The way up to the bell opens for " +
                 stressed(std::to_string(spatulasForTheBell) + " golden spatulas") + ".");
    const Talk summons =
        hint(scene, "BELL SUMMONS", "The old bones stir. Climb to the " + stressed("bell") + "!");
    const Name test =
        scene.conditional("BELL TEST")
            .tests(varName::goldenSpatulas, Comparison::GreaterOrEqual, spatulasForTheBell)
            .link(refusal.startedBy(Event::False))
            .link(summons.startedBy(Event::True))
            .on(Event::True, steps, Event::Forward)
            .on(Event::True, rumble, Event::Play)
            .on(Event::True, prize, Event::CollisionVisibleOn)
            .on(Event::True, "BELL APPROACH", Event::Disable);
    scene.trigger("BELL APPROACH")
        .cylinder(skull + xVec3{5, 0, -2}, 15, 20)
        .on(Event::EnterPlayer, test, Event::Evaluate);
    shinyRow(scene, "BELL SHINY", {3, 0, 45}, {9, 0, 54}, 5, ShinyColor::Yellow);
}

Wave toll() {
    constexpr Timbre bronze = {.partials = {{{0.5f, 0.6f},
                                             {1, 1.0f, 0.3f},
                                             {1.2f, 0.6f, 0.6f},
                                             {1.5f, 0.3f, 0.9f},
                                             {2, 0.7f, 1.2f},
                                             {4.2f, 0.3f, 4}}},
                               .damping = 1.1f,
                               .release = 0.4f};
    return synthesize(Note{.timbre = bronze, .length = 2.6f, .hertz = 262}, Wave::fullRate / 2)
        .normalize(0.8f);
}

/// The camera draws back from the ringing bell over the roofs to the north arena, whose bars sink;
/// then the player has the controls again.
Name addFinale(Scene& scene) {
    const xVec3 mouth = belfry + xVec3{0, bellBeamHeight - bellLength, 0};
    const Name sound = scene.soundEffect(tollName, addSound(scene, "bell_toll", toll()));
    const Name swinging = scene.pendulum("BELL", scene.model("bell model", bell()))
                              .at(mouth)
                              .swings(bellLength, 32.0f, 2.6f)
                              .stopped()
                              .on(Event::Swoosh, sound, Event::Play);
    const xVec3 arenaEye = ahead(northArena, northArenaYaw, {-5, 6, 15});
    const xVec3 arenaMouth = northArena + xVec3{0, 2, 0};
    const Name arenaView = scene.cameraMarker("NORTH ARENA VIEW").looks(arenaEye, arenaMouth);
    const Name curtain = scene.script("CURTAIN")
                             .at(0, arenaView, Event::StartConversation)
                             .at(0, arenaView, Event::Switch)
                             .at(0, keeperName, Event::NPCCheerForMe)
                             .at(0, skipperName, Event::NPCCheerForMe)
                             .at(0.5f, northArenaBarsName, Event::Forward)
                             .at(0.5f, northArenaOpened, Event::Increment)
                             .at(3.5f, arenaView, Event::EndConversation)
                             .at(3.5f, Player::objectName, Event::ControlOn);
    const Name flight = scene.place<FlyThrough>("BELL FLIGHT")
                            .from(belfry + xVec3{2, 1.5f, -7}, mouth)
                            .to(2.5f, belfry + xVec3{0, 1.5f, -11}, mouth)
                            .to(5.5f, arenaEye, arenaMouth)
                            .on(Event::Stop, curtain, Event::Run);
    return scene.script(bellFinaleName)
        .at(0, Player::objectName, Event::ControlOff)
        .at(0, swinging, Event::Run)
        .at(0, sound, Event::Play)
        .at(0, flight, Event::Run);
}

/// Round the skull's foot, under the widest of the cranium and the muzzle, which overhang the
/// ground where they meet it: a hero who backs into the skull stops at the bank's front, far enough
/// out for the camera behind him to pass under the overhang. The way up rises through it: the first
/// step stands out beyond its front, to be jumped onto from the ground, and those above stand in
/// it.
Mesh bankRoundTheSkull() {
    // Out from the middle to the bank's back, a little inside the bulge of each; the muzzle lies
    // toward -Z, its sides straight and its snout round.
    constexpr float cranium = 7.4f;
    constexpr float muzzleHalfWidth = 4.7f;
    constexpr float muzzleMiddle = 8.5f;  ///< Out from the middle, toward the snout.
    constexpr float snout = 8.0f;         ///< Out from the muzzle's middle.
    const float muzzleMeets =
        std::asin(muzzleHalfWidth / cranium) * 180.0f / std::numbers::pi_v<float>;
    const auto toward = [](float yaw, float out) { return ahead(skull, yaw, {0, 0, out}); };
    std::vector<xVec3> corners;
    constexpr int craniumCorners = 18;
    for (int corner = 0; corner <= craniumCorners; ++corner) {
        // From the west of the muzzle round the back to its east, with turns clockwise.
        const float from = 180.0f + muzzleMeets;
        const float to = 540.0f - muzzleMeets;
        corners.push_back(toward(from + (to - from) * corner / craniumCorners, cranium));
    }
    constexpr int snoutCorners = 8;
    const xVec3 muzzle = toward(180.0f, muzzleMiddle);
    for (int corner = 0; corner <= snoutCorners; ++corner) {
        const float angle = std::numbers::pi_v<float> * corner / snoutCorners;
        // Down the muzzle's east side, round the snout, and up the west side.
        corners.push_back(muzzle +
                          xVec3{muzzleHalfWidth * std::cos(angle), 0, -snout * std::sin(angle)});
    }
    corners.push_back(corners.front());
    return bankAlong(corners);
}

}  // namespace

xVec3 bellStep(int number) {
    return ahead(skull, 138.0f - 23.0f * number, {0, stepRise * number, 10.1f - 0.1f * number});
}

void addBell(Scene& scene, Landscape& land) {
    land.put(greatSkull(), skull, 180);
    land.footless(bankRoundTheSkull());
    land.solid(plateau({.centre = belfry, .width = 12.6f, .depth = 12.6f, .squareness = 2}, 0.5f));
    land.put(bellFrame(), belfry);
    land.keepClear(skull, 7 + wallBenchDepth);
    land.keepClear(skull - xVec3{0, 0, 11}, 4);

    Pickup& prize = spatula(scene, bellSpatulaName, belfry).withheld();
    prize.on(Event::Pickup, addFinale(scene), Event::Run);
    addWayUp(scene, land, prize);
}

}  // namespace sample::town
