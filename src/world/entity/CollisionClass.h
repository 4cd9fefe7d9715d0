#pragma once

#include "platform/base/Flags.h"
#include "platform/base/types.h"

/// What an entity is to the collision code. An entity has one class; masks hold several.
enum class CollisionClass : u8 {
    None = 0x00,
    Trigger = 0x01,
    Static = 0x02,
    Dynamic = 0x04,
    Npc = 0x08,
    Player = 0x10,  ///< The camera and most ray queries ask as this class too.
    Level = 0x20,   ///< In masks only: the level geometry.
    Shadow = 0x80,  ///< In a gathered-by mask only: keeps the entity in the grids for shadows.
};

using CollisionMask = Flags<CollisionClass>;

/// The classes that walk about and gather contacts.
inline constexpr CollisionMask characterClasses = {CollisionClass::Npc, CollisionClass::Player};

/// The entities that the two collision grids hold.
inline constexpr CollisionMask propClasses = {CollisionClass::Static, CollisionClass::Dynamic};

/// What can be stood on: those and the level.
inline constexpr CollisionMask sceneryClasses = propClasses | CollisionClass::Level;

/// Everything that a character can bump into.
inline constexpr CollisionMask solidClasses = sceneryClasses | CollisionClass::Npc;

/// How closely contacts follow an entity's shape.
enum class CollisionLevel : u8 {
    None = 0,
    Bound = 4,
    Triangles = 5,  ///< Of its collision model, or else of its model.
};
