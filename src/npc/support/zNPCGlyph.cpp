/*
 * Lends out small marker models, such as shinies and talk markers, from fixed pools, one for each
 * kind. zNPCGlyph_ScenePrepare gives the glyphs their models, GLYF_Acquire lends one, and Discard
 * takes it back, either when called or from Timestep once its time is up.
 * zNPCCommon_Glyphs_RenderAll draws the enabled ones, with opaque and translucent kinds in
 * separate passes. The in-use flag and the count for each kind must change together, since a count
 * of zero makes the loops skip the whole pool.
 */
#include "npc/support/zNPCGlyph.h"

#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/support/zNPCGeometry.h"
#include "packages/xST.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

namespace {

NPCGlyph g_glyphs_shinyOne[16];
NPCGlyph g_glyphs_shinyFive[16];
NPCGlyph g_glyphs_shinyTen[16];
NPCGlyph g_glyphs_shinyFifty[16];
NPCGlyph g_glyphs_shinyHundred[16];
NPCGlyph g_glyphs_talk[8];
NPCGlyph g_glyphs_talkOther[8];
NPCGlyph g_glyphs_friend[1];
NPCGlyph g_glyphs_dazed[8];

int g_cnt_activeGlyphs[NPCGLYPH_NOMORE];

struct GlyphPool {
    en_npcglyph kind;
    const char* modelName;
    std::span<NPCGlyph> glyphs;
};

// The array sizes are the limits on how many glyphs of a kind can be out at once. A kind without a
// row here has an empty list, so acquiring it gives null.
constexpr GlyphPool pools[] = {
    {NPCGLYPH_SHINYONE, "shiny_obj_purple.dff", g_glyphs_shinyOne},
    {NPCGLYPH_SHINYFIVE, "shiny_obj_blue.dff", g_glyphs_shinyFive},
    {NPCGLYPH_SHINYTEN, "shiny_obj_green.dff", g_glyphs_shinyTen},
    {NPCGLYPH_SHINYFIFTY, "shiny_obj_yellow.dff", g_glyphs_shinyFifty},
    {NPCGLYPH_SHINYHUNDRED, "shiny_obj_orange.dff", g_glyphs_shinyHundred},
    {NPCGLYPH_TALK, npcEffectModel::glyphTalk, g_glyphs_talk},
    {NPCGLYPH_TALKOTHER, npcEffectModel::glyphTalkOther, g_glyphs_talkOther},
    {NPCGLYPH_FRIEND, "fx_glyph_friend", g_glyphs_friend},
    {NPCGLYPH_DAZED, npcEffectModel::glyphDazed, g_glyphs_dazed},
};

// A glyph needs all the given flags. The action may discard the glyph it is given, as that changes
// its flags and the count but not the array.
void forEachWith(Flags<NPCGlyphFlag> flags, const GlyphPool& pool, auto action) {
    if (g_cnt_activeGlyphs[pool.kind] < 1) {
        return;
    }
    for (NPCGlyph& glyph : pool.glyphs) {
        if (glyph.flags.has(flags)) {
            action(glyph);
        }
    }
}

void homeOnPlayer(NPCGlyph& shiny) {
    shiny.VelSet_Shiny();
    shiny.RotAddDelta();
    const xSphere& player = globals.player.ent.bound.sphere;
    if (xVec3Dist2(shiny.pos, player.center) <= SQ(player.r)) {
        shiny.timer = -1.0f;
    }
}

/// The face of a talk marker looks along its X axis.
void faceCamera(NPCGlyph& marker) {
    xVec3 toCamera;
    NPCC_ds2_toCam(marker.pos, &toCamera);
    // Height is ignored to keep the marker upright. When the camera is almost straight above or
    // below, within about 0.32 on the level, there is no steady direction to turn to, and the
    // marker keeps its last one.
    if (!marker.model || toCamera.horizontal().length2() < 0.1f) {
        return;
    }
    xMat4x3& frame = xModelGetFrame(marker.model);
    frame.right = toCamera.horizontal().normal();
    frame.up = g_Y3;
    frame.at = frame.right.cross(frame.up);
    frame.pos = marker.pos;
}

}  // namespace

