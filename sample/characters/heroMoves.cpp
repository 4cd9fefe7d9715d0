#include "sample/characters/heroMoves.h"

namespace sample {

using namespace moves;

void addCommonMoves(Repertoire& repertoire, const Temper& temper, FootstepSound feet) {
    repertoire.play("Idle01", breathe(temper));
    repertoire.play("SlipIdle01", teeter());
    repertoire.stride("Walk01", walk(temper), feet);
    repertoire.stride("Run01", run(temper), feet);
    repertoire.stride("RunOutOfWorld01", flee(temper), feet);
    repertoire.stride("SlipRun01", skid(temper), feet);

    repertoire.play("Fall01", fall());
    repertoire.play("FallHigh01", plummet());
    repertoire.play("Land01", land(temper));
    repertoire.play("LandHigh01", landHard(temper));
    repertoire.play("BounceStart01", spring());
    repertoire.play("BounceLift01", sway(0.4f, soaring(), soaring().lean(-14, 15).tail(-70, 30)));
    repertoire.play("BounceApex01", crest(soaring()));
    repertoire.play("LedgeGrab01", climbLedge(temper));
    repertoire.play("Hit01", recoil(temper));

    repertoire.talk("Talk01", explain(temper));
    repertoire.talk("Talk02", exclaim(temper));
    repertoire.talk("Talk03", shrug(temper));
    repertoire.talk("Talk04", ponder(temper));
}

}  // namespace sample
