// Reading texture dictionaries.

#include "platform/kit/ChunkReader.h"
#include "platform/kit/texture.h"

namespace {

// The filter comes from the stream as a raw byte, so it can hold a value that the enum does not
// name.
bool isKnown(RwTextureFilter filter) {
    return filter == RwTextureFilter::Nearest || filter == RwTextureFilter::Linear ||
           filter == RwTextureFilter::Trilinear;
}

bool isKnown(RwTextureAddress address) {
    return address == RwTextureAddress::Wrap || address == RwTextureAddress::Clamp;
}

void readTexture(kit::ChunkReader& in, RwTexDictionary& dictionary) {
    const auto stored = in.record<kit::format::Texture>();
    const std::string name = in.name();
    // Widening first keeps the product unsigned: 65535 x 65535 is 4294836225, which fits a u32 but
    // not the int that two u16 would be multiplied as.
    const auto pixels = in.array<RwRGBA>(u32{stored.width} * stored.height);
    // Also false after an earlier failure, such as missing pixels, so no raster is made for a
    // texture that was cut short.
    if (!in.require(isKnown(stored.filter) && isKnown(stored.addressU) && isKnown(stored.addressV),
                    "a texture is sampled in an unknown way")) {
        return;
    }
    RwRaster* const raster = RwRasterCreate(stored.width, stored.height, 0, RwRasterKind::Texture);
    if (!in.require(raster != nullptr, "a texture's size is out of range")) {
        return;
    }
    rwRasterSetPixels(raster, pixels);
    raster->mipmapped = rwTextureMipmapsAreMade();

    RwTexture* const texture = RwTextureCreate(raster);
    texture->name = name;
    texture->filter = stored.filter;
    texture->addressU = stored.addressU;
    texture->addressV = stored.addressV;
    dictionary.textures.push_back(texture);
}

}  // namespace

RwTexDictionary* RwTexDictionaryStreamRead(RwStream* stream) {
    kit::ChunkReader in(stream, RwChunkType::TexDictionary);
    auto* dictionary = new RwTexDictionary;
    // Stops at the first texture that fails.
    for (u32 left = in.word(); left > 0 && in.ok(); --left) {
        readTexture(in, *dictionary);
    }
    // One bad texture costs the whole dictionary, including those read before it.
    if (!in.finish("texture dictionary")) {
        RwTexDictionaryDestroy(dictionary);
        return nullptr;
    }
    return dictionary;
}
