/*
 * Switches the device between named combinations of render states. Each preset is stored only as
 * its differences from a common default, and a switch looks these up and then writes the whole
 * group of states, so the result does not depend on the preset before. The last preset asked for
 * is remembered, and asking for it again costs nothing. Code that sets these states directly must
 * therefore ask for a different preset, or reset the memory, before the same one takes effect
 * again.
 */
#include "render/model/zRenderState.h"

#include "platform/kit/renderState.h"
#include "render/camera/iCamera.h"

namespace {

/// The ways in which a preset departs from the defaults.
enum class Change : u8 {
    NoDepthWrite = 0x01,
    NoDepthTest = 0x02,
    NoFog = 0x04,
    NoVertexAlpha = 0x08,
    CullBack = 0x10,
    Flat = 0x20,
    // Replace and Additive both choose the blend; Replace wins if a preset has both.
    Replace = 0x40,
    Additive = 0x80,
};
using enum Change;

struct Preset {
    RenderPreset id;
    Flags<Change> changes;
};

/// Presets that are not listed are the defaults.
constexpr Preset presets[] = {
    {RenderPreset::Opaque, {NoVertexAlpha}},
    {RenderPreset::NpcBeams, {NoFog, NoVertexAlpha, CullBack}},
    {RenderPreset::TextBox, {NoDepthWrite, NoDepthTest, NoFog, NoVertexAlpha, Replace}},
    {RenderPreset::Hud, {NoFog}},
    {RenderPreset::Particles, {NoDepthWrite, NoFog, Flat}},
    {RenderPreset::Lightning, {NoDepthWrite, Additive}},
    {RenderPreset::Streaks, {NoDepthWrite}},
    {RenderPreset::SkyDome, {NoDepthWrite, NoDepthTest, NoFog}},
    {RenderPreset::Level, {NoVertexAlpha, CullBack}},
    {RenderPreset::TelevisionBackground,
     {NoDepthWrite, NoDepthTest, NoFog, NoVertexAlpha, Replace, Flat}},
    {RenderPreset::NpcTranslucent, {NoDepthWrite}},
    {RenderPreset::ScreenFade, {NoDepthTest, NoFog, Flat}},
    {RenderPreset::GhostSolid, {NoVertexAlpha, Flat, Replace}},
    {RenderPreset::GhostGlow, {NoVertexAlpha, Additive}},
    {RenderPreset::OpaqueOverlay, {NoDepthWrite, NoDepthTest, NoFog, NoVertexAlpha, Replace}},
    {RenderPreset::Glare, {NoDepthWrite, NoDepthTest, NoFog, Additive}},
    {RenderPreset::NewsScreen, {NoDepthTest, NoFog, NoVertexAlpha, Replace}},
    {RenderPreset::MissileHud, {NoDepthWrite, NoDepthTest, NoFog}},
    {RenderPreset::DiscoGlow, {NoDepthWrite, NoFog, Additive}},
};

// Starts as None, so asking for None first writes no states.
RenderPreset sRS = RenderPreset::None;

// An id without an entry, such as Plain or Translucent, gets an empty set and so the plain
// defaults.
Flags<Change> changesOf(RenderPreset id) {
    for (const Preset& preset : presets) {
        if (preset.id == id) {
            return preset.changes;
        }
    }
    return {};
}

void setBlend(RwBlendFunction source, RwBlendFunction destination) {
    RwRenderStateSet(rwState::srcBlend, source);
    RwRenderStateSet(rwState::destBlend, destination);
}

// Writes every state of the group, even those at their default. A state skipped here would carry
// over from the preset before.
void apply(Flags<Change> changes) {
    RwRenderStateSet(rwState::textureFilter, RwTextureFilter::Linear);
    RwRenderStateSet(rwState::textureAddress, RwTextureAddress::Wrap);
    RwRenderStateSet(rwState::vertexAlpha, !changes.has(NoVertexAlpha));
    RwRenderStateSet(rwState::cullMode,
                     changes.has(CullBack) ? RwCullMode::Back : RwCullMode::None);
    RwRenderStateSet(rwState::shadeMode,
                     changes.has(Flat) ? RwShadeMode::Flat : RwShadeMode::Gouraud);
    RwRenderStateSet(rwState::depthWrite, !changes.has(NoDepthWrite));
    RwRenderStateSet(rwState::depthTest, !changes.has(NoDepthTest));

    // The camera's fog settings come first, so that a preset without fog can still switch it off.
    // The other way round, they could switch it on again.
    iCameraSetFogRenderStates();
    if (changes.has(NoFog)) {
        RwRenderStateSet(rwState::fogEnable, false);
    }

    // With a source of 200 at half alpha over 100, Replace gives 200, Additive 100 + 100 = 200,
    // and the default 100 + 50 = 150. Over black, Replace still gives 200 but Additive only 100.
    if (changes.has(Replace)) {
        setBlend(RwBlendFunction::One, RwBlendFunction::Zero);
    } else if (changes.has(Additive)) {
        setBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::One);
    } else {
        setBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
    }
}

}  // namespace

// Call this when the device's states may no longer match the remembered preset; the next request
// for any preset but None then writes them all.
void zRenderStateInit() {
    sRS = RenderPreset::None;
}

RenderPreset zRenderStateCurrent() {
    return sRS;
}

void zRenderState(RenderPreset preset) {
    if (preset != sRS) {
        sRS = preset;
        apply(changesOf(preset));
    }
}
