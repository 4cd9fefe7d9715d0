/*
 * Picks which parts of the character's model chain are drawn, and puts them in place by the
 * animation state and its time. The hero's body and arms follow the entity, while tongue, helmet
 * and shoes sit on bones of his model. The update raises `helmetPop` or `shoePop` when a bubble
 * comes into view, and the two pop checks, which have to run after it, spend that flag on a burst
 * once the bubble is hidden. The shadow functions swap visibility between drawn parts and their
 * twins.
 */
#include "player/draw/zEntPlayerParts.h"

#include "effects/game/zFXBubbles.h"
#include "effects/materials/xFXMaterial.h"
#include "foundation/math/xVec3.h"
#include "platform/kit/atomic.h"
#include "player/zEntPlayerRender.h"
#include "player/zPlayerRig.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"
#include "world/flow/zGameExtras.h"

namespace {

namespace bone = playerRig::heroBone;

constexpr zPlayerRecord& player = globals.player;

constexpr Flags<ModelFlag> fullyOn = {ModelFlag::Visible, ModelFlag::Evaluate};

struct Shoe {
    HeroPart part;
    u32 bone;
    float formsAt;   ///< Seconds into "BbounceStart01".
    float burstsAt;  ///< Seconds into "BbounceStrike01".
};

// The shoes come and go one after the other: 0.42 seconds into "BbounceStrike01" the left one is
// already hidden, being past 0.4, while the right one stays until 0.44.
constexpr Shoe shoes[] = {
    {HeroPart::BubbleShoeL, bone::leftFoot, 0.4f, 0.4f},
    {HeroPart::BubbleShoeR, bone::rightFoot, 0.475f, 0.44f},
};

/// Each of the hero's parts that casts a shadow has a plainer twin that does it.
struct ShadowTwin {
    HeroPart drawn;
    HeroPart shadow;
};

constexpr ShadowTwin shadowTwins[] = {
    {HeroPart::Body, HeroPart::ShadowBody},
    {HeroPart::ArmL, HeroPart::ShadowArmL},
    {HeroPart::ArmR, HeroPart::ShadowArmR},
    {HeroPart::Wand, HeroPart::ShadowWand},
};

bool isVisible(const xModelInstance* part) {
    return part && part->flags.has(ModelFlag::Visible);
}

void setFlags(xModelInstance* part, Flags<ModelFlag> flags, bool on) {
    if (part) {
        part->flags.set(flags, on);
    }
}

/// A part is drawn only once it has been evaluated, so showing it may take two frames.
void show(xModelInstance* part, bool wanted) {
    if (part && wanted) {
        // The first call sets only Evaluate and the next one adds Visible. Hiding leaves Evaluate
        // on, so a part that is shown again appears at once.
        part->flags.set(part->flags.has(ModelFlag::Evaluate) ? fullyOn : ModelFlag::Evaluate);
    } else {
        setFlags(part, ModelFlag::Visible, false);
    }
}

/// Returns where that is.
const xVec3& putOnBone(xModelInstance* part, u32 heroBone) {
    xMat4x3 placement;
    xModelGetBoneMat(placement, player.modelOf(Character::Corvel), heroBone);
    xModelSetFrame(part, placement);
    return xModelGetFrame(part).pos;
}

// Notes in `popsWhenHidden` that the bubble has just come into view; clearing it is left to the
// pop checks. `wasVisible` has to be read before show(), or the change could not be seen.
void updateBubble(HeroPart which, u32 heroBone, bool wanted, bool& popsWhenHidden) {
    xModelInstance* bubble = player.heroPart(which);
    const bool wasVisible = isVisible(bubble);
    show(bubble, wanted);
    if (bubble && wanted) {
        putOnBone(bubble, heroBone);
        bubble->data->renderCallBack = xFXBubbleRender;
        popsWhenHidden |= isVisible(bubble) && !wasVisible;
    }
}

/// The tongue has a table of its own, with a state for each of the hero's in which it shows.
void updateTongue(const xAnimSingle& heroLayer) {
    xModelInstance* tongue = player.heroPart(HeroPart::Tongue);
    if (!tongue) {
        return;
    }
    xAnimState* state = tongue->anim && heroLayer.state
                            ? xAnimTableGetStateID(tongue->anim->table, heroLayer.state->id)
                            : nullptr;
    if (!state) {
        tongue->flags = {};
        return;
    }

    // Assigned, not added, so Evaluate is off: the pose is worked out below instead, at the hero's
    // own time, with an update of 0 seconds.
    tongue->flags = ModelFlag::Visible;
    xAnimSingle& layer = tongue->anim->singles[0];
    xAnimPlaySetState(&layer, state, heroLayer.zoru);
    if (state->file && state->file->gridSize[0] == 3) {
        // The blend position runs from 0 to 2 over three columns, so a lean of 0 gives 1, the
        // middle one.
        layer.bilinear[0] = 1.0f + player.slideLean;
    }
    xAnimPlayUpdate(tongue->anim, 0.0f);
    xAnimPlayEval(tongue->anim);
    putOnBone(tongue, bone::tongue);
}

/// Hands the drawing over from one twin to the other. Only the wand may be off altogether.
void handOver(HeroPart from, HeroPart to, bool always) {
    xModelInstance* giver = player.heroPart(from);
    xModelInstance* taker = player.heroPart(to);
    if (giver && taker) {
        // Has to come before the giver is cleared, whose visibility it reads. Counting the taker's
        // own as well lets a repeated call change nothing: a wand already handed over stays on.
        setFlags(taker, ModelFlag::Visible, always || isVisible(giver) || isVisible(taker));
        giver->flags.clear(ModelFlag::Visible);
    }
}

void useShadowModel(bool on) {
    if (playerWears(Character::Corvel)) {
        for (const auto [drawn, shadow] : shadowTwins) {
            handOver(on ? drawn : shadow, on ? shadow : drawn, drawn != HeroPart::Wand);
        }
    } else if (playerWears(Character::Tewla)) {
        // No twins here: the see-through second instance is just left out while the shadow model
        // is in use.
        setFlags(player.ent.model->next, ModelFlag::Visible, !on);
    }
}

}  // namespace

