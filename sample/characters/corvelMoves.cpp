/// Corvel is quick and springy, and never quite gives up on flying.

#include "player/zEntPlayerDome.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/heroMoves.h"

namespace sample {

using namespace authoring;
using namespace moves;

namespace {

// The shared moves take this as an argument, so a change here reaches his runs, idles, hits and
// defeats at once. The posture is also the first or last key of many clips below, which lets them
// meet his resting stance without a jump.
const Temper temper = {
    .posture = Stance().crouch(0.04f).arms({-5, -5, 20}).feet({.out = 0.05f}).tail(10),
    .slowness = 0.9f,
    .stride = 1.15f,
    .bounce = 1.2f,
};

/// The wand arm, with the wand pointing on from it.
constexpr ArmPose wandOut = {.out = 55, .wrist = 90};
// Forward 170 swings the hanging arm up past the front, to 10 degrees short of straight overhead.
constexpr ArmPose wandUp = {.forward = 170, .out = 5, .wrist = 85};
// Forward 90 brings the arm level in front of him, and the negative out takes it 25 degrees
// inwards, toward the middle of his body.
constexpr ArmPose wandAhead = {.forward = 90, .out = -25, .wrist = 80};

// Sways between wings spread at 110 degrees and wings down at 15. The lift of 0.05 is added to the
// lowered stance, so the body rises as the wings beat down. The arms of `body` are replaced, and
// the rest of it shows in both stances.
Move flap(const Stance& body, float seconds) {
    return sway(seconds, body.arms({0, 110, 5}), body.arms({0, 15, 15}) + Stance().raised(0.05f));
}

Move tryToFly() {
    const Stance straining = Stance().look(-20).lids(0.8f).frown(1).tail(30);
    return flap(straining.raised(0.12f).feet({0, 0.2f, 0.1f, 50}), 0.4f);
}

// The head takes on half of the lean, and look is added to that. So it dips from 20 + 10 = 30
// degrees to 31 + 28 = 59, before the opening beak tips it back.
Move peck() {
    const Stance stooped = temper.posture.crouch(0.25f, -0.2f).arms({-45, 10}).tail(40);
    return sway(0.6f, stooped.lean(40).look(10, 0, 15), stooped.lean(62).look(28).mouth(0.3f));
}

// The first arm is the left one and a positive yaw turns the head to the left, so his beak goes to
// the raised left wing while the right one stays at rest.
Move preen() {
    const Stance nibbling = temper.posture.lean(5, 20).arms({25, 75, 30}, {}).lids(0.6f);
    return sway(0.4f, nibbling.look(20, 55), nibbling.look(28, 65).mouth(0.4f));
}

// The head tips back as the trunk pitches forward, so it keeps nearly the same slant: -6 - 10 =
// -16 degrees when drawn back, and 17.5 - 35 = -17.5 at the height of the call.
Move caw() {
    const Stance drawn = temper.posture.lean(-12).look(-10).arms({-20, 10});
    return sway(0.8f, drawn, drawn.lean(35).look(-35).arms({-50, 40}).mouth(1).lids(1).tail(60));
}

// From idle02 to idle13 and from inactive01 to inactive10, each state is named once. States in one
// share get the same move, so take a state out of its list before giving it a move of its own.
void addIdles(Repertoire& corvel) {
    corvel.play(animState::idle10, gloat(temper));
    corvel.play(animState::idle13, cower(temper));

    // The game goes through these in turn, the loops first.
    corvel.share({animState::idle02, animState::idle08}, lookAround(temper));
    corvel.share({animState::idle03, animState::idle09}, preen());
    corvel.play(animState::idle04, tapFoot(temper));
    corvel.play(animState::idle05, peck());
    corvel.play(animState::idle06, scratchHead(temper));
    corvel.play(animState::idle07, dance(temper));
    corvel.play(animState::idle11, touchToes(temper));
    corvel.play(animState::idle12, doze());
    corvel.share({animState::inactive01, animState::inactive06}, yawn(temper));
    corvel.share({animState::inactive02, animState::inactive07, animState::inactive10},
                 tryToFly().awhile(temper.posture, 1.9f));
    corvel.share({animState::inactive03, animState::inactive08},
                 waveHello(temper).awhile(temper.posture, 1.9f));
    corvel.share({animState::inactive04, animState::inactive05, animState::inactive09},
                 caw().awhile(temper.posture, 1.6f));
}

void addJumps(Repertoire& corvel) {
    corvel.play(animState::jumpStart01, takeOff());
    // The lift holds the very stance that the apex is built from, so the two match however long he
    // rises.
    corvel.play(animState::jumpLift01, held(leaping()));
    corvel.play(animState::jumpApex01, crest(leaping()));
    corvel.play(animState::landRun01, landRunning(temper));

    // His second jump is a beat of the wings.
    const Stance flying = Stance().lean(15).look(-20).feet({-0.45f, 0.3f, 0, 70}).tail(-20).wind(1);
    // The last key is the first of the two stances that flap(flying) sways between, so this runs
    // on into the lift below. If the wings change in one, the other has to follow.
    corvel.play(animState::dJumpStart01,
                keyed({{0.0f, flying.arms({0, 125}).feet({0.3f, 0.6f})},
                       {0.13f, flying.arms({0, 5}).raised(0.1f), Ease::Snap},
                       {0.26f, flying.arms({0, 110, 5})}}));
    corvel.play(animState::dJumpLift01, flap(flying, 0.26f));

    const Stance clinging = Stance()
                                .at(0, 0, 0.15f)
                                .lean(-5)
                                .look(-10, 70)
                                .arms({115, 30, 25})
                                .feet({0.55f, 0.55f, 0.45f, -60})
                                .frown(1);
    // Ends the launch and begins the first flight clip. That clip ends with the wings at 70, where
    // the second has the first stance of its sway, so the three follow on only while these stances
    // agree.
    const Stance darting = flying.tumble(35).arms({-50, 25}).frown(1).wind(0.7f);
    corvel.play(animState::wallLaunch01,
                keyed({{0.0f, tucked().tumble(-20)}, {0.13f, darting, Ease::Drop}}));
    corvel.play(animState::wallFlight01, keyed({{0.0f, darting}, {0.3f, flying.arms({0, 70})}}));
    corvel.play(animState::wallFlight02, sway(0.4f, flying.arms({0, 70}), flying.arms({0, 50})));
    // He hits the wall at 0.25 and settles back to 0.15, the place that clinging already has. The
    // scrape is built on clinging as well, and so stays in line with it.
    corvel.play(animState::wallLand01, keyed({{0.0f, clinging.at(0, 0, 0.25f)}, {0.3f, clinging}}));
    const Stance scraping =
        clinging.arms({150, 15}, {120, 25, 30}).mouth(0.5f).frown(-1).wind(1.8f);
    // The second stance swaps the two arms, so one wing rises while the other drops.
    corvel.play(animState::wallFall01,
                sway(0.3f, scraping, scraping.arms({120, 25, 30}, {150, 15})));
}

Move spin() {
    const Stance whirling = Stance()
                                .raised(0.05f)
                                .lean(0, 0, -6)
                                .arms({.out = 60}, wandOut)
                                .feet({-0.3f, 0.45f, 0.3f, 40}, {.toesDown = 35})
                                .mouth(0.5f)
                                .frown(0.8f)
                                .tail(30, -50)
                                .wind(1.2f);
    // The yaw counts on past 360 because the keys blend plain numbers. From -30 to 650 he goes
    // round nearly twice, while 290, which faces the same way, would give less than one turn. The
    // end at 720 is two whole turns, so he faces forward again; any other end must also be a
    // multiple of 360.
    return keyed({{0.0f, whirling.crouch(0.25f).tumble(0, -30)},
                  {0.55f, whirling.tumble(0, 650), Ease::Steady},
                  {0.7f, temper.posture.rightArm({0, 30, 20, 0, 60}).tumble(0, 720), Ease::Snap}});
}

void addBash(Repertoire& corvel) {
    // The game lowers these clips by this much, the first one gradually.
    const Stance raised = Stance().raised(0.55f);
    const Stance coiled = squatting().crouch(0.6f).rightArm(wandUp).look(-25).frown(1);
    const Stance ramming = soaring()
                               .raised(-0.15f)
                               .look(5)
                               .arms({-15, -18}, {-15, -18, 0, 0, 90})
                               .mouth(0)
                               .frown(1.2f);
    const Stance bumped =
        ramming.lean(25).look(25).arms({20, 75}).feet({0.4f, 0.5f, 0.4f}).lids(1).mouth(0.6f);

    // Two layers are added. The first is the movement, with coiled keyed twice so that he stays in
    // it from 0.12 to 0.2. The second raises him steadily over the same 0.33 seconds to offset the
    // gradual lowering, so the two end times belong together. The clip ends on ramming + raised,
    // which is where the attack begins.
    corvel.play(animState::bbashStart01, keyed({{0.0f, temper.posture.rightArm(wandOut)},
                                                {0.12f, coiled, Ease::Snap},
                                                {0.2f, coiled},
                                                {0.33f, ramming}}) +
                                             keyed({{0.0f, {}}, {0.33f, raised, Ease::Steady}}));
    // From this clip on the lowering is complete, so the full height is added from the first
    // moment.
    corvel.play(animState::bbashAttack01, sway(0.2f, ramming, ramming.lean(-8, 12)) + raised);
    // Keying bumped at 0.08 and again at 0.25 freezes him on the blow for 0.17 seconds before he
    // drops.
    corvel.play(
        animState::bbashStrike01,
        keyed({{0.0f, ramming}, {0.08f, bumped, Ease::Snap}, {0.25f, bumped}, {0.47f, falling()}}) +
            raised);
    corvel.play(animState::bbashMiss01, crest(ramming) + raised);
}

void addBounce(Repertoire& corvel) {
    const Stance stamping = Stance()
                                .look(25)
                                .arms({165, 15}, wandUp)
                                .feet({.out = 0.3f})
                                .frown(1.2f)
                                .mouth(0.4f)
                                .tail(70)
                                .wind(2.2f);
    const Stance dipping = tucked().rightArm({70, -10, 0, 0, 110}).lids(0);
    const Stance squashed = stamping.crouch(0.6f).lean(25).arms({.out = 60}, wandOut).wind(0.6f);

    // The somersault is over at 0.38: the last two keys both stand at 360, so he spends the final
    // 0.14 seconds stretching into the stamp. A whole turn looks like none, so the held stamping,
    // which has no tumble, can follow.
    corvel.play(animState::bbounceStart01,
                keyed({{0.0f, falling()},
                       {0.1f, dipping.tumble(50), Ease::Drop},
                       {0.38f, dipping.tumble(360).raised(0.2f), Ease::Snap},
                       {0.52f, stamping.tumble(360)}}));
    corvel.play(animState::bbounceAttack01, held(stamping));
    // He springs back out of the squash, the crouch opening from 0.6 to 0.1 while the lift grows
    // from 0.08 to 0.2, and then comes down into his posture.
    corvel.play(animState::bbounceStrike01, keyed({{0.0f, stamping},
                                                   {0.07f, squashed.raised(0.08f), Ease::Snap},
                                                   {0.28f, squashed.crouch(0.1f).raised(0.2f)},
                                                   {0.47f, temper.posture}}));
}

void addBowl(Repertoire& corvel) {
    // The twist of -35 is to the right and takes that shoulder back with the throwing arm. In
    // released it is 35, so the trunk swings through 70 degrees in the 0.2 seconds of the toss.
    const Stance aiming = Stance()
                              .crouch(0.3f)
                              .lean(30, -35)
                              .look(-12, 18)
                              .arms({80, 0, 15}, {-95, 5, 10})
                              .feet({0.5f}, {-0.45f, 0.05f, 0.1f, 30})
                              .frown(1)
                              .tail(25);
    // Built on aiming, so whatever is not set again here, such as the frown and the tail, lasts
    // through the throw.
    const Stance released = aiming.crouch(0.45f, 0.2f)
                                .lean(35, 35)
                                .look(-15, -18)
                                .arms({-40, 50}, {110, -15, 10})
                                .feet({0.6f}, {-0.9f, 0.3f, -0.3f, 70})
                                .mouth(0.5f);
    const Move toss = keyed({{0.0f, aiming}, {0.2f, released, Ease::Drop}});

    // The bowling clips join end to end: this one ends on aiming, the windup sways from it, the
    // toss leads from aiming to released, and the recovery goes from released to the posture.
    corvel.play(animState::bbowlStart01, keyed({{0.0f, temper.posture}, {0.2f, aiming}}));
    corvel.play(animState::bbowlWindup01,
                sway(0.3f, aiming, aiming.rightArm({-125, 12, 10}).crouch(0.36f).tail(25, 30)));
    corvel.share({animState::bbowlToss01, animState::bbowl01}, toss);
    corvel.play(animState::bbowlRecover01,
                keyed({{0.0f, released},
                       {0.25f, released.rightArm({150, -5, 20}), Ease::Snap},
                       {0.55f, temper.posture}}));

    corvel.play(animState::boulderRoll01, keyed({{0.0f, temper.posture},
                                                 {0.2f, squatting()},
                                                 {0.5f, tucked().tumble(120), Ease::Drop}}));
    // At phase 0 the tumble is 120, where the clip before ends, halfway it is 300, and at phase 1
    // it is 480, which looks the same as 120. The loop closes only while the phase is multiplied
    // by whole turns.
    corvel.play(animState::boulderRoll02,
                cycle(0.4f, [](float phase) { return tucked().tumble(120 + 360 * phase); }));
}

void addSlide(Repertoire& corvel) {
    const Stance riding = surfing();
    const Stance low = riding.crouch(0.6f).lean(35, -40);
    const Stance rising = riding.tumble(-22).crouch(0.15f).arms({20, 95}, {-10, 100}).mouth(0.8f);
    // Ends the jump, begins and ends the double jump, and is the first stance of the fall, so
    // these can follow one another without a jolt.
    const Stance dropping = riding.tumble(8).arms({10, 85}).wind(1.7f);

    corvel.play(animState::tongueStart01,
                keyed({{0.0f, rising.raised(0.2f)}, {0.2f, riding, Ease::Drop}}));
    corvel.bank(animState::tongueSlide01,
                sway(0.6f, riding, riding.crouch(0.38f).arms({10, 65}, {-10, 55, 25})));
    corvel.share({animState::tongueJump01, animState::tongueJumpXtra01},
                 keyed({{0.0f, low}, {0.15f, rising, Ease::Snap}, {0.4f, dropping}}));
    // The yaw goes 0, 180, 360, one full turn, and the pitch returns to the 8 of dropping, so the
    // end matches the beginning.
    corvel.play(animState::tongueDJumpApex01, keyed({{0.0f, dropping},
                                                     {0.25f, low.tumble(-10, 180, 20), Ease::Drop},
                                                     {0.5f, dropping.tumble(8, 360), Ease::Snap}}));
    corvel.play(animState::tongueFall01, sway(0.4f, dropping, dropping.tumble(4, 0, 6)));
    corvel.play(animState::tongueLand01,
                keyed({{0.0f, riding}, {0.08f, low, Ease::Snap}, {0.25f, riding}}));
    corvel.play(animState::tongueTumble01, somersault(0.6f));
}

void addMisfortunes(Repertoire& corvel) {
    corvel.play(animState::hit02, reel(temper));
    corvel.play(animState::hit03, doubleOver(temper));
    // Made from the same reel as hit02, so a change to that move reaches both sides.
    corvel.play(animState::hit04, reel(temper).mirrored());
    corvel.play(animState::hit05, hotFoot(temper));
    corvel.share({animState::defeated01, animState::defeated05}, fallOnBack(temper));
    corvel.play(animState::defeated02, fallOnFace(temper));
    corvel.play(animState::defeated03, swoon(temper));
    corvel.play(animState::defeated04, slump(temper));
    corvel.share({animState::goo01, animState::goo02}, flounder());
    corvel.play(animState::gooDefeated, sink());
}

void addCruiseBubble(Repertoire& corvel) {
    const Stance sighting = Stance()
                                .crouch(0.2f)
                                .lean(8, 25)
                                .look(-5, -12)
                                .arms({-20, 35, 40}, wandAhead)
                                .feet({-0.35f, 0, 0.15f}, {0.35f, 0, 0.15f})
                                .frown(1);
    // The ring of the wand is where the missile appears, above and ahead of him.
    const Stance inhaling =
        sighting.lean(-25).look(-30).rightArm({125, -30, 0, 10, 70}).mouth(0.8f);
    // Both keys that use this set the wand arm again, so its arm from inhaling does not show in
    // the clip.
    const Stance blowing = inhaling.crouch(0.0f, 0.15f).lean(5).look(-40).mouth(0.3f).lids(0.8f);
    const Stance watching = temper.posture.lean(10).look(-15).rightArm({115, 5, 85, 25});

    corvel.vary(animState::cruiseBubbleAim, sway(0.8f, sighting, sighting.crouch(0.26f)),
                Stance().lean(0, -25, 8));
    // The blowing stance stands at 0.4 and again at 0.67, which keeps the wand still for 0.27
    // seconds. The last key is watching, the stance around which the idle sways.
    corvel.play(animState::cruiseBubbleFire,
                keyed({{0.0f, sighting},
                       {0.25f, inhaling},
                       {0.4f, blowing.rightArm({140, -30, 0, 10, 85})},
                       {0.67f, blowing.rightArm({140, -30, 0, 10, 85})},
                       {0.85f, watching}}));
    // The 10 is repeated because lean sets the pitch and the yaw together; without it he would
    // straighten up. The yaw swings 12 degrees to either side of watching.
    corvel.play(animState::cruiseBubbleIdle,
                sway(1.6f, watching.lean(10, 12), watching.lean(10, -12)));
}

/// He hangs face down by his belt, and is seen from above.
void addBungee(Repertoire& corvel) {
    const Stance gliding = Stance()
                               .tumble(80)
                               .look(-45)
                               .arms({0, 70, 10})
                               .feet({-0.4f, 0.25f, 0.4f, 60})
                               .mouth(0.4f)
                               .wind(1);
    const Stance rushing = gliding.lean(-25).arms({-35, 45}).mouth(0.9f).wind(1.4f);
    const Stance folded =
        gliding.tumble(50).lean(70).arms({85, 5}).feet({0.8f, 0.5f, 0.2f}).lids(1);
    const Stance diving = gliding.tumble(150).arms({-10, -15}).feet({.toesDown = 70}).frown(1.2f);
    const Stance limp = folded.look(30).mouth(0.5f).frown(-1).wind(0);

    // Across, from the top of the bounce to its bottom; down, from still to full speed.
    std::vector<std::vector<Name>> grid(3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The divisors keep the last column at 3/8 of the way to folded and the last row at
            // 4/5 of the way to rushing. Row 1, column 2 is a quarter folded and then 0.4 rushing,
            // which makes 45% gliding, 15% folded and 40% rushing. The first cell is plain
            // gliding, on which the mount ends.
            const Stance stance = mix(mix(gliding, folded, column / 8.0f), rushing, row / 2.5f);
            // Numbers run along the rows, so row 1, column 2 is "BUNGEE 6". The 4 has to equal the
            // number of columns, or names would repeat.
            grid[row].push_back(
                corvel.addClip("BUNGEE " + std::to_string(row * 4 + column), held(stance)));
        }
    }
    corvel.table().grid(animState::bungeeCycle0, grid);
    corvel.play(animState::bungeeMount0, keyed({{0.0f, falling()}, {0.4f, gliding}}));
    corvel.play(animState::bungeeTop0, flap(gliding, 0.3f));
    corvel.play(animState::bungeeBottom0, held(folded));
    corvel.play(animState::bungeeDive0, keyed({{0.0f, gliding}, {0.3f, diving}}));
    corvel.play(animState::bungeeHit0,
                keyed({{0.0f, folded}, {0.6f, gliding}}) + plummet().lasting(0.3f));
    corvel.play(animState::bungeeDeath0, keyed({{0.0f, rushing}, {0.8f, limp}}));
}

}  // namespace

