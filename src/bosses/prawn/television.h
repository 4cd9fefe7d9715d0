#pragma once

/// A live picture of a model, drawn every frame by a camera of its own into a texture, in a small
/// world of its own that lights it, and put on the materials of screens in the level.

#include "platform/kit/types.h"

struct RwCamera;
struct RwRaster;
struct RpWorld;
struct RwTexture;
struct xLightKit;
struct xModelInstance;

class television {
public:
    /// False, with nothing held, when the graphics kit cannot make any of its parts.
    bool create(int width, int height);
    void destroy();
    bool created() const { return camera_ != nullptr; }

    void set_background(const RwRGBA& color) { background_ = color; }
    const RwRGBA& background() const { return background_; }
    /// The camera stands at `from` and looks at `to`.
    void move(const xVec3& from, const xVec3& to);
    /// Draws the visible instances of the chain, lit by the kit if one is given.
    void update(xModelInstance* model, xLightKit* lightKit);
    /// Puts the picture on the first material of the model's atomic.
    void set_model_texture(xModelInstance* model) const;

    RwTexture* texture() const { return texture_; }
    RwRaster* raster() const { return raster_; }
    RwCamera* camera() const { return camera_; }

private:
    RwCamera* camera_ = nullptr;
    RwRaster* raster_ = nullptr;
    RpWorld* world_ = nullptr;
    RwTexture* texture_ = nullptr;
    RwRGBA background_ = {};
    float width_ = 0.0f;
    float height_ = 0.0f;
};
