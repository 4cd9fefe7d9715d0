#pragma once

/// A robot's home area: a circle on the ground around one of the move points of its path. The
/// robot notices the player only while both are inside it, and its fight stays inside it. The
/// radius comes from the move point's asset; a point without one makes no arena, and a robot
/// without an arena never fights.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct zMovePoint;
struct zNPCCommon;

enum class ArenaFlag : u32 {
    Adjusted = 0x2,              ///< Moved by `AdjustHome`: the robot rides something.
    PreferredDestination = 0x4,  ///< The last `Cycle` preferred the destination point.
};

/// What `NeedToCycle` asks for.
enum class ArenaCycle { Nothing = 0, FromCurrent = 1, PreferDestination = 2 };

struct NPCArena {
    static constexpr float noRadius = -1.0f;

    Flags<ArenaFlag> flg_arena;
    xVec3 pos;  ///< The home position.
    float rad = noRadius;
    zMovePoint* nav = nullptr;       ///< The point that the home was taken from.
    zMovePoint* nav_dest = nullptr;  ///< The robot's points when the home was chosen. When
    zMovePoint* nav_curr = nullptr;  ///< either changes, the home is chosen again.

    bool IsReady() const { return rad > 0.0f; }
    const xVec3& Pos() const { return pos; }
    float Radius(float scale) const { return scale * rad; }

    /// Horizontally within the radius less `margin`. `delta` gets the 3-D way from home before
    /// its height is dropped.
    bool IncludesPos(const xVec3& position, float margin, xVec3* delta = nullptr) const;
    /// Never while the player cannot be seen.
    bool IncludesPlayer(float margin, xVec3* delta = nullptr) const;
    bool IncludesNPC(const zNPCCommon& npc, float margin, xVec3* delta = nullptr) const;
    /// The squared share of the radius: 1 at the rim. -1 without an arena.
    float PctFromHome(const xVec3& position) const;
    /// Horizontal and squared; -1 without an arena. `delta` gets the 3-D way from home.
    float DstSqFromHome(const xVec3& position, xVec3* delta = nullptr) const;

    ArenaCycle NeedToCycle(const zNPCCommon& npc) const;
    /// Chooses the home again. True when there is an arena afterwards.
    bool Cycle(const zNPCCommon& npc, bool preferDestination);
    /// Cycles as `NeedToCycle` asks. True when there is an arena afterwards.
    bool Refresh(const zNPCCommon& npc);
    zMovePoint* NextBestNav(const zNPCCommon& npc, const zMovePoint* point) const;
    /// A null point leaves the robot without an arena.
    void SetHome(const zNPCCommon& npc, zMovePoint* point);
    /// Keeps the radius for a radius of 0 or less, and makes it at least 1 in any case.
    void AdjustHome(const zNPCCommon& npc, const xVec3* position, float radius);
    void SyncHomeFromNav();
};
