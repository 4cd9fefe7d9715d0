/*
 * Builds a clip from each coded move and has the animation table play it in that move's state.
 */
#include "sample/characters/clipMoves.h"

namespace sample {

using namespace authoring;

void playMoves(AnimTable& table, Package& package, const std::string& prefix, const Rig& rig,
               std::span<const ClipMove> moves) {
    for (const ClipMove& move : moves) {
        const auto motion = move.motion;
        const float length = move.seconds;
        // The lambda holds copies of the function pointer and the length, so it does not depend on
        // `moves` afterwards.
        const Name clip = addClip(package, prefix + " " + move.state, rig, length,
                                  [=](Pose& pose, float time) { motion(pose, time, length); });
        table.play(move.state, clip);
    }
}

}  // namespace sample
