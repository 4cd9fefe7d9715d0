/// Grumbo is slow and heavy, and does most things with his belly.

#include "render/anim/xAnimStateNames.h"
#include "sample/characters/heroMoves.h"

namespace sample {

using namespace authoring;
using namespace moves;

namespace {

// The keyed moves below mostly start and end in this posture, so a change to it shifts them too.
// They give their own times in seconds, so `slowness` acts through the shared moves that are
// handed the temper, such as walk.
const Temper temper = {
    .posture = Stance()
                   .crouch(0.08f)
                   .lean(-3)
                   .arms({5, 0, 18})
                   .feet({.out = 0.1f})
                   .lids(0.18f)
                   .frown(-0.35f),
    .slowness = 1.2f,
    .bounce = 0.8f,
    .waddle = 2.4f,
    .reach = 1.1f,
};

Move drumOnBelly() {
    // The two arms are given different angles, and swaying to the mirrored stance swaps them, so
    // the hands beat in turn.
    const Stance beat = temper.posture.lean(-10, 6).arms({45, 0, 65, 30}, {50, 25, 55}).mouth(0.4f);
    return sway(0.5f, beat, beat.mirrored());
}

Move snapAtFly() {
    const Stance watching = temper.posture.lids(-0.1f);
    const Stance content = temper.posture.arms({40, 0, 70, 30}).lids(0.9f);
    // He sinks into the crouch by 1.5 seconds and is at full stretch 0.2 seconds later, so that
    // slow watching sets off the snap. The first and last keys are the plain posture, so the clip
    // joins on to his standing.
    return keyed({{0.0f, temper.posture},
                  {0.5f, watching.look(-18, 25).gaze(-15, 20)},
                  {1.1f, watching.look(-22, -25).gaze(-15, -20)},
                  {1.5f, watching.crouch(0.35f).look(-25).gaze(-20, 0)},
                  {1.7f, watching.raised(0.2f).lean(15).look(-35).mouth(1.3f), Ease::Snap},
                  {1.9f, content.crouch(0.3f), Ease::Drop},
                  {2.4f, content.look(-8)},
                  {2.8f, temper.posture}});
}

void addIdles(Repertoire& grumbo) {
    // Moves like drumOnBelly are repeating sways with no end of their own, so `awhile` is given
    // the posture and a length to make a single fidget of them. snapAtFly has its own closing key
    // and is played directly.
    const auto fidget = [&](const char* state, const Move& move, float seconds) {
        grumbo.play(state, move.awhile(temper.posture, seconds));
    };
    grumbo.play(animState::idle02, gloat(temper));
    grumbo.play(animState::idle03, doze());
    grumbo.play(animState::idle04, cower(temper));
    grumbo.play(animState::inactive01, snapAtFly());
    grumbo.play(animState::inactive02, yawn(temper));
    fidget(animState::inactive03, drumOnBelly(), 1.9f);
    fidget(animState::inactive04, scratchHead(temper), 1.9f);
    fidget(animState::inactive05, lookAround(temper), 2.8f);
    fidget(animState::inactive06, waveHello(temper), 1.9f);
    fidget(animState::inactive07, dance(temper), 2.6f);
}

void addAttacks(Repertoire& grumbo) {
    const Stance drawn = squatting().at(0, 0, -0.1f).arms({55, 0, 60}).frown(1);
    // Built from a bare Stance, so nothing of his usual posture carries over into the blow. From
    // `drawn` at z -0.1 to here at 0.42 he travels 0.52 forward in a tenth of a second.
    const Stance bumping = Stance()
                               .at(0, 0.12f, 0.42f)
                               .tumble(-16)
                               .lean(-25)
                               .look(18)
                               .arms({-65, 35, 15})
                               .feet({-0.5f, 0.15f, 0.2f, 45})
                               .mouth(0.8f)
                               .frown(1);
    grumbo.play(animState::melee01, keyed({{0.0f, temper.posture},
                                           {0.1f, drawn},
                                           {0.2f, bumping, Ease::Snap},
                                           {0.35f, bumping.raised(0.04f)},
                                           {0.55f, temper.posture}}));

    const Stance spread =
        Stance().tumble(85).look(-45).arms({0, 75}).feet({-0.2f, 0.1f, 0.6f, 60}).mouth(1).frown(1);
    const Stance flopped = spread.lie().lids(1).mouth(0.3f);
    // The tumble only grows, 60, 380, 445, so he keeps turning the same way. 445 is 360 + 85, the
    // same attitude as `spread` one turn later, so stunFall can take over at 85. A key of 85 here
    // would spin him backwards from 380.
    grumbo.play(animState::stunJump,
                keyed({{0.0f, falling()},
                       {0.15f, tucked().tumble(60).raised(0.15f), Ease::Drop},
                       {0.48f, tucked().tumble(380).raised(0.4f), Ease::Steady},
                       {0.67f, spread.tumble(445), Ease::Snap}}));
    grumbo.play(animState::stunFall, sway(0.2f, spread, spread.arms({-20, 80})));
    // He dips at 0.07, rebounds at 0.22 and settles at 0.35 before he gathers his feet and stands.
    grumbo.play(animState::stunLand, keyed({{0.0f, flopped},
                                            {0.07f, flopped.raised(-0.12f), Ease::Snap},
                                            {0.22f, flopped.raised(0.1f).arms({-25, 70})},
                                            {0.35f, flopped},
                                            {0.55f, squatting().arms({55, 10})},
                                            {0.7f, temper.posture}}));
}

/// A state whose name ends in "Item" is never played: its first bone says where the load is.
void addCarrying(Repertoire& grumbo, Package& package) {
    Rig loadRig;
    // The load has a rig of its own, apart from his, with one moving bone below the root.
    const int load = loadRig.add("load", loadRig.add("root", -1, {}), {});
    const auto carry = [&](const std::string& state, const Move& bearer,
                           const Move& path) -> Repertoire::State& {
        // Each carrying state makes two clips, his own and the load's under the same name with the
        // suffix. Both take the bearer's duration, so they stay in step.
        const Motion motion = [&](Pose& pose, float time) {
            const Stance now = path.stanceAt(time);
            // Of the path's stance just the travel and the roll are used. Other parts, such as a
            // lean or the arms, would have no effect on the load.
            pose.move(load, now.travel).turnZ(load, now.rotation.roll);
        };
        grumbo.table().play(
            state + animState::itemSuffix,
            addClip(package, "GRUMBO " + state + " LOAD", loadRig, bearer.duration, motion));
        return grumbo.play(state, bearer);
    };

    constexpr ArmPose overhead = {.forward = 172, .out = -14, .elbow = 10};
    const Stance stooping = squatting().lean(50).arms({85, -5, 15}).feet({.out = 0.25f});
    const Stance bearing = temper.posture.look(8).arms(overhead).frown(0.4f);
    const Stance onFloor = Stance().at(0, 0, 0.95f);
    const Stance aloft = Stance().at(0, 1.33f, -0.02f);

    // The two key lists share their times and must be retimed together. The load lies still until
    // 0.17, when he has stooped to it, and both reach the overhead hold at 0.5.
    carry(animState::carryPickup,
          keyed({{0.0f, temper.posture},
                 {0.17f, stooping},
                 {0.33f, bearing.lean(-10).arms({110, -10})},
                 {0.5f, bearing}}),
          keyed({{0.0f, onFloor},
                 {0.17f, onFloor},
                 {0.33f, Stance().at(0, 1.0f, 0.8f), Ease::Drop},
                 {0.5f, aloft, Ease::Snap}}));
    carry(animState::carryIdle, sway(1.4f, bearing, bearing.crouch(0.2f)),
          sway(1.4f, aloft, aloft.raised(1.29f)));

    const Move gait = walk(temper);
    // Takes his ordinary walk and replaces the arms at each moment, so the legs and body keep
    // their gait while the hands stay up with the load.
    const Move trudge = {gait.duration,
                         [=](float time) { return gait.stanceAt(time).arms(overhead); }, true};
    // Uses the gait's duration, so the load rocks once for each full walk cycle. At phase 0.25 it
    // is 0.1 to the side and rolled -8 degrees, and at 0.75 the reverse.
    const Move rocking = cycle(gait.duration, [=](float phase) {
        return aloft.at(0.1f * wave(phase), 1.31f, 0.05f).tumble(0, 0, -8.0f * wave(phase));
    });
    carry(animState::carryWalk, trudge, rocking)
        .footstep(0.05f * gait.duration, FootstepSound::Grumbo)
        .footstep(0.55f * gait.duration, FootstepSound::Grumbo);

    const Stance hurling = bearing.crouch(0.2f, 0.3f)
                               .lean(35)
                               .arms({120, -10})
                               .feet({0.5f}, {-0.5f, 0.1f, 0, 40})
                               .mouth(0.9f);
    // The load swings back to z -0.35 at 0.18 as he leans back, and is out at 0.6 when his arms
    // come through at 0.32. Its path has no key after that, while he recovers until 0.6 seconds.
    carry(animState::carryThrow,
          keyed({{0.0f, bearing},
                 {0.18f, bearing.crouch(0.3f).lean(-28).frown(1)},
                 {0.32f, hurling, Ease::Drop},
                 {0.42f, hurling.arms({70, 0})},
                 {0.6f, temper.posture}}),
          keyed({{0.0f, aloft},
                 {0.18f, Stance().at(0, 1.2f, -0.35f)},
                 {0.32f, Stance().at(0, 1.35f, 0.6f), Ease::Drop}}));

    const Stance straining = stooping.lean(25).arms({65, -5}).look(-20).lids(1).frown(1.2f);
    // Played directly and not through `carry`, so this state has no load clip. The shrug near the
    // end is a single stance taken 0.8 seconds into the shared move.
    grumbo.play(animState::carryPickupFail, keyed({{0.0f, temper.posture},
                                                   {0.17f, stooping},
                                                   {0.35f, straining},
                                                   {0.55f, straining.lean(20, 0, 8)},
                                                   {0.75f, shrug(temper).stanceAt(0.8f)},
                                                   {0.9f, temper.posture}}));
}

}  // namespace

Name addGrumboMoves(Package& package, const Figure& figure) {
    constexpr FootstepSound feet = FootstepSound::Grumbo;
    Repertoire grumbo(package, figure, "GRUMBO", AnimTable(AnimTableBuilder::Grumbo));
    addCommonMoves(grumbo, temper, feet);
    grumbo.stride(animState::walk02, proudly(walk(temper)), feet);
    grumbo.stride(animState::walk03, fearfully(walk(temper)), feet);
    grumbo.stride(animState::run02, proudly(run(temper)), feet);
    grumbo.stride(animState::run03, fearfully(run(temper)), feet);

    const Stance hopping = soaring().arms({-30, 30}).feet({-0.25f, 0, 0.5f, 70}).mouth(0.3f);
    const Stance splayed =
        falling().look(-12).arms({0, 100}).feet({0.35f, 0.7f, 0.9f, -20}).mouth(1);
    // Both jump starts end in the falling stance at 0.4 seconds, the same stance from which
    // stunJump begins.
    grumbo.play(animState::jumpStart01,
                keyed({{0.0f, squatting()}, {0.13f, hopping, Ease::Snap}, {0.4f, falling()}}));
    grumbo.play(animState::dJumpStart01,
                keyed({{0.0f, tucked()}, {0.15f, splayed, Ease::Snap}, {0.4f, falling()}}));

    // Borrows the doze's first stance for the body, then opens the eyes and mouth and tips him
    // back. The two keys of the sway swap the angles of the arms, so they wave in turn.
    const Stance sledging =
        doze().stanceAt(0.0f).lean(-22).look(5).lids(0).mouth(0.8f).raised(0.08f);
    grumbo.bank(animState::buttSlide01, sway(0.6f, sledging.arms({150, 35}, {130, 45}),
                                             sledging.arms({130, 45}, {150, 35})));

    grumbo.play(animState::hit02, doubleOver(temper));
    grumbo.play(animState::hit03, reel(temper));
    grumbo.share({animState::defeated01, animState::defeatedProjectile01}, fallOnBack(temper));
    grumbo.play(animState::defeated02, slump(temper));
    grumbo.play(animState::defeatedGoo01, sink());
    grumbo.play(animState::spatulaGrab01, celebrate(temper, 2.6f));
    addIdles(grumbo);
    addAttacks(grumbo);
    // Needs the package as well, because the load's clips are made on their own rig and not
    // through the repertoire.
    addCarrying(grumbo, package);
    // The table is added last, once every state above has been put into it.
    return grumbo.table().addTo(package, "grumbo_bind.ATBL");
}

}  // namespace sample
