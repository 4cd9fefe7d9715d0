#include "sample/characters/heroMoves.h"

#include "render/anim/xAnimStateNames.h"

namespace sample {

using namespace moves;

void addCommonMoves(Repertoire& repertoire, const Temper& temper, FootstepSound feet) {
    repertoire.play(anim_state::idle01, breathe(temper));
    repertoire.play(anim_state::slipIdle01, teeter());
    repertoire.stride(anim_state::walk01, walk(temper), feet);
    repertoire.stride(anim_state::run01, run(temper), feet);
    repertoire.stride(anim_state::runOutOfWorld01, flee(temper), feet);
    repertoire.stride(anim_state::slipRun01, skid(temper), feet);

    repertoire.play(anim_state::fall01, fall());
    repertoire.play(anim_state::fallHigh01, plummet());
    repertoire.play(anim_state::land01, land(temper));
    repertoire.play(anim_state::landHigh01, landHard(temper));
    repertoire.play(anim_state::bounceStart01, spring());
    repertoire.play(anim_state::bounceLift01,
                    sway(0.4f, soaring(), soaring().lean(-14, 15).tail(-70, 30)));
    repertoire.play(anim_state::bounceApex01, crest(soaring()));
    repertoire.play(anim_state::ledgeGrab01, climbLedge(temper));
    repertoire.play(anim_state::hit01, recoil(temper));

    repertoire.talk(anim_state::talk01, explain(temper));
    repertoire.talk(anim_state::talk02, exclaim(temper));
    repertoire.talk(anim_state::talk03, shrug(temper));
    repertoire.talk(anim_state::talk04, ponder(temper));
}

}  // namespace sample
