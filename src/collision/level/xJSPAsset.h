#pragma once

/// The last `JSP ` asset of a level: the collision tree, the node list and, optionally, the
/// vertices. Each is a chunk with a little-endian header and a big-endian payload.

#include "platform/base/endian.h"
#include "platform/base/vectors.h"

enum class JSPChunk : u32 {
    CollisionTree = 0xBEEF01,
    NodeList = 0xBEEF02,  ///< Known by its place: the loader takes any type.
    Vertices = 0xBEEF03,
};

enum class LevelTriangleFlag : u8 {
    LeafContinues = 0x01,  ///< The next triangle belongs to the same leaf.
    Reversed = 0x02,       ///< The second and third vertices swap.
    Collides = 0x04,
    TakesShadows = 0x08,
    NoStand = 0x10,
    ShadowReceiver =
        0x20,  ///< Set after loading: the shadow pass finds it though nothing collides.
};

enum class LevelRenderFlag : u32 {
    NoDepthWrite = 0x2,
    TwoSided = 0x4,
};

/// A child of a branch, packed into one word.
struct xClumpCollChild {
    enum Kind : u32 { Leaf = 1, Branch = 2 };
    static constexpr u32 indexLimit = 1 << 20;

    u32 word = 0;

    static constexpr xClumpCollChild of(Kind kind, int axis, u32 index) {
        return {index << 12 | static_cast<u32>(axis) << 2 | kind};
    }
    constexpr Kind kind() const { return static_cast<Kind>(word & 3); }

    /// That of the parent's split. Only the left child's counts.
    constexpr int axis() const { return static_cast<int>(word >> 2 & 3); }

    /// Of a branch, or of a leaf's first triangle.
    constexpr u32 index() const { return word >> 12; }
};

/// The most branches on the way from the root to a leaf.
inline constexpr int collisionTreeDepthLimit = 32;

struct JSPChunkHeader {
    le<JSPChunk> type;
    le<u32> size;
    le<u32> version;
};

/// Followed by the branches, of which the first is the root, and the triangles.
struct JSPTreeRecord {
    be<u32> unused;
    be<u32> branch_count;
    be<u32> triangle_count;
};

struct JSPBranchRecord {
    be<xClumpCollChild> left_info;
    be<xClumpCollChild> right_info;
    be<float> left_max;
    be<float> right_min;
};

struct JSPTriangleRecord {
    be<u16> atomic;  ///< Counts back from the clump's last atomic.
    be<u16> vertex;  ///< The first of three among the atomic's mesh indices.
    Flags<LevelTriangleFlag> tri_flags;
    u8 unused = 0;
    be<u16> surface;  ///< Not read: the atomic's node gives it.
};

/// Followed by one node for each atomic, in the clump's order.
struct JSPNodeListRecord {
    char id[4] = {'J', 'S', 'P', '\0'};
    be<u32> version;
    be<u32> node_count;
    u8 unused[12] = {};
};

struct JSPNodeRecord {
    be<u32> node_id;
    be<Flags<LevelRenderFlag>> render_flags;
};

/// Followed by one `be<xVec3>` for each mesh index of each atomic, in the clump's order.
struct JSPVerticesRecord {
    be<u32> vert_count;
};
