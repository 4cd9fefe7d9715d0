/// Jumps, falls and landings.

#include "sample/characters/figure/moves.h"

namespace sample::moves {

Stance squatting() {
    // Serves as the crouch before a jump and after a landing, and is often scaled to make it
    // shallower.
    return Stance().crouch(0.5f, -0.1f).lean(28).arms({-35, 15, 25}).tail(15).wind(0.4f);
}

Stance leaping() {
    return Stance()
        .lean(-4, -14)
        .look(-14)
        .arms({-40, 20, 25}, {155, 10, 15})
        .feet({0.45f, 0.6f, 0, 10}, {-0.3f, 0, 0, 60})
        .mouth(0.3f)
        .tail(-35)
        .wind(0.2f);
}

Stance soaring() {
    return Stance()
        .lean(-8)
        .look(-24)
        .arms({175, 0})
        .feet({-0.1f, 0, -0.1f, 70})
        .mouth(0.7f)
        .lids(-0.15f)
        .tail(-70);
}

Stance tucked() {
    return Stance()
        .lean(45)
        .look(30)
        .arms({55, -10, 75})
        .feet({0.45f, 0.75f, 0, 30})
        .lids(0.6f)
        .tail(-50)
        .wind(1);
}

Stance falling() {
    return Stance()
        .lean(6)
        .look(12)
        .arms({10, 85, 15})
        .feet({0.3f, 0.3f, 0.15f, 15}, {-0.15f, 0.12f, 0.15f, 35})
        .gaze(12, 0)
        .mouth(0.3f)
        .frown(-0.5f)
        .tail(50)
        .wind(1.8f);
}

Move takeOff() {
    // It starts from a squat at 60 percent, a crouch of 0.3, and the repeated last pose holds the
    // leap from 0.1 to 0.2 seconds.
    return keyed({{0.0f, squatting() * 0.6f}, {0.1f, leaping(), Ease::Snap}, {0.2f, leaping()}});
}

Move crest(const Stance& rising) {
    // Only arms, feet and wind are replaced, so the face and back already match the fall that
    // follows.
    const Stance floating = falling().arms({15, 50, 20}).feet({0.25f, 0.55f, 0.1f, 25}).wind(1);
    return keyed({{0.0f, rising}, {0.2f, floating}, {0.4f, falling()}});
}

Move fall() {
    // The arms are set after mirroring, so both beat between 85 and 60 degrees outward while the
    // legs trade places.
    return sway(0.5f, falling(), falling().mirrored().arms({10, 60, 25}));
}

Move plummet() {
    const Stance panic = falling()
                             .lean(-15)
                             .arms({30, 120, 10}, {-10, 70, 30})
                             .feet({0.7f, 0.5f, 0.3f}, {-0.5f, 0.2f, 0.3f, 50})
                             .mouth(1)
                             .lids(-0.25f)
                             .frown(-1.3f);
    return sway(0.33f, panic, panic.mirrored());
}

Move somersault(float seconds) {
    // Timed over one second and then stretched. The middle turns at a steady 440 degrees a second,
    // and the closing Snap takes over at about 467, so the spin has no visible hitch. The end
    // stays at 360, since 0 would unwind the turn.
    return keyed({{0.0f, leaping()},
                  {0.2f, tucked().tumble(70), Ease::Drop},
                  {0.7f, tucked().tumble(290), Ease::Steady},
                  {1.0f, falling().tumble(360), Ease::Snap}})
        .lasting(seconds);
}

Move spring() {
    return keyed({{0.0f, squatting()}, {0.2f, soaring(), Ease::Snap}});
}

Move land(const Temper& temper) {
    // Touches down at half the squat and sinks to the full one within 0.08 seconds.
    return keyed({{0.0f, squatting().arms({10, 60, 15}) * 0.5f},
                  {0.08f, squatting().arms({15, 35, 25}), Ease::Snap},
                  {0.3f, temper.posture}});
}

Move landHard(const Temper& temper) {
    const Stance flattened = Stance()
                                 .crouch(0.75f)
                                 .lean(48)
                                 .look(15)
                                 .arms({55, 25, 10})
                                 .feet({.out = 0.45f})
                                 .lids(1)
                                 .frown(1);
    // The pose is keyed twice to keep the figure flat from 0.07 to 0.3 seconds before it gets up.
    return keyed({{0.0f, squatting()},
                  {0.07f, flattened, Ease::Snap},
                  {0.3f, flattened},
                  {0.6f, temper.posture}});
}

Move landRunning(const Temper& temper) {
    const Move gait = run(temper);
    return {0.2f, [=](float time) {
                // Half a sine wave over the move's 0.2 seconds: the dip is 0 at both ends and full
                // at 0.1, so it leaves no jump when the gait takes over.
                const float dip = wave(time / 0.4f);
                // Plays the last 0.2 seconds of the gait, so this ends where the gait's loop
                // begins. The gait must last at least that long.
                return gait.stanceAt(gait.duration - 0.2f + time) +
                       Stance().crouch(0.3f).lean(14) * dip;
            }};
}

Move climbLedge(const Temper& temper) {
    const Stance hanging = Stance()
                               .at(0, -0.8f, -0.38f)
                               .look(-20)
                               .arms({135, -10, 10})
                               .feet({0.1f, 0, 0, 50}, {0.4f, 0.3f, 0, 20})
                               .frown(1);
    const Stance heaving = hanging.at(0, -0.42f * temper.reach, -0.33f)
                               .lean(40)
                               .arms({65, 5, 45})
                               .feet({0.5f, 0.8f, 0.4f}, {-0.3f, 0, 0, 60})
                               .tail(30);
    // The travel is relative to the edge: with a reach of 0.85 the figure hangs at -0.85, heaves
    // up to about -0.36 and ends standing on top, 0.35 beyond the edge. `raised` changes the
    // height alone, which keeps the body at its distance from the wall.
    return keyed({{0.0f, hanging},
                  {0.13f, hanging.raised(-temper.reach)},
                  {0.33f, heaving},
                  {0.5f, squatting().at(0, 0.08f, 0.1f), Ease::Steady},
                  {0.7f, temper.posture.at(0, 0, 0.35f), Ease::Snap}});
}

}  // namespace sample::moves
