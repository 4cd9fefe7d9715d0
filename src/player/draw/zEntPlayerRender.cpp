/*
 * Draws the player for one frame, unless the bungee or the cruise bubble reports that it has
 * rendered, or `drawPlayer` is off. The model takes on the step's render placement for the length
 * of the call: the parts are updated, bubbles are blown from them, the character is drawn, and
 * then the model's old frame is put back. The order matters, since parts and bubbles are placed by
 * the frame that is set first.
 */
#include "player/zEntPlayerRender.h"

#include "effects/tanks/zParPTank.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/renderState.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/draw/zEntPlayerParts.h"
#include "player/lasso/zLasso.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/shadow/xShadow.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

bool isSettingDown(const xAnimState* state) {
    const std::string_view name = state ? state->name : "";
    return name == "TW0_SetDown" || name == "TW1_SetDown";
}

/// How far the model is drawn ahead of the player, who backs off from what has been set down.
float setDownOffset(const xAnimSingle& layer) {
    constexpr float fullOffset = -0.6f;
    if (isSettingDown(layer.state)) {
        // Ramps up over 0.2 seconds of the animation: 0 at 0.65, -0.3 at 0.75, and the full -0.6
        // from 0.85 on.
        return fullOffset * range_limit((layer.zoru - 0.65f) / 0.2f, 0.0f, 1.0f);
    }
    if (layer.partner && isSettingDown(layer.partner->state) && layer.blendTransition) {
        // Fades out during the blend into the next state, so the model doesn't jump forward: a
        // quarter of the way through, -0.45 is left.
        return fullOffset * (1.0f - layer.blendZoru * layer.blendTransition->blendRecip);
    }
    return 0.0f;
}

void takeDrawnPlacement(xModelInstance* model) {
    const float offset = setDownOffset(playerLayer());
    xMat4x3 placement = sPlayer.step.rendermat;
    placement.pos += placement.at.horizontal() * offset;
    xModelSetFrame(model, placement);
    if (player.upVector.y != 1.0f || offset != 0.0f) {
        for (xModelInstance* part = model->next; part; part = part->next) {
            xModelSetFrame(part, placement);
        }
    }
}

void blowWandBubblesDuring(std::string_view state) {
    if (!gPTankDisable && player.wandModel && playerStateIs(state)) {
        zEntPlayer_SpawnWandBubbles(zEntPlayerWandEnds().bubbleSource(), 1);
    }
}

void blowHeroBubbles() {
    zEntPlayerEmitTongueBubbles();
    blowWandBubblesDuring(animState::bbashStart01);
    // Follows the model update within the same frame, so a helmet that was hidden just now bursts
    // at once.
    zEntPlayerCheckHelmetPop();
    blowWandBubblesDuring(animState::bbounceStart01);
    zEntPlayerCheckShoePop();
}

void renderLasso() {
    Flags<LassoFlag>& flags = player.lasso.flags;
    if (!flags.has(LassoFlag::Active)) {
        return;
    }
    if (flags.has(LassoFlag::SkipDrawOnce)) {
        // Not reached while the lasso is inactive, so a skip asked for beforehand waits for the
        // first active frame.
        flags.clear(LassoFlag::SkipDrawOnce);
    } else {
        zLasso_Render(&player.lasso);
    }
}

void prepareCharacter() {
    if (playerWears(Character::Corvel)) {
        zEntPlayerUpdateModel();
        blowHeroBubbles();
        return;
    }
    if (player.trackFlags.any()) {
        zEntPlayerEmitSlideBubbles();
    }
    if (playerWears(Character::Tewla)) {
        zEntPlayerUpdateModelTewla();
        renderLasso();
    }
}

/// Tewla's second instance is see-through: it comes last, and its back before its front.
void renderCharacter(xEnt* ent) {
    xModelInstance* glass = playerWears(Character::Tewla) ? ent->model->next : nullptr;
    if (!glass) {
        xEntRender(ent);
        return;
    }
    // Keeps xEntRender() from drawing the glass with the rest of the chain, which has to be there
    // already when the glass goes over it.
    glass->flags.clear(ModelFlag::Visible);
    xEntRender(ent);
    glass->flags.set(ModelFlag::Visible);
    for (const RwCullMode culled : {RwCullMode::Front, RwCullMode::Back}) {
        RwRenderStateSet(rwState::cullMode, culled);
        xModelRenderSingle(glass);
    }
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);
}

}  // namespace

void zEntPlayer_Render(xEnt* ent) {
    if (bungee_state::render() || cruise_bubble::render()) {
        return;
    }
    if (!player.drawPlayer) {
        xShadowManager_Remove(ent);
        return;
    }

    // A copy, as the model's own frame is about to be overwritten.
    const xMat4x3 upright = xEntGetFrame(ent);
    takeDrawnPlacement(ent->model);
    prepareCharacter();

    const bool reticleInFront = zEntPlayerReticleIsInFront(ent);
    if (!reticleInFront) {
        zEntPlayer_ReticleRender(ent);
    }
    renderCharacter(ent);
    if (reticleInFront) {
        zEntPlayer_ReticleRender(ent);
    }

    xModelSetFrame(ent->model, upright);
    if (player.bubbleBowlActive) {
        zEntPlayer_BubbleBowlLaneRender(ent);
    }
}
