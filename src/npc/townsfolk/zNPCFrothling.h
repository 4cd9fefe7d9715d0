#pragma once

/// A townsperson made of soap film. He is a fish in all but looks: he is drawn after the scene,
/// inside then outside, each time with a glossy rim and a rainbow film.

#include "npc/townsfolk/zNPCFish.h"

struct RpAtomic;
struct RwRaster;
struct RwTexture;

struct zNPCFrothling : zNPCFish {
    // Shared by all, and looked up again by each set-up until one is found.
    static u32 aid_fresnelTxtr;
    static RwTexture* txtr_fresnel;
    static RwRaster* rast_fresnel;
    static u32 aid_enviroTxtr;
    static RwTexture* txtr_enviro;
    static RwRaster* rast_enviro;

    /// How solid the film is: 1.0 after `Init`, 0.5 from the first scene step on.
    static float alf_currFroth;

    using zNPCFish::zNPCFish;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    /// Only asks to be drawn after the scene.
    void Render() override;
    void RenderExtra() override;
};

/// Once a scene step.
void zNPCFrothling_AlphaUpdate(float dt);

/// His atomic's way of being drawn: two passes, the rim and the film.
RpAtomic* NPC_Froth_RenderCB(RpAtomic* atomic);
