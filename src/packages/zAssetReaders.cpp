/*
 * Turns the raw bytes of assets into what the game uses, and undoes that on unloading. Worlds,
 * models and textures are built by the graphics kit, curves and sound tables are copied to
 * temporary memory, and level geometry gathers in sTempJSP over several calls until it is
 * complete. A world, model, texture or curve that can't be read is reported through
 * reportIfMissing and becomes null, whereas bad level geometry goes to reportStop. Most unloaders
 * work on the very pointer that the reader gave.
 */
#include "packages/zAssetReaders.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "collision/level/xJSP.h"
#include "foundation/math/xCurveAsset.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/system/xDebug.h"
#include "foundation/text/xString.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "platform/kit/stream.h"
#include "platform/kit/texture.h"
#include "render/model/iModel.h"
#include "sound/iSnd.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

namespace {

// What lookups give as the size of these objects.
constexpr u32 worldSize = 4;
constexpr u32 emptyLevelSize = 32;
constexpr u32 modelSize = 112;
constexpr u32 textureSize = 88;

struct ModelRadius {
    u32 assetId;
    float radius;
};

/// Models that reach far beyond the sphere of their rest pose.
constexpr ModelRadius hackRadiusTable[] = {
    {0xFA77E6FA, 20.0f},
    {0x5BD0EDAC, 1000.0f},
    {0xED21A1C6, 50.0f},
};

/// Decals on the ground: nothing collides with them, but shadows must fall on them.
constexpr const char* jsp_shadow_hack_textures[] = {
    "beach_towel",  "wood_board_Nails_singleV2", "wood_board_Nails_singleV3",
    "glass_broken", "ground_path_alpha",
};

/// The level whose pieces are arriving.
xJSPHeader* sTempJSP = nullptr;
// Returned for each piece but the last. Its address is the mark that JSP_Unload looks for, so it
// is never passed to xJSP_Destroy.
xJSPHeader sDummyEmptyJSP;

/// Says so when a callback made nothing of an asset that has bytes, in one line with `problem`.
void* reportIfMissing(void* object, const char* kind, u32 assetId, u32 size,
                      std::string_view problem = "") {
    // An empty asset gives null without a message, as nothing was lost.
    if (object || size == 0) {
        return object;
    }
    const char* separator = problem.empty() ? "" : ": ";
    // `problem` is a view that need not end in a zero byte, so its length is passed along with it.
    reportProblem("%s: %s %08X is damaged and left out%s%.*s", xSTPackageOf(assetId), kind, assetId,
                  separator, static_cast<int>(problem.size()), problem.data());
    return nullptr;
}

using Stream = std::unique_ptr<RwStream, void (*)(RwStream*)>;

/// The kit's reasons for refusing become part of the line that names the package.
Stream openStream(const void* data, u32 size) {
    return {RwStreamOpen(data, size, RwStreamReport::ByCaller), RwStreamClose};
}

RwTexture* readFirstTexture(const void* data, u32 size) {
    const Stream stream = openStream(data, size);
    if (!stream || !RwStreamFindChunk(stream.get(), RwChunkType::TexDictionary)) {
        return nullptr;
    }
    RwTexDictionary* dictionary = RwTexDictionaryStreamRead(stream.get());
    if (!dictionary) {
        return nullptr;
    }
    RwTexture* texture = dictionary->textures.empty() ? nullptr : dictionary->textures.front();
    if (texture) {
        // Taken out first, because destroying the dictionary destroys the textures still in it,
        // which is what happens to any others.
        RwTexDictionaryRemoveTexture(dictionary, texture);
    }
    RwTexDictionaryDestroy(dictionary);
    return texture;
}

bool isGroundDecal(const RpMaterial* material) {
    return material && material->texture &&
           std::ranges::any_of(jsp_shadow_hack_textures, [material](const char* name) {
               return xStricmp(material->texture->name, name) == 0;
           });
}

void markShadowReceivers(xClumpCollBSPTree& tree, u32 nodeId) {
    // Each call goes through the whole tree, which is why jsp_shadow_hack avoids needless repeats.
    for (xClumpCollBSPTriangle& triangle : tree.triangles) {
        if (triangle.surface == nodeId) {
            triangle.tri_flags.set(LevelTriangleFlag::ShadowReceiver);
        }
    }
}

void jsp_shadow_hack(xJSPHeader& level) {
    if (!level.clump) {
        return;
    }
    // Empty at first, and so unequal to every identifier, 0 included. It spares neighbours of one
    // node a second pass: decals in nodes 3, 3, 5, 3 take three passes, the last of which merely
    // sets the same flags again.
    std::optional<u32> lastMarked;
    // Atomic i is paired with node i; where one list is longer, its surplus is passed over.
    for (std::size_t i = 0; i < std::min(level.clump->atomics.size(), level.nodes.size()); ++i) {
        const RpGeometry* geometry = level.clump->atomics[i]->geometry;
        const u32 nodeId = level.nodes[i].node_id;
        if (geometry && nodeId != lastMarked &&
            std::ranges::any_of(geometry->materials, isGroundDecal)) {
            markShadowReceivers(*level.tree, nodeId);
            lastMarked = nodeId;
        }
    }
}

void setBoundingRadius(RpAtomic* model, float radius) {
    // A null model means no rounds at all, and Model_Read counts on this when the reading has
    // failed.
    for (RpAtomic* atomic = model; atomic; atomic = iModelFile_RWMultiAtomic(atomic)) {
        atomic->boundingSphere = {{}, radius};
        // The sphere would otherwise still be marked as out of date.
        atomic->flags.clear(RpAtomicFlag::SphereStale);
    }
}

void* copyOutsideTheHeap(const void* data, u32 size) {
    // Null comes back for no bytes as well as for a push that failed, so callers need only one
    // test.
    void* copy = size > 0 ? xMemPushTemp(size) : nullptr;
    return copy ? std::memcpy(copy, data, size) : nullptr;
}

}  // namespace

