#pragma once

/// What the playable characters' animation tables play.

#include "sample/characters/figure/Repertoire.h"
#include "sample/characters/figure/moves.h"

namespace sample {

/// The states that all three have under one name and play alike.
void addCommonMoves(Repertoire& repertoire, const Temper& temper, FootstepSound feet);

/// Each gives the name of the table.
authoring::Name addCorvelMoves(authoring::Package& package, const Figure& corvel);
authoring::Name addDomeSuitMoves(authoring::Package& package, const Figure& corvel);
authoring::Name addGrumboMoves(authoring::Package& package, const Figure& grumbo);
authoring::Name addTewlaMoves(authoring::Package& package, const Figure& tewla);

}  // namespace sample
