// A particle emitter asset and the properties record that it names, in a small scene that holds
// what an emitter may start from or take its shape of: an entity with a model, a move point, a
// volume, a marker, groups of them, and the hero. The input is a properties record, which takes
// the place of the scene's record that the emitter names, followed by the emitter asset with its
// links. The emitter is set up as a scene sets it up, fires for a second and is reset; then the
// scene's record is put back.

#include <cstring>
#include <vector>

#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Volume.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/particles/xPar.h"
#include "effects/particles/xParSys.h"
#include "packages/xST.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"

namespace {

using namespace authoring;

/// A second of the game.
constexpr int updates = framesPerSecond;
constexpr std::size_t propertiesSize = sizeof(xParEmitterPropsAsset);

/// One emitter of each shape, off, whose assets and properties are the corpus's seeds.
void addSeeds(TestScene& scene, const Name& system, const Name& cube, const Name& room) {
    using enum EmitterShape;
    const auto seed = [&](EmitterShape shape, auto parameters) -> Emitter& {
        const Name name = "SEED " + std::to_string(static_cast<int>(shape));
        return scene.emitter(name, system)
            .off()
            .at({0, 1, 4})
            .shape(shape, parameters)
            .rate(60)
            .life({0.5f, 1.0f})
            .size(0.2f, 0.4f)
            .velocity({0, 2, 0}, 30);
    };
    seed(Point, xPESphere{});
    seed(CircleEdge, xPECircle{1.5f, 2.0f}).seenWithin(40);
    seed(Circle, xPECircle{1.5f});
    seed(RectEdge, xPERect{1.0f, 2.0f});
    seed(Rect, xPERect{1.0f, 1.0f}).from("GROUP");
    seed(Line, xPELine{xVec3{-1, 1, 4}, xVec3{1, 2, 4}, 0.5f});
    seed(EmitterShape::Object, xPEObject{room.id});
    seed(SphereEdge, xPESphere{1.0f}).from("EITHER");
    seed(Sphere, xPESphere{1.0f}).with(ParEmitterFlag::AddSourceMotion).from(scene.hero());
    seed(OffsetPoint, xPEOffsetPoint{g_Y3}).from(cube);
    seed(UpperSphereEdge, xPESphere{1.0f}).from("POINT");
    seed(LowerSphereEdge, xPESphere{1.0f});
    seed(CylinderEdge, xPECylinder{2.0f, 1.0f, 2.0f});
    seed(OrientedCircleEdge, xPECircle{1.0f, 0.0f, xVec3{0, 0, 5}});
    seed(OrientedCircle, xPECircle{1.0f});
    seed(EntityBone,
         xPEEntBone{EmitBoneFlag::LocalOffset, BoneScatter::RightUpRing, 3, 0, g_NZ3, 1.6f, 1.0f})
        .from(scene.hero());
    seed(EntityBound, xPEEntBound{.onSurface = 1, .expansion = 1.0f}).from(cube);
}

TestScene& emitterScene() {
    static TestScene scene;
    const Name system = scene.particleSystem("SYSTEM").moving().atMost(200);
    const Name cube = scene.prop("CUBE", scene.block()).at({3, 0, 5});
    const Name room = scene.volume("ROOM").box({-2, 0, 6}, {2, 2, 8});
    scene.movePoint("POINT").at({-3, 1, 5});
    const Name mark = scene.marker("MARK", {0, 3, 6});
    scene.group("GROUP").of({cube, "POINT", mark, "NOTHING"});
    scene.group("EITHER").of({cube, mark}).oneAtRandom();
    addSeeds(scene, system, cube, room);
    return scene;
}

Game& game() {
    static Game game(emitterScene());
    return game;
}

/// The scene's properties record that the emitter names, if its asset is whole enough to name one.
xParEmitterPropsAsset* namedProperties(const AssetView& asset) {
    const auto* record = asset.record<xParEmitterAsset>();
    if (!record) {
        return nullptr;
    }
    return xSTFindAsset(record->propID)
        .ofType(AssetType::ParticleProperties)
        .record<xParEmitterPropsAsset>();
}

void fire(xParEmitter& emitter) {
    emitter.flags.set(ParEmitterFlag::On);
    xParEmitterCustomSettings custom;
    custom.flags = {ParCustomFlag::ThisCallOnly, ParCustomFlag::Radius, ParCustomFlag::Rate};
    custom.rate.set(30.0f);
    custom.radius = 0.5f;
    for (int update = 0; update < updates; ++update) {
        xParEmitterUpdate(&emitter, nullptr, nominalFrameStep);
        if (update % 10 == 0) {
            xParEmitterEmitCustom(&emitter, nominalFrameStep, &custom);
        }
        if (emitter.system) {
            xParSysUpdate(emitter.system, nullptr, nominalFrameStep);
            xParSysRender(emitter.system);
        }
    }
    xParEmitterReset(&emitter);
    xParEmitterEmit(&emitter, nominalFrameStep);
    if (emitter.system && emitter.system->group) {
        xParGroupKillAllParticles(emitter.system->group);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    [[maybe_unused]] Game& scene = game();
    if (size < propertiesSize) {
        return 0;
    }
    std::vector<u8> bytes(data + propertiesSize, data + size);
    const AssetView asset(1, AssetType::ParticleEmitter, bytes.data(),
                          static_cast<u32>(bytes.size()));
    xParEmitterPropsAsset* const named = namedProperties(asset);
    const xParEmitterPropsAsset kept = named ? *named : xParEmitterPropsAsset{};
    if (named) {
        std::memcpy(static_cast<void*>(named), data, propertiesSize);
    }
    xParEmitter emitter;
    if (xParEmitterInit(&emitter, asset)) {
        xParEmitterSetup(&emitter);
        fire(emitter);
    }
    if (named) {
        *named = kept;
    }
    return 0;
}
