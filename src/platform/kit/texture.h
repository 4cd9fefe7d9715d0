#pragma once

/// Rasters hold pixels; a texture is a named raster with the way it is sampled.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/kit/types.h"

namespace kit::gl {
struct RasterStore;
}

enum class RwRasterKind {
    Texture,
    Camera,         ///< The screen. All of these are one picture, which outlives them.
    Depth,          ///< Holds nothing: whatever is drawn into has a depth buffer of its own.
    CameraTexture,  ///< Drawn into by a camera, then used as an opaque texture.
};

/// How the console would hold the pixels. Here they are always 8-bit RGBA.
enum class RwRasterFormat : u32 { Rgba8 = 6, Compressed = 14 };

inline constexpr int rwMaxRasterSide = 4096;

struct RwRaster {
    int width = 0;
    int height = 0;
    int depth = 32;  ///< Bits per pixel.
    RwRasterKind kind = RwRasterKind::Texture;
    RwRasterFormat format = RwRasterFormat::Rgba8;
    bool hasAlpha = false;
    bool mipmapped = false;      ///< The smaller levels are made when it is first drawn.
    std::vector<RwRGBA> pixels;  ///< Of a Texture raster, top row first. Only for reading.
    std::shared_ptr<kit::gl::RasterStore> store;

    /// Counts up from 1 as rasters are made, so that an order by it is the same on every run.
    u32 serial = 0;
};

/// A `depth` of 0 is the screen's. A Texture raster starts opaque black. Null for a senseless size.
RwRaster* RwRasterCreate(int width, int height, int depth, RwRasterKind kind);
void rwRasterDestroy(RwRaster* raster);

/// Replaces all width x height pixels of a Texture raster.
void rwRasterSetPixels(RwRaster* raster, std::span<const RwRGBA> pixels);

struct RwTexture {
    RwRaster* raster = nullptr;  ///< Owned.
    std::string name;
    std::string mask;
    RwTextureFilter filter = RwTextureFilter::Nearest;
    RwTextureAddress addressU = RwTextureAddress::Wrap;
    RwTextureAddress addressV = RwTextureAddress::Wrap;
    int refCount = 1;

    /// How many of the references are slots (see rwTextureAssign). The game may force a texture out
    /// by lowering `refCount`; the record then stays, without a raster, until these have let go.
    int numSlots = 0;

    /// Counts up from 1 as textures are made, so that an order by it is the same on every run.
    u32 serial = 0;
};

RwTexture* RwTextureCreate(RwRaster* raster);

/// Gives up one reference. The last one takes the texture and its raster with it.
void RwTextureDestroy(RwTexture* texture);

/// Makes `slot` hold a reference to `texture` in place of the one it held. Either may be null.
void rwTextureAssign(RwTexture*& slot, RwTexture* texture);

/// Finds the texture that a material in a stream names, or gives null. The material takes a
/// reference of its own.
using RwTextureReadCallBack = RwTexture* (*)(const char* name, const char* maskName);

void RwTextureSetReadCallBack(RwTextureReadCallBack callBack);
RwTexture* rwTextureFind(const char* name, const char* maskName);

/// Textures read while both are on get mipmaps.
void RwTextureSetMipmapping(bool on);
void RwTextureSetAutoMipmapping(bool on);
bool rwTextureMipmapsAreMade();

/// The textures of one stream, with a reference to each.
struct RwTexDictionary {
    std::vector<RwTexture*> textures;
};

/// Returns the texture to go on, or null to stop.
using RwTextureCallBack = RwTexture* (*)(RwTexture* texture, void* data);

void RwTexDictionaryForAllTextures(RwTexDictionary* dictionary, RwTextureCallBack callBack,
                                   void* data);

/// The dictionary's reference passes to the caller.
void RwTexDictionaryRemoveTexture(RwTexDictionary* dictionary, RwTexture* texture);
void RwTexDictionaryDestroy(RwTexDictionary* dictionary);
