/*
 * Fills a repertoire with the moves that the playable characters share, by pairing each animation
 * state with a move. `temper` shapes most of them to the character; those that don't take it, such
 * as the falls, are the same for all.
 */
#include "sample/characters/heroMoves.h"

#include "render/anim/xAnimStateNames.h"

namespace sample {

using namespace moves;

// Strides also take the footstep sound, which plain plays and talks do without.
void addCommonMoves(Repertoire& repertoire, const Temper& temper, FootstepSound feet) {
    repertoire.play(animState::idle01, breathe(temper));
    repertoire.play(animState::slipIdle01, teeter());
    repertoire.stride(animState::walk01, walk(temper), feet);
    repertoire.stride(animState::run01, run(temper), feet);
    repertoire.stride(animState::runOutOfWorld01, flee(temper), feet);
    repertoire.stride(animState::slipRun01, skid(temper), feet);

    repertoire.play(animState::fall01, fall());
    repertoire.play(animState::fallHigh01, plummet());
    repertoire.play(animState::land01, land(temper));
    repertoire.play(animState::landHigh01, landHard(temper));
    repertoire.play(animState::bounceStart01, spring());
    // Both ends of the sway are built on soaring(), the pose that the apex crests from too, so the
    // lift stays close to what follows it.
    repertoire.play(animState::bounceLift01,
                    sway(0.4f, soaring(), soaring().lean(-14, 15).tail(-70, 30)));
    repertoire.play(animState::bounceApex01, crest(soaring()));
    repertoire.play(animState::ledgeGrab01, climbLedge(temper));
    repertoire.play(animState::hit01, recoil(temper));

    repertoire.talk(animState::talk01, explain(temper));
    repertoire.talk(animState::talk02, exclaim(temper));
    repertoire.talk(animState::talk03, shrug(temper));
    repertoire.talk(animState::talk04, ponder(temper));
}

}  // namespace sample
