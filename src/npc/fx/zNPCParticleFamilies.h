#pragma once

/// The eleven NPC particle families: their rows, one a mode, and the ways to emit into them. An
/// emitter does nothing when its party is not set up in this scene, or is full. Sizes are in
/// units, lives in seconds, velocities and accelerations per second; a damping is a percentage of
/// the velocity kept each update, whatever the step.

#include "npc/fx/zNPCParticles.h"

// The families' modes.

enum class OilBubbleMode : s8 { ShieldPop, Trail, Vapour, Splash };
enum class TubeSpiralMode : s8 { Plain, Robot, Small, Cinematic };
enum class TubeConfettiMode : s8 { Confetti, Sparklies };
enum class DoraroZeezMode : s8 { Letters };
enum class ChuckSplashMode : s8 { Plain, Drips, Drops, Spray, Trail };
enum class ZivZivGunkMode : s8 { Plain, Nozzle, Trail, Splash, Spoil, Smoke };
enum class DogBreathMode : s8 { Plain, Wisps, Attack };
enum class VisSplashMode : s8 { Spray };
enum class FireworkMode : s8 { Plain, Exhaust, Trail, Burst };

// Their rows.

struct NPARParmOilBub {
    float life;
    RwRGBA color;
    xVec3 acc;
    float sizeEnd;  ///< At death; also at birth, until the first update.
    float sizeStart;

    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel) const;
};

struct NPARParmTubeSpiral {
    RwRGBA color;
    float sizeFirst;
    float sizeFull;  ///< Reached at a fifth of the life.

    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel,
                   float life) const;
};

/// A row of the flip-book families. Mode 0 keeps one cell, picked at birth.
struct NparCellRow {
    float life;
    RwRGBA color;
    float sizeFirst;
    float sizeMiddle;  ///< At half life.
    xVec3 acc;
    float du;
    float dv;
    u8 rowFirst;
    u8 columns;
    u8 rows;
    u8 damping;

    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel) const;
};

/// The confetti's mode 0 takes a random light colour as well.
struct NPARParmTubeConfetti : NparCellRow {
    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel) const;
};
using NPARParmDoraroZeez = NparCellRow;
using NPARParmZivZivGunk = NparCellRow;
using NPARParmFahrwerkz = NparCellRow;

/// Glove dust and storm rain: they grow, fade and drift as thrown.
struct NPARParmGloveDust {
    float life;
    RwRGBA color;
    float sizeFirst;
    float sizeFull;
    xVec3 acc;  ///< Never applied.

    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel) const;
};

struct NPARParmChuckSplash {
    float life;
    RwRGBA color;
    float sizeFirst;
    float sizeMiddle;
    xVec3 acc;
    u16 damping;
    RpPTankTexCorners cell;

    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel) const;
};
using NPARParmVisSplash = NPARParmChuckSplash;

struct NPARParmDogBreath {
    float life;
    RwRGBA color;
    float sizeFirst;
    float sizeMiddle;
    xVec3 acc;
    u8 damping;

    void ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel) const;
};

extern const std::array<NPARParmOilBub, 4> g_parm_oilbub;
extern const std::array<NPARParmTubeSpiral, 4> g_parm_tubespiral;
extern const std::array<NPARParmTubeConfetti, 2> g_parm_tubeconfetti;
extern const std::array<NPARParmGloveDust, 1> g_parm_glovedust;
extern const std::array<NPARParmGloveDust, 1> g_parm_monsoonrain;
extern const std::array<NPARParmDoraroZeez, 1> g_parm_sleepyzeez;
extern const std::array<NPARParmChuckSplash, 5> g_parm_chucksplash;
extern const std::array<NPARParmVisSplash, 1> g_parm_vissplash;
extern const std::array<NPARParmZivZivGunk, 6> g_parm_tartargunk;
extern const std::array<NPARParmDogBreath, 3> g_parm_dogbreath;
extern const std::array<NPARParmFahrwerkz, 4> g_parm_fahrwerkz;

