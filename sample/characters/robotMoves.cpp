/*
 * Builds the animation tables of the robots by sampling small functions of time into clips. A move
 * is a state name, a length in seconds and a function that poses the shared rig at a given time;
 * moves that follow one another meet at the same pose, so changing the end of one means changing
 * the start of the next. addRobotTable makes a table from the shared moves alone, while
 * addHeavyTable lays a kind's own moves over the shared and caught ones. Both name the table first
 * and return early if the scene already has it, so asking twice builds it once. The rig itself
 * comes from robotRig, whose bone order the moves rely on.
 */
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/clipMoves.h"
#include "sample/characters/robotRig.h"

namespace sample {
namespace robots {

using namespace authoring;

namespace {

/// Rises from 0 to 1 and falls back over `length`, holding between.
float swell(float time, float length, float rise = 0.15f) {
    // The lesser of the two ramps wins. With a length of 1.5 and a rise of 0.15 it climbs until
    // 0.15 s, holds 1 until 1.35 s and is back at 0 at 1.5 s. A length under twice the rise never
    // reaches 1.
    const float up = std::clamp(time / rise, 0.0f, 1.0f);
    const float down = std::clamp((length - time) / rise, 0.0f, 1.0f);
    return std::min(up, down);
}

// The part of `length` that has passed, held at 1 afterwards, so a pose built on it stays at its
// end. The length must be above zero, since it divides.
float share(float time, float length) {
    return std::clamp(time / length, 0.0f, 1.0f);
}

// Starts and ends at rest height only if the clip lasts a whole number of periods, or half
// periods; a looping clip needs whole ones to join smoothly.
void bob(Pose& pose, float time, float period, float height) {
    pose.move(Body, {0, height * std::sin(twoPi * time / period), 0});
}

// Each arm swings against the leg on its own side, at 0.6 of its angle: 30 degrees at the hip
// gives 18 at the shoulder.
void step(Pose& pose, float time, float period) {
    const float swing = 30.0f * std::sin(twoPi * time / period);
    pose.turnX(HipLeft, swing).turnX(HipRight, -swing);
    pose.turnX(ShoulderLeft, -0.6f * swing).turnX(ShoulderRight, 0.6f * swing);
}

// The prod thrusts out between 0.25 and 1.0 s of the attack, and the jaw gapes over the
// Chomper's breath, from 0.5 to 0.83 s.
constexpr ClipMove robotMoves[] = {
    {animState::idle01, 2.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 2.0f, 0.03f);
         // The antennae sway once a second, twice in the 2 s clip, so they are back at their start
         // when it repeats.
         pose.turnZ(AntennaLeft, 8.0f * std::sin(twoPi * time))
             .turnZ(AntennaRight, -8.0f * std::sin(twoPi * time));
     }},
    {animState::move01, 0.6f,
     [](Pose& pose, float time, float) {
         step(pose, time, 0.6f);
         // Half the period of the stride, so the body rises once for each of the two steps in it.
         bob(pose, time, 0.3f, 0.04f);
     }},
    {animState::fidget01, 1.5f,
     [](Pose& pose, float time, float length) {
         // The sine looks once to each side and is zero at both ends by itself; the swell softens
         // the way in and out.
         pose.turnY(Head, 40.0f * std::sin(twoPi * time / length) * swell(time, length));
     }},
    {animState::notice01, 0.6f,
     [](Pose& pose, float time, float length) {
         const float jolt = swell(time, length, 0.1f);
         pose.move(Body, {0, 0.15f * jolt, 0}).turnX(Head, -15.0f * jolt);
         pose.turnZ(AntennaLeft, -25.0f * jolt).turnZ(AntennaRight, 25.0f * jolt);
     }},
    {animState::taunt01, 1.0f,
     [](Pose& pose, float time, float length) {
         const float up = swell(time, length, 0.2f);
         pose.turnZ(ShoulderLeft, -70.0f * up).turnZ(ShoulderRight, 70.0f * up);
         pose.turnZ(Head, 12.0f * std::sin(twoPi * 3.0f * time) * up);
     }},
    {animState::danceBegin01, 0.4f,
     [](Pose& pose, float time, float length) {
         // Ends with the arms at -90 and 90 degrees, where danceLoop01 starts and danceEnd01 takes
         // over.
         pose.turnZ(ShoulderLeft, -90.0f * share(time, length))
             .turnZ(ShoulderRight, 90.0f * share(time, length));
     }},
    {animState::danceLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         const float beat = std::sin(twoPi * time / 0.8f);
         // The beat is added with the same sign to both arms, so they sway together to one side:
         // at its peak they stand at -60 and 120 degrees.
         pose.turnZ(ShoulderLeft, -90.0f + 30.0f * beat).turnZ(ShoulderRight, 90.0f + 30.0f * beat);
         pose.turnZ(Head, 15.0f * beat);
         bob(pose, time, 0.4f, 0.06f);
     }},
    {animState::danceEnd01, 0.4f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(ShoulderLeft, -90.0f * (1.0f - share(time, length)))
             .turnZ(ShoulderRight, 90.0f * (1.0f - share(time, length)));
     }},
    {animState::attack01, 1.2f,
     [](Pose& pose, float time, float) {
         // Rises from 0.15 to 0.3 s, holds, and falls from 1.0 to 1.1 s. At 0.25 s it is two
         // thirds out, or about 0.23 of the full 0.35.
         const float thrust = std::clamp((time - 0.15f) / 0.15f, 0.0f, 1.0f) *
                              std::clamp((1.1f - time) / 0.1f, 0.0f, 1.0f);
         pose.move(ProdRight, {0, 0, 0.35f * thrust}).turnX(ShoulderRight, -20.0f * thrust);
         // Opens from 0.4 to 0.5 s and closes from 0.83 to 0.9 s, so the jaw is wide for the whole
         // of the breath.
         const float gape = std::clamp((time - 0.4f) / 0.1f, 0.0f, 1.0f) *
                            std::clamp((0.9f - time) / 0.07f, 0.0f, 1.0f);
         pose.turnX(Mouth, 35.0f * gape).turnX(Head, -10.0f * gape);
     }},
    {animState::hurtKnock01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 360.0f * time / 0.5f); }},
    {animState::hurtBash01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnZ(Body, 360.0f * time / 0.5f); }},
    {animState::death01, 1.2f,
     [](Pose& pose, float time, float length) {
         // Half the length is passed on, so the fall is over at 0.6 s and the body lies still for
         // the rest of the clip.
         const float slump = share(time, length * 0.5f);
         pose.turnX(Body, 30.0f * slump).turnX(Head, 30.0f * slump);
         pose.turnZ(ShoulderLeft, 20.0f * slump).turnZ(ShoulderRight, -20.0f * slump);
     }},
    {animState::death02, 1.2f,
     [](Pose& pose, float time, float length) {
         const float slump = share(time, length * 0.5f);
         pose.turnZ(Body, -35.0f * slump).turnY(Head, 40.0f * slump);
     }},
    {animState::respawn01, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, -0.2f * (1.0f - share(time, length)), 0});
     }},
};

