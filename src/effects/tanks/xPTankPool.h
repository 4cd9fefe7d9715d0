#pragma once

/// The scene's pool of particle tanks. A writer borrows tanks for one frame, a block of 64
/// particles at a time, and the pool draws them all at the end of the particle pass.
///
///     ptank_pool__pos_color_size_uv2 writer;
///     writer.texture = texture;
///     for (const Spark& spark : sparks) {
///         writer.next();
///         if (!writer.valid()) {
///             break;
///         }
///         *writer.pos = spark.pos;
///         ...
///     }
///     writer.flush();

#include "platform/kit/particleTank.h"

enum class ptank_group_type { Decals, Sprites };

enum class TankFlag : u32 {
    NoDepthTest = 0x00001,

    // The pool's own.
    Lent = 0x10000,
    TextureReleased = 0x20000,
};

class ptank_pool {
public:
    static constexpr u32 blockSize = 64;

    RwTexture* texture = nullptr;
    RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
    RwBlendFunction destBlend = RwBlendFunction::One;
    Flags<TankFlag> flags;

    /// Starts a frame's writing.
    void reset() {
        tank_ = nullptr;
        count_ = 0;
    }

    /// False when the pool had no tank left.
    bool valid() const { return tank_ != nullptr; }
    bool at_block_end() const { return count_ % blockSize == 0; }

protected:
    /// The entries that, when zero, hide the particles after the last one written.
    struct ClearRange {
        void* start;
        std::size_t stride;
        std::size_t size;
    };

    void grab_block(ptank_group_type type);
    void unlock_block();

    /// Hands in the full block, if there is one, and says whether another could be had.
    bool nextBlock(ptank_group_type type);
    void flush(const ClearRange& clear);

    RpAtomic* tank_ = nullptr;
    u32 count_ = 0;  ///< In the current block.
};

/// Writes sprites that face the camera.
class ptank_pool__pos_color_size_uv2 : public ptank_pool {
public:
    RpPTankCursor<xVec3> pos;
    RpPTankCursor<RwRGBA> color;
    RpPTankCursor<xVec2> size;
    RpPTankCursor<RpPTankTexCorners> uv;

    /// Puts the cursors on the next particle. Test `valid` before writing.
    void next();

    /// Hands the last block back.
    void flush();

private:
    void lock_block();
};

/// Writes decals: unit squares on each matrix's right and up rows.
class ptank_pool__color_mat_uv2 : public ptank_pool {
public:
    RpPTankCursor<RwRGBA> color;
    RpPTankCursor<xMat4x3> mat;
    RpPTankCursor<RpPTankTexCorners> uv;

    void next();
    void flush();

private:
    void lock_block();
};

void xPTankPoolSceneEnter();
void xPTankPoolSceneExit();
void xPTankPoolRender();

/// A tank with a frame of its own and with vertex alpha on, or null.
RpAtomic* create_ptank(u32 maxCount, Flags<RpPTankData> format);
void destroy_ptank(RpAtomic* tank);
