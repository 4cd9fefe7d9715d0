/*
 * Gives tests level and model geometry that has gone through the stream readers, from authored
 * meshes or ready-made assets. The loaded objects own what was read and free it when destroyed.
 * The rolling ground pairs a mesh with the formula for its heights.
 */
#include "tests/harness/LoadedGeometry.h"

#include <stdexcept>

#include "authoring/art/shapes.h"
#include "authoring/streams/streams.h"
#include "collision/level/xJSP.h"
#include "platform/kit/atomic.h"
#include "platform/kit/stream.h"
#include "platform/kit/world.h"

namespace {

// Gives null when the stream has no chunk of that type; the stream is closed either way.
template <class Object>
Object* readChunk(const authoring::Bytes& bytes, RwChunkType type, Object* (*read)(RwStream*)) {
    RwStream* stream = RwStreamOpen(bytes.data(), bytes.size());
    Object* object = RwStreamFindChunk(stream, type) ? read(stream) : nullptr;
    RwStreamClose(stream);
    return object;
}

RpWorld* worldOf(const authoring::Mesh& mesh) {
    constexpr std::size_t trianglesPerSector = 100;
    return readChunk(authoring::writeWorld(mesh, trianglesPerSector), RwChunkType::World,
                     RpWorldStreamRead);
}

}  // namespace

LoadedLevel::LoadedLevel(authoring::LevelAssets assets) {
    env_.geom = &env_.ienv;
    // The tree is read after all the clumps, into the same JSP.
    assets.clumps.push_back(std::move(assets.tree));
    for (authoring::Bytes& piece : assets.clumps) {
        if (const char* problem =
                xJSP_MultiStreamRead({piece.data(), piece.size()}, env_.ienv.jsp)) {
            // A constructor that throws never gets its destructor run, so what earlier pieces
            // built is freed here.
            xJSP_Destroy(env_.ienv.jsp);
            throw std::runtime_error(problem);
        }
    }
    env_.ienv.world = RpWorldCreate({xVec3::create(1000.0f), xVec3::create(-1000.0f)});
}

LoadedLevel::LoadedLevel(const authoring::Mesh& first, const authoring::Mesh* second) {
    env_.geom = &env_.ienv;
    env_.ienv.world = worldOf(first);
    env_.ienv.collision = second ? worldOf(*second) : nullptr;
}

LoadedLevel::~LoadedLevel() {
    xJSP_Destroy(env_.ienv.jsp);
    // `collision` is null when no second mesh was given.
    for (RpWorld* world : {env_.ienv.world, env_.ienv.collision}) {
        if (world) {
            RpWorldDestroy(world);
        }
    }
}

LoadedModel::LoadedModel(const authoring::Mesh& mesh, const xMat4x3& placement) : mat(placement) {
    RpClump* clump = readChunk(authoring::writeClump(mesh), RwChunkType::Clump, RpClumpStreamRead);
    // The destructor finds the clump again through this atomic, so `instance.data` must stay as
    // set here.
    instance.data = clump->atomics.front();
    instance.mat = &mat;
}

LoadedModel::~LoadedModel() {
    RpClumpDestroy(instance.data->clump);
}

float rollingGroundHeight(float x, float z) {
    return 2.0f * isin(0.3f * x) * icos(0.23f * z);
}

authoring::Mesh rollingGround(int cells) {
    const auto side = static_cast<float>(cells);
    return authoring::sheet(cells, cells, [&](float u, float v) {
        // With 8 cells, u = 0.5 gives x = 4. Heights are exact at the vertices only; between them
        // the triangles are flat.
        return xVec3{u * side, rollingGroundHeight(u * side, v * side), v * side};
    });
}