/// The BzzT's head, from which its ray shines, hangs on a stalk below its saucer, at about the
/// height of the hero's chest.
constexpr xVec3 bzztHeadDrop = {0, -1.35f, 0};

}  // namespace

// Returns the table's name whether it was built now or before. An existing table is taken as it
// is, so the rig matters only on the first call for each value of `bzzt`.
Name addRobotTable(Scene& scene, const Rig& rig, bool bzzt) {
    const Name tableName = bzzt ? "BZZT TABLE" : "FODDER TABLE";
    if (scene.has(tableName)) {
        return tableName;
    }
    AnimTable table(AnimTableBuilder::Fodder);
    for (const ClipMove& move : robotMoves) {
        const auto motion = move.motion;
        const float length = move.seconds;
        // The prefix keeps the two tables' clips apart: the same move gives a different clip once
        // the head is dropped.
        const std::string clipName = std::string(bzzt ? "BZZT " : "FODDER ") + move.state;
        // The function and length are captured by value, so the clip's function does not depend on
        // the loop's variables.
        const Name clip = addClip(scene, clipName, rig, length, [=](Pose& pose, float time) {
            motion(pose, time, length);
            if (bzzt) {
                // Added on top of every move, so the moves themselves need not know of the lower
                // head.
                pose.move(Head, bzztHeadDrop);
            }
        });
        table.play(move.state, clip);
    }
    return table.addTo(scene, tableName);
}

