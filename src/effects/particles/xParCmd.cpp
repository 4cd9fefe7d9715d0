/*
 * Maps each command type to the size of its asset block and to the function that runs it, in a
 * table indexed by the type's number. xParCmdInit fills in the engine's rows, and must run before
 * a lookup can find them. Later calls to xParCmdRegister add rows or replace them.
 */
#include "effects/particles/xParCmd.h"

#include <algorithm>

namespace {

// A row that nobody registered keeps size 0 and a null update, the same answer as for an unknown
// type.
std::array<xParCmdInfo, parCmdTypeCount> sCmdInfo;

using enum ParCmdType;

constexpr xParCmdInfo engineCommands[] = {
    {Move, sizeof(xParCmdVector), xParCmdMove_Update},
    {MoveRandom, sizeof(xParCmdVector), xParCmdMoveRandom_Update},
    {Accelerate, sizeof(xParCmdVector), xParCmdAccelerate_Update},
    {VelocityApply, sizeof(xParCmdAsset), xParCmdVelocityApply_Update},
    {KillSlow, sizeof(xParCmdKillSlow), xParCmdKillSlow_Update},
    {Follow, sizeof(xParCmdFollow), xParCmdFollow_Update},
    {OrbitPoint, sizeof(xParCmdOrbitPoint), xParCmdOrbitPoint_Update},
    {OrbitLine, sizeof(xParCmdOrbitLine), xParCmdOrbitLine_Update},
    {MoveRandomPar, sizeof(xParCmdVector), xParCmdMoveRandomPar_Update},
    {TexAnim, sizeof(xParCmdTexAnim), xParCmdTexAnim_Update},
    {RandomVelocityPar, sizeof(xParCmdVector), xParCmdRandomVelocityPar_Update},
    {Age, sizeof(xParCmdScalar), xParCmdAge_Update},
    {ApplyWind, sizeof(xParCmdScalar), xParCmdApplyWind_Update},
    {RotPar, sizeof(xParCmdRotPar), xParCmdRotPar_Update},
    {RotateAround, sizeof(xParCmdRotateAround), xParCmdRotateAround_Update},
    {CollideFall, sizeof(xParCmdCollideFall), xParCmdCollideFall_Update},
    {Shaper, sizeof(xParCmdShaper), xParCmd_Shaper_Update},
    {AlphaInOut, sizeof(xParCmdLifeCurve), xParCmd_AlphaInOut_Update},
    {SizeInOut, sizeof(xParCmdLifeCurve), xParCmd_SizeInOut_Update},
    {DampenSpeed, sizeof(xParCmdScalar), xParCmd_DampenSpeed_Update},
    {CollideFallSticky, sizeof(xParCmdCollideFallSticky), xParCmdCollideFallSticky_Update},

    // Read when the system is built, and not in the update.
    {Tex, sizeof(xParCmdTex)},

    // Assets may hold these, but they do nothing.
    {Spare, 12},
    {Scale3rdPolyReg, 24},
    {Alpha3rdPolyReg, 24},
    {SmokeAlpha, 12},
    {Scale, 12},
};

xParCmdInfo infoOf(ParCmdType type) {
    // Types are read from assets, so the number is checked before it indexes the table.
    const auto row = static_cast<u32>(type);
    return row < sCmdInfo.size() ? sCmdInfo[row] : xParCmdInfo{};
}

}  // namespace

void xParCmdInit() {
    xParCmdRegister(engineCommands);
}

void xParCmdRegister(ParCmdType type, u32 size, xParCmdUpdateFunc* update) {
    // The type must be below parCmdTypeCount, as it is the index. The last registration of a type
    // wins.
    sCmdInfo[static_cast<u32>(type)] = {type, size, update};
}

void xParCmdRegister(std::span<const xParCmdInfo> commands) {
    for (const xParCmdInfo& command : commands) {
        xParCmdRegister(command.type, command.size, command.update);
    }
}

u32 xParCmdGetSize(ParCmdType type) {
    return infoOf(type).size;
}

xParCmdUpdateFunc* xParCmdGetUpdateFunc(ParCmdType type) {
    return infoOf(type).update;
}

void xParCmdTexInit(xParCmdTex* grid) {
    // At least 1 of each, because the counts are divisors below and in the random choice of a
    // cell. Their product must fit in a byte.
    grid->rows = std::max<u8>(grid->rows, 1);
    grid->columns = std::max<u8>(grid->columns, 1);
    grid->cellCount = static_cast<u8>(grid->rows * grid->columns);
    // A range from 0 to 0.5 over 4 columns gives cells 0.125 wide.
    grid->cellWidth = (grid->uMax - grid->uMin) / grid->columns;
    grid->cellHeight = (grid->vMax - grid->vMin) / grid->rows;
}
