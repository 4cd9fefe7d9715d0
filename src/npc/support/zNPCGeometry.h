#pragma once

/// The plain services that NPC code shares: directions on the ground, aiming, contact and sight.
/// The direction of an angle is (sin, 0, cos).

#include "foundation/math/xVec3.h"
#include "world/entity/xEnt.h"

#include <array>
#include <string_view>

struct RwRaster;
struct RwTexture;
struct xCollis;

// Timers.

/// NPC timers stop at -1. Below 0 they are due, or not running.
inline void countDown(float& timer, float dt) {
    timer = timer - dt > -1.0f ? timer - dt : -1.0f;
}

/// Give or take an eighth, so that a crowd does not act in step.
inline float jittered(float duration) {
    return duration + duration * 0.25f * (xurand() - 0.5f);
}

/// Advances a timer that wraps around, and returns the share of `period` that had passed before.
float NPCC_TmrCycle(float& timer, float dt, float period);

// Directions and distances.

inline xVec3 NPCC_ang_toXZDir(float angle) {
    return {isin(angle), 0.0f, icos(angle)};
}

inline float NPCC_dir_toXZAng(const xVec3& dir) {
    return xatan2(dir.x, dir.z);
}

inline xVec3& NPCC_rightDir(const xEnt* ent) {
    return xEntGetFrame(ent).right;
}

inline xVec3& NPCC_upDir(const xEnt* ent) {
    return xEntGetFrame(ent).up;
}

inline xVec3& NPCC_faceDir(const xEnt* ent) {
    return xEntGetFrame(ent).at;
}

/// Squared distances. `offset` gets the way from the first point to the second, or to the camera.
inline float NPCC_DstSq(const xVec3& from, const xVec3& to, xVec3* offset = nullptr) {
    const xVec3 way = to - from;
    if (offset) {
        *offset = way;
    }
    return way.length2();
}
float NPCC_DstSqPlyrToPos(const xVec3& pos);
float NPCC_ds2_toCam(const xVec3& pos, xVec3* offset = nullptr);

/// Some unit vector at right angles to `v`.
xVec3 NPCC_MakePerp(const xVec3& v);
/// Two axes of the plane that has this normal.
void NPCC_MakeArbPlane(const xVec3& normal, xVec3& first, xVec3& second);
void NPCC_rotHPB(xMat3x3& mat, float heading, float pitch, float bank);
/// Turns round each component that runs against the normal's, and scales the whole.
void NPCC_Bounce(xVec3& vel, const xVec3& normal, float factor);
/// Four even steps along the Catmull-Rom curve from the second point to the third.
std::array<xVec3, 4> NPCC_GenSmooth(const std::array<xVec3, 4>& points);

// Aiming.

enum class AimFlag : u32 {
    VaryUp =
        0x1,  ///< Without `VaryDown`, it counts only as the sole flag; and the other way round.
    VaryDown = 0x2,
    DistanceToAimPoint = 0x4,
    SureMiss = 0x8,  ///< By exactly the spread, to one side.
    IgnoreHeight = 0x10,
};

/// Aims at `to` with an error of up to `spread`. Returns the distance to `to`.
float NPCC_aimVary(xVec3& dir, const xVec3& from, const xVec3& to, float spread,
                   Flags<AimFlag> flags, xVec3* aimPoint = nullptr);
float NPCC_aimMiss(xVec3& dir, const xVec3& from, const xVec3& to, float spread,
                   xVec3* aimPoint = nullptr);

// Contact and sight. A `contact` that is given gets the details.

/// Overwrites the quick-cull code of `bound`.
bool NPCC_chk_hitEnt(xEnt* ent, xBound& bound, xCollis* contact = nullptr);
bool NPCC_chk_hitPlyr(xBound& bound, xCollis* contact = nullptr);
bool NPCC_LineHitsBound(const xVec3& from, const xVec3& to, const xBound& bound,
                        xCollis* contact = nullptr);
/// Whether nothing but `target`, which may be null, lies within `maxDist` in the direction of `to`.
bool NPCC_HaveLOSToPos(const xVec3& from, const xVec3& to, float maxDist, const xBase* target,
                       xCollis* contact = nullptr);
bool NPCC_HaveLOSToPos(xScene* scene, const xVec3& from, const xVec3& to, float maxDist,
                       const xBase* target, xCollis* contact);

/// False, and nothing written, for an object that has no place or no bound. A hazard has a bound
/// that is not handed out: the answer is true, with nothing written.
bool NPCC_pos_ofBase(const xBase* object, xVec3& pos);
bool NPCC_bnd_ofBase(const xBase* object, xBound& bound);

/// The heights of a bound that has been taken away. Adding the distance back would round them.
struct NPCBoundHeights {
    float center = 0.0f;
    float upper = 0.0f;  ///< These two are a box's.
    float lower = 0.0f;
};

/// Takes a sphere or a box out of the way of tests, and puts it back as it was.
[[nodiscard]] NPCBoundHeights NPCC_xBoundAway(xBound& bound);
void NPCC_xBoundBack(xBound& bound, const NPCBoundHeights& saved);

// Assets and switches.

RwTexture* NPCC_FindRWTexture(u32 id);
RwTexture* NPCC_FindRWTexture(std::string_view name);
RwRaster* NPCC_FindRWRaster(const RwTexture* texture);
RwRaster* NPCC_FindRWRaster(std::string_view name);

/// Hides the player from all NPCs. Nothing in the game sets it.
inline bool g_pc_playerInvisible = false;

inline bool NPCC_LampStatus() {
    return !g_pc_playerInvisible;
}

/// Whether NPCs may start conversations unasked.
bool NPCC_ForceTalkOk();
bool npcCutsceneIsPlaying();