namespace {

// The heavier kinds: the Hammer, the Zez-Ira, the V-Evuv and the Zudiduz. Their tables are their
// own, with the shared moves above and those of being stunned, carried and roped.

constexpr ClipMove caughtMoves[] = {
    {animState::hurtSmash01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnY(Body, 360.0f * time / 0.5f); }},
    {animState::stunBegin01, 0.3f,
     [](Pose& pose, float time, float length) {
         // Ends leaning 15 degrees with the head 25 down, the pose that stunLoop01 starts from.
         pose.turnZ(Body, 15.0f * share(time, length)).turnX(Head, 25.0f * share(time, length));
     }},
    {animState::stunLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         // A cosine, since it is 1 at time 0 and so picks up the 15 degree lean of stunBegin01; a
         // sine would snap the body upright.
         pose.turnZ(Body, 15.0f * std::cos(twoPi * time / 0.8f)).turnX(Head, 25.0f);
         pose.turnY(Head, 30.0f * std::sin(twoPi * time / 0.8f));
     }},
    {animState::lassoGrab01, 0.5f,
     [](Pose& pose, float time, float length) {
         const float squeeze = share(time, length);
         pose.turnZ(ShoulderLeft, 30.0f * squeeze).turnZ(ShoulderRight, -30.0f * squeeze);
     }},
    {animState::lassoHold01, 0.8f,
     [](Pose& pose, float time, float) {
         // The arms stay where lassoGrab01 left them, while the body struggles from side to side
         // twice in each loop.
         pose.turnZ(ShoulderLeft, 30.0f).turnZ(ShoulderRight, -30.0f);
         pose.turnZ(Body, 10.0f * std::sin(twoPi * time / 0.4f));
     }},
    // The yank ends with this, so it lasts as long as the flight should.
    {animState::lassoYank01, 1.2f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 360.0f * time / 0.6f); }},
    {animState::grumPickup01, 0.4f,
     [](Pose& pose, float time, float length) { pose.turnX(Body, -20.0f * share(time, length)); }},
    {animState::grumCarry01, 0.8f,
     [](Pose& pose, float time, float) {
         // Keeps the -20 degrees that grumPickup01 ends on.
         pose.turnX(Body, -20.0f).turnZ(Head, 10.0f * std::sin(twoPi * time / 0.8f));
     }},
    {animState::grumThrowBegin01, 0.3f,
     [](Pose& pose, float time, float length) { pose.turnX(Body, 180.0f * share(time, length)); }},
    {animState::grumThrowLoop01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 180.0f + 720.0f * time); }},
};

// The mallet swings over from behind and comes down ahead, its head on the floor from 1.12 to
// 1.7 s, where the game looks for the shockwave.
constexpr float malletWindUp = 0.8f;
// The times must keep the order wind up, down, up, and stay below the clip's length, because
// swingMallet divides by the gaps between them.
constexpr float malletDown = 1.2f;
constexpr float malletUp = 1.7f;
// Degrees about the haft's base: negative leans the mallet back, positive brings it over to the
// front.
constexpr float malletLift = -30.0f;
// Chosen with the drop of the base in swingMallet: the base sinks from 0.9 to 0.6, and the
// mallet's head, 1.1 along the haft, then hangs about 0.63 below it, at the floor.
constexpr float malletFloor = 125.0f;

// Finds the haft's angle from the phase that the time falls in, then derives the body, arms and
// base from that angle, so they cannot drift out of step with the mallet.
void swingMallet(Pose& pose, float time, float length) {
    float angle = 0.0f;
    if (time < malletWindUp) {
        // A quarter of a sine wave, which slows to a stop at -30 degrees just as the swing begins.
        angle = malletLift * std::sin(0.25f * twoPi * time / malletWindUp);
    } else if (time < malletDown) {
        // Runs evenly from -30 to 125 degrees; halfway, at 1.0 s, the angle is 47.5.
        const float swung = (time - malletWindUp) / (malletDown - malletWindUp);
        angle = malletLift + (malletFloor - malletLift) * swung;
    } else if (time < malletUp) {
        angle = malletFloor;
    } else {
        // Returns to 0 over what remains of the clip, from 1.7 to 2.0 s here.
        angle = malletFloor * (1.0f - share(time - malletUp, length - malletUp));
    }
    // Clamped at 0, so that the body and arms stay at rest while the mallet leans back, and move
    // only once it has come past upright.
    const float reach = std::clamp(angle / malletFloor, 0.0f, 1.0f);
    pose.move(HaftBase, {0, -0.3f * reach, 0.4f * reach}).turnX(HaftBase, angle);
    pose.turnX(Body, 20.0f * reach)
        .turnX(ShoulderLeft, -80.0f * reach)
        .turnX(ShoulderRight, -80.0f * reach);
}

