/// Loading a level. Every count and index is checked here, so that the walks can trust the tree.

#include "collision/level/xJSP.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "packages/AssetRefusal.h"
#include "packages/AssetView.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/stream.h"
#include "platform/kit/world.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

namespace {

using StoredVertices = std::span<const be<xVec3>>;

AssetView viewOf(std::span<u8> bytes) {
    return {0, AssetType::LevelGeometry, bytes.data(), static_cast<u32>(bytes.size())};
}

// Only looks at the front of `bytes` and takes nothing. Too few bytes for a header count as
// another type.
bool startsWith(std::span<u8> bytes, JSPChunk type) {
    const auto* header = viewOf(bytes).record<JSPChunkHeader>();
    return header && header->type == type;
}

/// Takes the next chunk off the front of `rest`. Its payload is no asset when it is cut short.
AssetView takeChunk(std::span<u8>& rest) {
    // On failure `rest` stays as it was, and the empty view makes the caller's next read of a
    // record fail, so callers need no check of their own. Otherwise `rest` shrinks by the header
    // and the `size` bytes after it.
    const auto* header = viewOf(rest).record<JSPChunkHeader>();
    if (!header || !viewOf(rest).holds(sizeof *header, header->size)) {
        return {};
    }
    const std::span<u8> payload = rest.subspan(sizeof *header, header->size);
    rest = rest.subspan(sizeof *header + payload.size());
    return viewOf(payload);
}

// Both spans look into the payload and are good only as long as its bytes are.
struct StoredTree {
    std::span<const JSPBranchRecord> branches;
    std::span<const JSPTriangleRecord> triangles;
};

std::optional<StoredTree> storedTreeIn(const AssetView& payload) {
    const auto* head = payload.record<JSPTreeRecord>();
    if (!head) {
        refuseAsset("its collision tree's %u bytes are fewer than its head's %zu", payload.size(),
                    sizeof *head);
        return std::nullopt;
    }
    // The triangles start where the branches end, so their place is known only once the branches
    // are found to fit. If either array does not fit, `triangles` is empty and one message covers
    // both.
    const auto branches = payload.array<JSPBranchRecord>(sizeof *head, head->branch_count);
    const auto triangles = branches
                               ? payload.array<JSPTriangleRecord>(
                                     sizeof *head + branches->size_bytes(), head->triangle_count)
                               : std::nullopt;
    if (!triangles) {
        refuseAsset("the %u branches and %u triangles of its collision tree run past its %u bytes",
                    u32{head->branch_count}, u32{head->triangle_count}, payload.size());
        return std::nullopt;
    }
    return StoredTree{*branches, *triangles};
}

/// Whether all below `node` exists, is reached only once and lies within the walks' depth.
bool isSound(const xClumpCollBSPTree& tree, xClumpCollChild node, int depth,
             std::vector<bool>& reached) {
    if (node.kind() == xClumpCollChild::Leaf) {
        if (node.index() >= tree.triangles.size()) {
            return refuseAsset("a leaf of its collision tree starts at triangle %u of %zu",
                               unsigned{node.index()}, tree.triangles.size());
        }
        return true;
    }
    if (node.kind() != xClumpCollChild::Branch) {
        return refuseAsset("a child in its collision tree is neither a branch nor a leaf");
    }
    if (node.index() >= tree.branches.size()) {
        return refuseAsset("a child in its collision tree is branch %u of %zu",
                           unsigned{node.index()}, tree.branches.size());
    }
    // Rules out loops and shared subtrees, which would have walks report the same triangles more
    // than once.
    if (reached[node.index()]) {
        return refuseAsset("branch %u of its collision tree is reached twice",
                           unsigned{node.index()});
    }
    // `depth` is the number of branches above this one. A walk keeps at most one pending node for
    // each branch on its way, in an array of this many entries, so a branch at this depth could
    // overflow it. The check also bounds the recursion here.
    if (depth == collisionTreeDepthLimit) {
        return refuseAsset("its collision tree is deeper than %d", collisionTreeDepthLimit);
    }
    reached[node.index()] = true;
    const xClumpCollBSPBranchNode& branch = tree.branches[node.index()];
    // The axis is read from the left child alone, as the walks do, and they use it unchecked as an
    // index into three coordinates.
    if (branch.left_info.axis() >= 3) {
        return refuseAsset("branch %u of its collision tree splits along axis %d, not x, y or z",
                           unsigned{node.index()}, branch.left_info.axis());
    }
    return isSound(tree, branch.left_info, depth + 1, reached) &&
           isSound(tree, branch.right_info, depth + 1, reached);
}

bool isSound(const xClumpCollBSPTree& tree) {
    // Checking the last triangle is enough: a leaf that starts inside the array ends at the latest
    // there. Without this, `eachTriangleOfLeaf` could run off the end.
    if (!tree.triangles.empty() &&
        tree.triangles.back().tri_flags.has(LevelTriangleFlag::LeafContinues)) {
        return refuseAsset("the leaf of its collision tree's last triangle runs on past it");
    }
    std::vector<bool> reached(tree.branches.size());
    // Without branches the root is a leaf at triangle 0, and walks return early when there are no
    // triangles.
    return tree.branches.empty() ||
           isSound(tree, xClumpCollChild::of(xClumpCollChild::Branch, 0, 0), 0, reached);
}

/// The run of triangles below `node`, from the first to one past the last.
struct TriangleRun {
    u32 first;
    u32 end;
};

/// Notes in every branch where the triangles below its children lie, when they are few enough to
/// be fetched ahead; the fetch takes in some of those that follow too, since walks often go on to a
/// neighbouring leaf. For a sound tree only.
TriangleRun planFetchesAhead(xClumpCollBSPTree& tree, xClumpCollChild node) {
    if (node.kind() == xClumpCollChild::Leaf) {
        u32 end = node.index();
        // Ends one past the first triangle without the flag: a leaf at 5 whose triangles 5 and 6
        // continue and whose 7 does not gives 5 to 8. It stops inside the array only because
        // `isSound` has passed.
        while (tree.triangles[end++].tri_flags.has(LevelTriangleFlag::LeafContinues)) {
        }
        return {node.index(), end};
    }
    xClumpCollBSPBranchNode& branch = tree.branches[node.index()];
    // Children come first, since this branch's notes are made from their runs.
    const TriangleRun runs[] = {planFetchesAhead(tree, branch.left_info),
                                planFetchesAhead(tree, branch.right_info)};
    for (int side = 0; side < 2; ++side) {
        const auto [first, end] = runs[side];
        // A child's run from 40 to 46 holds 6 triangles and is noted as 40; one from 40 to 60 is
        // too long and gets `nothingAhead`.
        const bool isFew = end - first <= xClumpCollBSPBranchNode::trianglesAhead;
        branch.ahead[side] = isFew ? first : xClumpCollBSPBranchNode::nothingAhead;
    }
    // If the two runs do not adjoin, the result also spans the triangles between them. That can
    // only make a run look longer and cost a fetch, never change what a walk finds.
    return {std::min(runs[0].first, runs[1].first), std::max(runs[0].end, runs[1].end)};
}

// Null when the stream does not open, holds no clump or the clump cannot be read. The caller owns
// the result.
RpClump* readClump(std::span<u8> piece) {
    RwStream* stream = RwStreamOpen(piece.data(), piece.size(), RwStreamReport::ByCaller);
    if (!stream) {
        return nullptr;
    }
    const bool found = RwStreamFindChunk(stream, RwChunkType::Clump);
    RpClump* clump = found ? RpClumpStreamRead(stream) : nullptr;
    RwStreamClose(stream);
    return clump;
}

/// The atomics of `from` end up, in their order, ahead of those that `into` has.
void mergeClump(RpClump* into, RpClump* from) {
    // Taking from the back keeps the order: moving b and then a out of [a, b] into [c] gives [b,
    // c] and then [a, b, c]. `resolve` depends on it, as it counts atomics from the end.
    while (!from->atomics.empty()) {
        RpAtomic* atomic = from->atomics.back();
        RpClumpRemoveAtomic(from, atomic);
        RpClumpAddAtomic(into, atomic);
        // The atomic must not stay on the frame of the clump that is destroyed below.
        RpAtomicSetFrame(atomic, into->frame);
    }
    RpClumpDestroy(from);
}

// Returns null on success and otherwise the reason. The level takes over the first clump; later
// ones are merged into it.
const char* readClumpPiece(std::span<u8> piece, xJSPHeader& level) {
    RpClump* clump = readClump(piece);
    if (!clump) {
        // Static, so that the returned text outlives the call. The next failure overwrites it.
        static std::string problem;
        problem = "it holds neither a sound clump nor a collision tree";
        if (const std::string_view refused = rwStreamProblem(); !refused.empty()) {
            problem.append(" (").append(refused).append(")");
        }
        return problem.c_str();
    }
    if (level.clump) {
        mergeClump(level.clump, clump);
    } else {
        level.clump = clump;
    }
    return nullptr;
}

bool readNodes(const AssetView& payload, xJSPHeader& level) {
    const auto* head = payload.record<JSPNodeListRecord>();
    // Nodes and atomics are matched by place, so their numbers must agree. The level is written to
    // only after both checks, and a failure leaves it unchanged.
    if (!head || head->node_count != RpClumpGetNumAtomics(level.clump)) {
        return false;
    }
    const auto nodes = payload.array<JSPNodeRecord>(sizeof *head, head->node_count);
    if (!nodes) {
        return false;
    }
    std::ranges::copy(head->id, level.id);
    level.version = head->version;
    level.nodes.clear();
    for (const JSPNodeRecord& node : *nodes) {
        level.nodes.push_back({node.node_id, node.render_flags});
    }
    return true;
}

std::optional<StoredVertices> storedVerticesIn(const AssetView& payload) {
    const auto* head = payload.record<JSPVerticesRecord>();
    return head ? payload.array<const be<xVec3>>(sizeof *head, head->vert_count) : std::nullopt;
}

/// One vertex for each mesh index of each atomic.
struct ExpandedVertices {
    std::vector<xVec3> verts;
    // Atomics with 6, 0 and 3 indices give 0, 6, 6, 9, so the last one's vertices are the 3 from 6
    // on.
    std::vector<std::size_t> starts = {0};  ///< Of each atomic's, and the end of the last one's.

