#pragma once

/// Where things are in the villain's yard, for the scene and for the way through it. Three stone
/// decks lie end to end from the south: each is a territory of the villain, with a fuse in a cage
/// at its east side; the first also holds two robots of the works.

#include "foundation/math/xVec3.h"

namespace sample::villainsYard {

inline constexpr const char* villainName = "BARON";
inline constexpr int territoryCount = 3;

/// Each deck is square, its top this high over the yard's floor.
inline constexpr float deckHalf = 10.0f;
inline constexpr float deckTop = 0.5f;
inline constexpr xVec3 deckCentre(int territory) {
    return {0, deckTop, 12.0f + 2.0f * deckHalf * static_cast<float>(territory)};
}

/// The villain's ring over each deck: its marker this high over the deck, with this zone radius.
inline constexpr float markerHeight = 3.0f;
inline constexpr float markerZone = 7.0f;

/// The fuse, in its cage, off the middle of each deck; a hero strikes it from the west.
inline constexpr xVec3 fuseOffset = {5.5f, 0, 2.0f};
inline constexpr xVec3 fusePlace(int territory) {
    return deckCentre(territory) + fuseOffset;
}
inline constexpr float cageHalf = 1.6f;
/// How high the cage's lid stands over the deck, on its bars.
inline constexpr float cageHeight = 2.2f;
/// How long a hit on the villain keeps the cage up; that of the deck the robots hold stays up.
inline constexpr float cageOpenSeconds = 12.0f;
inline constexpr int guardedDeck = 0;

/// Where the hero comes in: the south edge of the first deck.
inline constexpr xVec3 arrival = {0, deckTop, 4.0f};
/// The way on, at the north edge of the last deck, lit once the third fuse is out, and the prize
/// that the third fuse shows in front of it.
inline constexpr xVec3 wayOn = {0, deckTop, 12.0f + 5.0f * deckHalf + 2.0f};
inline constexpr xVec3 prize = wayOn + xVec3{0, 0, -5};
inline constexpr const char* prizeName = "YARD SPATULA";
/// The sign on the first deck, beside the way from the arrival to its middle.
inline constexpr xVec3 sign = {3.2f, deckTop, 7.0f};
inline constexpr float signYaw = 200.0f;
/// The way home, in the yard's south-west corner, off the villain's ring over the first deck, with
/// too little room behind it, before the bank at the wall's foot, for a hero to back into.
inline constexpr xVec3 homeGate = {-14, 0, -1.5f};
inline constexpr float homeGateYaw = 35.0f;

/// Objects that the routes and tests find by name.
inline constexpr const char* deckHealthName = "DECK HEALTH";
inline constexpr const char* deckSpareHealthName = "DECK SPARE HEALTH";
inline constexpr const char* fuseStem = "FUSE";
/// Each territory's cage, numbered like its fuse.
inline constexpr const char* cageStem = "CAGE";
inline constexpr const char* guard1Name = "GUARD 1";
inline constexpr const char* guard2Name = "GUARD 2";
inline constexpr const char* finalFightGatewayName = "TO THE FINAL FIGHT";
/// The count of wins, which keeps the way on open once the yard is won.
inline constexpr const char* winCounterName = "YARD WON";

}  // namespace sample::villainsYard