// Without a model the glyph still works and can be acquired, but it draws nothing.
void NPCGlyph::Init(en_npcglyph poolKind, RpAtomic* atomic) {
    kind = poolKind;
    model = atomic ? xModelInstanceAlloc(atomic) : nullptr;
    if (model) {
        xModelSetFrame(model, g_I3);
    }
    Reset();
}

// The scale, the stored turn and the model's frame stay, so a glyph that is lent again shows its
// previous place and rotation until these are set. The in-use flag goes without the count being
// lowered, so a glyph that is out must go through Discard.
void NPCGlyph::Reset() {
    flags = {};
    pos = vel = g_O3;
    timer = 0.0f;
}

// The model pointer is cleared as well, so a second call frees nothing twice. The count is left
// alone; zNPCGlyph_ScenePrepare sets it back to 0.
void NPCGlyph::Kill() {
    if (model) {
        xModelInstanceFree(model);
    }
    *this = {};
}

void NPCGlyph::Discard() {
    // Checked before the flags are cleared, so that discarding a glyph twice lowers the count just
    // once.
    if (flags.has(NPCGLYPH_FLAG_INUSE)) {
        --g_cnt_activeGlyphs[kind];
    }
    flags = {};
}

void NPCGlyph::PosSet(const xVec3& position) {
    pos = position;
    if (model) {
        xModelGetFrame(model).pos = pos;
    }
}

void NPCGlyph::VelSet(const xVec3& velocity) {
    vel = velocity;
    // A zero velocity also stops the work that Timestep does for each kind, not just the movement.
    flags.set(NPCGLYPH_FLAG_MOVING, vel.length2() > 0.0f);
}

void NPCGlyph::ScaleSet(const xVec3* factors) {
    scale = factors ? *factors : g_Onez;
    flags.set(NPCGLYPH_FLAG_RESIZE, factors != nullptr);
}

void NPCGlyph::RotSet(const xVec3& angles, bool automatic) {
    xMat3x3 turn;
    xMat3x3Euler(turn, angles);
    RotSet(turn, automatic);
}

// Nothing turns yet. The stored turn is applied by RotAddDelta, in full at each step when
// automatic, so the speed of rotation follows the number of steps and not the time passed.
void NPCGlyph::RotSet(const xMat3x3& turn, bool automatic) {
    rotDelta = turn;
    flags.set(NPCGLYPH_FLAG_AUTOROTATE, automatic);
}

void NPCGlyph::RotAddDelta(const xMat3x3* turn) {
    if (model) {
        xMat4x3& frame = xModelGetFrame(model);
        xMat3x3Mul(frame, turn ? *turn : rotDelta, frame);
    }
}

void NPCGlyph::Timestep(float dt) {
    // Tested before the countdown, so a glyph lives one step beyond its time: a timer at 0.02 with
    // a step of 0.03 falls to -0.01 now, and the glyph goes at the next step. A timer of exactly 0
    // has not run out.
    if (flags.has(NPCGLYPH_FLAG_EXPIRES) && timer < 0.0f) {
        Discard();
        return;
    }
    countDown(timer, dt);
    if (flags.has(NPCGLYPH_FLAG_AUTOROTATE)) {
        RotAddDelta();
    }
    if (!flags.has(NPCGLYPH_FLAG_MOVING)) {
        return;
    }

    switch (kind) {
        case NPCGLYPH_TALK:
        case NPCGLYPH_TALKOTHER:
            // The velocity of a talk marker is not used to move it, but without the moving flag it
            // would stop turning to the camera.
            faceCamera(*this);
            break;
        case NPCGLYPH_FRIEND:
        case NPCGLYPH_DAZED:
            PosSet(pos + vel * dt);
            break;
        default:
            homeOnPlayer(*this);
            break;
    }
}