// Has the same state as the shared attack, so addHeavyTable leaves that one out for this kind.
constexpr ClipMove hammerMoves[] = {{animState::attack01, 2.0f, swingMallet}};

// The barrel lifts, and kicks at each blob, in the three windows of the model.
constexpr float blobKicks[] = {0.25f, 0.55f, 0.85f};

constexpr ClipMove zivZivMoves[] = {
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 1.0f, 0.03f);
         pose.turnX(Head, -10.0f + 4.0f * std::sin(twoPi * time));
     }},
    {animState::attackBegin01, 0.4f,
     [](Pose& pose, float time, float length) {
         // Ends at -35 degrees, the angle around which attack01 kicks.
         pose.turnX(Head, -10.0f - 25.0f * share(time, length));
     }},
    {animState::attack01, 1.2f,
     [](Pose& pose, float time, float) {
         float kick = 0.0f;
         for (const float at : blobKicks) {
             // Each kick is a peak 0.1 s wide on either side: at 0.30 s the first gives 0.5. The
             // kicks are 0.3 s apart, so they never overlap and the maximum picks the one at hand.
             kick = std::max(kick, std::clamp(1.0f - std::fabs(time - at) / 0.1f, 0.0f, 1.0f));
         }
         pose.turnX(Head, -35.0f + 12.0f * kick).move(Body, {0, -0.05f * kick, -0.08f * kick});
     }},
};

/// The fists that stand on the V-Evuv's back and crown come down to whirl round its middle with
/// the others, so that its top stays clear for a bounce.
constexpr float whirlRingHeight = 0.65f;
constexpr float whirlRingRadius = 1.0f;
// Must match the rest places in rigBones: the crown hand at (0, 1.75, 0.3) less the first crown
// bone at (0, 1.35, 0.1).
constexpr xVec3 crownReach = {0, 0.4f, 0.2f};  ///< From the crown's first bone to its fist.

// Turns a vector about the upright axis. A quarter turn takes +z to +x, the same sense in which
// whirl counts the places on its ring.
xVec3 turnedY(const xVec3& v, float radians) {
    return {v.x * std::cos(radians) + v.z * std::sin(radians), v.y,
            v.z * std::cos(radians) - v.x * std::sin(radians)};
}

/// Turns the whole of the V-Evuv about its upright, its loose fists `lowered` of the way down to
/// the ring that they whirl on.
void whirl(Pose& pose, float degrees, float lowered = 1.0f) {
    // This carries only what hangs from the body. The loose bones hang from the root, so the loop
    // below has to take each of them round by the same angle.
    pose.turnY(Body, degrees);
    const float radians = degrees * twoPi / 360.0f;
    const struct {
        RobotBone bone;
        float ringTurn;  ///< Its place on the ring, in turns.
        xVec3 reach;     ///< From the bone to its fist.
    } loose[] = {{BackHand, 0.5f, {}}, {TopHand, 0.3f, {}}, {Crown1, 0.7f, crownReach}};
    for (const auto& [bone, ringTurn, reach] : loose) {
        const xVec3 rest = rigBones[bone].at;
        // The place of the bone, not of the fist: the reach is taken off so that the fist itself
        // lands on the ring.
        const xVec3 onRing = xVec3{whirlRingRadius * std::sin(twoPi * ringTurn), whirlRingHeight,
                                   whirlRingRadius * std::cos(twoPi * ringTurn)} -
                             reach;
        // At 0 this is the place at rest and at 1 the place on the ring, before any turning.
        const xVec3 place = rest + (onRing - rest) * lowered;
        // Turning the bone as well turns its reach with it, which keeps the fist on the ring. The
        // rest place is subtracted because move takes an offset from it.
        pose.move(bone, turnedY(place, radians) - rest).turnY(bone, degrees);
    }
    pose.turnZ(ShoulderLeft, -50.0f * lowered).turnZ(ShoulderRight, 50.0f * lowered);
}

constexpr float whirlTurnSeconds = 0.5f;

