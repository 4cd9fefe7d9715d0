// What a jump does to the hero's model parts and to the hook's model.

#include "collision/shapes/xSweptSphere.h"
#include "effects/materials/xFXProximityFade.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/atomic.h"
#include "player/bungee/bungeeShared.h"
#include "player/zPlayerRig.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadow.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"

namespace bungee_state {
namespace {

constexpr zPlayerRecord& player = globals.player;

constexpr Flags<ModelFlag> shown = {ModelFlag::Visible, ModelFlag::Evaluate};
constexpr Flags<ModelFlag> ownBones = {ModelFlag::Evaluate, ModelFlag::FollowBone};
constexpr Flags<JumpFlag> hookFades = {JumpFlag::HookFadesIn, JumpFlag::HookFadesOut};

/// Keeps the cord from being culled, however far it stretches.
constexpr float stretchedClipRadius = 500.0f;
// Holds the value between show_models and hide_models, which must come in pairs: a second
// show_models would save the stretched radius as the old one.
float old_pants_clip_radius = 0.0f;

void setSeeThrough(xModelInstance& model, bool on) {
    model.flags.set(ModelFlag::Tinted, on);
    model.pipeFlags.setCull(on ? PipeCull::InsideFirst : PipeCull::Default);
}

void startHookFade(JumpFlag direction) {
    xModelInstance* model = shared.hook->ent->model;
    if (!model) {
        return;
    }
    // Ends the fade of another hook while fadingHook still points to it. With the same hook the
    // alpha is left alone, so a fade that is reversed halfway goes on from where it is.
    if (model != shared.fadingHook) {
        fade_hook_reset();
    }
    shared.fadingHook = model;
    setSeeThrough(*model, true);
    shared.flags.clear(hookFades);
    shared.flags.set(direction);
}

}  // namespace

// Must run before the first startTransition and show_models, which use what is stored here. The
// cord may be missing. If present, it stops sharing its parent's matrices, since move_wedgie later
// writes its own into them.
void init_models() {
    shared.player_model = player.ent.model;
    shared.ass_part = player.heroPart(HeroPart::Ass);
    shared.underwear_part = player.heroPart(HeroPart::Underwear);
    if (xModelInstance* cord = shared.underwear_part) {
        xModelInstanceUpgradeBrotherShared(
            cord, cord->flags.without(ModelFlag::ShareParent) | ModelFlag::CopyParent);
    }
}

void show_models() {
    if (shared.ass_part) {
        shared.ass_part->flags.set(shown);
    }
    if (xModelInstance* cord = shared.underwear_part) {
        // From now on the cord must not copy the hero's bones, or the matrices from move_wedgie
        // would be overwritten.
        cord->flags.clear(ModelFlag::CopyParent);
        cord->flags.set(ownBones);
        old_pants_clip_radius = cord->data->boundingSphere.radius;
        cord->data->boundingSphere.radius = stretchedClipRadius;
    }
}

void hide_models() {
    if (shared.ass_part) {
        // The part stays visible after the jump if the cheat asks for it.
        shared.ass_part->flags.set(shown, zGameExtras_CheatFlags().has(CheatFlag::NoPants));
    }
    if (xModelInstance* cord = shared.underwear_part) {
        cord->flags.clear(shown | ownBones);
        cord->flags.set(ModelFlag::CopyParent);
        // The radius belongs to the model's data, not to this instance, so it has to be put back.
        cord->data->boundingSphere.radius = old_pants_clip_radius;
    }
}

void move_wedgie() {
    using namespace playerRig::heroBone;
    const xModelInstance& hero = *shared.player_model;
    xModelInstance* cord = shared.underwear_part;
    if (!cord || !shared.ass_part || cord->boneCount < cordBottom || hero.boneCount < cordTop) {
        return;
    }
    // Bone matrices are relative to the model, so the hook's place is brought from the world into
    // the hero's space. With him upright at height 10 and the hook at 30, the cord's bottom bone
    // lies 20 above his origin while its top bone stays on his body.
    xMat4x3 atHook = g_I3;
    atHook.pos = shared.hook_loc;
    xMat4x3 worldToHero;
    xMat4x3OrthoInv(worldToHero, xModelGetFrame(&hero));

    cord->mat[cordTop] = hero.mat[cordTop];
    xMat4x3Mul(cord->mat[cordBottom], atHook, worldToHero);
}

void render_player(bool cord) {
    xShadowRender(&player.ent, 100.0f);
    xEntRender(&player.ent);
    if (cord && shared.underwear_part) {
        xFXRenderProximityFade(*shared.underwear_part, 1.0f, fixed.fade_dist);
    }
}

void fade_hook_out() {
    startHookFade(JumpFlag::HookFadesOut);
}

void fade_hook_in() {
    startHookFade(JumpFlag::HookFadesIn);
}

void fade_hook_update(float dt) {
    if (!shared.flags.hasAny(hookFades)) {
        return;
    }
    float& alpha = shared.fadingHook->alpha;
    // The way between hook_fade_alpha and 1 takes hook_fade_zoru seconds. With 0.2 and 0.5, a step
    // of 0.1 changes the alpha by 0.16, so five steps do it.
    const float step = dt * (1.0f - fixed.hook_fade_alpha) / fixed.hook_fade_zoru;
    if (shared.flags.has(JumpFlag::HookFadesIn)) {
        if ((alpha += step) >= 1.0f) {
            fade_hook_reset();
        }
    } else if ((alpha -= step) <= fixed.hook_fade_alpha) {
        // Fading out stops at this alpha and keeps the see-through settings, so the hook stays
        // faint until fade_hook_in brings it back.
        alpha = fixed.hook_fade_alpha;
        shared.flags.clear(JumpFlag::HookFadesOut);
    }
}

void fade_hook_reset() {
    // A set flag means that startHookFade has stored a model, so fadingHook can be used without a
    // test.
    if (shared.flags.hasAny(hookFades)) {
        shared.flags.clear(hookFades);
        shared.fadingHook->alpha = 1.0f;
        setSeeThrough(*shared.fadingHook, false);
    }
}

}  // namespace bungee_state
