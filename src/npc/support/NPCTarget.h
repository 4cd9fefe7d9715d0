#pragma once

#include "platform/base/Flags.h"
#include "platform/base/types.h"
#include "platform/base/vectors.h"

struct xBase;
struct xEnt;
struct zNPCCommon;

enum class TargetType : u32 { None, Player, Entity, Object, Position, MovePoint };

/// Who a search considers. NPCs of the families not listed here always count.
enum class TargetSearch : u32 {
    Player = 0x1,
    Robots = 0x2,
    Tikis = 0x4,
    Townsfolk = 0x8,
    Ambient = 0x10,
    IgnoreHeight = 0x80,
};

/// What an NPC is after, or afraid of.
struct NPCTarget {
    TargetType typ_target = TargetType::None;
    xBase* object = nullptr;
    xVec3 position;  ///< For `TargetType::Position`, which has no object.

    bool haveTarget() const { return typ_target != TargetType::None; }
    /// Null clears it.
    void TargetSet(xEnt* ent, bool isPlayer);
    void TargetClear() { *this = {}; }

    /// Without a target `out` stays as it is.
    void PosGet(xVec3& out) const;
    /// Whether it lies from `base` to `base + height` above `pos`, and within a sphere of `radius`.
    bool InCylinder(const xVec3& pos, float radius, float height, float base) const;
    bool IsDead() const;

    /// Takes the living NPC nearest to `from`, and is true if there was one. A negative range has
    /// no limit. When the player counts he is taken first, and his distance replaces the range.
    bool FindNearest(Flags<TargetSearch> who, const zNPCCommon* except, const xVec3* from,
                     float range);
};