constexpr ClipMove gloveMoves[] = {
    {animState::attackBegin01, 1.0f,
     [](Pose& pose, float time, float length) {
         // Speeding up to a turn every half second.
         const float spun = share(time, length);
         // The angle grows with the square of time: 90 degrees at 0.5 s and 360 at 1 s. By then it
         // turns at 720 degrees a second, the pace of attackLoop01, and the whole turn lets that
         // loop take over at 0 degrees.
         whirl(pose, 360.0f * spun * spun * length / (2.0f * whirlTurnSeconds), spun);
     }},
    {animState::attackLoop01, whirlTurnSeconds,
     [](Pose& pose, float time, float length) { whirl(pose, 360.0f * time / length); }},
    {animState::attackEnd01, 0.5f,
     [](Pose& pose, float time, float length) {
         // Also serves as `lowered`, so the fists go back up to their places as the spin slows.
         const float left = 1.0f - share(time, length);
         whirl(pose, 360.0f * (1.0f - left * left) * length / (2.0f * whirlTurnSeconds), left);
     }},
};

constexpr ClipMove monsoonMoves[] = {
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) { bob(pose, time, 1.0f, 0.08f); }},
    {animState::alertMove01, 1.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 0.5f, 0.05f);
         pose.turnZ(Body, 10.0f * std::sin(twoPi * time));
     }},
    {animState::attackBegin01, 0.5f,
     [](Pose& pose, float time, float length) {
         // The height and tilt reached here are those that attackLoop01 starts from.
         pose.move(Body, {0, 0.15f * share(time, length), 0})
             .turnX(Head, -20.0f * share(time, length));
     }},
    {animState::attackLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         // Half a sine wave, 0 at both ends of the loop and 1 at 0.4 s, where the body has sunk
         // from 0.15 to -0.05 and the head tipped from -20 to 10 degrees.
         const float puff = std::sin(0.5f * twoPi * time / 0.8f);
         pose.move(Body, {0, 0.15f - 0.2f * puff, 0}).turnX(Head, -20.0f + 30.0f * puff);
     }},
};

// The Doraro-Zoru dozes slumped, breathing slowly, and stands up straight to beam.
constexpr ClipMove doraroMoves[] = {
    {animState::idle01, 3.0f,
     [](Pose& pose, float time, float) {
         const float breath = std::sin(twoPi * time / 3.0f);
         pose.turnX(Head, 25.0f + 4.0f * breath).move(Body, {0, -0.06f + 0.03f * breath, 0});
     }},
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 1.0f, 0.02f);
         pose.turnX(Head, -5.0f);
     }},
    {animState::attack01, 0.6f,
     [](Pose& pose, float time, float) {
         // The nod fits the clip twice and the shake below fits it four times, so both are back at
         // their start at 0.6 s.
         pose.turnX(Head, -12.0f + 3.0f * std::sin(twoPi * time / 0.3f));
         pose.move(Body, {0, 0.02f * std::sin(twoPi * time / 0.15f), 0});
     }},
};

/// The Rir's hands hang from the crown's bones, which its moves bring down to its sides.
constexpr xVec3 rirLeftHand = {-0.75f, 0.75f, 0.2f};
constexpr xVec3 rirRightHand = {0.75f, 0.75f, 0.2f};

/// Moves the Rir's hands by these from where they are, the right one hanging from the left.
void moveHands(Pose& pose, const xVec3& left, const xVec3& right) {
    // The third crown bone is a child of the second and is carried by its move, so the left offset
    // is taken off again. With a zero right offset, the right hand stays still however the left
    // one moves.
    pose.move(Crown2, left).move(Crown3, right - left);
}

/// Every move of the Rir begins with its hands at its sides.
void handsAtRest(Pose& pose) {
    // The offsets are from the rest places: the left hand goes by (-0.75, -0.7, 0.05) and the
    // right by (0.75, -0.8, 0).
    moveHands(pose, rirLeftHand - rigBones[Crown2].at, rirRightHand - rigBones[Crown3].at);
}

