#pragma once

/// Rasters on the device: as textures to sample and as targets to draw into.

#include <optional>

#include "platform/kit/gl/Handle.h"
#include "platform/kit/gl/device.h"

namespace kit::gl {

struct RasterStore {
    struct Target {
        Handle<ObjectKind::Framebuffer> framebuffer;
        Handle<ObjectKind::Renderbuffer> depth;
    };

    int width = 0;
    int height = 0;
    Handle<ObjectKind::Texture> texture;
    std::optional<Target> target;
};

/// A texture is uploaded, and a target made, at its first use. Making one changes the bindings, the
/// write masks and the clear colour.
RasterStore& storeOf(RwRaster& raster);

/// Keeps its picture from frame to frame, unless the window changes size. Bottom row first.
RasterStore& screenStore();

/// Null is the screen.
void bindTarget(RwRaster* target);

/// Clears the bound target, whatever the write masks.
void clearTarget(RwRGBA color, Flags<RwClear> what);

/// Whether there is anything to sample: the screen and depth rasters cannot be.
bool hasTexture(const Sampling& sampling);
void bindTexture(GLuint unit, const Sampling& sampling);

}  // namespace kit::gl