    explicit ExpandedVertices(const RpClump& clump) {
        for (const RpAtomic* atomic : clump.atomics) {
            if (const RpGeometry* geometry = atomic->geometry) {
                for (const u16 index : geometry->meshIndices) {
                    verts.push_back(geometry->morphTargets[0].verts[index]);
                }
            }
            // Done for an atomic without geometry too, which gets an empty run; otherwise the
            // places after it would shift.
            starts.push_back(verts.size());
        }
    }

    /// Puts the vertices of a vertex chunk in their place. False when it has too few.
    bool replaceWith(const AssetView& payload) {
        const auto stored = storedVerticesIn(payload);
        // The stored vertices must follow the same order of atomics and mesh indices. Those beyond
        // the needed number are ignored.
        if (!stored || stored->size() < verts.size()) {
            return false;
        }
        std::ranges::copy(stored->first(verts.size()), verts.begin());
        return true;
    }

    std::span<const xVec3> ofAtomic(std::size_t place) const {
        return std::span(verts).subspan(starts[place], starts[place + 1] - starts[place]);
    }
};

bool resolve(xClumpCollBSPTriangle& triangle, const JSPTriangleRecord& record,
             std::span<const xJSPNodeInfo> nodes, const ExpandedVertices& vertices) {
    if (record.atomic >= nodes.size()) {
        return false;
    }
    // Records number the atomics from the end: of three, atomic 0 is at place 2. Since merging
    // puts new atomics in front, those already there keep their numbers.
    const std::size_t place = nodes.size() - 1 - record.atomic;
    const std::span<const xVec3> atomicVertices = vertices.ofAtomic(place);
    // The three vertices follow one another. In an atomic of 9, a start of 6 still fits and 7 does
    // not.
    if (record.vertex + 3u > atomicVertices.size()) {
        return false;
    }
    std::ranges::copy(atomicVertices.subspan(record.vertex, 3), triangle.vertex);
    // Swapping two corners turns the normal round, so queries can take it from the vertices
    // without looking at this flag.
    if (triangle.tri_flags.has(LevelTriangleFlag::Reversed)) {
        std::swap(triangle.vertex[1], triangle.vertex[2]);
    }
    triangle.surface = static_cast<u16>(nodes[place].node_id);
    return true;
}

// The piece holds the tree, then the node list, then perhaps vertices, and must be taken in that
// order. A clump has to be there first, because nodes and vertices are measured against its
// atomics.
const char* readTreePiece(std::span<u8> piece, xJSPHeader& level) {
    if (!level.clump) {
        return "its collision tree comes before any clump";
    }
    const AssetView treePayload = takeChunk(piece);
    // An earlier refusal would otherwise be given as the reason for this failure.
    clearAssetRefusal();
    auto tree = xClumpColl_StaticBufferInit(treePayload.bytes());
    if (!tree) {
        // Null would mean success to the caller.
        return assetRefusal() ? assetRefusal() : "its collision tree is damaged";
    }
    if (!readNodes(takeChunk(piece), level)) {
        return "it lacks a list of one node for each atomic";
    }
    ExpandedVertices vertices(*level.clump);
    // Without a vertex chunk, the vertices expanded from the clump's own meshes are used.
    if (startsWith(piece, JSPChunk::Vertices) && !vertices.replaceWith(takeChunk(piece))) {
        return "it stores too few vertices";
    }
    // Needs no check, since the same payload has just been made into a tree. That tree has one
    // triangle for each record, in the same order, so `i` fits both.
    const std::span<const JSPTriangleRecord> records = storedTreeIn(treePayload)->triangles;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!resolve(tree->triangles[i], records[i], level.nodes, vertices)) {
            return "a collision triangle names vertices that do not exist";
        }
    }
    // Handed over last, so that the level never holds a tree whose vertices are only partly filled
    // in.
    level.tree = std::move(tree);
    return nullptr;
}

