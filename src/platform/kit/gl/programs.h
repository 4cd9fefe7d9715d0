#pragma once

/// The kit's one shader, compiled once for each set of features that is asked for. A software
/// rasteriser pays for every line of a fragment shader, so none carries what it does not use.

#include <epoxy/gl.h>

#include "platform/base/Flags.h"
#include "platform/base/types.h"

namespace kit::gl {

enum class Feature : u8 {
    Textured = 0x01,
    Lit = 0x02,
    Fogged = 0x04,
    FlatShaded = 0x08,
    TestsTextureAlpha = 0x10,
    TestsAlpha = 0x20,
    Relief = 0x40,
    Reflection = 0x80,  ///< Draws nothing but the reflection, masked by the texture if it has one.
};

enum Attribute : GLuint { PositionAttribute, NormalAttribute, ColorAttribute, TexCoordsAttribute };
enum TextureUnit : GLuint { SurfaceUnit, EffectUnit };

/// Uniform locations; -1 for those that the features do not use.
struct Program {
    GLuint name = 0;
    GLint toWorld;
    GLint toClip;
    GLint prelitShare;
    GLint ambient;
    GLint tint;
    GLint textureMatrix;
    GLint lights;
    GLint numLights;
    GLint fogAmount;
    GLint fogColor;
    GLint leastAlpha;
    GLint effectFrame;
    GLint effectCoefficient;
};

/// Makes the program current.
const Program& useProgram(Flags<Feature> features);

}  // namespace kit::gl
