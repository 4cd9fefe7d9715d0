#pragma once

#include "platform/kit/types.h"

#include <span>

enum class UVAOption : u32 { Tintable = 0x1 };  ///< By `SetColor`. It starts out white.

/// Slides a model's texture across it. The geometry is rewritten, so all instances scroll together,
/// and the owner must update it just once a frame.
class UVAModelInfo {
public:
    void Clear() { *this = {}; }
    /// False for a model that is missing or has no texture coordinates. It is then not valid.
    bool Init(RpAtomic* model, Flags<UVAOption> options = {});
    /// Forgets the model. The copy of its coordinates goes with the scene's memory.
    void Hemorrage();
    bool Valid() const { return atomic && !uvSource.empty(); }

    /// In repeats of the texture a second.
    void UVVelSet(float u, float v) { uvVel = {u, v}; }

    // These need a valid record.

    /// Scrolls on, or jumps to `offset` if that is given.
    void Update(float dt, const xVec2* offset = nullptr);
    void Refresh() const;
    void SetColor(iColor_tag color) const;

private:
    static std::span<const RwTexCoords> GetUV(const RpAtomic* model);
    static std::span<const RwTexCoords> CloneUV(const RpAtomic* model);

    xVec2 uvVel;
    RpAtomic* atomic = nullptr;
    std::span<const RwTexCoords> uvSource;  ///< As the model was loaded.
    xVec2 uvOffset;
};
