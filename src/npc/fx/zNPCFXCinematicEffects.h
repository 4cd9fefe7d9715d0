#pragma once

/// The effects that cinematic entries run, each an `NCINUpdate` or an `NCINModel`. Each update
/// starts the effect on its first call (the entry's FirstUpdate flag), carries it on while it is
/// called without `closing`, and releases what it holds and finishes on the closing call; one that
/// cannot start, or that does all it does at once, finishes at once. A per-model callback that
/// names a model acts only on that model.

#include "npc/fx/zNPCFXCinematic.h"

// Bubbles
NCINUpdate NCIN_Generic_Upd;
NCINUpdate NCIN_BubSlam;
NCINUpdate NCIN_BubWipe;
NCINUpdate NCIN_BubHit;
NCINUpdate NCIN_BubbleTrail_Upd;
NCINUpdate NCIN_MidFish_Upd;
NCINUpdate NCIN_HookRecoil_Upd;
NCINUpdate NCIN_BombTrail_Upd;
NCINUpdate NCIN_BoneTrail_Upd;
NCINUpdate NCIN_ShieldPop;
NCINModel NCIN_BubTrailBone_AR;
NCINModel NCIN_BubbleTrail_AR;
NCINModel NCIN_MidFish_AR;
NCINModel NCIN_HookRecoil_AR;
NCINModel NCIN_BombTrail_AR;
NCINModel NCIN_BoneTrail_AR;

// Lightning
NCINUpdate NCIN_Zapper;
NCINUpdate NCIN_Lightnin2Bones_Upd;
NCINUpdate NCIN_LightninBone_Upd;
NCINModel NCIN_Lightnin2Bones_AR;
NCINModel NCIN_LightninBone_AR;

// Hazards
NCINUpdate NCIN_HazProjShoot;
NCINUpdate NCIN_HazTTSteam_Upd;
NCINUpdate NCIN_ArfDogBoom;
NCINUpdate NCIN_VoskBoom;
NCINUpdate NCIN_OilHazard;
NCINUpdate NCIN_FodProd_Upd;
NCINUpdate NCIN_FodProdBone_Upd;
NCINUpdate NCIN_WaterSplash;
NCINModel NCIN_HazTTSteam_AR;
NCINModel NCIN_FodProd_AR;
NCINModel NCIN_FodProdBone_AR;

// Particles
NCINUpdate NCIN_FireSpiral_Upd;
NCINUpdate NCIN_RuskBonk;
NCINUpdate NCIN_Par_BDORR_JET_1_Upd;
NCINUpdate NCIN_Par_BDORR_JET_2_Upd;
NCINUpdate NCIN_Par_BDORR_QZB_FLAMES_1_Upd;
NCINUpdate NCIN_Par_BDORR_QZB_FLAMES_2_Upd;
NCINUpdate NCIN_Par_BDORR_QZB_JET_1_Upd;
NCINUpdate NCIN_Par_BDORR_QZB_JET_2_Upd;
NCINUpdate NCIN_Par_BDORR_QZB_SMOKE_1_Upd;
NCINUpdate NCIN_Par_BDORR_QZB_SMOKE_2_Upd;
NCINUpdate NCIN_Par_CIN_BIGDUP_SMOKE_Upd;
NCINUpdate NCIN_Par_CIN_BIGDUP_SPAWN_Upd;
NCINUpdate NCIN_Par_CIN_PLATFORM_JETS_Upd;
NCINModel NCIN_TTGunSmoke_AR;
NCINModel NCIN_FireSpiral_AR;
NCINModel NCIN_EntityBonePar_AR;

// Streaks, rings and emitters
NCINUpdate NCIN_HammerShock;
NCINUpdate NCIN_HammerStreak_Upd;
NCINUpdate NCIN_B101Shockwave_Upd;
NCINUpdate NCIN_GooLever_Upd;
NCINModel NCIN_HammerStreak_AR;
NCINModel NCIN_GooLever_AR;

// Cones
NCINUpdate NCIN_DoraroLamp_Upd;
NCINUpdate NCIN_DoraroDRay_Upd;
NCINModel NCIN_DoraroLamp_AR;
NCINModel NCIN_DoraroDRay_AR;

// Shrapnel, auras and the bosses' own
NCINUpdate NCIN_GloveShrapnel_Upd;
NCINUpdate NCIN_GrumBossShrapnel_Upd;
NCINUpdate NCIN_SpatGlow_Upd;
NCINUpdate NCIN_FreezeBreath_Upd;
NCINUpdate NCIN_B201HideBelt_Upd;
NCINUpdate NCIN_QZBNode_Upd;
NCINModel NCIN_GloveShrapnel_AR;
NCINModel NCIN_GrumBossShrapnel_AR;
NCINModel NCIN_SpatGlow_AR;
NCINModel NCIN_FreezeBreath_AR;
NCINModel NCIN_QZBNode_AR;
