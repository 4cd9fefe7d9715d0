#pragma once

/// The effects that cinematic entries run. Each update starts the effect on its first call (the
/// entry's FirstUpdate flag), carries it on while it is called without `closing`, and releases what
/// it holds and finishes on the closing call; one that cannot start, or that does all it does at
/// once, finishes at once. A per-model callback that names a model acts only on that model.

#include "npc/fx/zNPCFXCinematic.h"

// Bubbles
void NCIN_Generic_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BubSlam(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BubWipe(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BubHit(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BubbleTrail_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_MidFish_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_HookRecoil_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BombTrail_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BoneTrail_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_ShieldPop(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_BubTrailBone_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                          xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_BubbleTrail_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                         xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_MidFish_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                     xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_HookRecoil_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_BombTrail_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                       xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_BoneTrail_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                       xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);

// Lightning
void NCIN_Zapper(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Lightnin2Bones_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_LightninBone_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Lightnin2Bones_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                            xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_LightninBone_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                          xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);

// Hazards
void NCIN_HazProjShoot(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_HazTTSteam_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_ArfDogBoom(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_VoskBoom(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_OilHazard(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_FodProd_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_FodProdBone_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_WaterSplash(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_HazTTSteam_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_FodProd_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                     xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_FodProdBone_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                         xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);

// Particles
void NCIN_FireSpiral_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_RuskBonk(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_JET_1_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_JET_2_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_QZB_FLAMES_1_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_QZB_FLAMES_2_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_QZB_JET_1_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_QZB_JET_2_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_QZB_SMOKE_1_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_BDORR_QZB_SMOKE_2_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_CIN_BIGDUP_SMOKE_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_CIN_BIGDUP_SPAWN_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_Par_CIN_PLATFORM_JETS_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_TTGunSmoke_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_FireSpiral_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_EntityBonePar_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                           xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);

// Streaks, rings and emitters
void NCIN_HammerShock(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_HammerStreak_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_B101Shockwave_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_GooLever_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_HammerStreak_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                          xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_GooLever_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                      xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);

// Cones
void NCIN_DoraroLamp_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_DoraroDRay_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_DoraroLamp_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_DoraroDRay_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);

// Shrapnel, auras and the bosses' own
void NCIN_GloveShrapnel_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_GrumBossShrapnel_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_SpatGlow_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_FreezeBreath_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_B201HideBelt_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_QZBNode_Upd(const zCutsceneMgr* manager, NCINEntry* entry, bool closing);
void NCIN_GloveShrapnel_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                           xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_GrumBossShrapnel_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                              xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_SpatGlow_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                      xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_FreezeBreath_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                          xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
void NCIN_QZBNode_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                     xMat4x3* matrices, u32 modelOrdinal, u32 dataIndex);
