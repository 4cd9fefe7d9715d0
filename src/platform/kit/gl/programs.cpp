/*
 * Builds shader programs from shared GLSL text and hands out the one that matches a set of
 * features. useProgram looks in a table by the feature bits; an empty slot makes build run, which
 * links both stages from the same preamble, sets the texture units and collects the uniform
 * locations. The preamble turns each feature into a macro of 0 or 1, and the shader text drops
 * unused work by testing those macros. An OpenGL context must be current before the first call.
 */
#include "platform/kit/gl/programs.h"

#include <array>
#include <string>

#include "platform/base/report.h"
#include "platform/kit/gl/device.h"

namespace kit::gl {
namespace {

// Ties a feature bit to the macro that the shader text tests.
struct FeatureMacro {
    Feature feature;
    const char* name;
};

// A feature tested in the shader text needs a row here: GLSL refuses an #if on a name that was
// never defined, so preambleFor defines the absent ones as 0.
constexpr FeatureMacro featureMacros[] = {
    {Feature::Textured, "TEXTURED"},
    {Feature::Lit, "LIT"},
    {Feature::Fogged, "FOGGED"},
    {Feature::FlatShaded, "FLAT_SHADED"},
    {Feature::TestsTextureAlpha, "TESTS_TEXTURE_ALPHA"},
    {Feature::TestsAlpha, "TESTS_ALPHA"},
    {Feature::Relief, "RELIEF"},
    {Feature::Reflection, "REFLECTION"},
};

/// What passes between the two stages. VARYING is `out` in one and `in` in the other.
constexpr const char* sharedSource = R"(
#if FLAT_SHADED
flat
#endif
VARYING vec4 color;
#if TEXTURED || RELIEF
VARYING vec2 uv;
#endif
#if FOGGED
VARYING float fog;
#endif
#if RELIEF
VARYING vec3 place;
#endif
#if REFLECTION
VARYING vec2 reflectionUv;
#endif

uniform mat3 effectFrame;
uniform float effectCoefficient;
)";

// Products with toClip, textureMatrix and effectFrame put the vector on the left, so each column
// holds the factors of one result. A light takes three vec4s in the order of the fields of Light:
// light 2 is at 6, 7 and 8. With an inverse radius of 0.1, the falloff is 0.5 at distance 5 and 0
// from 10 on. A cone cosine of -2 with sharpness 1 gives at least -1 + 2 = 1 before clamping, so
// such a cone dims nothing. In unit, a zero normal stays zero instead of becoming NaN.
constexpr const char* vertexSource = R"(
in vec3 vertexPosition;
in vec3 vertexNormal;
in vec4 vertexColor;
in vec2 vertexUv;

uniform mat4x3 toWorld;
uniform mat4 toClip;
uniform vec4 prelitShare;
uniform vec4 ambient;
uniform vec4 tint;
uniform mat2x3 textureMatrix;
uniform vec4 fogAmount;
uniform vec4 lights[3 * MAX_LIGHTS];
uniform int numLights;

// Later passes over a model must land on the depths of the first.
invariant gl_Position;

vec3 unit(vec3 vector) {
    return vector * inversesqrt(max(dot(vector, vector), 1e-20));
}

vec3 lightFrom(int index, vec3 position, vec3 normal) {
    vec4 origin = lights[3 * index];     // w: inverse radius
    vec4 aim = lights[3 * index + 1];    // w: cone cosine
    vec4 shine = lights[3 * index + 2];  // w: cone sharpness
    if (origin.w == 0.0) {
        return shine.rgb * max(-dot(normal, aim.xyz), 0.0);
    }
    vec3 ray = unit(position - origin.xyz);
    float falloff = max(1.0 - distance(position, origin.xyz) * origin.w, 0.0);
    float cone = clamp((dot(ray, aim.xyz) - aim.w) * shine.w, 0.0, 1.0);
    return shine.rgb * (max(-dot(normal, ray), 0.0) * falloff * cone);
}

void main() {
    vec4 position = vec4(toWorld * vec4(vertexPosition, 1.0), 1.0);
    vec3 normal = unit(mat3(toWorld) * vertexNormal);
    gl_Position = position * toClip;

    vec4 light = vertexColor * prelitShare + ambient;
#if LIT
    for (int i = 0; i < numLights; ++i) {
        light.rgb += lightFrom(i, position.xyz, normal);
    }
#endif
    color = clamp(light, 0.0, 1.0) * tint;

#if TEXTURED || RELIEF
    uv = vec3(vertexUv, 1.0) * textureMatrix;
#endif
#if FOGGED
    fog = dot(position, fogAmount);
#endif
#if RELIEF
    place = position.xyz;
#endif
#if REFLECTION
    // The frame's first axis points left, and v runs downward.
    reflectionUv = 0.5 - 0.5 * (normal * effectFrame).xy;
#endif
}
)";

// Fog leaves alpha alone, so the tests after it see the unfogged value; alpha equal to leastAlpha
// passes, and the texture test wins if both are asked for. A reflection writes alpha 0 and scales
// its colour by the texture's alpha, which is 1 without a texture. In relief, only the direction
// of way counts, since reach rescales it to the length of grazing, in texels; the 1e-30 avoids 0 /
// 0 when the light falls square on the surface.
constexpr const char* fragmentSource = R"(
uniform sampler2D surfaceMap;
uniform sampler2D effectMap;
uniform vec3 fogColor;
uniform float leastAlpha;

