#pragma once

/// Presets of blending, depth, fog, culling and shading, named for their chief users. Each starts
/// from alpha blending with fog, depth test and depth writes, and no culling.
enum class _TWRenderState {
    None = 0,
    Plain = 1,
    Opaque = 2,
    Translucent = 3,
    NpcBeams = 4,
    NpcCones = 5,
    TextBox = 6,
    Hud = 7,
    Particles = 8,
    Lightning = 9,
    Streaks = 10,
    SkyDome = 11,
    Level = 12,
    TelevisionBackground = 13,
    NpcTranslucent = 14,
    ScreenFade = 15,
    GhostSolid = 16,
    GhostGlow = 17,
    OpaqueOverlay = 18,
    Glare = 19,
    NewsScreen = 20,
    MissileHud = 21,
    DiscoGlow = 22,
};
using RenderPreset = _TWRenderState;

/// Forgets the current preset, without touching the device.
void zRenderStateInit();
RenderPreset zRenderStateCurrent();

/// Does nothing for the current preset, even if states have been changed by hand since.
void zRenderState(RenderPreset preset);
