#pragma once

/// Particle commands: the rules, listed in a system's asset, that run over all particles of a
/// group every frame. The engine's are registered by `xParCmdInit`; the game adds its own.

#include <span>

#include "effects/particles/xParCmdAsset.h"
#include "effects/particles/xParGroup.h"

struct xParCmd {
    xParCmdAsset* asset = nullptr;

    template <class Block>
    Block& block() const {
        return *static_cast<Block*>(asset);
    }
};

using xParCmdUpdateFunc = void(const xParCmd* command, xParGroup* group, float dt);

struct xParCmdInfo {
    ParCmdType type = ParCmdType::Move;
    u32 size = 0;                         ///< Of its block, with the head.
    xParCmdUpdateFunc* update = nullptr;  ///< Null for a command without effect.
};

void xParCmdInit();
void xParCmdRegister(ParCmdType type, u32 size, xParCmdUpdateFunc* update);
void xParCmdRegister(std::span<const xParCmdInfo> commands);

/// 0 and null for an unknown type.
u32 xParCmdGetSize(ParCmdType type);
xParCmdUpdateFunc* xParCmdGetUpdateFunc(ParCmdType type);

/// Works out the cells. A grid without rows or columns gets one.
void xParCmdTexInit(xParCmdTex* grid);

// In xParCmdMotion.cpp.
xParCmdUpdateFunc xParCmdMove_Update;
xParCmdUpdateFunc xParCmdMoveRandom_Update;
xParCmdUpdateFunc xParCmdMoveRandomPar_Update;
xParCmdUpdateFunc xParCmdAccelerate_Update;
xParCmdUpdateFunc xParCmdVelocityApply_Update;
xParCmdUpdateFunc xParCmdRandomVelocityPar_Update;
xParCmdUpdateFunc xParCmdApplyWind_Update;
xParCmdUpdateFunc xParCmd_DampenSpeed_Update;
xParCmdUpdateFunc xParCmdFollow_Update;
xParCmdUpdateFunc xParCmdOrbitPoint_Update;
xParCmdUpdateFunc xParCmdOrbitLine_Update;
xParCmdUpdateFunc xParCmdRotateAround_Update;
xParCmdUpdateFunc xParCmdCollideFall_Update;
xParCmdUpdateFunc xParCmdCollideFallSticky_Update;

// In xParCmdLife.cpp.
xParCmdUpdateFunc xParCmdKillSlow_Update;
xParCmdUpdateFunc xParCmdAge_Update;
xParCmdUpdateFunc xParCmdTexAnim_Update;
xParCmdUpdateFunc xParCmdRotPar_Update;
xParCmdUpdateFunc xParCmd_Shaper_Update;
xParCmdUpdateFunc xParCmd_AlphaInOut_Update;
xParCmdUpdateFunc xParCmd_SizeInOut_Update;
