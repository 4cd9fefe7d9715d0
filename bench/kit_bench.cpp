// Skinning should do 50 million vertices a second. A busy frame should cost next to nothing when
// nobody sees it, and reach 30 frames a second even on a software rasteriser.

#include <benchmark/benchmark.h>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "platform/host/display.h"
#include "platform/kit/camera.h"
#include "platform/kit/driver.h"
#include "platform/kit/geometry.h"
#include "platform/kit/light.h"
#include "platform/kit/renderState.h"
#include "platform/kit/skin.h"
#include "tests/platform/kit/kitTools.h"

namespace {

using namespace authoring;
using namespace kitTools;

// Two benchmarks share one maker of skinned balls. The first passes a ball's geometry and identity
// matrices straight to the skinning routine, with no camera or drawing. The second builds a whole
// scene before its timed loop and draws it again in each pass, its figures posed from a matrix
// array that the scene owns.
constexpr int numBones = 32;

Model skinnedBall(int sides, int bonesPerVertex) {
    Model model = sphere(1.0f, sides);
    for (int bone = 0; bone < numBones; ++bone) {
        // Bone 0 is given -1 and each later bone the index before its own, so the 32 make a single
        // chain.
        model.rig.add("bone " + std::to_string(bone), bone - 1, {});
    }
    u32 seed = 0;
    for (Vertex& vertex : model.parts[0].vertices) {
        for (int i = 0; i < bonesPerVertex; ++i) {
            // The counter starts at 0 for each ball, so every run picks the same bones, and the
            // remainder keeps them inside the rig. A vertex may pick one bone twice; its equal
            // shares still add up to 1, as with four of 0.25.
            vertex.bones[i] = scramble(++seed) % numBones;
            vertex.weights[i] = 1.0f / static_cast<float>(bonesPerVertex);
        }
    }
    return model;
}

/// Positions and normals, with as many bones to a vertex as the argument says.
void kitSkinning(benchmark::State& state) {
    const auto clump = clumpOf(skinnedBall(64, static_cast<int>(state.range())));
    const RpGeometry& geometry = *clump->atomics[0]->geometry;
    const RpMorphTarget& shape = geometry.morphTargets[0];
    const std::vector<RwMatrix> bones(numBones, rwIdentityMatrix);
    std::vector<RwV3d> positions(geometry.numVertices);
    std::vector<RwV3d> normals(geometry.numVertices);
    for (auto _ : state) {
        rpSkinPose(geometry.skin.get(), bones.data(), shape.verts, shape.normals, positions.data(),
                   normals.data());
        benchmark::ClobberMemory();
    }
    // Counting vertices rather than passes gives the rate in vertices a second, the unit of the
    // goal.
    state.SetItemsProcessed(state.iterations() * geometry.numVertices);
}
BENCHMARK(kitSkinning)->Arg(1)->Arg(2)->Arg(4);

/// Textured, lit and fogged: level ground to the horizon, 200 props and 10 skinned figures.
class BusyScene {
public:
    BusyScene() {
        RwCameraSetViewWindow(camera_.get(), {0.77f, 0.58f});
        RwCameraSetFarClipPlane(camera_.get(), 150.0f);
        RpWorldAddCamera(world_.get(), camera_.get());
        RpWorldAddLight(world_.get(), sun_.get());
        RwRenderStateSet(rwState::fogEnable, true);
        RpMaterialSetTexture(ground_->materials[0], textures_->textures[0]);
        for (RpAtomic* atomic : {prop(), figure()}) {
            RpMaterialSetTexture(atomic->geometry->materials[0], textures_->textures[0]);
        }
        figure()->hierarchy = rpHierarchyFind(figure()->frame);
        // This is a bare pointer into the scene's own vector, which must therefore keep its size
        // for as long as the figure is drawn.
        figure()->hierarchy->matrices = bones_.data();
    }

    void draw() {
        RwCameraClear(camera_.get(), {}, {RwClear::Color, RwClear::Depth});
        RwCameraBeginUpdate(camera_.get());
        RpWorldRender(ground_.get());
        // Seeded afresh in each call, so that every frame has the same layout and the same work.
        Dice dice(1);
        for (int i = 0; i < 210; ++i) {
            RpAtomic* const atomic = i < 200 ? prop() : figure();
            // One prop and one figure serve for all 210 places. The matrix is overwritten in
            // place, so each must be rendered before the next turn moves it.
            atomic->frame->ltm.pos = {dice.between(-30, 30), -2.0f, dice.between(5, 60)};
            bones_[1].pos.y = dice.between(0.0f, 0.1f);
            rpAtomicRender(atomic);
        }
        RwCameraEndUpdate(camera_.get());
        RwCameraShowRaster(camera_.get());
    }

private:
    static Owned<RwTexDictionary> mipmappedTexture() {
        RwTextureSetMipmapping(true);
        RwTextureSetAutoMipmapping(true);
        return readDictionary(writeTexture("plain", Image(128, 128)).view());
    }

    RpAtomic* prop() const { return prop_->atomics[0]; }
    RpAtomic* figure() const { return figure_->atomics[0]; }

    Owned<RwTexDictionary> textures_ = mipmappedTexture();
    Owned<RpWorld> world_ = {RpWorldCreate({}), RpWorldDestroy};
    Owned<RwCamera> camera_ = {RwCameraCreate(), RwCameraDestroy};
    Owned<RpLight> sun_ = {RpLightCreate(RpLightType::Directional), RpLightDestroy};
    Owned<RpWorld> ground_ = readWorld(writeWorld(plane(300, 300, 64).moved({0, -3, 0})).view());
    Owned<RpClump> prop_ = clumpOf(sphere(1.0f));
    Owned<RpClump> figure_ = clumpOf(skinnedBall(40, 2));
    std::vector<RwMatrix> bones_ = std::vector(numBones, rwIdentityMatrix);
};

/// With the argument 1, each picture is drawn and read back.
void kitFrame(benchmark::State& state) {
    BusyScene scene;
    const u64 drawsBefore = rwDeviceGetDrawCount();
    for (auto _ : state) {
        if (state.range() != 0) {
            host::requestCapture();
        }
        scene.draw();
    }
    // The device's count may already be above zero when the run starts, so only the difference
    // belongs to it. The average makes that draws per frame.
    state.counters["draws"] = {static_cast<double>(rwDeviceGetDrawCount() - drawsBefore),
                               benchmark::Counter::kAvgIterations};
}
BENCHMARK(kitFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
