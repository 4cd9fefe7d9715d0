/*
 * Draws small scenes through the kit and checks pixels of the captured picture, with the expected
 * colours worked out by hand. The fixture boots a console, resets the render states and sets up a
 * world with one camera; its helpers make objects that live as long as the test. A test builds an
 * atomic or a level, calls shoot to draw and capture one frame, and then samples that picture at
 * offsets from the middle. KitWindow repeats the idea with a window in place of the headless
 * console.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "platform/kit/camera.h"
#include "platform/kit/driver.h"
#include "platform/kit/geometry.h"
#include "platform/kit/immediate.h"
#include "platform/kit/light.h"
#include "platform/kit/particleTank.h"
#include "platform/kit/renderState.h"
#include "platform/kit/skin.h"
#include "tests/harness/BareConsole.h"
#include "tests/platform/kit/kitTools.h"

namespace {

using namespace authoring;
using namespace kitTools;

constexpr RwRGBA background = {0, 0, 100, 255};
constexpr RwRGBA white = {255, 255, 255, 255};
constexpr RwRGBA red = {255, 0, 0, 255};
constexpr RwRGBA green = {0, 255, 0, 255};
constexpr RwRGBA blue = {0, 0, 255, 255};
constexpr RwRGBA yellow = {255, 255, 0, 255};

// Allows 3 steps either way in each channel for rounding, and leaves alpha out. The unary plus
// makes the bytes print as numbers.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << "it is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

auto Is(RwRGBA color) {
    return IsRgb(color.r, color.g, color.b);
}

/// A square that faces the camera, with the texture upright on it.
Mesh panel(float halfSize = 1.0f, float depth = 10.0f) {
    Mesh mesh;
    for (const xVec2 uv : {xVec2{0, 0}, xVec2{0, 1}, xVec2{1, 1}, xVec2{1, 0}}) {
        // The camera's right is -X, so u = 0 goes to +X for the texture's left to appear on the
        // left. At the default size and depth the panel reaches 32 pixels from the middle each
        // way.
        const xVec3 position = {(1 - 2 * uv.x) * halfSize, (1 - 2 * uv.y) * halfSize, depth};
        mesh.vertices.push_back({position, {0, 0, -1}, uv});
    }
    mesh.triangles = {{{0, 1, 2}}, {{0, 2, 3}}};
    return mesh;
}

// Unlit, so the tint arrives on screen as given, whatever lights the world holds.
Mesh flat(u32 hex, float halfSize = 1.0f, float depth = 10.0f) {
    return panel(halfSize, depth).tinted(rgb(hex)).unlit();
}

void drawRectangle(float x, float y, float size, RwRGBA color, float z = 0.0f) {
    // Strip order: top left, bottom left, top right, bottom right.
    const RwIm2DVertex corners[] = {{x, y, z, color, 0, 0},
                                    {x, y + size, z, color, 0, 1},
                                    {x + size, y, z, color, 1, 0},
                                    {x + size, y + size, z, color, 1, 1}};
    RwIm2DRenderPrimitive(RwPrimitive::TriangleStrip, corners);
}

/// A camera at the origin that looks along +Z. At a depth of 10, a unit is 32 pixels.
class KitPictures : public testing::Test {
protected:
    explicit KitPictures(const host::Options& options = {}) : console_(options) {
        // The states are the kit's globals, which earlier tests in the process may have changed.
        gRwRenderStates = {};
        RwTextureSetMipmapping(false);
        RwTextureSetAutoMipmapping(false);
        // Half the view is 1 wide per unit of depth, so 10 units at depth 10 fill 320 pixels: 32
        // each.
        RwCameraSetViewWindow(camera, {1.0f, 0.75f});
    }

    template <class Object>
    Object* keep(Object* object, void (*destroy)(Object*)) {
        kept_.emplace_back(object, destroy);
        return object;
    }

    RwFrame* frameAt(const RwV3d& position, const RwV3d& at = {0, 0, 1}) {
        RwFrame* const frame = keep(RwFrameCreate(), RwFrameDestroy);
        // The direction need not have unit length: orthonormalizing scales it and derives the
        // other axes to suit.
        frame->matrix.at = at;
        frame->matrix.pos = position;
        rwFrameOrthonormalize(frame);
        return frame;
    }

    // Registers the camera with the world, so the world must exist first.
    RwCamera* makeCamera() {
        RwCamera* const made = keep(RwCameraCreate(), RwCameraDestroy);
        _rwObjectHasFrameSetFrame(made, frameAt({}));
        RwCameraSetFarClipPlane(made, 100.0f);
        RpWorldAddCamera(world, made);
        return made;
    }

    RpAtomic* atomicOf(const Model& model) {
        // The clump moves from its owner into the test's list, and the atomic returned is valid
        // for as long as the clump is kept there.
        return keep(clumpOf(model).release(), RpClumpDestroy)->atomics[0];
    }

    // Leaves the light out of the world; the caller decides whether and how it is added. Ambient
    // light is made without a frame.
    RpLight* makeLight(RpLightType type, const RwRGBAReal& color, RwFrame* frame = nullptr) {
        RpLight* const light = keep(RpLightCreate(type), RpLightDestroy);
        RpLightSetColor(light, color);
        _rwObjectHasFrameSetFrame(light, frame);
        return light;
    }

    RwTexture* textureOf(int width, const std::vector<RwRGBA>& pixels) {
        // The pixels come row by row from the top, and their count must be a multiple of the
        // width.
        const int height = static_cast<int>(pixels.size()) / width;
        RwRaster* const raster = RwRasterCreate(width, height, 0, RwRasterKind::Texture);
        rwRasterSetPixels(raster, pixels);
        return keep(RwTextureCreate(raster), RwTextureDestroy);
    }

    RwTexture* fourColors() { return textureOf(2, {red, green, blue, yellow}); }

    static RpMaterial* materialOf(RpAtomic* atomic) { return atomic->geometry->materials[0]; }

    /// Draws one frame and returns its middle pixel.
    RwRGBA shoot(const std::function<void()>& draw) {
        // Must come before the drawing: without a request a headless frame draws nothing, as
        // FramesThatNobodySeesReachNoDevice checks.
        host::requestCapture();
        RwCameraClear(camera, background, {RwClear::Color, RwClear::Depth});
        RwCameraBeginUpdate(camera);
        draw();
        RwCameraEndUpdate(camera);
        RwCameraShowRaster(camera);
        // Kept in the fixture, so around and expectFourColors look at the latest frame until the
        // next shoot.
        picture = host::takeCapture().value();
        return around(0, 0);
    }

    RwRGBA shoot(RpAtomic* atomic) {
        return shoot([&] { rpAtomicRender(atomic); });
    }

    /// In the game's pixels from the middle, whatever the size of the picture.
    RwRGBA around(int right, int down) const {
        // Scales from 640 by 480 to the picture's real size. In a picture 1280 wide, 16 to the
        // right is (320 + 16) * 1280 / 640 = 672.
        return picture.at((320 + right) * picture.size.width / 640,
                          (240 + down) * picture.size.height / 480);
    }

    // Expects fourColors upright and centred; half of the square's own reach hits the middle of
    // each quarter.
    void expectFourColors(int reach) const {
        EXPECT_THAT(around(-reach, -reach), Is(red));
        EXPECT_THAT(around(reach, -reach), Is(green));
        EXPECT_THAT(around(-reach, reach), Is(blue));
        EXPECT_THAT(around(reach, reach), Is(yellow));
    }

private:
    // Declaration order matters. The console starts before and ends after everything that is kept,
    // the list must exist before world and camera are put in it, and makeCamera uses world.
    BareConsole console_;
    std::vector<std::shared_ptr<void>> kept_;

protected:
    RpWorld* world = keep(RpWorldCreate({}), RpWorldDestroy);
    RwCamera* camera = makeCamera();
    host::Picture picture;
};

TEST_F(KitPictures, LightsAddToPrelightAndTheMaterialTintsTheSum) {
    Mesh mesh = panel().tinted(rgb(0x000033));
    mesh.prelit = true;
    RpAtomic* const atomic = atomicOf(mesh);
    RpGeometry* const geometry = atomic->geometry;
    EXPECT_THAT(shoot(atomic), IsRgb(0, 0, 0x33));
    geometry->flags.clear(RpGeometryFlag::Prelit);
    // With the prelight off and no lights yet, nothing is left to show.
    EXPECT_THAT(shoot(atomic), IsRgb(0, 0, 0));

    // The sun falls in at 60 degrees, and the frame's scale must not change that.
    RpLight* const sun =
        makeLight(RpLightType::Directional, {1, 0.4f, 0}, frameAt({}, {0, -std::sqrt(3.0f), 1}));
    RpWorldAddLight(world, sun);
    RpWorldAddLight(world, makeLight(RpLightType::Ambient, {0.2f, 0.2f, 0.2f}));
    // The panel becomes three times as large and three times as far, so it looks the same size. An
    // unnormalized normal would triple the sun's share.
    RwMatrixScale(atomic->frame->ltm, RwV3d::create(3), RwCombine::Replace);
    // Half the sun plus the ambient light: 0.5 + 0.2, 0.2 + 0.2 and 0.2 give 178, 102 and 51.
    EXPECT_THAT(shoot(atomic), IsRgb(178, 102, 51));

    materialOf(atomic)->color = {128, 255, 0, 255};
    // The material scales the sum: 178 * 128 / 255 is 89, green stays whole and blue goes.
    EXPECT_THAT(shoot(atomic), IsRgb(89, 102, 0));
    geometry->flags.clear(RpGeometryFlag::ModulateMaterialColor);
    sun->flags = RpLightFlag::LightsWorld;
    // Without modulation the material's colour no longer counts, and a sun that lights just the
    // world's own geometry leaves the atomic with 0.2 of ambient light, or 51.
    EXPECT_THAT(shoot(atomic), IsRgb(51, 51, 51));
}

TEST_F(KitPictures, LocalLightsFadeWithDistanceAndAngle) {
    // Tiny, so that its corners share practically one distance and one angle to the light.
    RpAtomic* const atomic = atomicOf(panel(0.1f));
    RpWorld* const level =
        keep(readWorld(writeWorld(panel(0.1f)).view()).release(), RpWorldDestroy);
    // The angle in radians between the light's direction and the panel.
    const float aside = 0.5f;
    const struct {
        RpLightType type;
        float radius;
        float coneAngle;
        float brightness;
    } cases[] = {
        {RpLightType::Point, 40, 0, 0.75f},
        {RpLightType::Point, 9, 0, 0.0f},
        {RpLightType::Spot, 20, 0.6f, 0.5f},
        {RpLightType::Spot, 20, 0.4f, 0.0f},
        {RpLightType::SoftSpot, 20, 1.0f,
         0.5f * (std::cos(aside) - std::cos(1.0f)) / (1 - std::cos(1.0f))},
    };
    for (const auto& [type, radius, coneAngle, brightness] : cases) {
        RpLight* const light =
            makeLight(type, {1, 0, 0}, frameAt({}, {std::sin(aside), 0, std::cos(aside)}));
        RpLightSetRadius(light, radius);
        RpLightSetConeAngle(light, coneAngle);
        light->flags = RpLightFlag::LightsWorld;
        // Replaces the list, so lights from earlier cases do not add up.
        world->globalLights = {light};
        EXPECT_THAT(shoot(atomic), IsRgb(255 * brightness, 0, 0)) << radius << " " << coneAngle;
        EXPECT_THAT(shoot([&] { RpWorldRender(level); }), IsRgb(255 * brightness, 0, 0));
    }
}

TEST_F(KitPictures, FogRunsToAFarPlaneSetAfterTheBegin) {
    RpAtomic* const atomic = atomicOf(flat(0xFF0000));
    const RwRGBA middle = shoot([&] {
        RwRenderStateSet(rwState::fogEnable, true);
        RwRenderStateSet(rwState::fogColor, green);
        camera->fogPlane = 5.0f;
        // Set after the camera's begin, and must still count.
        RwCameraSetFarClipPlane(camera, 25.0f);
        rpAtomicRender(atomic);
        drawRectangle(0, 0, 10, blue);
    });
    // Depth 10 is a quarter of the way from 5 to 25, so a quarter of the red turns to green.
    EXPECT_THAT(middle, IsRgb(191, 64, 0));
    // Screen rectangles take no fog.
    EXPECT_THAT(picture.at(5, 5), Is(blue));
}

TEST_F(KitPictures, BlendsByMaterialAlphaAndByVertexAlphaWhenOn) {
    RpAtomic* const atomic = atomicOf(panel().tinted(rgb(0xC80000, 0.5f)).unlit());
    // The vertices are half clear, but that is ignored until vertexAlpha is on.
    EXPECT_THAT(shoot(atomic), IsRgb(200, 0, 0));
    RwRenderStateSet(rwState::vertexAlpha, true);
    EXPECT_THAT(shoot(atomic), IsRgb(100, 0, 50));

    RwRenderStateSet(rwState::vertexAlpha, false);
    materialOf(atomic)->color.a = 64;
    // A material that is partly clear blends even with vertexAlpha off, and by its own alpha
    // alone: a quarter of 200, and three quarters of the background's 100.
    EXPECT_THAT(shoot(atomic), IsRgb(50, 0, 75));
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
    EXPECT_THAT(shoot(atomic), IsRgb(50, 0, 100));

    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::InvDestColor);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::Zero);
    // White times what the background lacks: 255 - 100 = 155 in blue.
    EXPECT_THAT(shoot([] { drawRectangle(0, 0, 640, white); }), IsRgb(255, 255, 155));
}

TEST_F(KitPictures, CullsByWinding) {
    // The green panel is nearer but turned away, so it shows only when back faces are drawn.
    RpAtomic* const atomic = atomicOf(flat(0xFF0000) + flat(0x00FF00, 1, 9).insideOut());
    EXPECT_THAT(shoot(atomic), Is(red));
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);
    EXPECT_THAT(shoot(atomic), Is(green));
    RwRenderStateSet(rwState::cullMode, RwCullMode::Front);
    EXPECT_THAT(shoot(atomicOf(flat(0xFF0000))), Is(background));
}

TEST_F(KitPictures, SkinsFollowTheBonesOfEachDraw) {
    Rig rig;
    rig.add("root", -1, {});
    // The limb rests at depth 10, where the panel is, so the panel is centred on its bone and the
    // bone's matrix alone decides where it appears.
    rig.add("limb", 0, {0, 0, 10});
    RpAtomic* const atomic = atomicOf({panel().boundTo(1), rig});
    RpWorldAddLight(world, makeLight(RpLightType::Directional, {1, 1, 1}, frameAt({})));
    atomic->hierarchy = rpHierarchyFind(atomic->frame);

    RwMatrix bones[] = {rwIdentityMatrix, rwIdentityMatrix};
    atomic->hierarchy->matrices = bones;
    // Both draws read the same array, which is rewritten between them; each must keep the matrices
    // it was called with.
    const RwRGBA middle = shoot([&] {
        bones[1].pos = {5, 0, 10};
        rpAtomicRender(atomic);
        rwMatrixRotate(bones[1], {0, 1, 0}, 60, RwCombine::Replace);
        // Set again after the turn, which replaces the whole matrix.
        bones[1].pos = {0, 5, 10};
        rpAtomicRender(atomic);
    });
    EXPECT_THAT(middle, Is(background));
    EXPECT_THAT(around(-160, 0), Is(white));
    // Turned 60 degrees from the light, the panel gets half of it. Five units up are 160 pixels.
    EXPECT_THAT(around(0, -160), IsRgb(128, 128, 128));
}

TEST_F(KitPictures, ShowsGeometryChangedWithAndWithoutALock) {
    RpAtomic* const atomic = atomicOf(flat(0xFFFFFF));
    RpGeometry* const geometry = atomic->geometry;
    RpMaterialSetTexture(materialOf(atomic), fourColors());
    shoot(atomic);
    expectFourColors(16);

    // Moved without being named in the lock below, and yet the move must show.
    for (u32 i = 0; i < geometry->numVertices; ++i) {
        geometry->morphTargets[0].verts[i].y -= 5.0f;
    }
    RpGeometryLock(geometry, {RpGeometryPart::TexCoords, RpGeometryPart::PrelitColors});
    std::ranges::fill(geometry->texCoords, RwTexCoords{0.75f, 0.75f});
    std::ranges::fill(geometry->prelitColors, RwRGBA{255, 100, 0, 255});
    rpGeometryUnlock(geometry);
    EXPECT_THAT(shoot(atomic), Is(background));
    // Five units down put the panel 128 to 192 pixels below the middle. All corners now sample
    // yellow, and the vertex colour cuts its green to 100.
    EXPECT_THAT(around(-16, 144), IsRgb(255, 100, 0));
}

TEST_F(KitPictures, LevelGeometryShowsWhatIsChangedUnderALockOrPointedAt) {
    RpWorld* const level =
        keep(readWorld(writeWorld(flat(0xFF0000)).view()).release(), RpWorldDestroy);
    RpGeometry* const geometry = level->sectors[0].geometry;
    const auto drawLevel = [&] { RpWorldRender(level); };
    EXPECT_THAT(shoot(drawLevel), Is(red));

    RpGeometryLock(geometry, RpGeometryPart::Vertices);
    for (u32 i = 0; i < geometry->numVertices; ++i) {
        // 1.5 units toward +X are 48 pixels to the left, which just clears the middle.
        geometry->morphTargets[0].verts[i].x += 1.5f;
    }
    rpGeometryUnlock(geometry);
    EXPECT_THAT(shoot(drawLevel), Is(background));
    EXPECT_THAT(around(-48, 0), Is(red));

    RpMorphTarget& shape = geometry->morphTargets[0];
    std::vector<RwV3d> elsewhere(shape.verts, shape.verts + geometry->numVertices);
    RwV3d* const own = std::exchange(shape.verts, elsewhere.data());
    for (RwV3d& vertex : elsewhere) {
        vertex.x -= 1.5f;
    }
    // The pointer alone has changed, with no lock, and the new positions show.
    EXPECT_THAT(shoot(drawLevel), Is(red));
    for (RwV3d& vertex : elsewhere) {
        vertex.y += 3.0f;
    }
    // Later writes to the borrowed array show without a lock as well: 3 units up are 96 pixels.
    EXPECT_THAT(shoot(drawLevel), Is(background));
    shape.verts = own;
    // The geometry's own array still holds the shift made under the lock.
    EXPECT_THAT(shoot(drawLevel), Is(background));
    EXPECT_THAT(around(-48, 0), Is(red));
}

TEST_F(KitPictures, APipelineMovesTheTexture) {
    RxPipeline scrolling = {[](void*, RxGameCubePipeData* data) {
        // Swaps the coordinates and shifts them: u becomes v + 1.5 and v becomes u + 1. The top
        // left quarter's (0.25, 0.25) gives (1.75, 1.25), which wraps to (0.75, 0.25), the green
        // texel.
        data->textureMatrix = {{0, 1, 1.5f}, {1, 0, 1}};
    }};
    RpAtomic* const atomic = atomicOf(flat(0xFFFFFF));
    RpMaterialSetTexture(materialOf(atomic), fourColors());
    atomic->pipeline = &scrolling;
    shoot(atomic);
    EXPECT_THAT(around(-16, -16), Is(green));
    EXPECT_THAT(around(16, -16), Is(yellow));
    EXPECT_THAT(around(-16, 16), Is(red));
}

TEST_F(KitPictures, ReflectionsAreAddedHoweverClearTheMaterial) {
    Mesh mesh = flat(0x400000);
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal = xVec3{-1, 1, -1}.normal();  // Toward the picture's top right.
    }
    RpAtomic* const atomic = atomicOf(mesh);
    RpMaterial* const material = materialOf(atomic);
    material->effect = RpMatFXEffect::EnvMap;
    rpMaterialSetEnvMap(material, fourColors(), camera->frame, false, 0.5f);
    EXPECT_THAT(shoot(atomic), IsRgb(64, 0, 0));
    atomic->materialEffects = true;
    // Half of the map's green is added to the panel's own red of 64.
    EXPECT_THAT(shoot(atomic), IsRgb(64, 128, 0));

    material->color.a = 0;
    material->envMap.frame = frameAt({}, {0, 0, -1});
    // With alpha 0 the panel's own colour is gone and the background shows, but the reflection is
    // still added in full. The frame turned backwards swaps left and right, so the map's red is
    // met.
    EXPECT_THAT(shoot(atomic), IsRgb(128, 0, 100));
}

TEST_F(KitPictures, ReliefBrightensSlopesThatFaceTheLight) {
    RpAtomic* const atomic = atomicOf(flat(0x808080, 4));
    // Each texel covers 64 pixels of the panel, so the samples fall in the middle of the first
    // three.
    RwTexture* const ridge = textureOf(4, {blue, red, red, blue});
    atomic->materialEffects = true;
    materialOf(atomic)->effect = RpMatFXEffect::BumpMap;
    rpMaterialSetBumpMap(materialOf(atomic), ridge, frameAt({}, {-1, 0, 0}), 0.5f);
    shoot(atomic);
    // The light travels to the right. The rise from blue to red faces it and gains half of 128,
    // red beside red stays as it is, and the fall back to blue loses half.
    EXPECT_THAT(around(-96, 0), IsRgb(192, 192, 192));
    EXPECT_THAT(around(-32, 0), IsRgb(128, 128, 128));
    EXPECT_THAT(around(32, 0), IsRgb(64, 64, 64));
}

TEST_F(KitPictures, InvisiblePassesWriteDepthButRejectedPixelsDoNot) {
    RpAtomic* const front = atomicOf(flat(0xFFFFFF));
    RpAtomic* const back = atomicOf(flat(0xFF0000, 4, 20));
    RpMaterialSetTexture(materialOf(front), textureOf(2, {{0, 255, 0, 0}, {0, 255, 0, 100}}));
    const auto both = [&] {
        rpAtomicRender(front);
        // Turns colour writing back on for the far panel, so the last case hides only the front
        // one.
        GXSetColorUpdate(true);
        rpAtomicRender(back);
    };

    materialOf(front)->color.a = 0;
    shoot(both);
    // The left texel has alpha 0: its pixels are rejected and leave no depth, so the red behind
    // shows. On the right the front is just as invisible but has written depth, which hides the
    // red.
    EXPECT_THAT(around(-16, 0), Is(red));
    EXPECT_THAT(around(16, 0), Is(background));

    materialOf(front)->color.a = 255;
    GXSetColorUpdate(false);
    shoot(both);
    EXPECT_THAT(around(16, 0), Is(background));

    _rwDlRenderStateSetZCompLoc(false);
    // The right texel's alpha is exactly 100. It passes at 100 and blends to 255 * 100 / 255 = 100
    // green over 61 blue; at 101 it is rejected, and must then leave no depth either.
    for (const u8 reference : {100, 101}) {
        RwGameCubeSetAlphaCompare(RwAlphaTest::Always, 0, RwAlphaJoin::And, RwAlphaTest::AtLeast,
                                  reference);
        shoot(both);
        EXPECT_THAT(around(16, 0), Is(reference == 100 ? RwRGBA{0, 100, 61} : red));
    }
}

TEST_F(KitPictures, ACameraTextureIsDrawnInMidFrameAndLiesUpright) {
    RpAtomic* const subject = atomicOf(flat(0xFFFFFF));
    RpMaterialSetTexture(materialOf(subject), fourColors());
    RwCamera* const second = makeCamera();
    second->frameBuffer =
        keep(RwRasterCreate(256, 256, 0, RwRasterKind::CameraTexture), rwRasterDestroy);

    // As far off and as narrow as a shadow's camera.
    RwFrameTranslate(second->frame, {0, 0, 10 - 573.0f}, RwCombine::Replace);
    // At a distance of 573 the view reaches 1 unit each way, so the subject exactly fills the
    // texture.
    RwCameraSetViewWindow(second, {1 / 573.0f, 1 / 573.0f});
    RwCameraSetNearClipPlane(second, 572.0f);
    RwCameraSetFarClipPlane(second, 574.0f);

    // Drawn before the switch of cameras; it must survive in the main picture, since the main
    // camera is begun again without a clear.
    RpAtomic* const nearby = atomicOf(flat(0xFF00FF, 0.2f));
    const RwRGBA middle = shoot([&] {
        rpAtomicRender(nearby);
        RwCameraEndUpdate(camera);
        RwCameraClear(second, {}, {RwClear::Color, RwClear::Depth});
        RwCameraBeginUpdate(second);
        rpAtomicRender(subject);
        drawRectangle(0, 0, 32, white);
        RwCameraEndUpdate(second);

        RwCameraBeginUpdate(camera);
        RwRenderStateSet(rwState::textureRaster, second->frameBuffer);
        // At the far end of the depth range, so the small panel drawn earlier stays in front.
        drawRectangle(220, 140, 200, white, RwIm2DGetFarScreenZ());
    });
    EXPECT_THAT(middle, IsRgb(255, 0, 255));
    expectFourColors(50);
    // The 32 pixel square covers an eighth of the texture, and so 25 of the 200 pixels drawn: from
    // -100 to -75.
    EXPECT_THAT(around(-90, -90), Is(white));
}

TEST_F(KitPictures, AParallelCameraIgnoresDepth) {
    RwCameraSetProjection(camera, RwCameraProjection::Parallel);
    // Four units now span 320 pixels at any depth, so a unit is 80. The panel runs from 80 to 240
    // pixels left of the middle although it is 50 away.
    RwCameraSetViewWindow(camera, {4, 3});
    shoot(atomicOf(flat(0xFF0000, 1, 50).moved({2, 0, 0})));
    EXPECT_THAT(around(-85, 75), Is(red));
    EXPECT_THAT(around(-75, 0), Is(background));
}

TEST_F(KitPictures, ImmediatePrimitivesKeepTheirWindingAndMergeIntoOneDraw) {
    const RxObjSpace3DVertex strip[] = {{{1, 1, 0}, {}, green},
                                        {{1, -1, 0}, {}, green},
                                        {{-1, 1, 0}, {}, green},
                                        {{-1, -1, 0}, {}, green}};
    // Goes round the square, unlike the strip, which zigzags.
    const u16 fan[] = {0, 1, 3, 2};
    const u64 drawsBefore = rwDeviceGetDrawCount();
    shoot([&] {
        RwMatrix place = rwIdentityMatrix;
        for (int i = 0; i < 100; ++i) {
            place.pos = {0, 0, 10};
            RwIm3DTransform(strip, &place);
            RwIm3DRenderPrimitive(RwPrimitive::TriangleStrip);
            place.pos = {5, 0, 10};
            RwIm3DTransform(strip, &place);
            RwIm3DRenderIndexedPrimitive(RwPrimitive::TriangleFan, fan);
            RwIm3DEnd();
        }
    });
    // 200 primitives of two kinds, with the matrix changing between them, must reach the device as
    // one draw.
    EXPECT_EQ(rwDeviceGetDrawCount() - drawsBefore, 1u);
    // Two samples per square, one on either side of its middle. Back faces are culled, so a
    // triangle whose winding was lost in the merge would leave a hole.
    for (const int x : {-20, 20, -180, -140}) {
        EXPECT_THAT(around(x, 0), Is(green)) << x;
    }
}

TEST_F(KitPictures, FlatShadingSpreadsTheFirstColour) {
    const RwIm2DVertex corners[] = {{0, 0, 0, red}, {320, 960, 0, green}, {640, 0, 0, blue}};
    RwRenderStateSet(rwState::shadeMode, RwShadeMode::Flat);
    // The middle would be a blend of all three corners if the shading were smooth.
    EXPECT_THAT(shoot([&] { RwIm2DRenderPrimitive(RwPrimitive::TriangleList, corners); }), Is(red));
}

TEST_F(KitPictures, DistantTexturesUseTheirMipmaps) {
    Image stripes(256, 256, rgb(0x000000));
    // One texel in four is white, so averaged detail is a quarter of 255, about 64. The panel is
    // 16 pixels wide for 256 texels; without mipmaps a pixel would come out nearly black or white.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) {
        stripes.pixels[i] = white;
    }
    RwTextureSetMipmapping(true);
    RwTextureSetAutoMipmapping(true);
    const auto dictionary = readDictionary(writeTexture("stripes", stripes).view());
    RpAtomic* const atomic = atomicOf(flat(0xFFFFFF, 0.25f));
    RpMaterialSetTexture(materialOf(atomic), dictionary->textures[0]);
    EXPECT_THAT(shoot(atomic), IsRgb(64, 64, 64));
}

TEST_F(KitPictures, TanksDrawTheirActiveSpritesAndDecals) {
    using enum RpPTankData;
    RpAtomic* const sprites = keep(RpPTankAtomicCreate(4, {Position, Size}), rpAtomicDestroy);
    const RpPTankArrays arrays = rpPTankAtomicLock(sprites);
    arrays.positions[0] = {0, 0, 10};
    arrays.positions[1] = {0, 5, 10};
    arrays.sizes[0] = arrays.sizes[1] = {2, 2};
    // The second sprite is filled in but lies beyond the active count, so it must not appear.
    sprites->tank->activeCount = 1;
    RpMaterialSetTexture(sprites->tank->material, fourColors());
    shoot(sprites);
    expectFourColors(30);
    // Sizes are full widths: 2 units are 64 pixels, 32 to each side.
    EXPECT_THAT(around(34, 0), Is(background));
    EXPECT_THAT(around(0, -160), Is(background));

    RpAtomic* const decals =
        keep(RpPTankAtomicCreate(4, {Matrix, RpPTankData::Color, Interleaved}), rpAtomicDestroy);
    // The right axis is -X, as for the camera, and its length is the width: 4 by 1 units reach 64
    // pixels sideways and 16 up and down.
    decals->tank->arrays.matrices[1] = {{.right = {-4, 0, 0}, .up = {0, 1, 0}}, {0, 0, 10}};
    decals->tank->arrays.colors[1] = {200, 0, 0, 128};
    decals->tank->activeCount = 4;
    decals->tank->vertexAlpha = true;
    decals->tank->destBlend = RwBlendFunction::One;
    shoot(decals);
    // Half of 200 is added to a background that is kept whole.
    EXPECT_THAT(around(60, 12), IsRgb(100, 0, 100));
    EXPECT_THAT(around(60, 20), Is(background));
}

TEST_F(KitPictures, ScreenDrawingIgnoresTheStatesAndOutlastsADepthClear) {
    const RwRGBA frame[] = {red, green, blue, {255, 255, 0, 0}};
    // These two states would blank any ordinary draw. The last pixel's alpha of 0 must not matter
    // either.
    GXSetColorUpdate(false);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::Zero);
    shoot([&] { rwScreenDrawPicture(frame, 2, 2); });

    host::requestCapture();
    // A second frame that clears depth alone: the picture from the frame before has to be there
    // still.
    RwCameraClear(camera, background, RwClear::Depth);
    rwScreenShow();
    picture = host::takeCapture().value();
    expectFourColors(200);
    EXPECT_THAT(picture.at(10, 10), IsRgb(255, 0, 0));
}

TEST_F(KitPictures, FramesThatNobodySeesReachNoDevice) {
    RpAtomic* const atomic = atomicOf(flat(0xFF0000));
    const u64 drawsBefore = rwDeviceGetDrawCount();
    RwCameraClear(camera, background, RwClear::Color);
    RwCameraBeginUpdate(camera);
    rpAtomicRender(atomic);
    drawRectangle(0, 0, 10, white);
    RwCameraEndUpdate(camera);
    RwCameraShowRaster(camera);
    EXPECT_EQ(rwDeviceGetDrawCount(), drawsBefore);
    // The geometry has not even been prepared for the device; the shoot below shows that this can
    // still happen later.
    EXPECT_EQ(atomic->geometry->store, nullptr);
    EXPECT_THAT(shoot(atomic), Is(red));
}

class KitWindow : public KitPictures {
protected:
    // The base is built from the function's result, so the drivers are named before the console
    // starts. It is static because no object exists yet at that point.
    KitWindow() : KitPictures(withoutDevices()) {}

    static host::Options withoutDevices() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {.headless = false};
    }
};

TEST_F(KitWindow, DrawsAtTheWindowsResolution) {
    RpAtomic* const atomic = atomicOf(flat(0xFFFFFF));
    RpMaterialSetTexture(materialOf(atomic), fourColors());
    shoot([&] {
        rpAtomicRender(atomic);
        drawRectangle(600, 440, 40, white);
    });
    // Otherwise the scaling in around would go untested.
    EXPECT_NE(picture.size, host::gameScreen);
    expectFourColors(30);
    // The rectangle starts at (600, 440), which is 280 right of and 200 below the middle; the two
    // samples lie 2 pixels either side of its left edge.
    EXPECT_THAT(around(282, 202), Is(white));
    EXPECT_THAT(around(278, 202), Is(background));
}

}  // namespace