void* BSP_Read(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    const Stream stream = openStream(data, size);
    if (!stream) {
        // No return here: the next test catches the same failure and reports it.
        xprintf("BSP_Read RwStreamOpen failed\n");
    }
    if (!stream || !RwStreamFindChunk(stream.get(), RwChunkType::World)) {
        *outSize = 0;
        return reportIfMissing(nullptr, "world", assetId, size, rwStreamProblem());
    }

    RpWorld* world = RpWorldStreamRead(stream.get());
    if (!world) {
        xprintf("BSP_Read RpWorldStreamRead failed\n");
    }
    *outSize = worldSize;
    return reportIfMissing(world, "world", assetId, size, rwStreamProblem());
}

/// The scene's environment has taken the worlds over.
void BSP_Unload(void*, u32) {
    // Neither argument is used, and without a current scene and environment nothing is freed.
    if (globals.sceneCur && globals.sceneCur->env) {
        xEnvFree(globals.sceneCur->env);
    }
}

void* JSP_Read(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    if (size == 0) {
        return nullptr;
    }
    // Each call adds its piece to `sTempJSP`, which carries the unfinished level from one call to
    // the next.
    if (const char* problem = xJSP_MultiStreamRead({static_cast<u8*>(data), size}, sTempJSP)) {
        reportStop(xSTPackageOf(assetId), "level geometry %08X is damaged: %s", assetId, problem);
    }
    // With three pieces, the first two calls give the empty level and the third gives the whole
    // one.
    if (!sTempJSP->complete()) {
        *outSize = emptyLevelSize;
        return &sDummyEmptyJSP;
    }
    // Waits for the complete level, since it matches atomics with nodes and nodes with triangles.
    jsp_shadow_hack(*sTempJSP);
    *outSize = worldSize;
    // Ownership passes to the caller, and the cleared pointer lets the next piece begin a new
    // level.
    return std::exchange(sTempJSP, nullptr);
}

void JSP_Unload(void* data, u32) {
    // A level whose last piece never came must not become part of the next one.
    auto* level =
        data == &sDummyEmptyJSP ? std::exchange(sTempJSP, nullptr) : static_cast<xJSPHeader*>(data);
    // When several empty pieces are unloaded, the first takes the unfinished level and the rest
    // find null here.
    if (level) {
        xJSP_Destroy(level);
    }
}

void* Model_Read(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    std::string problem;
    RpAtomic* model = size > 0 ? iModelFileNew(data, size, &problem) : nullptr;
    // Applied after the reading, so that the table's radius replaces the one the model came with.
    for (const auto& [id, radius] : hackRadiusTable) {
        if (id == assetId) {
            setBoundingRadius(model, radius);
        }
    }
    *outSize = modelSize;
    return reportIfMissing(model, "model", assetId, size, problem);
}

void Model_Unload(void* data, u32) {
    if (data) {
        iModelUnload(static_cast<RpAtomic*>(data));
    }
}

void* RWTX_Read(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    RwTexture* texture = readFirstTexture(data, size);
    if (texture) {
        // This extra reference keeps the texture alive when other users give up theirs.
        texture->refCount++;
        texture->filter = RwTextureFilter::Trilinear;
    }
    *outSize = texture ? textureSize : size;
    return reportIfMissing(texture, "texture", assetId, size, rwStreamProblem());
}

/// Whatever still refers to the texture must be gone or never be touched again.
void TextureRW3_Unload(void* data, u32) {
    if (auto* texture = static_cast<RwTexture*>(data)) {
        // RwTextureDestroy gives up one reference and frees the texture with the last, so the
        // count is forced to 1 however many remain.
        texture->refCount = 1;
        RwTextureDestroy(texture);
    }
}

void* Curve_Read(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    *outSize = size;
    // A reason left by an earlier asset could otherwise end up in this one's message.
    clearAssetRefusal();
    // Checked in place, before any memory is pushed, so a refused curve leaves no copy behind.
    if (!xCurveAssetIsSound({assetId, AssetType::Curve, data, size})) {
        return reportIfMissing(nullptr, "curve", assetId, size, assetRefusal());
    }
    return copyOutsideTheHeap(data, size);
}

void curveUnload(void* data, u32) {
    xMemPopTemp(data);
}

void* SndInfoRead(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    void* copy = copyOutsideTheHeap(data, size);
    // The sound layer keeps the table, so it is given the copy and not `data`. If it refuses, the
    // copy is popped at once and `*outSize` stays as it was.
    if (!copy || !iSndLoadSounds(copy, size, xST_xAssetID_KAVFullPath(assetId))) {
        xMemPopTemp(copy);
        return nullptr;
    }
    *outSize = size;
    return copy;
}
