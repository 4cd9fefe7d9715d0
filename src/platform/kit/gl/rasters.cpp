/*
 * Makes textures, render targets and sampler objects on first demand and binds them for drawing.
 * storeOf keeps its result in the raster itself and screenStore keeps the window's, and bindTarget
 * draws on both; bindTexture pairs a raster's texture with a sampler shared by all that are
 * sampled the same way. Making a store changes the active unit and, for a target, the bound
 * framebuffer, so the binding functions fetch the store before they bind.
 */
#include "platform/kit/gl/rasters.h"

#include <map>
#include <tuple>

#include "platform/host/display.h"
#include "platform/kit/texture.h"

namespace kit::gl {
namespace {

/// Textures are made on a unit of their own, so that those bound for a draw stay bound.
constexpr GLenum workingUnit = GL_TEXTURE2;

// Leaves the texture bound on the working unit, which makeTarget and makeStore rely on for their
// next calls. Null pixels reserve storage with undefined contents.
std::unique_ptr<RasterStore> makeTexture(int width, int height, const RwRGBA* pixels) {
    auto store = std::make_unique<RasterStore>();
    store->width = width;
    store->height = height;
    glActiveTexture(workingUnit);
    glBindTexture(GL_TEXTURE_2D, store->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return store;
}

std::unique_ptr<RasterStore> makeTarget(int width, int height) {
    std::unique_ptr<RasterStore> store = makeTexture(width, height, nullptr);
    // Sampling the target then reads alpha as 1, whatever drawing has left there.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);

    const RasterStore::Target& target = store->target.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, store->texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // New storage holds undefined values, so the target starts out opaque black with its depth
    // cleared. This acts on the framebuffer bound above.
    clearTarget({0, 0, 0, 255}, {RwClear::Color, RwClear::Depth});
    return store;
}

std::unique_ptr<RasterStore> makeStore(const RwRaster& raster) {
    if (raster.kind == RwRasterKind::CameraTexture) {
        return makeTarget(raster.width, raster.height);
    }
    auto store = makeTexture(raster.width, raster.height, raster.pixels.data());
    if (raster.mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return store;
}

GLint wrapModeOf(RwTextureAddress address) {
    return address == RwTextureAddress::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

GLuint samplerFor(RwTextureFilter filter, RwTextureAddress addressU, RwTextureAddress addressV) {
    static std::map<std::tuple<RwTextureFilter, RwTextureAddress, RwTextureAddress>, GLuint> made;
    // The first lookup of a combination inserts 0, which names no sampler and so marks it as not
    // made yet.
    GLuint& sampler = made[{filter, addressU, addressV}];
    if (sampler == 0) {
        // Magnifying has no mipmap modes, so trilinear magnifies linearly and uses the levels for
        // shrinking alone.
        const GLint within = filter == RwTextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, within);
        glSamplerParameteri(
            sampler, GL_TEXTURE_MIN_FILTER,
            filter == RwTextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : within);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapModeOf(addressU));
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapModeOf(addressV));
    }
    return sampler;
}

}  // namespace

RasterStore& storeOf(RwRaster& raster) {
    if (raster.store == nullptr) {
        raster.store = makeStore(raster);
    }
    return *raster.store;
}

RasterStore& screenStore() {
    // Not destroyed at exit, when the context may be gone already.
    static auto& screen = *new std::unique_ptr<RasterStore>;

    const host::PictureSize size = host::pictureSize();
    // A new size replaces the whole store: the old picture is lost, and references to the old
    // store end.
    if (screen == nullptr || screen->width != size.width || screen->height != size.height) {
        screen = makeTarget(size.width, size.height);
    }
    return *screen;
}

void bindTarget(RwRaster* target) {
    const RasterStore& store = target != nullptr ? storeOf(*target) : screenStore();
    glBindFramebuffer(GL_FRAMEBUFFER, store.target->framebuffer);
    glViewport(0, 0, store.width, store.height);
}

void clearTarget(RwRGBA color, Flags<RwClear> what) {
    const auto [red, green, blue, alpha] = toRow(color);
    // glClear obeys the write masks, so they are opened first. They stay open afterwards.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(red, green, blue, alpha);
    glClear((what.has(RwClear::Color) ? GL_COLOR_BUFFER_BIT : 0) |
            (what.has(RwClear::Depth) ? GL_DEPTH_BUFFER_BIT : 0));
}

bool hasTexture(const Sampling& sampling) {
    return sampling.raster != nullptr && (sampling.raster->kind == RwRasterKind::Texture ||
                                          sampling.raster->kind == RwRasterKind::CameraTexture);
}

void bindTexture(GLuint unit, const Sampling& sampling) {
    const RasterStore& store = storeOf(*sampling.raster);
    // Under a mipmap filter, a texture without its smaller levels is incomplete and would sample
    // as black, so plain linear takes over.
    const bool lacksLevels =
        sampling.filter == RwTextureFilter::Trilinear && !sampling.raster->mipmapped;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, store.texture);
    glBindSampler(unit, samplerFor(lacksLevels ? RwTextureFilter::Linear : sampling.filter,
                                   sampling.addressU, sampling.addressV));
}

}  // namespace kit::gl
