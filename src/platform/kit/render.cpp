// Drawing atomics and worlds: posing, gathering the lights, and one draw for each material.

#include <algorithm>
#include <cassert>

#include "platform/kit/bounds.h"
#include "platform/kit/drawing.h"
#include "platform/kit/geometry.h"
#include "platform/kit/light.h"
#include "platform/kit/skin.h"
#include "platform/kit/world.h"

namespace {

namespace gl = kit::gl;

/// A geometry, and all that its owner says about how it is drawn.
struct Subject {
    RpGeometry& geometry;
    std::span<RpMaterial* const> materials;
    RwSphere worldSphere;
    // The flag a light in the world's own list needs in order to count. Global lights are tested
    // for LightsWorld instead.
    RpLightFlag litBy;
    bool materialEffects;
    // Sectors leave this at the identity, their vertices being in world space already.
    const RwMatrix& toWorld = rwIdentityMatrix;
    // Null draws the geometry in its stored shape, even if it has a skin.
    const RwMatrix* bones = nullptr;
    RwTexMatrix textureMatrix;
};

struct Lighting {
    RwV3d ambient;
    std::vector<gl::Light> lights;
};

// Kept between draws for their capacity.
Lighting lighting;
// These grow to the largest skinned geometry drawn so far, and the next skinned draw overwrites
// them.
std::vector<RwV3d> posedPositions;
std::vector<RwV3d> posedNormals;

RwV3d colorOf(const RpLight& light) {
    return {light.color.red, light.color.green, light.color.blue};
}

bool reaches(const RpLight& light, const RwSphere& sphere) {
    const float reach = light.radius + sphere.radius;
    // Compared as squares to save a root: a light of radius 10 and a sphere of radius 2 meet when
    // their centres are less than 12 apart. A light without a radius is turned away here, which
    // also keeps forShader from dividing by zero.
    return light.type == RpLightType::Directional ||
           (light.radius > 0.0f &&
            (rwObjectGetLTM(&light).pos - sphere.center).length2() < reach * reach);
}

// Expects a light that has passed `reaches`. Fields that its type doesn't use keep their defaults.
gl::Light forShader(const RpLight& light) {
    constexpr float hardEdge = 1e4f;

    const RwMatrix& place = rwObjectGetLTM(&light);
    gl::Light result = {
        .position = place.pos, .direction = place.at.normal(), .color = colorOf(light)};
    if (light.type != RpLightType::Directional) {
        result.inverseRadius = 1.0f / light.radius;
    }
    if (light.type == RpLightType::Spot || light.type == RpLightType::SoftSpot) {
        result.coneCosine = std::cos(light.coneAngle);
        // A soft spot's sharpness is the reciprocal of the cosine's range from edge to axis: a 60
        // degree cone gives 1 / (1 - 0.5) = 2. The lower bound covers a cone angle of zero, where
        // that range vanishes, and caps the result at `hardEdge`.
        result.coneSharpness = light.type == RpLightType::Spot
                                   ? hardEdge
                                   : 1.0f / std::max(1.0f - result.coneCosine, 1.0f / hardEdge);
    }
    return result;
}

void gatherLights(std::span<RpLight* const> lights, RpLightFlag wanted, const RwSphere& sphere) {
    for (const RpLight* light : lights) {
        if (!light->flags.has(wanted)) {
            continue;
        }
        // Ambient lights add up whatever their distance and take up no place among the
        // `maxLights`.
        if (light->type == RpLightType::Ambient) {
            lighting.ambient += colorOf(*light);
        } else if (lighting.lights.size() < gl::maxLights && reaches(*light, sphere)) {
            // Places go in list order, not to the nearest or brightest: once they are full, later
            // lights are dropped.
            lighting.lights.push_back(forShader(*light));
        }
    }
}

void gatherLighting(const RpWorld* world, const Subject& subject) {
    // Cleared before the test, so that an unlit geometry doesn't inherit the lights of the draw
    // before it.
    lighting.ambient = {};
    lighting.lights.clear();
    if (world != nullptr && subject.geometry.flags.has(RpGeometryFlag::Lit)) {
        gatherLights(world->lights, subject.litBy, subject.worldSphere);
        // Comes second, so the world's own lights get the places first.
        gatherLights(world->globalLights, RpLightFlag::LightsWorld, subject.worldSphere);
    }
}

gl::Shading shadingOf(const RwCamera& camera, const Subject& subject) {
    const RpGeometry& geometry = subject.geometry;
    const bool lit = geometry.flags.has(RpGeometryFlag::Lit);
    // An unlit geometry uses its prelit colours even without the Prelit flag, having no other
    // source of light; a lit one needs the flag.
    const bool prelit =
        !geometry.prelitColors.empty() && (geometry.flags.has(RpGeometryFlag::Prelit) || !lit);
    const float colorShare = prelit ? 1.0f : 0.0f;
    // The vertex alpha counts only while the render state asks for it. Otherwise its share is 0
    // and the constant term in `ambient` supplies a full 1, so the two shares add up to 1 either
    // way.
    const float alphaShare = prelit && gRwRenderStates.vertexAlpha ? 1.0f : 0.0f;

    gatherLighting(camera.world, subject);
    // Must follow gatherLighting. A geometry neither lit nor prelit gets full white, or it would
    // come out black; a prelit one that isn't lit gets zero here, and its own colours do the work.
    const RwV3d ambient = lit || prelit ? lighting.ambient : RwV3d::create(1.0f);
    return {.toWorld = subject.toWorld,
            .prelitShare = {colorShare, colorShare, colorShare, alphaShare},
            .ambient = {ambient.x, ambient.y, ambient.z, 1.0f - alphaShare},
            .lights = lighting.lights,
            .textureMatrix = subject.textureMatrix};
}

void bindPosed(const Subject& subject) {
    RpGeometry& geometry = subject.geometry;
    const RpMorphTarget& shape = geometry.morphTargets[0];
    if (geometry.skin == nullptr || subject.bones == nullptr) {
        gl::bindGeometry(geometry, shape.verts, shape.normals);
        return;
    }
    // Both buffers are resized together, so checking one is enough.
    if (posedPositions.size() < geometry.numVertices) {
        posedPositions.resize(geometry.numVertices);
        posedNormals.resize(geometry.numVertices);
    }
    rpSkinPose(geometry.skin.get(), subject.bones, shape.verts, shape.normals,
               posedPositions.data(), posedNormals.data());
    // A shape without normals has to be bound without them, or stale ones from an earlier draw
    // would be used.
    gl::bindGeometry(geometry, posedPositions.data(),
                     shape.normals != nullptr ? posedNormals.data() : nullptr);
}

gl::Row tintOf(const RpGeometry& geometry, const RpMaterial& material) {
    // Without the flag the material's colour, its alpha included, is ignored.
    if (!geometry.flags.has(RpGeometryFlag::ModulateMaterialColor)) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return gl::toRow(material.color);
}

gl::Effect effectOf(const RpMatFXLayer& layer, const RwCamera& camera) {
    return {kit::samplingOf(layer.texture),
            layer.frame != nullptr ? layer.frame->ltm : rwObjectGetLTM(&camera), layer.coefficient};
}

gl::MeshDraw meshDrawOf(const RwCamera& camera, const Subject& subject, const RpMesh& mesh) {
    const RpMaterial& material = *subject.materials[mesh.matIndex];
    gl::MeshDraw draw = {mesh.firstIndex, mesh.numIndices};
    // A layer that is not drawn keeps the defaults of MeshDraw. The subject's switch overrules the
    // material's own `effect`.
    if (subject.materialEffects && material.hasBumpMap()) {
        draw.relief = effectOf(material.bumpMap, camera);
    }
    if (subject.materialEffects && material.hasEnvMap()) {
        draw.reflection = effectOf(material.envMap, camera);
        draw.reflectionMasked = material.envMapUsesFrameBufferAlpha;
    }
    return draw;
}

void draw(const RwCamera& camera, const Subject& subject) {
    const RpGeometry& geometry = subject.geometry;
    // Leaving here saves gathering lights and posing a skin for nothing.
    if (geometry.meshes.empty()) {
        return;
    }
    gl::Pass pass = kit::worldPass(camera);
    // Worked out once for all the meshes; in the loop only the texture and the tint change.
    gl::Shading shading = shadingOf(camera, subject);
    bindPosed(subject);

    for (const RpMesh& mesh : geometry.meshes) {
        // The stream reader refuses a triangle of no material, and copies add theirs.
        assert(mesh.matIndex < subject.materials.size());
        const RpMaterial& material = *subject.materials[mesh.matIndex];
        const bool textured = geometry.flags.has(RpGeometryFlag::Textured);
        pass.texture = kit::samplingOf(textured ? material.texture : nullptr);
        shading.tint = tintOf(geometry, material);
        gl::drawMesh(pass, shading, meshDrawOf(camera, subject, mesh));
    }
}

RxGameCubePipeData runPipeline(RpAtomic* atomic) {
    // Without a pipeline or callback the defaults stand, and the texture matrix with them.
    RxGameCubePipeData data;
    if (atomic->pipeline != nullptr && atomic->pipeline->renderCallback != nullptr) {
        atomic->pipeline->renderCallback(atomic, &data);
    }
    return data;
}

}  // namespace

