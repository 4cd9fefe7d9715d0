#pragma once

/// What any figure can do.

#include "sample/characters/figure/Move.h"

namespace sample {

/// How a character carries itself. 1 is ordinary.
struct Temper {
    Stance posture;         ///< Standing at ease.
    float slowness = 1.0f;  ///< Of its steps and its breath.
    float stride = 1.0f;
    float bounce = 1.0f;
    float waddle = 1.0f;
    float reach = 0.85f;  ///< World units from its feet to its hands when it hangs by them.
};

namespace moves {

// Getting about. The left foot comes down as a gait starts, and the right one half-way. Gaits are
// timed for three units a second.

Move walk(const Temper& temper);
Move run(const Temper& temper);
Move proudly(const Move& gait);
Move fearfully(const Move& gait);
Move flee(const Temper& temper);
Move skid(const Temper& temper);
Move teeter();

/// Riding a board side-on.
Stance surfing();

// Standing about. All are cycles.

Move breathe(const Temper& temper);
Move gloat(const Temper& temper);
Move cower(const Temper& temper);
Move lookAround(const Temper& temper);
Move tapFoot(const Temper& temper);
Move scratchHead(const Temper& temper);
Move yawn(const Temper& temper);
Move waveHello(const Temper& temper);
Move dance(const Temper& temper);
Move doze();
Move touchToes(const Temper& temper);

/// Four ways to speak, with the mouth shut.
Move explain(const Temper& temper);
Move exclaim(const Temper& temper);
Move shrug(const Temper& temper);
Move ponder(const Temper& temper);

// In the air.

Stance squatting();
Stance leaping();
Stance soaring();  ///< Straight as an arrow, arms overhead.
Stance tucked();
Stance falling();

Move takeOff();
Move crest(const Stance& rising);  ///< From the way up to the way down.
Move fall();
Move plummet();
Move somersault(float seconds);
Move spring();
Move land(const Temper& temper);
Move landHard(const Temper& temper);
Move landRunning(const Temper& temper);

/// Up over an edge at the origin. The game takes the travel out of this and moves the player by it.
Move climbLedge(const Temper& temper);

// Fortune and misfortune.

Move celebrate(const Temper& temper, float seconds);
Move recoil(const Temper& temper);
Move doubleOver(const Temper& temper);
Move reel(const Temper& temper);
Move hotFoot(const Temper& temper);
Move fallOnBack(const Temper& temper);
Move fallOnFace(const Temper& temper);
Move swoon(const Temper& temper);
Move slump(const Temper& temper);
Move flounder();
Move sink();

}  // namespace moves
}  // namespace sample
