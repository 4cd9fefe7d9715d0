#pragma once

/// A particle tank is an atomic that draws many unlit quads in one go: sprites that face the
/// camera, or, with RpPTankData::Matrix, unit squares on each matrix's `right` and `up` rows. Its
/// contents start as zeros and stay as written. Reach it as `atomic->tank`; draw it with
/// rpAtomicRender.

#include <vector>

#include "platform/kit/types.h"

enum class RpPTankData : u32 {
    Position = 0x01,
    Color = 0x02,
    Size = 0x04,
    Matrix = 0x08,
    TexCorners = 0x80,
    Separate = 0x10000000,     ///< An array for each kind of data.
    Interleaved = 0x20000000,  ///< A record for each particle, so all cursors have one stride.
};

struct RpPTankTexCorners {
    RwTexCoords topLeft;
    RwTexCoords bottomRight;
};

/// One kind of data, particle by particle. Null when the tank has none of that kind.
template <class T>
struct RpPTankCursor {
    T* data = nullptr;
    std::size_t stride = 0;  ///< Bytes.

    T& operator[](std::size_t index) const {
        return *reinterpret_cast<T*>(reinterpret_cast<u8*>(data) + index * stride);
    }
    T& operator*() const { return *data; }
    T* operator->() const { return data; }
    void operator++() { data = &(*this)[1]; }
    explicit operator bool() const { return data != nullptr; }
};

struct RpPTankArrays {
    RpPTankCursor<RwV3d> positions;
    RpPTankCursor<RwRGBA> colors;
    RpPTankCursor<RwV2d> sizes;  ///< Full width and height.
    RpPTankCursor<RwMatrix> matrices;
    RpPTankCursor<RpPTankTexCorners> texCorners;
};

struct RpPTank {
    u32 maxCount = 0;
    u32 activeCount = 0;             ///< How many are drawn, from the first on.
    RpMaterial* material = nullptr;  ///< Gives the texture.
    RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
    RwBlendFunction destBlend = RwBlendFunction::InvSrcAlpha;
    bool vertexAlpha = false;                     ///< Off, the colours count as opaque.
    RwV2d constantSize = {1.0f, 1.0f};            ///< Without RpPTankData::Size.
    RwRGBA constantColor = {255, 255, 255, 255};  ///< Without RpPTankData::Color.

    /// They may be written at any time: they are read when the tank is drawn.
    RpPTankArrays arrays;
    std::vector<u8> storage;
};

/// An atomic without a frame; rpAtomicDestroy destroys it. Null without positions or matrices.
RpAtomic* RpPTankAtomicCreate(u32 maxCount, Flags<RpPTankData> format);

/// Cursors on the first particle. There is nothing to unlock.
RpPTankArrays rpPTankAtomicLock(RpAtomic* atomic);
