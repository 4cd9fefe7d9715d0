#pragma once

/// The contact record that every collision query fills.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct xEnt;
struct xModelInstance;

enum xCollisFlag : u32 {
    // Results.
    XCOLLIS_HIT = 0x1,
    XCOLLIS_USED = 0x2,  ///< Already resolved by the floor or ceiling response.
    XCOLLIS_FLOOR = 0x4,
    XCOLLIS_CEILING = 0x8,
    XCOLLIS_INSIDE = 0x10,      ///< The query's centre lies inside the other shape.
    XCOLLIS_NOSTAND = 0x20000,  ///< The level triangle gives no footing.

    // Requests, set by the caller. A test leaves the fields that are not asked for as they were.
    XCOLLIS_DIST = 0x100,  ///< More than a yes or no, in world units.
    XCOLLIS_NORMAL = 0x200,
    XCOLLIS_TOHIT = 0x400,
    XCOLLIS_DEPEN = 0x800,
    XCOLLIS_HEADING = 0x1000,
    XCOLLIS_TRIDATA = 0x2000,  ///< For models. Brings XCOLLIS_TOHIT with it.
};

constexpr Flags<xCollisFlag> operator|(xCollisFlag a, xCollisFlag b) {
    return {a, b};
}

/// Every request but the triangle data.
inline constexpr Flags<xCollisFlag> xCollisAllVectors = {
    XCOLLIS_DIST, XCOLLIS_NORMAL, XCOLLIS_TOHIT, XCOLLIS_DEPEN, XCOLLIS_HEADING};

/// The distance of a record that holds no contact yet: anything found is nearer.
inline constexpr float noContactDist = 1e38f;

struct xCollis {
    /// A point on a model's triangle (P0, P1, P2), given so that it follows the triangle when the
    /// model deforms: P0 + toward_edge * (E - P0), with E = P1 + along_edge * (P2 - P1).
    struct tri_data {
        u32 index = 0;
        float toward_edge = 0.0f;
        float along_edge = 0.0f;
    };

    Flags<xCollisFlag> flags;
    u32 hit_id = 0;          ///< An entity's identifier, or a triangle's surface index.
    xEnt* object = nullptr;  ///< Null for the level.
    xModelInstance* model = nullptr;
    float dist = 0.0f;
    xVec3 normal;         ///< Toward the query shape; for a triangle, the triangle's own.
    xVec3 to_hit;         ///< From the query's centre to the contact point.
    xVec3 depenetration;  ///< Added to the query shape's position, it parts the shapes.
    xVec3 heading;        ///< The direction of `to_hit`.
    tri_data tri;

    bool hit() const { return flags.has(XCOLLIS_HIT); }

    /// Sets or clears the hit bit, and passes the answer on.
    bool setHit(bool touching) {
        flags.set(XCOLLIS_HIT, touching);
        return touching;
    }

    /// Readies the record for a search for the nearest contact. The requests stay.
    void forgetHit() {
        flags.clear(XCOLLIS_HIT);
        dist = noContactDist;
    }
};

/// Where a contact lies as seen from an entity. Also the contact's slot in a set of six.
enum ContactSide : u8 {
    SideFloor,
    SideCeiling,
    SideFront,
    SideRight,
    SideBack,
    SideLeft,
    SideCount,
};

/// Whether a direction is steeper than 45 degrees.
constexpr bool isMostlyVertical(const xVec3& dir) {
    return dir.y * dir.y > dir.horizontal().length2();
}

/// The side of a contact that lies in direction `dir`. One below that gives no footing is a wall.
ContactSide xCollideGetCollsIdx(const xCollis& contact, const xVec3& dir, const xMat3x3& frame);
