/*
 * Declares the functions that put the sample's scenes on a disc, each with a code of the same name
 * in `sceneCode`. Each works on the caller's own disc, by reference, and returns nothing to check.
 */
#pragma once

/// The scenes of the sample game, one file each.

#include "authoring/Disc.h"

namespace sample {

void addMossgate(authoring::Disc& disc);
void addTown(authoring::Disc& disc);
void addDuneridge(authoring::Disc& disc);
void addDanceHall(authoring::Disc& disc);
void addCellar(authoring::Disc& disc);
void addStingmeadow(authoring::Disc& disc);
void addMirelake(authoring::Disc& disc);
void addBathhouse(authoring::Disc& disc);
void addGraveyard(authoring::Disc& disc);
void addDream(authoring::Disc& disc);
void addWorks(authoring::Disc& disc);
void addWestArena(authoring::Disc& disc);
void addConveyorHall(authoring::Disc& disc);
void addVillainsYard(authoring::Disc& disc);
void addFinalFight(authoring::Disc& disc);

}  // namespace sample
