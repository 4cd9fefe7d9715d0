#pragma once

/// The one texture of all particles: 8 by 8 white shapes, which the emitters colour.

#include "authoring/art/Image.h"
#include "authoring/objects/Particles.h"
#include "effects/zEffectTextureNames.h"

namespace sample {

/// Cells of one row.
struct AtlasCells {
    int row;
    int first = 0;
    int count = 8;
};

namespace atlas {

inline constexpr const char* name = effectTexture::particleAtlas;
inline constexpr int cellsAcross = 8;

inline constexpr AtlasCells puffs = {0};
inline constexpr AtlasCells glow = {1, 0, 1};
inline constexpr AtlasCells ring = {1, 1, 1};
inline constexpr AtlasCells streak = {1, 2, 1};  ///< Brightest at its lower end.
inline constexpr AtlasCells droplet = {1, 3, 1};
inline constexpr AtlasCells webs = {1, 4, 4};
inline constexpr AtlasCells leaves = {2};  ///< In their own colours.
inline constexpr AtlasCells flames = {3};
inline constexpr AtlasCells grit = {6};

// The game's tanks rely on these three rows.
inline constexpr AtlasCells sparkles = {4};
inline constexpr AtlasCells bubbles = {5};
inline constexpr AtlasCells snowflakes = {7};

}  // namespace atlas

authoring::Image particleAtlas();

/// One puff, as a texture of its own.
authoring::Image cloudImage();

/// A system whose particles each show one of the cells.
authoring::ParticleSystem& atlasSystem(authoring::Scene& scene, const authoring::Name& name,
                                       const AtlasCells& cells);

}  // namespace sample