out vec4 pixel;

#if RELIEF
// Embossing: ground that rises along the light's way faces the light. The step is one texel for
// light that grazes the surface, and none for light that falls square on it.
float relief() {
    vec3 across = dFdx(place);
    vec3 down = dFdy(place);
    vec3 normal = normalize(cross(across, down));
    vec3 light = effectFrame[2];
    vec3 grazing = light - normal * dot(light, normal);
    vec2 way = dFdx(uv) * dot(cross(grazing, down), normal) +
               dFdy(uv) * dot(cross(across, grazing), normal);
    vec2 reach = way * (length(grazing) / max(length(way), 1e-30)) / textureSize(effectMap, 0);
    float rise = texture(effectMap, uv + reach).r - texture(effectMap, uv).r;
    return max(1.0 + effectCoefficient * rise, 0.0);
}
#endif

void main() {
#if TEXTURED
    vec4 texel = texture(surfaceMap, uv);
#else
    const vec4 texel = vec4(1.0);
#endif

#if REFLECTION
    pixel = vec4(texture(effectMap, reflectionUv).rgb * (effectCoefficient * texel.a), 0.0);
#else
    pixel = texel * color;
#endif
#if RELIEF
    pixel.rgb *= relief();
#endif
#if FOGGED
    pixel.rgb = mix(pixel.rgb, fogColor, clamp(fog, 0.0, 1.0));
#endif

#if TESTS_TEXTURE_ALPHA
    if (texel.a < leastAlpha) {
        discard;
    }
#elif TESTS_ALPHA
    if (pixel.a < leastAlpha) {
        discard;
    }
#endif
}
)";

// The version line must come before all other code, so this text has to stay the first piece.
// Textured with Fogged gives TEXTURED and FOGGED as 1 and the other six as 0.
std::string preambleFor(Flags<Feature> features) {
    std::string text = "#version 330 core\n#define MAX_LIGHTS " + std::to_string(maxLights) + "\n";
    for (const auto& [feature, name] : featureMacros) {
        text += std::string("#define ") + name + (features.has(feature) ? " 1\n" : " 0\n");
    }
    return text;
}

void attachStage(GLuint program, GLenum stage, const std::string& preamble, const char* body) {
    const char* const varying =
        stage == GL_VERTEX_SHADER ? "#define VARYING out\n" : "#define VARYING in\n";
    // OpenGL joins the pieces in this order, so the macros are defined before the shared and stage
    // text use them.
    const std::array pieces = {preamble.c_str(), varying, sharedSource, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        char log[512] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        reportFatal("OpenGL does not compile a shader: %s", log);
    }
    glAttachShader(program, shader);
    // An attached shader is merely marked for deletion here; it lives until the program lets go of
    // it.
    glDeleteShader(shader);
}

GLuint link(Flags<Feature> features) {
    const GLuint program = glCreateProgram();
    const std::string preamble = preambleFor(features);
    attachStage(program, GL_VERTEX_SHADER, preamble, vertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    // Locations take effect at the next link, so these calls must precede glLinkProgram. The same
    // numbers in each program let one vertex array serve them all.
    glBindAttribLocation(program, PositionAttribute, "vertexPosition");
    glBindAttribLocation(program, NormalAttribute, "vertexNormal");
    glBindAttribLocation(program, ColorAttribute, "vertexColor");
    glBindAttribLocation(program, TexCoordsAttribute, "vertexUv");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        reportFatal("OpenGL does not link a shader: %s", log);
    }
    return program;
}

Program build(Flags<Feature> features) {
    const GLuint name = link(features);
    const auto at = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // glUniform1i writes to the current program, so this has to come first. The samplers take unit
    // numbers, not texture names, and a location of -1 is ignored.
    glUseProgram(name);
    glUniform1i(at("surfaceMap"), SurfaceUnit);
    glUniform1i(at("effectMap"), EffectUnit);
    return {.name = name,
            .toWorld = at("toWorld"),
            .toClip = at("toClip"),
            .prelitShare = at("prelitShare"),
            .ambient = at("ambient"),
            .tint = at("tint"),
            .textureMatrix = at("textureMatrix"),
            .lights = at("lights"),
            .numLights = at("numLights"),
            .fogAmount = at("fogAmount"),
            .fogColor = at("fogColor"),
            .leastAlpha = at("leastAlpha"),
            .effectFrame = at("effectFrame"),
            .effectCoefficient = at("effectCoefficient")};
}

}  // namespace

const Program& useProgram(Flags<Feature> features) {
    // Indexed by the raw bits: all eight features together give 0xFF, the last slot, so a ninth
    // would need a larger table.
    static std::array<Program, 256> programs;
    Program& program = programs[features.raw()];
    // OpenGL gives no program the name 0, so 0 marks a slot that is not built yet.
    if (program.name == 0) {
        program = build(features);
    }
    glUseProgram(program.name);
    return program;
}

}  // namespace kit::gl