void NPCGlyph::VelSet_Shiny() {
    timer = -1.0f;
    xVec3 heading;
    const float distance = xVec3Hdng(heading, pos, globals.player.ent.bound.sphere.center);
    // Grows with the distance and with the player's own speed, so that a fleeing player is still
    // caught up: at a distance of 2 from a player moving at 5 it is 1.9 * (4 + 5) = 17.1. The
    // limits below keep it between 3.5 and 45.
    const float speed = 1.9f * (2.0f * distance + globals.player.predictedSpeed);
    VelSet(heading * range_limit(speed, 3.5f, 45.0f));
}

void NPCGlyph::Render() {
    if (!model) {
        return;
    }
    const bool resized = flags.has(NPCGLYPH_FLAG_RESIZE);
    if (resized) {
        model->scale = scale;
    }
    xModelRender(model);
    // Put back, because a glyph without the resize flag is drawn with whatever scale its model
    // holds.
    if (resized) {
        model->scale = g_Onez;
    }
}

// Null when the whole pool is out. A new glyph has only the in-use flag, so it is not drawn until
// the caller enables it.
NPCGlyph* GLYF_Acquire(en_npcglyph kind) {
    for (NPCGlyph& glyph : zNPCGlyph_TypeToList(kind)) {
        if (!glyph.flags.has(NPCGLYPH_FLAG_INUSE)) {
            glyph.Reset();
            glyph.flags = NPCGLYPH_FLAG_INUSE;
            ++g_cnt_activeGlyphs[kind];
            return &glyph;
        }
    }
    return nullptr;
}

void zNPCGlyph_ScenePrepare() {
    for (const GlyphPool& pool : pools) {
        g_cnt_activeGlyphs[pool.kind] = 0;
        // Looked up once for the pool, while each glyph gets its own instance and so its own
        // frame.
        auto* atomic = xSTFindAsset(xStrHash(pool.modelName)).object<RpAtomic>(AssetType::Model);
        for (NPCGlyph& glyph : pool.glyphs) {
            glyph.Init(pool.kind, atomic);
        }
    }
}

void zNPCGlyph_SceneFinish() {
    for (const GlyphPool& pool : pools) {
        for (NPCGlyph& glyph : pool.glyphs) {
            glyph.Kill();
        }
    }
}

void zNPCGlyph_Timestep(float dt) {
    for (const GlyphPool& pool : pools) {
        forEachWith(NPCGLYPH_FLAG_INUSE, pool, [dt](NPCGlyph& glyph) { glyph.Timestep(dt); });
    }
}

void zNPCCommon_Glyphs_RenderAll(bool opaque) {
    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(opaque ? RenderPreset::Opaque : RenderPreset::NpcTranslucent);

    for (const GlyphPool& pool : pools) {
        if (zNPCGlyph_TypeIsOpaque(pool.kind) != opaque) {
            continue;
        }
        const bool lit = zNPCGlyph_TypeNeedsLightKit(pool.kind);
        forEachWith({NPCGLYPH_FLAG_INUSE, NPCGLYPH_FLAG_ENABLED}, pool, [lit](NPCGlyph& glyph) {
            // Set inside the action, so a pool with nothing to draw changes no lights. An unlit
            // kind needs the null, or it would keep the light kit of the pool before it.
            xLightKit_Enable(lit ? globals.sceneCur->env->lightKit : nullptr, globals.world);
            glyph.Render();
        });
    }

    // The lights and the render state are put back so that they do not carry over into what is
    // drawn next.
    xLightKit_Enable(nullptr, globals.world);
    zRenderState(previous);
}

std::span<NPCGlyph> zNPCGlyph_TypeToList(en_npcglyph kind) {
    const auto pool = std::ranges::find(pools, kind, &GlyphPool::kind);
    return pool == std::end(pools) ? std::span<NPCGlyph>() : pool->glyphs;
}