RpAtomic* rpAtomicRenderDefault(RpAtomic* atomic) {
    const RwCamera* const camera = kit::drawingCamera();
    // Drawing needs a current camera; without one the call does nothing, and the atomic is
    // returned all the same.
    if (camera == nullptr) {
        return atomic;
    }
    const RwMatrix& toWorld = rwObjectGetLTM(atomic);
    // A tank takes precedence over a geometry, and is drawn without lights, skin or pipeline
    // callback.
    if (atomic->tank != nullptr) {
        kit::drawTank(*camera, *atomic->tank, toWorld);
    } else if (atomic->geometry != nullptr) {
        draw(*camera,
             {.geometry = *atomic->geometry,
              .materials = atomic->geometry->materials,
              .worldSphere = rwSphereTransform(atomic->boundingSphere, toWorld),
              .litBy = RpLightFlag::LightsAtomics,
              .materialEffects = atomic->materialEffects,
              .toWorld = toWorld,
              .bones = atomic->hierarchy != nullptr ? atomic->hierarchy->matrices : nullptr,
              .textureMatrix = runPipeline(atomic).textureMatrix});
    }
    return atomic;
}

void RpWorldRender(RpWorld* world) {
    const RwCamera* const camera = kit::drawingCamera();
    if (camera == nullptr) {
        return;
    }
    for (const RpWorldSector& sector : world->sectors) {
        // One sphere serves both for culling and for choosing lights. It encloses the box loosely,
        // so a sector just out of view may still be drawn.
        const RwSphere sphere = kit::sphereAround(sector.boundingBox);
        if (RwCameraFrustumTestSphere(camera, sphere) != RwFrustumTest::Outside) {
            // The sector's meshes index the world's list of materials, not one of their geometry's
            // own.
            draw(*camera, {.geometry = *sector.geometry,
                           .materials = world->materials,
                           .worldSphere = sphere,
                           .litBy = RpLightFlag::LightsWorld,
                           .materialEffects = true});
        }
    }
}
