#pragma once

class xFactory;
struct xFactoryInst;

/// Tells the goal factory of every goal of the game.
void zNPCGoals_RegisterTypes(xFactory* factory);

/// Destroys a goal made by any of the goal factory's functions.
void GOALDestroy_Goal(xFactoryInst* goal);
