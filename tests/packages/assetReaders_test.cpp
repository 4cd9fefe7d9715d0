/*
 * Packs small assets into a package, loads it through the asset readers and checks the objects
 * that come out. The fixture starts the memory and asset systems, and its load() writes one
 * package to the disc and steps the loader to the end, after which the tests look assets up by id.
 * Textures tie the layers together: a mesh carries a texture name, and a callback finds the asset
 * under the hash of that name. Rubbish in level geometry ends the program, while rubbish in a
 * world, model, texture or curve is reported and that asset is left out.
 */
#include <gmock/gmock.h>

#include "authoring/PackageWriter.h"
#include "authoring/art/shapes.h"
#include "authoring/level/Level.h"
#include "authoring/streams/streams.h"
#include "collision/level/xJSP.h"
#include "foundation/math/xCurveAsset.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetTypeHandler.h"
#include "packages/xST.h"
#include "packages/zAssetReaders.h"
#include "platform/kit/atomic.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/model/iModel.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/BareConsole.h"

namespace {

using namespace authoring;
using testing::ExitedWithCode;
using testing::HasSubstr;
using Layer = en_LAYER_TYPE;

constexpr u32 town = fourCC(sample::sceneCode::town);

// World has a reader but no unload function, so a test that loads a world destroys it itself.
constexpr st_PACKER_ASSETTYPE types[] = {
    {AssetType::World, BSP_Read},
    {AssetType::LevelGeometry, JSP_Read, JSP_Unload},
    {AssetType::Model, Model_Read, Model_Unload},
    {AssetType::Texture, RWTX_Read, TextureRW3_Unload},
    {AssetType::Curve, Curve_Read, curveUnload},
};

struct AssetReaders : testing::Test {
    AssetReaders() {
        xMemInit();
        xSTStartup(types);
        // The id of a texture asset is the hash of its name, which is also how textureLayer()
        // numbers it. The two must agree, or textured meshes would not find their textures.
        RwTextureSetReadCallBack([](const char* name, const char*) {
            return xSTFindAsset(xStrHash(name)).object<RwTexture>(AssetType::Texture);
        });
    }
    ~AssetReaders() override { xSTUnLoadScene(town, PackageKind::Kav); }

    // The package has to be on the disc before the preload opens it, and the assets are there to
    // be looked up once the steps reach 1.
    void load(const std::vector<PackedLayer>& layers) {
        writePackage(layers).writeTo(machine.disc() / "MD01.KAV");
        xSTPreLoadScene(town, nullptr, PackageKind::Kav);
        while (xSTLoadStep(town) < 1.0f) {
        }
    }

    static PackedLayer textureLayer(const std::string& name) {
        return {Layer::Texture,
                {{xStrHash(name), AssetType::Texture, name, writeTexture(name, Image(4, 4))}}};
    }

    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's, so the console exists from xMemInit() to the final unload.
    BareConsole machine;
};

TEST_F(AssetReaders, MakeObjectsThatOutliveTheirLayers) {
    // The same clump bytes are packed under this id and under 2, so the id alone accounts for the
    // radius of 1000 expected below.
    constexpr u32 farReaching = 0x5BD0EDAC;
    const Mesh crate = box({1, 1, 1}).textured("planks");
    const Bytes twoCrates = writeClump(std::vector{crate, crate});
    // A curve of one point: the big-endian 7 packed right behind this header is its value at 0.
    const xCurveAsset curve = {.delta = 1.0f, .numPoints = 1};
    load({textureLayer("planks"),
          {Layer::Bsp, {{1, AssetType::World, "WORLD", writeWorld(crate)}}},
          {Layer::Model,
           {{2, AssetType::Model, "CRATES", twoCrates},
            {farReaching, AssetType::Model, "SKY", twoCrates},
            {3, AssetType::Curve, "CURVE", Bytes::of(curve).add(be<float>(7))}}}});

    const auto* texture = xSTFindAsset(xStrHash("planks")).object<RwTexture>(AssetType::Texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->filter, RwTextureFilter::Trilinear);
    EXPECT_EQ(xCurveAssetEvaluate(xSTFindAsset(3).record<xCurveAsset>(), 0), 7);

    const auto secondAtomic = [](u32 id) {
        return iModelFile_RWMultiAtomic(xSTFindAsset(id).object<RpAtomic>(AssetType::Model));
    };
    EXPECT_LT(secondAtomic(2)->boundingSphere.radius, 2);
    EXPECT_EQ(secondAtomic(farReaching)->boundingSphere.radius, 1000);

    auto* world = xSTFindAsset(1).object<RpWorld>(AssetType::World);
    ASSERT_NE(world, nullptr);
    RpWorldDestroy(world);
}

TEST_F(AssetReaders, LeaveOutDamagedAssetsButNotALevel) {
    const Bytes rubbish = Bytes().addText(patternedBytes(64));
    // The exit takes place in the child process of the death test, so this process carries on with
    // the second load.
    EXPECT_EXIT(load({{Layer::Bsp, {{1, AssetType::LevelGeometry, "LEVEL", rubbish}}}}),
                ExitedWithCode(1),
                "MD01.KAV: the game stops, since level geometry 00000001 is damaged");

    testing::internal::CaptureStderr();
    load({{Layer::Model,
           {{1, AssetType::World, "WORLD", rubbish},
            {2, AssetType::Model, "MODEL", rubbish},
            {3, AssetType::Texture, "TEXTURE", rubbish},
            {4, AssetType::Curve, "CURVE", rubbish}}}});
    const std::string reports = testing::internal::GetCapturedStderr();
    for (u32 id = 1; id <= 4; ++id) {
        EXPECT_FALSE(xSTFindAsset(id));
        EXPECT_THAT(reports, HasSubstr("0000000" + std::to_string(id) + " is damaged"));
    }
}

TEST_F(AssetReaders, AssembleALevelFromPiecesAndLetItsDecalsTakeShadows) {
    constexpr u16 decalSurface = 5;
    // The floor and the towel come out as separate clumps, with the tree as a third asset. Only
    // the towel has the surface key 5.
    const LevelAssets level =
        writeLevel({{.mesh = plane(8, 8)},
                    {.mesh = plane(1, 1).textured("Beach_Towel"), .surfaceKey = decalSurface}},
                   {.trianglesPerClump = 1});
    ASSERT_EQ(level.clumps.size(), 2u);
    constexpr AssetType type = AssetType::LevelGeometry;
    load({textureLayer("Beach_Towel"),
          {Layer::Bsp, {{1, type, "FLOOR", level.clumps[0]}, {2, type, "TOWEL", level.clumps[1]}}},
          {Layer::JspInfo, {{3, type, "TREE", level.tree}}}});

    // A clump on its own stays incomplete. The asset that brings the tree is the whole level, with
    // the four triangles of both planes.
    EXPECT_FALSE(xSTFindAsset(2).object<xJSPHeader>(type)->complete());
    const auto* whole = xSTFindAsset(3).object<xJSPHeader>(type);
    ASSERT_EQ(whole->tree->triangles.size(), 4u);
    for (const xClumpCollBSPTriangle& triangle : whole->tree->triangles) {
        // Comparing the two conditions checks both directions: the towel's triangles have the flag
        // and the floor's do not.
        EXPECT_EQ(triangle.tri_flags.has(LevelTriangleFlag::ShadowReceiver),
                  triangle.surface == decalSurface);
    }
}

}  // namespace
