#pragma once

/// Short-lived textured squares in the world: scorch marks, flashes and splashes. An emitter writes
/// its units into the pool of particle tanks every frame, and the pool draws them.

#include <span>

#include "effects/containers/static_queue.h"
#include "platform/kit/types.h"

struct RpPTankTexCorners;

enum class DecalFlag : u32 { NoDepthTest = 0x1, FaceCamera = 0x2 };

/// Which cell of the atlas a unit gets when the caller leaves that open.
enum class DecalSelection : u32 { First, Random, InTurn };

class xDecalEmitter {
public:
    static constexpr int anyCell = -1;

    /// Call `refresh_config` after changing it.
    struct config {
        Flags<DecalFlag> flags;
        float life = 1.0f;  ///< Seconds.
        RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
        RwBlendFunction destBlend = RwBlendFunction::One;
        xVec2 regionMin = {0.0f, 0.0f};  ///< The part of the texture that holds the atlas.
        xVec2 regionMax = {1.0f, 1.0f};
        u8 columns = 1;
        u8 rows = 1;
        DecalSelection selection = DecalSelection::First;
    };

    struct curve_node {
        float zoru;  ///< Share of the life, rising from 0 to 1.
        iColor_tag color;
        float scale;
    };

    struct unit_data {
        u8 segment = 0;  ///< Of the curve.
        u8 column = 0;
        u8 row = 0;
        float fraction = 0.0f;  ///< Of that segment.
        float age = 0.0f;       ///< Share of the life.
        float radius = 0.0f;
        xMat4x3 placement;  ///< When it faces the camera, `right` holds its scale.
    };

    config cfg;

    /// Once a scene. Only the first 32 emitters of a scene are ever shown.
    void init(int maxUnits, const char* name = nullptr);
    void set_default_config() { cfg = {}; }
    void refresh_config();

    /// At least two nodes, which the owner keeps alive.
    void set_curve(std::span<const curve_node> nodes) { curve_ = nodes; }

    void set_texture(const char* name);
    void set_texture(u32 id);
    void set_texture(RwTexture* texture);

    /// The square lies on the placement's right and up rows. When the emitter is full, its oldest
    /// unit makes room.
    void emit(const xMat4x3& placement, int cell = anyCell);
    void emit(const xMat4x3& placement, const xVec3& scale, int cell = anyCell);

    bool full() const { return units_.full(); }
    bool need_update() const { return !units_.empty(); }

    /// The newest first.
    const static_queue<unit_data>& units() const { return units_; }

    /// `xDecalUpdate` calls this.
    void update(float dt);

private:
    u32 select_texture_unit();
    void update_frac(unit_data& unit);
    void get_render_data(const unit_data& unit, float scale, iColor_tag& color, xMat4x3& mat,
                         RpPTankTexCorners& uv) const;

    RwTexture* texture_ = nullptr;
    u32 cellCount_ = 1;
    xVec2 cellSize_ = {1.0f, 1.0f};
    u32 cellCounter_ = 0;
    static_queue<unit_data> units_;
    std::span<const curve_node> curve_;
    std::size_t curveCursor_ = 0;
    float inverseLife_ = 1.0f;
};

/// Forgets all emitters. Before the scene's objects are made.
void xDecalInit();
void xDecalUpdate(float dt);

// The tank pool draws the units, and the scene's memory holds them.
inline void xDecalRender() {}
inline void xDecalDestroy() {}
