#pragma once

/// Fills an animation table with a figure's moves, adding their clips to a package on the way.

#include <initializer_list>
#include <string>
#include <string_view>

#include "authoring/anim/AnimTable.h"
#include "sample/characters/figure/Figure.h"

namespace sample {

/// The clip that a repertoire adds for `character`'s state or other label.
std::string clipNameOf(std::string_view character, std::string_view label);

class Repertoire {
public:
    using State = authoring::AnimTable::State;

    /// Clips are named after `character` and their state.
    Repertoire(authoring::Package& package, const Figure& figure, std::string character,
               authoring::AnimTable table);

    State& play(std::string_view state, const Move& move);

    /// One clip for several states.
    void share(std::initializer_list<std::string_view> states, const Move& move);

    /// The first blend parameter runs from `move + offset`, through `move`, to `move - offset`.
    State& vary(std::string_view state, const Move& move, const Stance& offset);

    /// A move that leans into curves, from left to right.
    State& bank(std::string_view state, const Move& move);

    /// The same for a gait, with its footsteps.
    void stride(std::string_view state, const Move& gait, FootstepSound feet);

    /// The first blend parameter opens the mouth.
    State& talk(std::string_view state, const Move& move);

    authoring::AnimTable& table() { return table_; }
    authoring::Name addClip(std::string_view label, const Move& move);

private:
    authoring::Package& package_;
    const Figure& figure_;
    std::string character_;
    authoring::AnimTable table_;
};

}  // namespace sample