// Its throw swings the left hand up and over; its swing brings both hands round in front of it.
constexpr ClipMove rirMoves[] = {
    {animState::attack02, rirThrowLength,
     [](Pose& pose, float time, float) {
         // The three shares follow one another: up until 0.9 s, over until 1.1 s, a hold of 0.05
         // s, then back from 1.15 s to the end at 1.45 s.
         const float up = std::clamp(time / rirThrowRaised, 0.0f, 1.0f);
         const float over =
             std::clamp((time - rirThrowRaised) / (rirThrowOver - rirThrowRaised), 0.0f, 1.0f);
         const float back =
             std::clamp((time - rirThrowBack) / (rirThrowLength - rirThrowBack), 0.0f, 1.0f);
         const xVec3 raise = {0.15f, 0.85f, -0.4f};
         const xVec3 fling = {0.2f, -0.5f, 1.1f};
         // The offset is the raise at 0.9 s and (0.35, 0.35, 0.7) once flung over, and shrinks to
         // nothing as `back` reaches 1. It comes on top of handsAtRest.
         moveHands(pose, (raise + fling * over) * (up * (1.0f - back)), xVec3{});
     }},
    {animState::attack03, 0.8f,
     [](Pose& pose, float time, float length) {
         const float swing = std::sin(0.5f * twoPi * share(time, length));
         const xVec3 front = {0, 0.05f, 0.9f};
         // The sideways parts bring the hands together: at the height of the swing they are at
         // -0.3 and 0.3, from -0.75 and 0.75 at rest.
         moveHands(pose, (front + xVec3{0.45f, 0, 0}) * swing,
                   (front - xVec3{0.45f, 0, 0}) * swing);
         pose.turnX(Body, 15.0f * swing);
     }},
    {animState::teleportBegin01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, 0.2f * share(time, length), 0});
     }},
    {animState::teleportLoop01, 0.4f,
     [](Pose& pose, float time, float) {
         // 900 degrees a second for 0.4 s is one whole turn, so the loop joins. The height is the
         // one that teleportBegin01 reaches and teleportEnd01 comes down from.
         pose.turnY(Body, 900.0f * time).move(Body, {0, 0.2f, 0});
     }},
    {animState::teleportEnd01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, 0.2f * (1.0f - share(time, length)), 0});
     }},
};

/// The puppy's two lights are on bones 5 and 9, which its moves bring to its nose and its tail.
constexpr xVec3 puppyNose = {0, 0.42f, 0.36f};
constexpr xVec3 puppyTail = {0, 0.4f, -0.3f};

// The 5 and 9 above are matrix numbers, as matrixOf gives them, for the left antenna and the left
// wrist. Each offset is the wanted place less the rest place.
void puppyLights(Pose& pose) {
    pose.move(AntennaLeft, puppyNose - rigBones[AntennaLeft].at);
    pose.move(WristLeft, puppyTail - rigBones[WristLeft].at);
}

constexpr ClipMove puppyMoves[] = {
    {animState::alertIdle01, 0.5f,
     [](Pose& pose, float time, float) { bob(pose, time, 0.5f, 0.03f); }},
    // One loop is the whole dash, which brings it from where it lands to the player.
    {animState::alertMove01, 1.0f,
     [](Pose& pose, float time, float) {
         step(pose, time, 0.25f);
         bob(pose, time, 0.125f, 0.04f);
     }},
    {animState::notice01, 0.6f,
     [](Pose& pose, float time, float) {
         // The absolute value keeps the head on one side of level, making four tosses in the clip
         // instead of two full nods.
         pose.turnX(Head, -20.0f * std::fabs(std::sin(twoPi * time / 0.3f)));
     }},
    {animState::attackLoop01, 0.6f,
     [](Pose& pose, float time, float length) {
         // Half a sine wave, so each loop is one leap that starts and lands at rest height.
         const float leap = std::sin(0.5f * twoPi * share(time, length));
         pose.move(Body, {0, 0.4f * leap, 0.3f * leap}).turnX(Body, -20.0f * leap);
     }},
    {animState::launch01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 360.0f * time / 0.5f); }},
    {animState::launchEnd01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, -0.1f * (1.0f - share(time, length)), 0});
     }},
};

// The Chuck throws from its right hand in the three windows of the model.
constexpr float bombThrows[] = {0.28f, 0.58f, 0.88f};

constexpr ClipMove chuckMoves[] = {
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) { bob(pose, time, 1.0f, 0.08f); }},
    {animState::alertMove01, 0.6f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 0.3f, 0.05f);
         pose.turnX(Body, 15.0f);
     }},
    {animState::attack01, 1.2f,
     [](Pose& pose, float time, float) {
         float fling = 0.0f;
         for (const float at : bombThrows) {
             // The same peaks as the Ziv-Ziv's kicks, 0.12 s to each side: at 0.34 s the first
             // gives 0.5. At 0.3 s apart they do not overlap.
             fling = std::max(fling, std::clamp(1.0f - std::fabs(time - at) / 0.12f, 0.0f, 1.0f));
         }
         // Moves the shoulder, which carries the whole arm and the hand at its end.
         pose.move(ShoulderRight, {0, 0.25f * fling, 0.3f * fling});
     }},
};