/// The current scene has made an empty world for the level, which goes with it.
void releaseContainerWorld(const xJSPHeader* level) {
    xEnv* env = globals.sceneCur ? globals.sceneCur->env : nullptr;
    // A scene that shows another level keeps its world.
    if (!env || env->ienv.jsp != level) {
        return;
    }
    env->ienv.jsp = nullptr;
    if (env->ienv.world) {
        // The pointer is cleared before the world is destroyed, so the scene is never left holding
        // a dead one.
        RpWorldDestroy(std::exchange(env->ienv.world, nullptr));
    }
}

}  // namespace

std::unique_ptr<xClumpCollBSPTree> xClumpColl_StaticBufferInit(std::span<u8> payload) {
    const auto stored = storedTreeIn(viewOf(payload));
    if (!stored) {
        return nullptr;
    }
    auto tree = std::make_unique<xClumpCollBSPTree>();
    tree->branches.reserve(stored->branches.size());
    for (const JSPBranchRecord& branch : stored->branches) {
        tree->branches.push_back(
            {branch.left_info, branch.right_info, branch.left_max, branch.right_min});
    }
    tree->triangles.reserve(stored->triangles.size());
    for (const JSPTriangleRecord& triangle : stored->triangles) {
        tree->triangles.emplace_back().tri_flags = triangle.tri_flags;
    }
    // Must come before the planning, which follows children and leaf flags without checks of its
    // own.
    if (!isSound(*tree)) {
        return nullptr;
    }
    if (!tree->branches.empty()) {
        planFetchesAhead(*tree, xClumpCollChild::of(xClumpCollChild::Branch, 0, 0));
    }
    return tree;
}

// The first call makes the level, and it stays with the caller even when the piece is refused, to
// be released with `xJSP_Destroy`. Returns null on success.
const char* xJSP_MultiStreamRead(std::span<u8> piece, xJSPHeader*& level) {
    if (!level) {
        level = new xJSPHeader;
    }
    return startsWith(piece, JSPChunk::CollisionTree) ? readTreePiece(piece, *level)
                                                      : readClumpPiece(piece, *level);
}

void xJSP_Destroy(xJSPHeader* level) {
    if (!level) {
        return;
    }
    // Comes first, while the level still exists, so that the scene lets go of its pointer before
    // the deletion.
    releaseContainerWorld(level);
    if (level->clump) {
        RpClumpDestroy(level->clump);
    }
    delete level;
}
