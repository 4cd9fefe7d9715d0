/*
 * Creates, fills and frees rasters and the textures that own them, counting references so that a
 * raster goes with the last one. Slots take and drop their references through rwTextureAssign,
 * which leads to RwTextureDestroy and from there to rwRasterDestroy. The read callback and the two
 * mipmap switches are shared by the whole program and start out unset.
 */
#include "platform/kit/texture.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/kit/engine.h"
#include "platform/kit/gl/device.h"
#include "platform/kit/renderState.h"

namespace {

constexpr RwRGBA opaqueBlack = {0, 0, 0, 255};

RwTextureReadCallBack readCallBack = nullptr;
bool mipmapping = false;
bool autoMipmapping = false;

}  // namespace

RwRaster* RwRasterCreate(int width, int height, int depth, RwRasterKind kind) {
    const bool holdsPixels = kind == RwRasterKind::Texture || kind == RwRasterKind::CameraTexture;
    // A Camera or Depth raster may be 0 wide or high, but one that holds pixels needs at least 1
    // by 1. So 0 x 64 passes for Depth and gives null for Texture.
    const int minSide = holdsPixels ? 1 : 0;
    if (std::min(width, height) < minSide || std::max(width, height) > rwMaxRasterSide) {
        return nullptr;
    }
    static u32 made = 0;
    auto* raster = new RwRaster{.width = width,
                                .height = height,
                                .depth = depth != 0 ? depth : rwScreenMode.depth,
                                .kind = kind,
                                .serial = ++made};
    if (kind == RwRasterKind::Texture) {
        raster->pixels.assign(static_cast<std::size_t>(width) * height, opaqueBlack);
    }
    return raster;
}

void rwRasterDestroy(RwRaster* raster) {
    if (raster == nullptr) {
        return;
    }
    // The render state keeps a bare pointer, which would dangle once the raster is deleted.
    if (gRwRenderStates.textureRaster == raster) {
        gRwRenderStates.textureRaster = nullptr;
    }
    kit::gl::forgetRaster(*raster);
    delete raster;
}

void rwRasterSetPixels(RwRaster* raster, std::span<const RwRGBA> pixels) {
    assert(pixels.size() == raster->pixels.size());
    kit::gl::forgetRaster(*raster);
    raster->pixels.assign(pixels.begin(), pixels.end());
    // Worked out anew each time: a single pixel with alpha 254 sets it, and an all-255 replacement
    // clears it.
    raster->hasAlpha = std::ranges::any_of(pixels, [](RwRGBA pixel) { return pixel.a != 255; });
}

RwTexture* RwTextureCreate(RwRaster* raster) {
    static u32 made = 0;
    return new RwTexture{.raster = raster, .serial = ++made};
}

void RwTextureDestroy(RwTexture* texture) {
    if (texture == nullptr || --texture->refCount > 0) {
        return;
    }
    rwRasterDestroy(std::exchange(texture->raster, nullptr));
    // Say the creator and one slot hold it: refCount 2, numSlots 1. If the count is forced to 1
    // before this call, the raster goes but the record stays. When the slot lets go, numSlots is 0
    // and the count -1, and the record is deleted.
    if (texture->numSlots <= 0) {
        delete texture;
    }
}

void rwTextureAssign(RwTexture*& slot, RwTexture* texture) {
    // The new reference is taken before the old one is dropped, so giving a slot the texture it
    // already holds cannot destroy it.
    if (texture != nullptr) {
        ++texture->refCount;
        ++texture->numSlots;
    }
    if (RwTexture* const previous = std::exchange(slot, texture)) {
        --previous->numSlots;
        RwTextureDestroy(previous);
    }
}

void RwTextureSetReadCallBack(RwTextureReadCallBack callBack) {
    readCallBack = callBack;
}

RwTexture* rwTextureFind(const char* name, const char* maskName) {
    return readCallBack != nullptr ? readCallBack(name, maskName) : nullptr;
}

void RwTextureSetMipmapping(bool on) {
    mipmapping = on;
}

void RwTextureSetAutoMipmapping(bool on) {
    autoMipmapping = on;
}

bool rwTextureMipmapsAreMade() {
    return mipmapping && autoMipmapping;
}

void RwTexDictionaryForAllTextures(RwTexDictionary* dictionary, RwTextureCallBack callBack,
                                   void* data) {
    // Over a copy, so that the callback may remove textures.
    for (RwTexture* texture : std::vector(dictionary->textures)) {
        if (callBack(texture, data) == nullptr) {
            return;
        }
    }
}

void RwTexDictionaryRemoveTexture(RwTexDictionary* dictionary, RwTexture* texture) {
    std::erase(dictionary->textures, texture);
}

void RwTexDictionaryDestroy(RwTexDictionary* dictionary) {
    if (dictionary == nullptr) {
        return;
    }
    for (RwTexture* texture : dictionary->textures) {
        RwTextureDestroy(texture);
    }
    delete dictionary;
}
