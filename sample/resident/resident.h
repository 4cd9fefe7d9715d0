#pragma once

/// What stays loaded from power-on, and the loose files beside it.

#include "authoring/Disc.h"

namespace sample {

/// QZ.INI.
void addSettings(authoring::Disc& disc);

/// How tall each of the bars of cutscenes and fly-throughs stands, in pixels of the 640 x 480
/// screen.
inline constexpr float letterboxPixels = 60.0f;

/// The banner and icon of saved games.
void addCardPictures(authoring::Disc& disc);

void addMovies(authoring::Disc& disc);

/// The FONT package: the fonts, the texts of the card check, and the buttons that any text can show
/// as "{i:button_A}" (A, B, X, Y, Z, L, R, START, PAD, STICK and CAMERA).
void addFonts(authoring::Disc& disc);

/// The typeface of headings, titles and the big letters of pictures.
inline constexpr const char* headingTypefaceFile = "DejaVuSerif-Bold.ttf";

/// The textures of lightning, rings, auras, streaks, glares, bubbles, chrome and frost, and the
/// countdown of frozen goo.
void addEffectArt(authoring::Disc& disc);

/// The particles of robots, their hazards and fireworks.
void addNpcParticleArt(authoring::Disc& disc);

/// The meters with their icons, and the combo message.
void addHud(authoring::Disc& disc);

/// The text boxes that all conversations share; see pieces/talk.h.
void addDialogBoxes(authoring::Disc& disc);

/// The boulder that the hero bowls with.
void addBubbleBowl(authoring::Disc& disc);

/// What taxi stands tell the hero's friends.
void addTaxiWarning(authoring::Disc& disc);

/// The markers over townsfolk who have something to say, and over a dazed robot.
void addGlyphs(authoring::Disc& disc);

/// The paw of the out-of-bounds rescue and its words, the lasso's rope, the target reticle, and the
/// bungee's help line.
void addPlayerProps(authoring::Disc& disc);

/// The pickup table with a model for every kind, and the stock of reward pickups.
void addPickups(authoring::Disc& disc);

/// The particle textures, the systems of particles.h, and the emitters that the game fires by name.
void addParticles(authoring::Disc& disc);

/// What the hero, destructible objects, robots and tikis break into.
void addShrapnel(authoring::Disc& disc);

/// What robots throw and blow up, and what it leaves behind.
void addHazards(authoring::Disc& disc);

/// Corvel's bubble missile, with its splash and the overlay that is seen from it.
void addCruiseBubble(authoring::Disc& disc);

}  // namespace sample
