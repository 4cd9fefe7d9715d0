#pragma once

/// The moves of a character whose clips are posed by code: each is a state of its animation
/// table, how long its clip lasts, and how it poses the rig over that time.

#include <span>
#include <string>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"

namespace sample {

struct ClipMove {
    const char* state;
    float seconds;
    void (*motion)(authoring::Pose& pose, float time, float length);
};

/// Adds a clip for each move, named by `prefix` and the move's state, which the table plays in
/// that state.
void playMoves(authoring::AnimTable& table, authoring::Package& package, const std::string& prefix,
               const authoring::Rig& rig, std::span<const ClipMove> moves);

}  // namespace sample
