/// Gaits, fidgets and ways to speak.

#include <algorithm>

#include "sample/characters/figure/moves.h"

namespace sample::moves {
namespace {

// One row of numbers per gait, from which `step` builds the whole motion. The rows below are
// filled by position, so a field added or moved here must be added or moved in both of them.
struct Gait {
    // One full cycle, a step of each foot, before `temper.slowness` stretches it.
    float seconds;
    float stride;  ///< These three in leg lengths.
    float lift;
    float crouch;
    float hop;  ///< World units.
    float lean;
    float armSwing;
    float elbow;
    float wind;
};

constexpr Gait walking = {0.5f, 0.5f, 0.35f, 0.1f, 0.02f, 6.0f, 32.0f, 20.0f, 0.3f};
// The cycle is longer than the walk's, yet the feet move faster: stride over seconds is 0.85 /
// 0.66, about 1.29, against 0.5 / 0.5 = 1.
constexpr Gait running = {0.66f, 0.85f, 0.75f, 0.2f, 0.07f, 22.0f, 62.0f, 70.0f, 1.0f};

// Every part of the body is worked out from one phase, so limbs, trunk and tail can't drift apart.
// The temper scales the time, the reach of the feet, the hop and the waddle; lift, crouch and arm
// swing come from the gait alone.
Move step(const Gait& gait, const Temper& temper) {
    const auto foot = [=](float phase) {
        const float ahead = wave(phase + 0.25f);
        // Where the wave is positive this is cut to zero, which keeps the foot on the ground for
        // that part of the cycle instead of sinking below it.
        const float aloft = std::max(0.0f, -wave(phase + 0.04f));
        // On the ground the toes tip by the stride: walking, with `ahead` at 1 and `aloft` at 0,
        // `toesDown` is 0.5 * -35 = -17.5, so the foot lands toes up; at -1 it is +17.5 and the
        // heel comes off.
        return FootPose{.forward = gait.stride * temper.stride * ahead,
                        .up = gait.lift * aloft,
                        .toesDown = gait.stride * (50.0f * aloft - 35.0f * ahead)};
    };
    const auto arm = [=](float ahead) {
        // The elbow bends more in front than behind: a walking arm goes from 20 * 1.3 = 26 to 20 *
        // 0.7 = 14.
        return ArmPose{gait.armSwing * ahead, 5.0f, gait.elbow * (1.0f + 0.3f * ahead)};
    };
    // Captured by value, since the move is evaluated after `step` has returned; a reference to
    // `temper` or to the local lambdas would dangle by then.
    return cycle(gait.seconds * temper.slowness, [=](float phase) {
        // The same expression as `ahead` in `foot`, so trunk, head, arms and tail follow the left
        // foot. Each arm swings against the foot on its own side.
        const float leftAhead = wave(phase + 0.25f);
        // Doubling the phase gives two rises a cycle, one for each step. The crouch eases as the
        // body rises: walking, it is 0.13 at rise 0 and 0.07 at rise 1.
        const float rise = 0.5f + 0.5f * wave(2.0f * phase + 0.35f);
        return Stance()
            .raised(gait.hop * temper.bounce * rise)
            .crouch(gait.crouch * (1.3f - 0.6f * rise))
            .lean(gait.lean, 14.0f * leftAhead, -5.0f * temper.waddle * wave(phase))
            .look(-gait.lean / 3.0f + 3.0f * rise, -7.0f * leftAhead)
            .arms(arm(-leftAhead), arm(leftAhead))
            .feet(foot(phase), foot(phase + 0.5f))
            .tail(gait.lean * 0.5f + 12.0f * rise, 25.0f * leftAhead)
            .wind(gait.wind);
    });
}

/// The legs of a gait, under arms that do something else.
Move withArms(const Move& gait, const Move& gesture) {
    // The gait's own arms are reset first, because the sum below would otherwise add its arm swing
    // to the gesture.
    const Move legs = {gait.duration, [=](float time) { return gait.stanceAt(time).arms({}); },
                       true};
    return legs + gesture;
}

// `out` and `across` run a quarter cycle apart, so each arm circles instead of swinging back and
// forth, and the two arms are half a cycle apart.
Move windmill() {
    const auto arm = [](float phase) {
        return ArmPose{.out = 65.0f + 40.0f * wave(phase), .across = 45.0f * wave(phase + 0.25f)};
    };
    return cycle(0.45f, [=](float phase) {
        return Stance().arms(arm(phase), arm(phase + 0.5f)).mouth(0.6f).lids(-0.2f).frown(-1);
    });
}

constexpr ArmPose onHip = {.forward = -25, .out = 25, .elbow = 95, .across = 55};
constexpr ArmPose guarding = {.forward = 55, .out = -15, .elbow = 100, .across = 20};

}  // namespace

Move walk(const Temper& temper) {
    return step(walking, temper);
}

Move run(const Temper& temper) {
    return step(running, temper) + Stance().frown(0.3f);
}

Move proudly(const Move& gait) {
    // The sway takes the gait's own duration, so the arms keep time with the legs whatever the
    // temper's slowness.
    const Stance pump = Stance().arms({130, 15, 60}, {165, 10, 5});
    return withArms(gait, sway(gait.duration, pump, pump.mirrored())) +
           Stance().lean(-18).look(-8).mouth(0.6f).frown(-0.3f);
}

Move fearfully(const Move& gait) {
    // Head and eyes turn to the same side, and the mirrored key sends both to the other.
    const Stance glance = Stance().arms(guarding).look(5, 25).gaze(0, 18).lids(-0.2f).frown(-1.3f);
    return withArms(gait, sway(gait.duration, glance, glance.mirrored())) +
           Stance().crouch(0.1f).lean(8).tail(-25);
}

Move flee(const Temper& temper) {
    // The lean is added to the run's: 22 - 25 leaves -3, so the body tips slightly back while the
    // legs run.
    return withArms(run(temper), windmill()) + Stance().lean(-25);
}

Move skid(const Temper& temper) {
    return withArms(run(temper), windmill()).lasting(0.45f) + Stance().tumble(14).lean(10);
}

Move teeter() {
    const Stance slipping = Stance()
                                .crouch(0.2f)
                                .lean(-12, 0, 20)
                                .feet({0.6f, 0.25f, 0.4f, -30}, {-0.1f, 0, 0.15f})
                                .tail(30, 40);
    // One sway takes exactly two turns of the windmill, 2 * 0.45 = 0.9, so both are back at their
    // start together; change one time and the other must follow. `slipping` sets no arms, which
    // leaves them to the windmill.
    return sway(0.9f, slipping, slipping.mirrored()) + windmill();
}

Stance surfing() {
    return Stance()
        .raised(0.05f)
        .crouch(0.3f)
        .lean(18, -50)
        .look(-8, 25)
        .arms({10, 55, 15}, {-10, 65, 25})
        .feet({0.55f, 0, -0.15f}, {-0.55f, 0, -0.05f})
        .mouth(0.35f)
        .frown(0.5f)
        .tail(35)
        .wind(1.1f);
}

Move breathe(const Temper& temper) {
    const Stance out = Stance().crouch(0.035f).lean(3).tail(0, -14);
    const Stance in = Stance().lean(-3).look(-2, 0, 3).arms({0, 6, 6}).tail(10, 14);
    // Both keys are offsets from a neutral stance, and the posture is added once to the result.
    // Moves that set their own lean or arms over the posture start from it instead.
    return sway(2.0f * temper.slowness, out, in) + temper.posture;
}

Move gloat(const Temper& temper) {
    const Stance proud =
        Stance().lean(-14).look(-8, 12).arms(onHip, {160, 15, 15}).feet({.out = 0.2f}).mouth(0.5f);
    // Each setter returns a changed copy, so both keys start from the same `proud`, and the second
    // replaces only the right arm; the left stays on the hip.
    return sway(0.6f * temper.slowness, proud.tail(30, 25),
                proud.crouch(0.15f).rightArm({110, 20, 85}).tail(30, -25));
}

Move cower(const Temper& temper) {
    const Stance afraid =
        Stance().crouch(0.3f).lean(16).arms(guarding).lids(-0.2f).frown(-1.3f).tail(-15);
    const Stance peek = afraid.look(0, 35).gaze(0, 20);
    const Stance shiver = Stance().lean(0, 0, 2).mouth(0.15f);
    // A quick shiver runs on top of the slow peek, seven to one at slowness 1. Its back swing is
    // half as big: the sideways lean goes from 2 to -1.
    return sway(1.4f * temper.slowness, peek, peek.mirrored()) + sway(0.2f, shiver, shiver * -0.5f);
}

Move lookAround(const Temper& temper) {
    const Stance peer = temper.posture.lean(14, 35)
                            .look(-8, 35)
                            .gaze(0, 12)
                            .rightArm({115, 5, 85, 25})
                            .tail(20, -30);
    // The other side is written out rather than mirrored, because `mirrored()` would also hand the
    // raised right arm over to the left.
    return sway(2.5f, peer, peer.lean(14, -35).look(-8, -35).gaze(0, -12).tail(20, 30));
}

Move tapFoot(const Temper& temper) {
    const Stance waiting =
        temper.posture.crouch(0.06f, 0, -0.1f).look(0, 0, 12).arms(onHip).lids(0.35f).frown(0.5f);
    // Only the front foot and the tail differ between the keys, so the rest of the body holds
    // still while the foot taps.
    return sway(0.45f, waiting.feet({0.3f, 0, 0.2f}, {}),
                waiting.feet({0.3f, 0.08f, 0.2f, -35}, {}).tail(10, 20));
}

Move scratchHead(const Temper& temper) {
    const Stance puzzled = temper.posture.look(6, 0, 16).gaze(-18, 15).frown(-0.8f);
    return sway(0.4f, puzzled.rightArm({140, 25, 60}), puzzled.rightArm({150, 20, 35}));
}

Move yawn(const Temper& temper) {
    const Stance drowsy = temper.posture.lids(0.5f);
    const Stance stretched =
        drowsy.lean(-22).look(-28).arms({170, 15}).feet({.toesDown = 15}).mouth(1).lids(1).tail(45);
    // The first and last keys are the same stance, so a repeat doesn't jump. Between 1.1 and 1.6
    // the stretch is held and only tilts sideways.
    return keyed({{0.0f, drowsy},
                  {0.4f, drowsy.arms({60, 15, 120}).mouth(0.3f)},
                  {1.1f, stretched},
                  {1.6f, stretched.lean(-22, 0, 14)},
                  {2.2f, drowsy.crouch(0.15f).lean(12)},
                  {2.6f, drowsy}});
}

Move waveHello(const Temper& temper) {
    const Stance glad = temper.posture.lean(-4, 0, -8).mouth(0.5f).frown(-0.4f);
    return sway(0.5f, glad.rightArm({15, 125, 10}).tail(20, 25),
                glad.rightArm({15, 80, 10}).tail(20, -25));
}

Move dance(const Temper& temper) {
    const Stance beat = Stance()
                            .crouch(0.1f, 0, 0.25f)
                            .lean(0, 20, 16)
                            .arms({20, 105, 20}, {30, 10, 90})
                            .feet({}, {0.2f, 0.35f, 0.25f, 20})
                            .mouth(0.45f)
                            .lids(0.3f)
                            .tail(25, 50);
    const float bar = 0.8f * temper.slowness;
    // The dip takes half a bar, so it comes twice a bar, once for each side of the beat. It adds
    // to the beat's own crouch: 0.1 + 0.2 = 0.3 at the lowest.
    return sway(bar, beat, beat.mirrored()) + sway(bar / 2.0f, {}, Stance().crouch(0.2f));
}

Move doze() {
    const Stance seated = Stance()
                              .crouch(0.72f)
                              .arms({20, -5, 25})
                              .feet({0.85f, 0.05f, 0.25f, -60})
                              .lids(1)
                              .tail(45, 70);
    // Lean and look grow together, 2 to 16 and 8 to 26, so the head sinks further than the trunk
    // as it nods.
    return sway(2.4f, seated.lean(16).look(26, 0, 8), seated.lean(2).look(8, 0, 12).mouth(0.4f));
}

Move touchToes(const Temper& temper) {
    const Stance apart = temper.posture.feet({.out = 0.25f});
    return sway(1.5f, apart.lean(-10).arms({170, 5}),
                apart.crouch(0.12f, -0.2f).lean(85).look(20).arms({85, -15}).tail(10));
}

Move explain(const Temper& temper) {
    const Stance offer =
        temper.posture.lean(4, 10).look(4, 0, 5).arms({10, 0, 30}, {45, 10, 55, -20});
    // The posture is part of `offer`, so anything lopsided in it changes sides along with the
    // hands.
    return sway(1.8f, offer, offer.mirrored());
}

Move exclaim(const Temper& temper) {
    const Stance eager = temper.posture.lids(-0.15f).frown(-0.4f);
    return sway(1.0f, eager.crouch(0.15f).lean(8).arms({40, 10, 90}),
                eager.lean(-8).look(-6).arms({50, 75, 25}).tail(35));
}

Move shrug(const Temper& temper) {
    const Stance unsure = temper.posture.frown(-1);
    return sway(1.6f, unsure.look(3, 12).arms({10, 5, 60, -25}),
                unsure.lean(-6).look(0, -8, 14).arms({20, 25, 90, -50}));
}

Move ponder(const Temper& temper) {
    const Stance musing = temper.posture.arms(onHip, {65, -15, 105, 25}).gaze(-15, 10).frown(0.5f);
    // Both keys share the arms and the gaze, so only the head and trunk move while the hands stay
    // in place.
    return sway(1.8f, musing.look(-10, 10, 8), musing.lean(5).look(4, -5, 8));
}

}  // namespace sample::moves
