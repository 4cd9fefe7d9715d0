#pragma once

class xFactory;

/// Tells the goal factory of every goal of the game.
void zNPCGoals_RegisterTypes(xFactory* factory);