void zEntPlayerUpdateModel() {
    if (playerWears(Character::Corvel)) {
        zEntPlayerUpdateModelQZ();
    }
}

void zEntPlayerUpdateModelQZ() {
    const xAnimSingle& layer = playerLayer();
    const float time = layer.zoru;

    for (const HeroPart which : {HeroPart::Body, HeroPart::ArmL, HeroPart::ArmR}) {
        if (xModelInstance* part = player.heroPart(which)) {
            part->flags.set(fullyOn);
            xModelSetFrame(part, xEntGetFrame(&player.ent));
        }
    }
    setFlags(player.heroPart(HeroPart::Ass), fullyOn,
             zGameExtras_CheatFlags().has(CheatFlag::NoPants));
    setFlags(player.heroPart(HeroPart::Underwear), fullyOn, false);
    show(player.wandModel,
         player.spinActive || playerStateIs(animState::bbashStart01, animState::bbounceStrike01,
                                            animState::bbounceStart01, animState::bbounceAttack01));
    updateTongue(layer);

    // The helmet forms 0.1 seconds into the start and lasts through the attack. Any other state
    // hides it, which is what lets it pop.
    const bool bashing = (playerStateIs(animState::bbashStart01) && time >= 0.1f) ||
                         playerStateIs(animState::bbashAttack01);
    updateBubble(HeroPart::BubbleHelmet, bone::helmet, bashing, player.helmetPop);

    for (const Shoe& shoe : shoes) {
        const bool bouncing = (playerStateIs(animState::bbounceStart01) && time >= shoe.formsAt) ||
                              playerStateIs(animState::bbounceAttack01) ||
                              (playerStateIs(animState::bbounceStrike01) && time <= shoe.burstsAt);
        updateBubble(shoe.part, shoe.bone, bouncing, player.shoePop);
    }
}

void zEntPlayerUpdateModelTewla() {
    xModelInstance* tewla = player.ent.model;
    setFlags(tewla, fullyOn, true);
    setFlags(tewla->next, fullyOn, true);

    xModelInstance* sled = chainInstance(tewla, 2);
    if (sled && sPlayer.track.tslide_ground) {
        show(sled, true);
        xModelSetFrame(sled, xModelGetFrame(tewla));
    } else {
        // Clears Evaluate too, unlike show(), so the sled again needs two calls to appear when the
        // next slide begins.
        setFlags(sled, fullyOn, false);
    }
}

void zEntPlayerCheckHelmetPop() {
    xModelInstance* helmet = player.heroPart(HeroPart::BubbleHelmet);
    if (player.helmetPop && helmet && !isVisible(helmet)) {
        // updateBubble() doesn't move an unwanted bubble, so the helmet is put on its bone again
        // to burst where the head is now.
        zFX_SpawnBubbleHit(putOnBone(helmet, bone::helmet) + g_Y3 * 0.35f, 50);
        player.helmetPop = false;
    }
}

void zEntPlayerCheckShoePop() {
    if (!player.shoePop) {
        return;
    }
    // `shoePop` serves both shoes and is tested once, ahead of the loop, so two shoes hidden in
    // the same frame both burst though the first clears it.
    for (const Shoe& shoe : shoes) {
        xModelInstance* part = player.heroPart(shoe.part);
        if (part && !isVisible(part)) {
            zFX_SpawnBubbleHit(putOnBone(part, shoe.bone), 10);
            player.shoePop = false;
        }
    }
}

void zEntPlayer_ShadowModelEnable() {
    useShadowModel(true);
}

void zEntPlayer_ShadowModelDisable() {
    useShadowModel(false);
}
