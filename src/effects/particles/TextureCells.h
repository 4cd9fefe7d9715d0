#pragma once

#include "effects/particles/xPar.h"
#include "effects/particles/xParCmdAsset.h"
#include "platform/kit/particleTank.h"

/// A system's texture grid, decoded for a loop over its particles.
class TextureCells {
public:
    /// Without a grid, every particle shows the whole texture.
    explicit TextureCells(const xParCmdTex* grid) {
        if (grid) {
            origin_ = {grid->uMin, grid->vMin};
            size_ = {grid->cellWidth, grid->cellHeight};
            step_ = size_;
        }
    }

    RpPTankTexCorners of(const xPar& particle) const {
        const float u = origin_.u + particle.texColumn * step_.u;
        const float v = origin_.v + particle.texRow * step_.v;
        return {{u, v}, {u + size_.u, v + size_.v}};
    }

private:
    RwTexCoords origin_;
    RwTexCoords step_;
    RwTexCoords size_ = {1.0f, 1.0f};
};
