#pragma once

/// Beams, cones and lamps that NPCs draw from their render callbacks. Each leaves the render preset
/// as it found it, and is untextured without a raster.

#include "platform/kit/types.h"

/// Two crossed ribbons, one of which faces the camera.
class NPCLaser {
public:
    void Prepare() {
        rast_laser = nullptr;
        uv_offset = {};
    }
    void RadiusSet(float atStart, float atEnd) {
        rad_beam[0] = atStart;
        rad_beam[1] = atEnd;
    }
    void ColorSet(const RwRGBA& atStart, const RwRGBA& atEnd) {
        rgba_beam[0] = atStart;
        rgba_beam[1] = atEnd;
    }
    void TextureSet(RwRaster* raster) { rast_laser = raster; }
    RwRaster* TextureGet() const { return rast_laser; }

    /// In repeats of the texture a second.
    void UVScrollSet(float u, float v) { uv_scroll = {u, v}; }
    void UVScrollUpdate(float dt);
    void Render(const xVec3& from, const xVec3& to) const;

private:
    RwRaster* rast_laser = nullptr;
    float rad_beam[2] = {};
    xVec2 uv_scroll;
    RwRGBA rgba_beam[2];
    xVec2 uv_offset;
};

/// An eight-sided cone whose base is level.
struct NPCCone {
    float rad_cone = 0.0f;
    RwRGBA rgba_top;
    RwRGBA rgba_bot;
    RwRaster* rast_cone = nullptr;
    xVec2 uv_base;
    xVec2 uv_span;

    void RadiusSet(float radius) { rad_cone = radius; }
    void ColorSet(const RwRGBA& top, const RwRGBA& bottom) {
        rgba_top = top;
        rgba_bot = bottom;
    }
    void UVBaseSet(float u, float v) { uv_base = {u, v}; }
    void UVSliceSet(float u, float v) { uv_span = {u, v}; }
    void TextureSet(RwRaster* raster) { rast_cone = raster; }

    void RenderCone(const xVec3& apex, const xVec3& baseCenter) const;
};

/// A glow that runs through the four cells of its texture.
struct NPCBlinker {
    float tmr_uvcell = 0.0f;
    int idx_uvcell = 0;

    void Reset() {
        tmr_uvcell = -1.0f;
        idx_uvcell = 0;
    }
    /// A cell lasts from `lo` to `hi` seconds as `ratio` goes from 0 to 1.
    void Update(float dt, float ratio, float lo, float hi);
    static void IndexToUVCoord(int cell, xVec2& first, xVec2& second);
    void Render(const xVec3& pos, float size, RwRaster* raster) const;
};
