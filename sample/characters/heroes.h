#pragma once

/// The three playable characters.

#include "authoring/Package.h"

namespace sample {

/// Model-information assets: what a scene's player names, and the boulder "BOULDER_VEHICLE", a
/// ball about its origin.
inline constexpr const char* corvelModel = "corvel_bind.MINF";
inline constexpr const char* corvelBallModel = "corvel_ball.MINF";
inline constexpr float corvelBallRadius = 0.5f;

/// The characters' names as the player reads them, in menus, credits and signs.
inline constexpr const char* corvelName = "Corvel";
inline constexpr const char* grumboName = "Grumbo";
inline constexpr const char* tewlaName = "Tewla";
/// By `Character`.
inline constexpr const char* heroNames[] = {corvelName, grumboName, tewlaName};

/// Each with its models, clips and tables. They belong in a resident package.
void addCorvel(authoring::Package& package);
void addCorvelBall(authoring::Package& package);
void addGrumbo(authoring::Package& package);
void addTewla(authoring::Package& package);

inline void addHeroes(authoring::Package& package) {
    addCorvel(package);
    addCorvelBall(package);
    addGrumbo(package);
    addTewla(package);
}

/// Has Corvel wear his glass helmet in this scene, and walk carefully in it.
void addDomeSuit(authoring::Package& scene);

}  // namespace sample
