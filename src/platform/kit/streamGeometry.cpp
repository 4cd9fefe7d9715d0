// Reading clumps and worlds, and the materials and geometry that both are made of.

#include <algorithm>

#include "platform/kit/ChunkReader.h"
#include "platform/kit/atomic.h"
#include "platform/kit/bounds.h"
#include "platform/kit/collision.h"
#include "platform/kit/skin.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"

namespace {

using kit::ChunkReader;
namespace format = kit::format;

// The name is read in any case, which keeps the reader in step; an empty one means that there is
// no texture.
RwTexture* readTextureName(ChunkReader& in) {
    const std::string name = in.name();
    return name.empty() ? nullptr : rwTextureFind(name.c_str(), "");
}

// Returns a material even when a check has failed, and the caller must destroy it. The order of
// the statements is the stored order: the record, then the names of the base, reflection and bump
// textures.
RpMaterial* readMaterial(ChunkReader& in) {
    const auto stored = in.record<format::Material>();
    in.require(stored.effect <= RpMatFXEffect::BumpEnvMap, "a material's effect is unknown");

    RpMaterial* const material = rpMaterialCreate();
    material->color = stored.color;
    material->effect = stored.effect;
    RpMaterialSetTexture(material, readTextureName(in));
    rpMaterialSetEnvMap(
        material, readTextureName(in), nullptr, false,
        in.sound(stored.envMapCoefficient.get(), "a material's reflection is out of range"));
    rpMaterialSetBumpMap(
        material, readTextureName(in), nullptr,
        in.sound(stored.bumpMapCoefficient.get(), "a material's bumpiness is out of range"));
    return material;
}

std::vector<RpMaterial*> readMaterials(ChunkReader& in) {
    std::vector<RpMaterial*> materials;
    // Testing ok() ends the loop soon after the bytes run out, so a false count of four billion
    // does not create that many materials.
    for (u32 left = in.word(); left > 0 && in.ok(); --left) {
        materials.push_back(readMaterial(in));
    }
    return materials;
}

// `out` must have room for `count` vectors.
void readVectors(ChunkReader& in, RwV3d* out, u32 count, const char* problem) {
    for (const RwV3d vector : in.array<be<RwV3d>>(count)) {
        *out++ = in.sound(vector, problem);
    }
}

// Reads as much as the arrays made by rpGeometryCreate hold, so the header's flags and counts must
// have been applied already. Positions and normals alternate target by target; the colours and
// then the coordinates follow once for the whole geometry.
void readVertices(ChunkReader& in, RpGeometry& geometry) {
    for (RpMorphTarget& target : geometry.morphTargets) {
        readVectors(in, target.verts, geometry.numVertices, "a vertex is out of range");
        // A target without normals has none stored, so the count of 0 reads nothing.
        readVectors(in, target.normals, target.normals != nullptr ? geometry.numVertices : 0,
                    "a normal is out of range");
    }
    for (RwRGBA& color : geometry.prelitColors) {
        color = in.record<RwRGBA>();
    }
    for (RwTexCoords& coords : geometry.texCoords) {
        const RwTexCoords stored = in.record<be<RwTexCoords>>();
        constexpr const char* problem = "a texture coordinate is out of range";
        coords = {in.sound(stored.u, problem), in.sound(stored.v, problem)};
    }
}

void readTriangles(ChunkReader& in, RpGeometry& geometry, std::size_t numMaterials) {
    for (RpTriangle& triangle : geometry.triangles) {
        const auto [index, material] = in.record<format::Triangle>();
        triangle = {{index[0], index[1], index[2]}, material};
        // A bad index is still stored in the triangle, but readGeometry destroys the geometry once
        // a check has failed.
        in.require(std::ranges::max(triangle.vertIndex) < geometry.numVertices,
                   "a triangle names a vertex that is not there");
        in.require(triangle.matIndex < numMaterials,
                   "a triangle names a material that is not there");
    }
}

std::shared_ptr<RpSkin> readSkin(ChunkReader& in, u32 numBones, u32 numVertices) {
    auto skin = std::make_shared<RpSkin>();
    for (const format::Matrix& matrix : in.array<format::Matrix>(numBones)) {
        skin->skinToBone.push_back(in.sound(matrix, "a bone's matrix is out of range"));
    }
    for (const format::SkinVertex& vertex : in.array<format::SkinVertex>(numVertices)) {
        u32& indices = skin->boneIndices.emplace_back();
        RpSkinWeights& weights = skin->weights.emplace_back();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Checked for all four slots, so even one with a weight of 0 has to name an existing
            // bone.
            in.require(vertex.bones[i] < numBones, "a vertex names a bone that is not there");
            // Packs the first bone into the low byte, as rpSkinPose expects: bones {3, 5, 0, 0}
            // become 0x00000503.
            indices |= u32{vertex.bones[i]} << 8 * i;
            weights[i] = in.sound(vertex.weights[i].get(), "a vertex's weight is out of range");
        }
    }
    return skin;
}