Name addCorvelMoves(Package& package, const Figure& figure) {
    Repertoire corvel(package, figure, "CORVEL", AnimTable(AnimTableBuilder::Hero));
    addCommonMoves(corvel, temper, FootstepSound::Hero);
    // Both moods are laid over his own run, so a change to the temper carries into them.
    corvel.stride(animState::run02, proudly(run(temper)), FootstepSound::Hero);
    corvel.stride(animState::run03, fearfully(run(temper)), FootstepSound::Hero);
    corvel.play(animState::bspin01, spin());
    corvel.play(animState::spatulaGrab01, celebrate(temper, 4.6f));
    addIdles(corvel);
    addJumps(corvel);
    addBash(corvel);
    addBounce(corvel);
    addBowl(corvel);
    addSlide(corvel);
    addMisfortunes(corvel);
    addCruiseBubble(corvel);
    addBungee(corvel);
    // The table goes into the package last, once the groups above have put their moves in it.
    return corvel.table().addTo(package, heroTableName);
}

Name addDomeSuitMoves(Package& package, const Figure& figure) {
    const Stance balancing = Stance().arms({.out = 22}).look(-4);
    // A copy, so the suit's bounce, a third of his usual 1.2, and its waddle leave his own moves
    // alone. Posture, slowness and stride carry over.
    Temper laden = temper;
    laden.bounce = 0.4f;
    laden.waddle = 2.5f;

    Repertoire suited(package, figure, "DOME SUIT", AnimTable(AnimTableBuilder::AirholmQZ));
    // Balancing is added and does not replace the arms, so they keep their own movement, 22
    // degrees further out.
    suited.play(animState::idle01, breathe(laden) + balancing);
    suited.bank(animState::walk01, walk(laden) + balancing);
    suited.bank(animState::run01, run(laden) + balancing.lean(-12));
    return suited.table().addTo(package, domeSuitTableName);
}

}  // namespace sample
