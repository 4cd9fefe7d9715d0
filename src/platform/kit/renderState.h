#pragma once

/// The settings that every draw is made under. Drawing never changes them.
///
///     const RwCullMode before = RwRenderStateGet(RwState::CullMode);
///     RwRenderStateSet(RwState::CullMode, RwCullMode::Back);

#include <type_traits>

#include "platform/kit/types.h"

enum class RwCullMode : u8 { None = 1, Back, Front };  ///< A front face runs counter-clockwise.
enum class RwShadeMode : u8 { Flat = 1, Gouraud };
enum class RwFogType : u32 { None, Linear };

struct RwRenderStates {
    // For immediate mode. Materials bring their own.
    RwRaster* textureRaster = nullptr;
    RwTextureAddress textureAddress = RwTextureAddress::Wrap;
    RwTextureFilter textureFilter = RwTextureFilter::Linear;

    bool depthTest = true;  ///< Less or equal passes.
    bool depthWrite = true;
    RwShadeMode shadeMode = RwShadeMode::Gouraud;
    RwCullMode cullMode = RwCullMode::Back;

    RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
    RwBlendFunction destBlend = RwBlendFunction::InvSrcAlpha;

    /// Off, a geometry's prelit colours count as opaque. Blending stays on, for the alpha of
    /// materials, textures and immediate-mode vertices.
    bool vertexAlpha = false;

    bool fogEnable = false;
    RwFogType fogType = RwFogType::Linear;  ///< Every type is drawn as linear.
    RwRGBA fogColor;
    float fogDensity = 1.0f;

    // Set through driver.h.
    bool colorWrite = true;
    bool alphaWrite = true;
    u8 alphaReference = 1;
    bool depthBeforeTexturing = true;
};

/// All of them at once, for saving and restoring.
inline RwRenderStates gRwRenderStates;

namespace RwState {
inline constexpr auto TextureRaster = &RwRenderStates::textureRaster;
inline constexpr auto TextureAddress = &RwRenderStates::textureAddress;
inline constexpr auto TextureFilter = &RwRenderStates::textureFilter;
inline constexpr auto DepthTest = &RwRenderStates::depthTest;
inline constexpr auto DepthWrite = &RwRenderStates::depthWrite;
inline constexpr auto ShadeMode = &RwRenderStates::shadeMode;
inline constexpr auto CullMode = &RwRenderStates::cullMode;
inline constexpr auto SrcBlend = &RwRenderStates::srcBlend;
inline constexpr auto DestBlend = &RwRenderStates::destBlend;
inline constexpr auto VertexAlpha = &RwRenderStates::vertexAlpha;
inline constexpr auto FogEnable = &RwRenderStates::fogEnable;
inline constexpr auto FogType = &RwRenderStates::fogType;
inline constexpr auto FogColor = &RwRenderStates::fogColor;
inline constexpr auto FogDensity = &RwRenderStates::fogDensity;
}  // namespace RwState

template <class Value>
void RwRenderStateSet(Value RwRenderStates::*state, std::type_identity_t<Value> value) {
    gRwRenderStates.*state = value;
}

template <class Value>
Value RwRenderStateGet(Value RwRenderStates::*state) {
    return gRwRenderStates.*state;
}
