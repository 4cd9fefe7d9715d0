/// Triumphs, blows and defeats.

#include "sample/characters/figure/moves.h"

namespace sample::moves {
namespace {

// The face that the blows share. Callers replace single parts of it, such as the lids when the
// eyes should stare.
Stance wincing() {
    return Stance().mouth(0.9f).lids(1).frown(-1.2f);
}

Stance struck() {
    return wincing()
        .at(0, 0.12f, -0.1f)
        .tumble(-28)
        .lean(-10)
        .arms({75, 30, 15})
        .feet({0.7f, 0.35f, 0.15f, -25}, {0.35f, 0.15f, 0.15f})
        .tail(50);
}

Stance dazed() {
    return Stance().crouch(0.15f).lean(8, 0, 14).look(5, 0, 18).gaze(-20, 0).mouth(0.4f).lids(
        0.45f);
}

Stance sprawled() {
    // Lying down does not turn the body, so callers add a tumble of -86 to put it on its back or
    // 86 on its face.
    return Stance().lie().arms({0, 65, 10}).feet({.out = 0.35f}).mouth(0.45f).lids(1).frown(-1);
}

/// A start, a moment of it, and back to ease.
Move flinch(const Temper& temper, const Stance& first, const Stance& second) {
    // Starting at 40 percent of the blow makes it show at once: a tumble of -28 is already -11.2
    // at time 0. Scaling applies to the lids too, so the later 0.5 comes out as 0.3.
    return keyed({{0.0f, first * 0.4f},
                  {0.1f, first, Ease::Snap},
                  {0.3f, second},
                  {0.42f, squatting().lids(0.5f) * 0.6f},
                  {0.6f, temper.posture}});
}

}  // namespace

Move celebrate(const Temper& temper, float seconds) {
    const Stance cheering = Stance()
                                .arms({160, 25})
                                .feet({-0.3f, 0.4f, 0.35f, 40})
                                .look(-15)
                                .mouth(0.9f)
                                .tail(45)
                                .wind(1);
    const Stance showing = Stance()
                               .lean(-10, 0, -10)
                               .look(-18, -15)
                               .arms({-25, 25, 95, 55}, {172, 8})
                               .feet({.out = 0.3f})
                               .mouth(0.7f)
                               .frown(-0.4f)
                               .tail(40, 30)
                               .tumble(0, 360);
    // The turn passes 180 in the air and stays at 360 from the landing on, because going back to 0
    // would spin the figure backward. `seconds` must be more than 1.5, or the key at `seconds -
    // 0.3` would no longer follow the one at 1.2.
    return keyed({{0.0f, temper.posture},
                  {0.25f, squatting()},
                  {0.6f, cheering.raised(0.55f).tumble(0, 180), Ease::Snap},
                  {0.95f, squatting().tumble(0, 360), Ease::Drop},
                  {1.2f, showing, Ease::Snap},
                  {seconds - 0.3f, showing.lean(-14, 0, -4).mouth(0.4f).tail(40, -30)},
                  {seconds, temper.posture.tumble(0, 360)}});
}

Move recoil(const Temper& temper) {
    return flinch(temper, struck(), struck().tumble(-15).lids(-0.2f));
}

Move doubleOver(const Temper& temper) {
    const Stance winded = wincing().crouch(0.3f, -0.3f).lean(55).arms({35, -20, 85, 30}).tail(50);
    // The blow lifts the figure by 0.12, and the second pose sets it down again, still bent over.
    return flinch(temper, winded.raised(0.12f), winded);
}

Move reel(const Temper& temper) {
    const Stance spun = wincing()
                            .tumble(0, 50, 22)
                            .look(0, 30)
                            .arms({0, 100, 20}, {40, 20, 40})
                            .feet({0.1f, 0.4f, 0.6f}, {})
                            .tail(20, 60);
    // The second pose halves the twist, so the figure is already swinging back before it recovers.
    return flinch(temper, spun, spun.tumble(0, 25, 10));
}

Move hotFoot(const Temper& temper) {
    const Stance hopping = wincing()
                               .raised(0.25f)
                               .lean(-15)
                               .arms({-45, 0, 40})
                               .feet({0.5f, 0.6f, 0.2f}, {-0.2f, 0.1f, 0.2f, 50})
                               .lids(-0.25f)
                               .tail(80);
    // Mirroring trades the legs, so the figure hops from one foot to the other while sinking from
    // 0.25 to 0.12.
    return flinch(temper, hopping, hopping.mirrored().raised(0.12f));
}

Move fallOnBack(const Temper& temper) {
    const Stance flat = sprawled().tumble(-86).tail(-90, 80);
    // Drop speeds up into the floor and Snap slows down on the way up, so the body falls, bounces
    // by 0.1 and falls again as if by weight. The last key turns the head aside.
    return keyed({{0.0f, temper.posture},
                  {0.2f, struck().raised(0.35f).tumble(-50), Ease::Snap},
                  {0.5f, flat.feet({0.9f, 0.8f, 0.2f}), Ease::Drop},
                  {0.7f, flat.raised(0.1f).feet({0.9f, 1.0f, 0.3f}), Ease::Snap},
                  {0.9f, flat.feet({0.8f, 0.6f, 0.3f}), Ease::Drop},
                  {1.4f, flat.look(0, 30)}});
}

Move fallOnFace(const Temper& temper) {
    // The head is bent back by 68 degrees against the body's 86, which keeps it from pointing
    // straight into the floor.
    const Stance flat = sprawled().tumble(86).look(-68, 0, 20).arms({0, 100, 10}).tail(-110);
    return keyed({{0.0f, temper.posture},
                  {0.3f, dazed().lean(-18).arms({20, 40})},
                  {0.8f, flat.feet({-0.7f, 0.5f, 0.2f, 50}).tail(0), Ease::Drop},
                  {0.95f, flat.raised(0.06f).feet({-0.8f, 0.7f, 0.2f, 50}).tail(0), Ease::Snap},
                  {1.4f, flat}});
}

Move swoon(const Temper& temper) {
    const Stance flat = sprawled().tumble(-86, 400).tail(-90, 80);
    // The yaw climbs through 200 and 380 to 400, so the figure keeps spinning one way. `mirrored`
    // has to come before `tumble`, as it would turn 380 into -380.
    return keyed({{0.0f, temper.posture},
                  {0.45f, dazed().tumble(0, 200).arms({0, 45}), Ease::Drop},
                  {0.9f, dazed().mirrored().tumble(-15, 380).arms({0, 70}), Ease::Snap},
                  {1.3f, flat.feet({0.6f, 0.4f, 0.3f}), Ease::Drop},
                  {1.6f, flat}});
}

Move slump(const Temper& temper) {
    // Borrows the first pose of dozing as the seat, so the two agree on how the figure sits.
    const Stance seated = doze().stanceAt(0.0f).frown(-1.2f);
    return keyed({{0.0f, temper.posture},
                  {0.3f, dazed()},
                  {0.6f, dazed().mirrored()},
                  {0.9f, seated.lean(-15).look(-15).lids(0.4f).mouth(0.6f), Ease::Drop},
                  {1.5f, seated.lean(22).look(25, 0, 15)}});
}

Move flounder() {
    const Stance grasping = Stance()
                                .lean(-10, 0, 10)
                                .look(-30)
                                .arms({170, 15}, {110, 30, 50})
                                .mouth(1)
                                .lids(-0.25f)
                                .frown(-1.3f)
                                .tail(70);
    // Mirroring exchanges the raised arms, so they reach up in turn.
    return sway(0.4f, grasping, grasping.mirrored());
}

Move sink() {
    // The keys carry only the downward travel, and the floundering supplies the whole pose. At 1.8
    // seconds there is room for about four and a half of its loops, so the sum adjusts their pace
    // to a whole number. The result does not loop, as it takes that from the keyed move.
    return keyed({{0.0f, {}}, {0.5f, Stance().raised(-0.3f)}, {1.8f, Stance().raised(-1.3f)}}) +
           flounder();
}

}  // namespace sample::moves
