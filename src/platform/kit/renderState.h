#pragma once

/// The settings that every draw is made under. Drawing never changes them.
///
///     const RwCullMode before = rwRenderStateGet(rwState::cullMode);
///     RwRenderStateSet(rwState::cullMode, RwCullMode::Back);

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

namespace rwState {
inline constexpr auto textureRaster = &RwRenderStates::textureRaster;
inline constexpr auto textureAddress = &RwRenderStates::textureAddress;
inline constexpr auto textureFilter = &RwRenderStates::textureFilter;
inline constexpr auto depthTest = &RwRenderStates::depthTest;
inline constexpr auto depthWrite = &RwRenderStates::depthWrite;
inline constexpr auto shadeMode = &RwRenderStates::shadeMode;
inline constexpr auto cullMode = &RwRenderStates::cullMode;
inline constexpr auto srcBlend = &RwRenderStates::srcBlend;
inline constexpr auto destBlend = &RwRenderStates::destBlend;
inline constexpr auto vertexAlpha = &RwRenderStates::vertexAlpha;
inline constexpr auto fogEnable = &RwRenderStates::fogEnable;
inline constexpr auto fogType = &RwRenderStates::fogType;
inline constexpr auto fogColor = &RwRenderStates::fogColor;
inline constexpr auto fogDensity = &RwRenderStates::fogDensity;
}  // namespace rwState

template <class Value>
void RwRenderStateSet(Value RwRenderStates::*state, std::type_identity_t<Value> value) {
    gRwRenderStates.*state = value;
}

template <class Value>
Value rwRenderStateGet(Value RwRenderStates::*state) {
    return gRwRenderStates.*state;
}
