/*
 * Turns passes, shadings and vertices into OpenGL state and draw calls. Loose vertices wait in one
 * batch, which grows while the pass and topology stay the same and is drawn when either changes,
 * or before a clear, a geometry binding, the showing of the screen or the loss of a raster it
 * uses. Meshes are drawn at once: bindGeometry draws the batch and binds the buffers, then
 * drawMesh draws runs of indices from them. Both ways go through prepare. The batch and the bound
 * geometry are shared by all callers, so the order of calls is the order of drawing.
 */
#include "platform/kit/gl/device.h"

#include "platform/host/display.h"
#include "platform/kit/gl/programs.h"
#include "platform/kit/gl/rasters.h"
#include "platform/kit/gl/vertices.h"
#include "platform/kit/texture.h"

namespace kit::gl {
namespace {

/// In the order of RwBlendFunction.
constexpr GLenum blendFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA_SATURATE,
};

// The pass stays after a flush, so more vertices for it can follow without a change of batch.
struct Batch {
    Pass pass;
    Topology topology = Topology::Triangles;
    std::vector<LooseVertex> vertices;
} batch;

// Left by bindGeometry for drawMesh, which needs it to tell whether a mesh is opaque.
bool boundColorsHaveAlpha = false;
u64 numDraws = 0;

/// Blend functions also come from level data; one that means nothing counts as One.
GLenum factorOf(RwBlendFunction function) {
    // Values count from 1. A 0 wraps round to the largest u32 and so falls outside the table, as
    // 12 does.
    const u32 index = static_cast<u32>(function) - 1;
    return index < std::size(blendFactors) ? blendFactors[index] : GL_ONE;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

bool hasClearTexels(const Sampling& texture) {
    return hasTexture(texture) && texture.raster->hasAlpha;
}

/// Blending is left off wherever it would change nothing: it is dear in software.
void applyBlending(const Pass& pass, bool opaque) {
    using enum RwBlendFunction;
    // With full alpha, SrcAlpha amounts to One and InvSrcAlpha to Zero, so the usual pair of them
    // needs no blending on an opaque mesh.
    const bool keepsSource = pass.srcBlend == One || (opaque && pass.srcBlend == SrcAlpha);
    const bool dropsDest = pass.destBlend == Zero || (opaque && pass.destBlend == InvSrcAlpha);
    setEnabled(GL_BLEND, !keepsSource || !dropsDest);
    glBlendFunc(factorOf(pass.srcBlend), factorOf(pass.destBlend));
    glColorMask(pass.colorWrite, pass.colorWrite, pass.colorWrite, pass.alphaWrite);
}

void applyDepthAndCulling(const Pass& pass) {
    // OpenGL writes no depth while the depth test is off, so a pass that just writes needs it on,
    // with a comparison that always passes.
    setEnabled(GL_DEPTH_TEST, pass.depthTest || pass.depthWrite);
    glDepthFunc(pass.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(pass.depthWrite);

    setEnabled(GL_CULL_FACE, pass.cullMode != RwCullMode::None);
    glCullFace(pass.cullMode == RwCullMode::Front ? GL_FRONT : GL_BACK);
    // Turning a camera texture upside down in loadPass reverses the winding of its triangles, so
    // the front face is reversed with it.
    glFrontFace(pass.target != nullptr ? GL_CW : GL_CCW);
    // A flat-shaded triangle takes its values from its first vertex; OpenGL's default is the last.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
}

Flags<Feature> featuresOf(const Pass& pass, const Shading& shading, bool opaque) {
    Flags<Feature> features;
    features.set(Feature::Textured, hasTexture(pass.texture));
    features.set(Feature::Lit, !shading.lights.empty());
    features.set(Feature::Fogged, pass.fogged);
    features.set(Feature::FlatShaded, pass.flatShaded);
    // Full alpha passes any reference up to 255, so opaque draws go without a test.
    if (pass.alphaReference > 0 && !opaque) {
        features.set(Feature::TestsAlpha, !pass.testsOnlyTextureAlpha);
        // A texture without alpha has no texels to reject, so this test is then left out as well.
        features.set(Feature::TestsTextureAlpha,
                     pass.testsOnlyTextureAlpha && hasClearTexels(pass.texture));
    }
    return features;
}

void loadPass(const Program& program, const Pass& pass) {
    // A camera texture is drawn upside down, which puts its top row first like any other texture's.
    std::array<Row, 4> toClip = pass.toClip;
    if (pass.target != nullptr) {
        for (float& factor : toClip[1]) {
            factor = -factor;
        }
    }
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, toClip[0].data());
    glUniform4fv(program.fogAmount, 1, pass.fogAmount.data());
    glUniform3fv(program.fogColor, 1, toRow(pass.fogColor).data());
    // Half a step below the reference, so that rounding cannot tip the comparison: reference 1
    // gives 0.5 / 255, which lies between alpha 0 and alpha 1 / 255.
    glUniform1f(program.leastAlpha, (pass.alphaReference - 0.5f) / 255.0f);
}

void loadShading(const Program& program, const Shading& shading) {
    // The lights are uploaded as one plain array of four-float rows, three to a light, so padding
    // in Light would shift all that follow.
    static_assert(sizeof(Light) == 3 * sizeof(Row));
    const RwMatrix& place = shading.toWorld;
    // OpenGL reads twelve floats on from the first, so the four vectors must stand in this order,
    // one for each column.
    const RwV3d toWorld[] = {place.right, place.up, place.at, place.pos};
    glUniformMatrix4x3fv(program.toWorld, 1, GL_FALSE, &toWorld[0].x);
    glUniformMatrix2x3fv(program.textureMatrix, 1, GL_FALSE, &shading.textureMatrix.uRow.x);
    glUniform4fv(program.prelitShare, 1, shading.prelitShare.data());
    glUniform4fv(program.ambient, 1, shading.ambient.data());
    glUniform4fv(program.tint, 1, shading.tint.data());
    if (!shading.lights.empty()) {
        const auto numLights = static_cast<GLsizei>(shading.lights.size());
        glUniform1i(program.numLights, numLights);
        glUniform4fv(program.lights, 3 * numLights, &shading.lights[0].position.x);
    }
}

void loadEffect(const Program& program, const Effect& effect) {
    const RwMatrix& frame = effect.frame;
    const RwV3d axes[] = {frame.right.normal(), frame.up.normal(), frame.at.normal()};
    glUniformMatrix3fv(program.effectFrame, 1, GL_FALSE, &axes[0].x);
    glUniform1f(program.effectCoefficient, effect.coefficient);
}

/// Sets all state for one draw but its vertices. The driver itself skips what has not changed.
/// `opaque` promises that every pixel has full alpha.
void prepare(const Pass& pass, const Shading& shading, bool opaque, Flags<Feature> effectKind = {},
             const Effect& effect = {}) {
    // Textures first: making a camera texture binds it as the target and clears it.
    if (hasTexture(pass.texture)) {
        bindTexture(SurfaceUnit, pass.texture);
    }
    if (effectKind.any()) {
        bindTexture(EffectUnit, effect.texture);
    }
    bindTarget(pass.target);
    applyBlending(pass, opaque);
    applyDepthAndCulling(pass);

    // Uniforms go to the program in use, so it must be chosen before anything is loaded.
    const Program& program = useProgram(featuresOf(pass, shading, opaque) | effectKind);
    loadPass(program, pass);
    loadShading(program, shading);
    if (effectKind.any()) {
        loadEffect(program, effect);
    }
}

void flushBatch() {
    if (batch.vertices.empty()) {
        return;
    }
    // Loose vertices carry colours of their own whose alpha is not looked at here, so the batch
    // cannot be promised opaque.
    prepare(batch.pass, {}, false);
    bindVertices(batch.vertices);
    glDrawArrays(batch.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(batch.vertices.size()));
    ++numDraws;
    batch.vertices.clear();
}

void drawIndices(const MeshDraw& mesh) {
    // With an index buffer bound, the pointer argument is an offset in bytes: first index 6
    // becomes 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.numIndices), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(mesh.firstIndex * sizeof(u16)));
    ++numDraws;
}

bool shows(const Effect& effect) {
    return hasTexture(effect.texture) && effect.coefficient != 0.0f;
}

/// A second pass, added to what the first left, so that the material's alpha has no hold on it.
void drawReflection(Pass pass, Shading shading, const MeshDraw& mesh) {
    // Unmasked, the reflection covers the whole mesh; masked, it keeps the surface texture in the
    // pass.
    pass.texture = mesh.reflectionMasked ? pass.texture : Sampling{};
    // Fog towards black fades the reflection out, where the real colour would be added a second
    // time.
    pass.fogColor = {};
    // The first pass has dealt with depth already.
    pass.depthWrite = false;
    pass.srcBlend = RwBlendFunction::One;
    pass.destBlend = RwBlendFunction::One;
    // Zero turns both alpha tests off in featuresOf.
    pass.alphaReference = 0;
    shading.lights = {};
    prepare(pass, shading, false, Feature::Reflection, mesh.reflection);
    drawIndices(mesh);
}

}  // namespace

bool isDrawing() {
    return host::pictureWanted();
}

void clear(RwRaster* target, RwRGBA color, Flags<RwClear> what) {
    // Must come first: the batch may belong to the picture about to be cleared, and drawing it
    // binds its own target.
    flushBatch();
    bindTarget(target);
    clearTarget(color, what);
}

void showScreen() {
    if (!isDrawing()) {
        host::skipPicture();
        return;
    }
    flushBatch();
    host::showPicture(screenStore().target->framebuffer);
}

// A waiting batch knows its rasters by pointer alone, so it is drawn while the store still exists.
// rwScreenDrawPicture, for one, leaves its quad in the batch and then destroys the raster.
void forgetRaster(RwRaster& raster) {
    if (batch.pass.texture.raster == &raster || batch.pass.target == &raster) {
        flushBatch();
    }
    raster.store.reset();
}

u64 drawCount() {
    return numDraws;
}

// The caller adds its vertices to the list returned, in whole lines or triangles, before calling
// anything else here that might draw it.
std::vector<LooseVertex>& batchFor(const Pass& pass, Topology topology) {
    if (pass != batch.pass || topology != batch.topology) {
        flushBatch();
        batch.pass = pass;
        batch.topology = topology;
    }
    return batch.vertices;
}

void bindGeometry(RpGeometry& geometry, const RwV3d* positions, const RwV3d* normals) {
    // Drawing the batch binds its own vertices, so it has to happen before the geometry's are
    // bound.
    flushBatch();
    boundColorsHaveAlpha = bindVertices(geometry, positions, normals).colorsHaveAlpha;
}

// Draws from the geometry bound last, so bindGeometry must come first, with no loose drawing in
// between.
void drawMesh(const Pass& pass, const Shading& shading, const MeshDraw& mesh) {
    constexpr std::size_t alpha = 3;
    // Each source of alpha must be ruled out: the tint, the texture and the prelit colours, which
    // do not matter when their share of alpha is 0.
    const bool opaque = shading.tint[alpha] == 1.0f && !hasClearTexels(pass.texture) &&
                        (shading.prelitShare[alpha] == 0.0f || !boundColorsHaveAlpha);
    prepare(pass, shading, opaque, shows(mesh.relief) ? Feature::Relief : Flags<Feature>{},
            mesh.relief);
    drawIndices(mesh);

    if (shows(mesh.reflection) && pass.colorWrite) {
        drawReflection(pass, shading, mesh);
    }
}

}  // namespace kit::gl
