#pragma once

/// The resident `PICK` asset, which says what each named kind of pickup is and how it looks.

#include <span>

#include "platform/base/endian.h"

enum class PickupType : u8 { Shiny, Item };

enum class ShinyColor : u8 { Purple, Blue, Green, Yellow, Red };

inline constexpr int shinyColorCount = 5;

enum class PickupItem : u8 {
    Spatula,
    Underwear,        ///< One unit of health.
    GoldenUnderwear,  ///< One unit of maximum health.
    BusTicket,
    StallKey,
    Sundae,
    Sock,
    Ball,
    // Each of these is one level's collectable.
    Antidote,
    SteeringWheel,
    Balloon,
    ArtPiece,
    Security,
    Crystal,
    Cannon,
};

inline constexpr int pickupItemCount = 15;

/// A type and an index within it. Either a colour or an item converts to one.
struct PickupKind {
    PickupType type = PickupType::Shiny;
    u8 index = 0;

    constexpr PickupKind() = default;
    constexpr PickupKind(ShinyColor color) : index(static_cast<u8>(color)) {}
    constexpr PickupKind(PickupItem item) : type(PickupType::Item), index(static_cast<u8>(item)) {}

    constexpr bool operator==(const PickupKind&) const = default;
    constexpr bool isShiny() const { return type == PickupType::Shiny; }
    constexpr bool isItem() const { return type == PickupType::Item; }
};

struct NamedPickupKind {
    const char* name;
    PickupKind kind;
};

inline constexpr NamedPickupKind ptranstbl[] = {
    {"PurpleShiny", ShinyColor::Purple},
    {"BlueShiny", ShinyColor::Blue},
    {"GreenShiny", ShinyColor::Green},
    {"YellowShiny", ShinyColor::Yellow},
    {"RedShiny", ShinyColor::Red},
    {"GoldenSpatula", PickupItem::Spatula},
    {"Underwear", PickupItem::Underwear},
    {"GoldenUnderwear", PickupItem::GoldenUnderwear},
    {"GrumsSock", PickupItem::Sock},
    {"BusTicket", PickupItem::BusTicket},
    {"StallKey", PickupItem::StallKey},
    {"Sundae", PickupItem::Sundae},
    {"CorvelBall", PickupItem::Ball},
    {"SWAntidote", PickupItem::Antidote},
    {"XNSteeringWheel", PickupItem::SteeringWheel},
    {"QBBalloon", PickupItem::Balloon},
    {"UYArtPieces", PickupItem::ArtPiece},
    {"JVSecurity", PickupItem::Security},
    {"WWCrystal", PickupItem::Crystal},
    {"GYCannons", PickupItem::Cannon},
};

struct zAssetPickup {
    be<u32> nameHash;
    PickupKind kind;
    u8 unused[6] = {};
    be<u32> modelID;
    be<u32> animID;  ///< 0 for none.
};
static_assert(sizeof(zAssetPickup) == 20);

/// The records follow.
struct zAssetPickupTable {
    u8 unused[4] = {};
    be<u32> count;
};
static_assert(sizeof(zAssetPickupTable) == 8);

/// Gives the records that `ptranstbl` names their kinds, once the table is bound.
void zPickupTableInit();

/// None without a table, or with one that is cut short.
std::span<zAssetPickup> zPickupTableRecords();