// One row for each heavy kind: the builder of its table, the name that starts its clip and table
// names, and its own moves.
struct HeavyTable {
    RobotKind kind;
    AnimTableBuilder builder;
    // Must differ from row to row, since addHeavyTable takes a table of that name in the scene for
    // the finished one.
    const char* name;
    // Only a view, so the moves must outlive the row, as the constant arrays above do.
    std::span<const ClipMove> moves;
    /// What every move of the kind does besides, to place the bones that it uses.
    void (*settle)(Pose& pose) = nullptr;
};

// A kind is heavy exactly when it has a row here; isHeavy and addHeavyTable both search this list.
const HeavyTable heavyTables[] = {
    {RobotKind::Hammer, AnimTableBuilder::Hammer, "HAMMER", hammerMoves},
    {RobotKind::ZivZiv, AnimTableBuilder::ZivZiv, "ZIVZIV", zivZivMoves},
    {RobotKind::Glove, AnimTableBuilder::GRodo, "GLOVE", gloveMoves},
    {RobotKind::Monsoon, AnimTableBuilder::Monsoon, "MONSOON", monsoonMoves},
    {RobotKind::Doraro, AnimTableBuilder::DoraroZoru, "DORARO", doraroMoves},
    {RobotKind::Rir, AnimTableBuilder::ArfArf, "RIR", rirMoves, handsAtRest},
    {RobotKind::Puppy, AnimTableBuilder::ArfDog, "PUPPY", puppyMoves, puppyLights},
    {RobotKind::Chuck, AnimTableBuilder::Chuck, "CHUCK", chuckMoves},
};

}  // namespace

bool isHeavy(RobotKind kind) {
    return std::ranges::any_of(heavyTables,
                               [&](const HeavyTable& row) { return row.kind == kind; });
}

// The kind must have a row in heavyTables, which isHeavy tells, because the search result is used
// directly.
Name addHeavyTable(Scene& scene, const Rig& rig, RobotKind kind) {
    const HeavyTable& row = *std::ranges::find(heavyTables, kind, &HeavyTable::kind);
    const std::string tableName = std::string(row.name) + " TABLE";
    if (scene.has(tableName)) {
        return tableName;
    }
    AnimTable table(row.builder);
    const auto add = [&](const ClipMove& move) {
        const auto motion = move.motion;
        const float length = move.seconds;
        const auto settle = row.settle;
        // The kind's name goes into each clip's name, so kinds that share a move still get a clip
        // of their own, posed with their own settle.
        const Name clip = addClip(scene, std::string(row.name) + " " + move.state, rig, length,
                                  [=](Pose& pose, float time) {
                                      if (settle) {
                                          // Comes before the motion, whose own offsets are meant
                                          // from the settled places, as the Rir's are from its
                                          // hands at its sides.
                                          settle(pose);
                                      }
                                      motion(pose, time, length);
                                  });
        table.play(move.state, clip);
    };
    const auto replaced = [&](const ClipMove& move) {
        return std::ranges::any_of(row.moves, [&](const ClipMove& own) {
            // Compares the names by their text. The Doraro-Zoru's idle01, for one, keeps the
            // shared idle01 out of its table.
            return std::string_view(own.state) == move.state;
        });
    };
    for (const std::span<const ClipMove> moves :
         {std::span<const ClipMove>(robotMoves), std::span<const ClipMove>(caughtMoves)}) {
        for (const ClipMove& move : moves) {
            if (!replaced(move)) {
                // The shared and caught lists have no state in common, and replaced ones are
                // skipped, so each state is played once in the table.
                add(move);
            }
        }
    }
    for (const ClipMove& move : row.moves) {
        add(move);
    }
    return table.addTo(scene, tableName);
}

}  // namespace robots

authoring::Rig robotRig() {
    authoring::Rig rig;
    // The order of this list is the order of RobotBone, and the moves use those values both for
    // the rig's bones and as indexes into rigBones. A bone added to one must be added at the same
    // place in the other, after its parent.
    for (const robots::RigBone& bone : robots::rigBones) {
        rig.add(bone.name, bone.parent, bone.at);
    }
    return rig;
}

}  // namespace sample
