#pragma once

/// What the NPC particle families share in their births and updates.

#include <array>

#include "npc/fx/zNPCParticleFamilies.h"

/// The common part of a birth: random factor, life, place, first size, colour and mode.
void npcParticleBorn(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel,
                     float life, float size, RwRGBA color);

/// A particle of `type` from the row of `mode`, unless the party is missing or full, or the
/// family has no such row.
template <class Row, std::size_t rowCount, class... Extra>
void npcParticleEmitRow(en_nparptyp type, const std::array<Row, rowCount>& rows, en_nparmode mode,
                        const xVec3& pos, const xVec3* vel, Extra... extra) {
    const auto index = static_cast<std::size_t>(static_cast<u8>(mode));
    if (index >= rowCount) {
        return;
    }
    NPARMgmt* const party = NPAR_FindParty(type);
    NPARData* const par = party ? party->NextAvail() : nullptr;
    if (par) {
        rows[index].ConfigPar(par, mode, &pos, vel, extra...);
    }
}

template <class Row, std::size_t rowCount>
const Row& npcParticleRowOf(const std::array<Row, rowCount>& rows, const NPARData& par) {
    return rows[static_cast<u8>(par.mode)];
}

/// Position by velocity, then the damping (a percentage) and the acceleration by the particle's
/// random share of the step; a fluttering one also wobbles sideways.
void npcParticleDampedMotion(NPARData& par, const xVec3& acc, float dampingPercent, float dt,
                             bool flutters);

/// A smooth growth over the first fifth of the life, then the full size.
float npcParticleGrowToFull(float sizeFirst, float sizeFull, float age);

/// The byte of `share` of `alpha`, cut to a whole number.
u8 npcParticleAlphaOf(float share, u8 alpha);

/// The particle hurts the player, with a push, when he can be hurt, its age lies strictly between
/// 0 and `ageLimit`, it is more than faintly visible and it is nearer his centre than the square
/// root of `reachSq`.
void npcParticleHurtPlayerIfNear(const NPARData& par, float age, float ageLimit, float reachSq);