void readUserData(ChunkReader& in, RpGeometry& geometry) {
    const std::string name = in.name();
    // The number of words is stored just before them.
    const auto words = in.array<be<u32>>(in.word());
    rpGeometryAddUserData(&geometry, name, 0)->words.assign(words.begin(), words.end());
}

/// Null on failure.
RpGeometry* readGeometry(ChunkReader& in, std::size_t numMaterials) {
    const auto head = in.record<format::Geometry>();
    in.require(head.numMorphTargets <= format::maxMorphTargets && head.numBones <= format::maxBones,
               "a geometry has too many morph targets or bones");
    // Without vertices the size test below asks no bytes for morph targets, however many the
    // header claims.
    in.require(head.numVertices > 0 || head.numMorphTargets == 1,
               "a geometry morphs without vertices");
    // Comes before the allocation, so a short chunk cannot ask for a huge geometry. It is a lower
    // bound that leaves out normals, colours, coordinates and the skin: 100 vertices, 2 targets
    // and 50 triangles need 100 x 2 x 12 + 50 x 8 = 2800 bytes. The products are 64-bit because 32
    // bits could wrap to a small number.
    if (!in.expect(u64{head.numVertices} * head.numMorphTargets * sizeof(RwV3d) +
                   u64{head.numTriangles} * sizeof(format::Triangle))) {
        return nullptr;
    }
    RpGeometry* const geometry =
        rpGeometryCreate(head.numVertices, head.numTriangles, head.flags, head.numMorphTargets);
    if (!in.require(geometry != nullptr, "a geometry's size is out of range")) {
        return nullptr;
    }

    readVertices(in, *geometry);
    readTriangles(in, *geometry, numMaterials);
    if (head.numBones > 0) {
        geometry->skin = readSkin(in, head.numBones, head.numVertices);
    }
    for (u32 left = head.numUserData; left > 0 && in.ok(); --left) {
        readUserData(in, *geometry);
    }
    // One test covers all the reads above, which carry on after a failure with harmless values
    // such as 0. From here on the indices are known to be in range.
    if (!in.ok()) {
        rpGeometryDestroy(geometry);
        return nullptr;
    }

    rpGeometryUpdateBoundingSpheres(geometry);
    rpGeometryUnlock(geometry);
    // Skinned vertices move with their bones, so a tree built from the stored positions would not
    // fit them.
    if (geometry->skin == nullptr) {
        rpGeometryBuildCollisionTree(geometry);
    }
    return geometry;
}

void readHierarchy(ChunkReader& in, RwFrame* frame, u32 numNodes) {
    // Returns before the nodes are allocated, as the count comes straight from the stream.
    if (!in.require(numNodes <= format::maxBones, "a hierarchy has too many bones")) {
        return;
    }
    // Counts the parents being kept. A root with two leaves has the flags Push, Push and Pop, then
    // Pop, and the count goes 1, 1, 0. Below 0, a node would pop a parent that was never pushed. A
    // count above 0 at the end is accepted.
    int pushed = 0;
    for (Flags<RpNodeFlag>& node : rpHierarchyCreate(frame, numNodes)->nodes) {
        node = Flags<RpNodeFlag>::fromRaw(in.record<u8>());
        pushed += node.has(RpNodeFlag::Push) ? 1 : 0;
        pushed -= node.has(RpNodeFlag::Pop) ? 1 : 0;
        in.require(pushed >= 0, "a hierarchy pops more than it has pushed");
    }
}

// 0 for the root. readFrames limits the depth before it attaches a frame, which keeps this
// recursion short.
u32 depthOf(const RwFrame* frame) {
    return frame->parent != nullptr ? depthOf(frame->parent) + 1 : 0;
}

