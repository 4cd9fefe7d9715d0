#pragma once

#include "world/events/xBaseAsset.h"

enum class EntFlag : u8 {
    Visible = 0x01,
    Stackable = 0x02,     ///< Drops onto what lies below it, and rides on that.
    FullShadow = 0x10,    ///< Casts a projected shadow in place of the simple one.
    NoShadow = 0x40,      ///< An NPC that is culled plainly and gets no local lights or shadow.
    ForcedHidden = 0x80,  ///< Overrides `Visible`, as while a cutscene plays.
};

enum class PhysicsFlag : u8 {
    Moves = 0x01,      ///< The move callback and riding run.
    Simulated = 0x02,  ///< The physics step runs.
    Gravity = 0x04,
    Drag = 0x08,
    Friction = 0x10,
    StandOnTop = 0x20,        ///< A sphere that other spheres can stand on.
    ShadowOnRootOnly = 0x40,  ///< Projected shadows fall only on the first model of its chain.
    Sliding = 0x80,           ///< The player, on a floor too steep to stand on.
};

enum class MoreFlag : u8 {
    TriangleCollision = 0x02,  ///< Asks for `CollisionLevel::Triangles`, if the kind allows it.
    NotCollidable = 0x04,      ///< Kinds that honour it keep their gathered-by mask empty.
    Grabbable = 0x08,
    Hittable = 0x10,
    AnimatedCollision = 0x20,
    LedgeGrab = 0x80,  ///< Takes part in the search for the nearest floor polygon.
};

/// The start of every entity kind's asset. The kind's own fields follow, then the links.
struct xEntAsset : xBaseAsset {
    be<Flags<EntFlag>> flags;
    u8 subtype = 0;
    be<Flags<PhysicsFlag>> physicsFlags;
    be<Flags<MoreFlag>> moreFlags;
    u8 unused0[4] = {};
    be<u32> surfaceID;   ///< 0 for none.
    be<xVec3> rotation;  ///< Yaw, pitch and roll, in radians.
    be<xVec3> pos;
    be<xVec3> scale;
    be<float> red;  ///< Colour multipliers.
    be<float> green;
    be<float> blue;
    be<float> alpha;
    u8 unused1[4] = {};
    be<u32> modelID;     ///< A model, or a model-information asset.
    be<u32> animListID;  ///< 0 for none.
};
static_assert(sizeof(xEntAsset) == 84);
