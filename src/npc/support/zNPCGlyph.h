#pragma once

/// The markers that float over NPCs. A user takes one from its kind's pool, enables it, places it
/// every frame and gives it back. A scene reset leaves them alone.

#include "platform/base/Flags.h"
#include "platform/base/types.h"
#include "platform/base/vectors.h"

#include <span>

struct RpAtomic;
struct xModelInstance;

enum en_npcglyph : u32 {
    NPCGLYPH_NONE,
    NPCGLYPH_SHINYONE,  ///< Once they move, the shinies fly to the player.
    NPCGLYPH_SHINYFIVE,
    NPCGLYPH_SHINYTEN,
    NPCGLYPH_SHINYFIFTY,
    NPCGLYPH_SHINYHUNDRED,
    NPCGLYPH_TALK,
    NPCGLYPH_TALKOTHER,  ///< Has something to say, but to another of the three.
    NPCGLYPH_FRIEND,
    NPCGLYPH_DAZED,
    NPCGLYPH_NOMORE,
};

enum NPCGlyphFlag : u32 {
    NPCGLYPH_FLAG_INUSE = 0x1,
    NPCGLYPH_FLAG_ENABLED = 0x2,  ///< Drawn.
    NPCGLYPH_FLAG_MOVING = 0x4,
    NPCGLYPH_FLAG_EXPIRES = 0x10,  ///< Gives itself back when its timer has run out.
    NPCGLYPH_FLAG_AUTOROTATE = 0x20,
    NPCGLYPH_FLAG_RESIZE = 0x40,
};

struct NPCGlyph {
    en_npcglyph kind = NPCGLYPH_NONE;
    Flags<NPCGlyphFlag> flags;
    xModelInstance* model = nullptr;  ///< Null when the scene lacks its kind's model.
    xVec3 pos;
    xVec3 vel;
    xMat3x3 rotDelta;  ///< The turn of one step, however long that is.
    xVec3 scale;
    float timer = 0.0f;

    void Init(en_npcglyph poolKind, RpAtomic* atomic);
    void Reset();
    void Kill();
    void Discard();
    void Enable(bool on) { flags.set(NPCGLYPH_FLAG_ENABLED, on); }

    void PosSet(const xVec3& position);
    void VelSet(const xVec3& velocity);
    /// Null for its natural size.
    void ScaleSet(const xVec3* factors);
    void RotSet(const xVec3& angles, bool automatic);
    void RotSet(const xMat3x3& turn, bool automatic);
    /// By `turn`, or else by `rotDelta`.
    void RotAddDelta(const xMat3x3* turn = nullptr);

    void Timestep(float dt);
    void VelSet_Shiny();
    void Render();
};

/// Null when all of that kind are in use. It is not drawn until it is enabled.
NPCGlyph* GLYF_Acquire(en_npcglyph kind);

// The pools are static and keep nothing across a reset, so these have nothing to do.
inline void zNPCGlyph_Startup() {}
inline void zNPCGlyph_Shutdown() {}
inline void zNPCGlyph_ScenePostInit() {}
inline void zNPCGlyph_SceneReset() {}
void zNPCGlyph_ScenePrepare();
void zNPCGlyph_SceneFinish();
void zNPCGlyph_Timestep(float dt);
void zNPCCommon_Glyphs_RenderAll(bool opaque);

/// Empty for a value that is no kind.
std::span<NPCGlyph> zNPCGlyph_TypeToList(en_npcglyph kind);

constexpr bool zNPCGlyph_TypeIsOpaque(en_npcglyph kind) {
    return kind != NPCGLYPH_DAZED;
}

constexpr bool zNPCGlyph_TypeNeedsLightKit(en_npcglyph kind) {
    return kind < NPCGLYPH_SHINYONE || kind > NPCGLYPH_SHINYHUNDRED;
}
