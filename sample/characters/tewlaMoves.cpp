/// Tewla is loose-limbed and sure of herself. Her lasso is in her right hand.

#include "render/anim/xAnimStateNames.h"
#include "sample/characters/heroMoves.h"

namespace sample {

using namespace authoring;
using namespace moves;

namespace {

// Her everyday bearing, handed to the shared moves and used as the last key of several of her own,
// so that they settle back into it. In arms and feet, the left comes first and the right second.
const Temper temper = {
    .posture = Stance()
                   .crouch(0.01f, 0, -0.06f)
                   .lean(0, 0, -5)
                   .look(0, 0, 5)
                   .arms({-25, 15, 85, 50}, {0, -14, 15})
                   .feet({0.1f, 0, 0.12f}, {})
                   .lids(0.1f)
                   .frown(0.2f)
                   .tail(5, 25),
    .stride = 0.9f,
    .bounce = 0.8f,
    .waddle = 0.7f,
    .reach = 1.1f,
};

/// Her hand circles over her head.
Move twirl(const Stance& body, float seconds) {
    // The two angles swing a quarter cycle apart, which makes the hand go round; in step, it would
    // only go to and fro. The capture is by value because the move outlives this call, and body is
    // a reference.
    return cycle(seconds, [=](float phase) {
        return body.rightArm({168 + 10 * wave(phase), 2 + 10 * wave(phase + 0.25f), 8});
    });
}

Move shadowBox() {
    const Stance jab = Stance()
                           .crouch(0.2f)
                           .lean(8, 30)
                           .arms({40, -10, 110}, {90, -20, 5, -20})
                           .feet({0.25f, 0, 0.15f}, {-0.25f, 0, 0.15f})
                           .frown(1)
                           .tail(20, -40);
    // Mirroring swaps the feet as well as the arms, so the jab's own feet are put back. The left
    // stays 0.25 ahead and the right 0.25 behind while the punches change sides.
    return sway(0.6f, jab, jab.mirrored().feet(jab.footPoses[Left], jab.footPoses[Right]));
}

Move balance() {
    const Stance poised = Stance().arms({170, 15, 25}).feet({}, {0.1f, 0.55f, -0.1f, 50}).lids(1);
    // The empty braces leave the left foot where it stands, while the right is held 0.55 up. Only
    // the lean and the tail differ between the two ends of the sway.
    return sway(2.0f, poised.lean(0, 0, 5).tail(50, 30), poised.lean(0, 0, -5).tail(50, -30));
}

void addIdles(Repertoire& tewla) {
    tewla.play(animState::idle01b, lookAround(temper));
    tewla.play(animState::idle01c, tapFoot(temper));
    tewla.play(animState::idle02, shadowBox());
    tewla.play(animState::idle04, balance());
    tewla.play(animState::idle05, dance(temper));
    tewla.play(animState::inactiveSleep, doze().awhile(temper.posture, 4.8f));
    tewla.play(animState::inactive01, touchToes(temper).awhile(temper.posture, 3.0f));
    tewla.play(animState::inactive02, yawn(temper));
}

void addJumps(Repertoire& tewla) {
    tewla.play(animState::jumpStart01, takeOff());
    tewla.play(animState::jumpLift01, held(leaping()));
    tewla.play(animState::jumpApex01, crest(leaping()));
    tewla.play(animState::dJumpApex01, somersault(0.5f));
    tewla.play(animState::landRun01, landRunning(temper));

    const Stance dangling = Stance()
                                .lean(0, 0, -8)
                                .look(-10)
                                .arms({0, 45, 20})
                                .feet({0.25f, 0.4f, 0, 40}, {-0.2f, 0.05f, 0, 60})
                                .mouth(0.4f)
                                .tail(-30)
                                .wind(1.4f);
    // Shared by the two moves below: the head-up ends on this twirl's stance at time 0, so the
    // hand doesn't jerk when the loop takes over.
    const Move hovering = twirl(dangling, 0.27f);
    tewla.play(animState::lCopterHeadUp01,
               keyed({{0.0f, falling()}, {0.15f, hovering.stanceAt(0), Ease::Snap}}));
    // The sway holds only what is added to the hanging pose, a slow tilt and the tail. Its 0.8
    // seconds take in about three 0.27-second circles of the hand.
    tewla.play(
        animState::lCopter01,
        sway(0.8f, Stance().tumble(6).tail(0, 35), Stance().tumble(12).tail(0, -35)) + hovering);
}

void addSlide(Repertoire& tewla) {
    // The poses are built from one another, and each call leaves the stance it is made on
    // unchanged. The clips join on them: the jump starts end on rising, the apex goes from rising
    // to dropping, and the fall starts from dropping.
    const Stance riding = surfing().mirrored();
    const Stance low = riding.crouch(0.55f).lean(40, 40);
    const Stance rising = riding.tumble(-20).crouch(0.1f).arms({0, 100}).mouth(0.8f);
    const Stance dropping = riding.tumble(8).arms({10, 80}).wind(1.7f);
    tewla.bank(animState::tailSlide01,
               sway(0.6f, riding.tail(35, 25), riding.crouch(0.38f).tail(35, -25)));
    tewla.play(animState::tailSlideJumpStart01, keyed({{0.0f, low}, {0.2f, rising, Ease::Snap}}));
    tewla.play(animState::tailSlideJumpApex01, keyed({{0.0f, rising}, {0.3f, dropping}}));
    // The turn runs one way, from -20 through -180 to -352. That is dropping's own 8 degrees less
    // a full turn, so it ends looking just like dropping. A last key of 8 would unwind the
    // somersault backwards.
    tewla.play(animState::tailSlideDJumpApex01, keyed({{0.0f, rising},
                                                       {0.25f, low.tumble(-180), Ease::Drop},
                                                       {0.5f, dropping.tumble(-352), Ease::Snap}}));
    tewla.play(animState::tailSlideFall01, sway(0.4f, dropping, dropping.tumble(4, 0, -6)));
    // She sinks to low within 0.08 seconds to take the weight, then comes back to the riding pose
    // that the slide's own loop is built on.
    tewla.play(animState::tailSlideLand01,
               keyed({{0.0f, riding}, {0.08f, low, Ease::Snap}, {0.25f, riding}}));
}

/// She chops with her right hand and kicks with her left foot.
void addMelee(Repertoire& tewla) {
    // The face and wind common to the chop and the kick; both are built on it.
    const Stance fierce = Stance().frown(1.2f).mouth(0.7f).wind(0.8f);
    const Stance cocked =
        fierce.crouch(0.15f).lean(-8, -45).arms({60, 0, 60}, {165, 20, 50}).tail(20, 50);
    const Stance chopping = fierce.at(0, 0, 0.18f)
                                .crouch(0.35f, 0.15f)
                                .lean(28, 45)
                                .look(-10, -22)
                                .arms({-45, 15, 80}, {105, -25, 0, -30})
                                .feet({-0.6f, 0.05f, 0.1f, 40}, {0.6f})
                                .tail(40, -60);
    // The first two keys are the same, which holds the wind-up for 0.05 seconds before the snap.
    // After the blow only the right arm moves, from 105 down to 80, so the lunge lingers until she
    // straightens up.
    tewla.play(animState::melee01, keyed({{0.0f, cocked},
                                          {0.05f, cocked},
                                          {0.15f, chopping, Ease::Snap},
                                          {0.28f, chopping.rightArm({80, -25, 0, -20})},
                                          {0.43f, temper.posture}}));

    const Stance kicking = fierce.at(0, 0, 0.15f)
                               .tumble(-25, -25)
                               .look(18, 22)
                               .arms({-30, 40, 30}, {60, 10, 100})
                               .feet({1.1f, 0.7f, 0.3f, -55}, {0.05f, 0.65f, 0, 50})
                               .tail(50, 40);
    // The kick is held from 0.08 to 0.27 seconds. It begins tucked and ends in the falling pose,
    // not in her standing posture, because she is still in the air.
    tewla.play(
        animState::jumpMelee01,
        keyed(
            {{0.0f, tucked()}, {0.08f, kicking, Ease::Snap}, {0.27f, kicking}, {0.4f, falling()}}));
}

/// The lengths are those of the rope's own phases.
void addLasso(Repertoire& tewla) {
    // Wide, set feet for the whole rope sequence. Whirling, cast and holding keep them, so her
    // feet stay put through the wind-up and throw; hauling alone replaces them, with the left foot
    // dug in further ahead.
    const Stance planted =
        Stance().crouch(0.2f).feet({0.4f, 0, 0.15f}, {-0.35f, 0, 0.15f}).frown(1);
    const Stance whirling = planted.lean(-10, -25).arms({55, 0, 50}, {175, 0, 15}).tail(25, 40);
    const Stance cast = planted.crouch(0.3f, 0.2f)
                            .lean(28, 30)
                            .arms({-30, 25, 50}, {115, -25, 0, -20})
                            .tail(40, -40);
    const Stance holding = planted.lean(-10).arms({70, -25, 20, 20}, {65, -25, 35, 20}).tail(20);
    const Stance hauling = holding.crouch(0.4f, -0.3f)
                               .lean(-40, -25)
                               .arms({45, -25, 50, 25}, {20, -10, 90, 20})
                               .feet({0.65f, 0.05f, 0.15f, -35}, {-0.35f, 0, 0.15f})
                               .lids(0.6f)
                               .mouth(0.5f)
                               .tail(70);
    // The heave comes in the first 0.15 seconds, then the right arm flies up to 185 with the rope
    // before she settles. It starts from holding, the pose that the tugging loop sways around.
    const Move yank = keyed({{0.0f, holding},
                             {0.15f, hauling, Ease::Snap},
                             {0.35f, hauling.rightArm({185, 15, 20}).mouth(1)},
                             {0.6f, temper.posture}});

    // From here each clip begins where the one before it ends: the wind-up ends on whirling, the
    // throw goes from whirling to cast, and the flight holds cast. Change a shared stance and both
    // sides of the join follow; change a single key and the join will jump.
    tewla.play(animState::lassoWindup,
               keyed({{0.0f, temper.posture}, {0.125f, whirling, Ease::Snap}}));
    tewla.play(animState::lassoThrow,
               keyed({{0.0f, whirling},
                      {0.1f, whirling.rightArm({160, 25, 15})},
                      {0.22f, whirling.lean(-20, -40).rightArm({200, 0, 40})},
                      {0.4f, cast, Ease::Drop}}));
    tewla.play(animState::lassoFly, held(cast));
    // The far end of the sway is 40% of the way from holding to hauling: a lean of -10 against -40
    // gives -22. She tugs lightly here and saves the full heave for the yank.
    tewla.play(animState::lassoAboutToDestroy, sway(0.5f, holding, mix(holding, hauling, 0.4f)));
    tewla.share({animState::lassoDestroy, animState::lassoEnemyWin}, yank);
    // Picks up from the cast that the flight held and ends on hauling, which the fight below sways
    // from.
    tewla.play(animState::lassoEnemyRope, keyed({{0.0f, cast}, {0.25f, hauling}}));
    // Her trunk turns from -25 to 20 and back, so she looks dragged from side to side by what she
    // has roped.
    tewla.play(animState::lassoEnemyFight, sway(0.5f, hauling, hauling.lean(-25, 20).tail(70, 50)));
    tewla.play(animState::lassoEnemyLose, doubleOver(temper));
}

void addSwing(Repertoire& tewla) {
    // The first catch ends on this reach and the second starts from it, so the two play as one
    // movement of 0.25 seconds from falling to hanging.
    const Stance reaching = leaping().look(-30).rightArm({175, 0, 40});
    const Stance hanging = Stance()
                               .arms({150, -12, 25}, {165, -8})
                               .feet({0.1f, 0.2f, 0, 45}, {0, 0.1f, 0, 55})
                               .mouth(0.6f)
                               .tail(-20)
                               .wind(1);
    tewla.play(animState::lassoSwingCatch01,
               keyed({{0.0f, falling()}, {0.133f, reaching, Ease::Snap}}));
    tewla.play(animState::lassoSwingCatch02, keyed({{0.0f, reaching}, {0.117f, hanging}}));

    // She kicks her legs ahead to swing higher, and behind to brake.
    tewla.vary(animState::lassoSwing, sway(0.6f, hanging.tail(-20, 20), hanging.tail(-20, -20)),
               Stance().tumble(-18).lean(10).feet({0.7f, 0.1f, 0, -30}).tail(-25));
    // Starts from the same hanging pose that the swing is built on, so letting go doesn't jolt
    // her.
    tewla.play(animState::lassoSwingRelease, crest(hanging));
}

}  // namespace

// Gathers her whole set of moves in one Repertoire, which each helper fills by reference, and
// returns the name that addTewla stores as her animation table.
Name addTewlaMoves(Package& package, const Figure& figure) {
    Repertoire tewla(package, figure, "TEWLA", AnimTable(AnimTableBuilder::Tewla));
    addCommonMoves(tewla, temper, FootstepSound::Tewla);
    tewla.play(animState::defeat01, swoon(temper));
    tewla.play(animState::defeat02, fallOnFace(temper));
    tewla.play(animState::defeat03, fallOnBack(temper));
    tewla.play(animState::defeat04, slump(temper));
    tewla.play(animState::defeatGoo, sink());
    tewla.play(animState::spatulaGrab01, celebrate(temper, 2.3f));
    addIdles(tewla);
    addJumps(tewla);
    addSlide(tewla);
    addMelee(tewla);
    addLasso(tewla);
    addSwing(tewla);
    // This comes last so that the table already holds every state played above when it is added to
    // the package.
    return tewla.table().addTo(package, "tewla_bind.ATBL");
}

}  // namespace sample