// Emitting. A mode outside its family's rows emits nothing.

/// A null velocity is none.
void NPAR_EmitOilBubble(en_nparmode mode, const xVec3& pos, const xVec3* vel);
void NPAR_EmitOilShieldPop(const xVec3& pos);
void NPAR_EmitOilTrailz(const xVec3& pos);
void NPAR_EmitOilVapors(const xVec3& pos);
void NPAR_EmitOilSplash(const xVec3& pos, const xVec3& vel);

void NPAR_EmitTubeSpiral(const xVec3& pos, const xVec3& vel, float life);
void NPAR_EmitTubeSpiralCin(const xVec3& pos, const xVec3& vel, float life);
void NPAR_EmitTubeConfetti(const xVec3& pos, const xVec3& vel);
void NPAR_EmitTubeSparklies(const xVec3& pos, const xVec3& vel);

void NPAR_EmitGloveDust(const xVec3& pos, const xVec3& vel);
void NPAR_EmitDoraroZeez(const xVec3& pos, const xVec3& vel);

void NPAR_EmitDroplets(en_nparmode mode, const xVec3& pos, const xVec3& vel);
void NPAR_EmitH2ODrips(const xVec3& pos, const xVec3& vel);
void NPAR_EmitH2ODrops(const xVec3& pos, const xVec3& vel);
void NPAR_EmitH2OSpray(const xVec3& pos, const xVec3& vel);
void NPAR_EmitH2OTrail(const xVec3& pos);

void NPAR_EmitZivZivGunk(en_nparmode mode, const xVec3& pos, const xVec3& vel);
void NPAR_EmitZivZivNozzle(const xVec3& pos, const xVec3& vel);
void NPAR_EmitZivZivTrail(const xVec3& pos, const xVec3& vel);
void NPAR_EmitZivZivSplash(const xVec3& pos, const xVec3& vel);
void NPAR_EmitZivZivSpoil(const xVec3& pos, const xVec3& vel);
void NPAR_EmitZivZivSmoke(const xVec3& pos, const xVec3& vel);

void NPAR_EmitDoggyBreath(en_nparmode mode, const xVec3& pos, const xVec3& vel);
void NPAR_EmitDoggyWisps(const xVec3& pos, const xVec3& vel);
void NPAR_EmitDoggyAttack(const xVec3& pos, const xVec3& vel);

void NPAR_EmitVisSplash(en_nparmode mode, const xVec3& pos, const xVec3& vel);
void NPAR_EmitVSSpray(const xVec3& pos, const xVec3& vel);

void NPAR_EmitFireworks(en_nparmode mode, const xVec3& pos, const xVec3& vel);
void NPAR_EmitFWExhaust(const xVec3& pos, const xVec3& vel);

/// The flames' colour on the special days of `specialDay`, by the share of life gone. Only red,
/// green and blue are written; the first day that is set wins. No day leaves it alone.
void NPAR_TubeSpiralMagic(RwRGBA* color, Flags<DateFlag> specialDay, float age);

// The updates, one a party.

void NPAR_Upd_OilBubble(NPARMgmt& mgmt, float dt);
void NPAR_Upd_TubeSpiral(NPARMgmt& mgmt, float dt);
void NPAR_Upd_TubeConfetti(NPARMgmt& mgmt, float dt);
void NPAR_Upd_GloveDust(NPARMgmt& mgmt, float dt);
void NPAR_Upd_MonsoonRain(NPARMgmt& mgmt, float dt);
void NPAR_Upd_DoraroZeez(NPARMgmt& mgmt, float dt);
void NPAR_Upd_ChuckSplash(NPARMgmt& mgmt, float dt);
void NPAR_Upd_ZivZivGunk(NPARMgmt& mgmt, float dt);
void NPAR_Upd_DogBreath(NPARMgmt& mgmt, float dt);
void NPAR_Upd_VisSplash(NPARMgmt& mgmt, float dt);
void NPAR_Upd_Fireworks(NPARMgmt& mgmt, float dt);