/// The first frame is the root, which goes to the clump.
std::vector<RwFrame*> readFrames(ChunkReader& in, RpClump* clump) {
    std::vector<RwFrame*> frames;
    // Needs no ok() test: the first check inside fails after any earlier failure and breaks off.
    for (u32 left = in.word(); left > 0; --left) {
        const auto stored = in.record<format::Frame>();
        const bool isRoot = frames.empty();
        // A parent has to come earlier in the list, which rules out cycles: the fourth frame may
        // name only 0, 1 or 2. The index is tested before it is used to look up the depth. Since
        // the parent's depth must be below 64, the deepest frame lies at 64.
        if (!in.require(isRoot ? stored.parent == format::noParent
                               : stored.parent < frames.size() &&
                                     depthOf(frames[stored.parent]) < format::maxFrameDepth,
                        "its frames do not form a tree")) {
            break;
        }

        RwFrame* const frame = frames.emplace_back(RwFrameCreate());
        RwFrameTransform(frame, in.sound(stored.matrix, "a frame's matrix is out of range"),
                         RwCombine::Replace);
        // Attached as soon as it is made, so a later failure leaves no frame outside the clump's
        // tree.
        if (isRoot) {
            _rwObjectHasFrameSetFrame(clump, frame);
        } else {
            rwFrameAddChild(frames[stored.parent], frame);
        }
        if (stored.numNodes > 0) {
            readHierarchy(in, frame, stored.numNodes);
        }
    }
    return frames;
}

bool hasBonesForItsSkin(const RpAtomic& atomic) {
    const RpSkin* const skin = RpSkinGeometryGetSkin(atomic.geometry);
    const RpHierarchy* const hierarchy = skin != nullptr ? rpHierarchyFind(atomic.frame) : nullptr;
    // A rigid geometry passes, and so does a skin with no hierarchy at or below its frame.
    // Otherwise each bone needs a node, because posing reads one matrix a bone.
    return hierarchy == nullptr || hierarchy->nodes.size() >= RpSkinGetNumBones(skin);
}

void readAtomic(ChunkReader& in, RpClump* clump, std::span<RwFrame* const> frames) {
    const u32 frameIndex = in.word();
    // Does not return on a bad index. The lookup in `frames` further down is still in range,
    // because readGeometry gives null once any check has failed.
    in.require(frameIndex < frames.size(), "an atomic names a frame that is not there");
    std::vector<RpMaterial*> materials = readMaterials(in);
    RpGeometry* const geometry = readGeometry(in, materials.size());
    if (geometry == nullptr) {
        // No geometry has taken over the materials yet, so they are destroyed here.
        std::ranges::for_each(materials, rpMaterialDestroy);
        return;
    }
    geometry->materials = std::move(materials);

    RpAtomic* const atomic = clump->atomics.emplace_back(rpAtomicCreate());
    atomic->clump = clump;
    RpAtomicSetFrame(atomic, frames[frameIndex]);
    rpAtomicSetGeometry(atomic, geometry);
    // Gives up this function's own hold. The atomic's hold has to keep the geometry alive, as the
    // next check reads it through the atomic.
    rpGeometryDestroy(geometry);
    // Needs both the frame and the geometry set, so it comes last.
    in.require(hasBonesForItsSkin(*atomic), "a skin has more bones than its hierarchy");
}

// Sectors bring no materials of their own; their triangles index the world's list, which must be
// complete by now.
void readSector(ChunkReader& in, RpWorld& world) {
    RpGeometry* const geometry = readGeometry(in, world.materials.size());
    if (geometry == nullptr) {
        return;
    }
    geometry->fixedShape = true;
    const RwBBox box = rpGeometryGetBoundingBox(geometry);
    // The first sector replaces the box the world was created with, which would otherwise be
    // included. Sectors from 10 to 20 and from 30 to 40 along an axis give 10 to 40.
    if (world.sectors.empty()) {
        world.boundingBox = box;
    }
    kit::growToHold(world.boundingBox, box.upper);
    kit::growToHold(world.boundingBox, box.lower);
    world.sectors.push_back({box, geometry});
}

}  // namespace

// Frames come before atomics, which name them by index.
RpClump* RpClumpStreamRead(RwStream* stream) {
    ChunkReader in(stream, RwChunkType::Clump);
    RpClump* const clump = rpClumpCreate();
    const std::vector<RwFrame*> frames = readFrames(in, clump);
    in.require(!frames.empty(), "it has no frame");
    for (u32 left = in.word(); left > 0 && in.ok(); --left) {
        readAtomic(in, clump, frames);
    }
    // The half-built clump, with the atomics read so far, is destroyed on any failure, so a caller
    // gets all of it or null.
    if (!in.finish("clump")) {
        RpClumpDestroy(clump);
        return nullptr;
    }
    return clump;
}

RpWorld* RpWorldStreamRead(RwStream* stream) {
    ChunkReader in(stream, RwChunkType::World);
    RpWorld* const world = RpWorldCreate({});
    // Read first, because each triangle's material index is checked against the length of this
    // list.
    world->materials = readMaterials(in);
    for (u32 left = in.word(); left > 0 && in.ok(); --left) {
        readSector(in, *world);
    }
    if (!in.finish("world")) {
        RpWorldDestroy(world);
        return nullptr;
    }
    return world;
}
