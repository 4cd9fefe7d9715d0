// The lasso's shape. Points are relative to the anchor unless they are said to be in the world.

#include "player/lasso/zLasso.h"

#include <algorithm>
#include <numeric>

#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/kit/texture.h"
#include "player/zPlayerModelNames.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "world/entity/xEnt.h"

namespace {

using enum LassoFlag;

/// Lets the whirl of the rope be heard once a turn.
bool negativeHondaX = true;

// The anchor has to be up to date before this is called, since it is subtracted from the hand's
// place in the world.
xVec3 handOn(const zLasso& lasso, const xModelInstance& model) {
    xVec3 hand;
    iModelTagEval(model.data, lasso.tag, model.mat, hand);
    return hand - lasso.anchor;
}

// Overwrites the oldest entry and turns the index instead of moving the points. With five slots in
// the order 0 1 2 3 4, the hand goes into slot 4 and the order becomes 4 0 1 2 3, so slot 3 is
// next.
void rememberHand(zLasso& lasso, const xVec3& hand) {
    const u8 slot = lasso.reindex[zLasso::handHistory - 1];
    lasso.lastRefs[slot] = hand;
    for (int age = 0; age < zLasso::handHistory; ++age) {
        lasso.reindex[age] = (slot + age) % zLasso::handHistory;
    }
}

// Relies on crNormal having unit length.
xVec3 inLoopPlane(const zLasso& lasso, const xVec3& v) {
    return v - lasso.crNormal * lasso.crNormal.dot(v);
}

/// A taut rope draws the loop shut.
void radiusFollowsSlack(zLasso& lasso, float dt) {
    // The balance is at a slack of 0.75. A slack of 0 shrinks the radius by 1.5 a second, and a
    // slack of 1 widens it by 0.5.
    lasso.crRadius = std::max(lasso.crRadius - 2.0f * (0.75f - lasso.crSlack) * dt, 0.0f);
}

/// Per frame, not per second, like the next.
void centerFollowsHand(zLasso& lasso, const xVec3& hand) {
    // The present hand is not yet in the history, so this spans five updates. Each step of the
    // hand is therefore counted five times at a fifth, and the center ends up moving just as far.
    lasso.crCenter += (hand - pastHand(lasso, 4)) * 0.2f;
}

/// The loop tips into the plane in which the hand moves.
void normalFollowsHand(zLasso& lasso) {
    const xVec3 motion = pastHand(lasso, 0) - pastHand(lasso, 1);
    // Motion within the loop's plane changes nothing. With the normal at (0, 1, 0), a motion of
    // (0.1, 0.1, 0) tips it to about (-0.08, 1, 0).
    lasso.crNormal -= motion * (1.1f * lasso.crNormal.dot(motion.normal()));
    xVec3Normalize(lasso.crNormal, lasso.crNormal);
}

void playWindUp(const zLasso& lasso, float hondaX) {
    if (negativeHondaX && hondaX > 0.0f) {
        xSndPlay3D(xStrHash(worldSound::ropeWindup), xSndEffectVolume, 0.0f, 0,
                   SoundFlag::OncePerParent, &lasso.anchor, 100.0f, sound_category::Effects, 0.0f);
    }
    // Zero leaves the side as it was, so a run of -0.2, 0, 0.3 plays the sound once, at 0.3.
    if (hondaX != 0.0f) {
        negativeHondaX = hondaX < 0.0f;
    }
}

void hondaTrailsHand(zLasso& lasso, const xVec3& hand) {
    const xVec3 trail =
        (pastHand(lasso, 0) * 4.0f + pastHand(lasso, 1) * 2.0f + pastHand(lasso, 2)) / 7.0f;
    // Points from the hand back to where it has lately been, with newer places weighing more, so
    // the honda lags behind the whirl.
    const xVec3 spoke = inLoopPlane(lasso, trail - hand).normal() * lasso.crRadius;
    playWindUp(lasso, spoke.x);
    lasso.honda = lasso.crCenter + spoke;
}

void hondaFacesHand(zLasso& lasso, const xVec3& hand) {
    xVec3 spoke = inLoopPlane(lasso, hand - lasso.crCenter);
    // With the hand right over the center there is no direction to take, so one across the normal
    // is used: (0, 1, 0) gives (1, 0, 0).
    if (spoke.length2() < 0.00001f) {
        spoke = {lasso.crNormal.y, -lasso.crNormal.x, 0.0f};
    }
    lasso.honda = lasso.crCenter + xVec3Normalized(spoke) * lasso.crRadius;
}

void placeHonda(zLasso& lasso, const xVec3& hand, LassoFlag trails) {
    if (lasso.flags.has(trails)) {
        hondaTrailsHand(lasso, hand);
    } else {
        hondaFacesHand(lasso, hand);
    }
}

/// The rope goes slack as it shortens, and is taken in again with time.
void slackFollowsRope(zLasso& lasso, float dt) {
    // If the rope shortens by 0.1 during a dt of 0.1, the slack rises by 0.2 and loses 0.06.
    const float change = 2.0f * (lasso.lastDist - lasso.currDist) - 0.6f * dt;
    lasso.crSlack = range_limit(lasso.crSlack + change, 0.0f, 1.0f);
}

void shapeLoopInPhase(zLasso& lasso, const xVec3& hand, float progress, float dt) {
    if (lasso.flags.has(RadiusFollowsSlack)) {
        radiusFollowsSlack(lasso, dt);
    } else {
        lasso.crRadius = LERP(progress, lasso.stRadius, lasso.tgRadius);
    }
    if (lasso.flags.has(CenterFollowsHand)) {
        centerFollowsHand(lasso, hand);
    } else {
        // Both ends are in the world, so the owner's walking does not drag the path along.
        lasso.crCenter = LERP(progress, lasso.stCenter, lasso.tgCenter) - lasso.anchor;
    }
    if (lasso.flags.has(NormalFollowsHand)) {
        normalFollowsHand(lasso);
    } else {
        lasso.crNormal = xVec3Normalized(LERP(progress, lasso.stNormal, lasso.tgNormal));
    }
    // Comes last because the honda is placed from this update's radius, center and normal.
    placeHonda(lasso, hand, HondaTrails);
}

void updateInPhase(zLasso& lasso, const xVec3& hand, float dt) {
    lasso.secsLeft = std::max(lasso.secsLeft - dt, 0.0f);
    // This update still shapes the loop, at a progress of 1, so the targets are reached exactly.
    // The next one takes the other branch.
    lasso.flags.set(PhaseOver, lasso.secsLeft == 0.0f);
    const float progress = 1.0f - divideOr(lasso.secsLeft, lasso.secsTotal, 0.0f);

    // A guided loop keeps its own radius, center, normal and honda unchanged, while the slack goes
    // on.
    if (!lasso.flags.has(GuideShape)) {
        shapeLoopInPhase(lasso, hand, progress, dt);
    }
    if (lasso.flags.has(SlackFollowsRope)) {
        slackFollowsRope(lasso, dt);
    } else {
        lasso.crSlack = LERP(progress, lasso.stSlack, lasso.tgSlack);
    }
}

// There are no targets any more: what does not follow something keeps its last value. The center
// is relative to the anchor, so it then goes along with the owner.
void shapeLoopAfterPhase(zLasso& lasso, const xVec3& hand, float dt) {
    if (lasso.flags.has(ThenRadiusFollowsSlack)) {
        radiusFollowsSlack(lasso, dt);
    }
    if (lasso.flags.has(ThenCenterFollowsHand)) {
        centerFollowsHand(lasso, hand);
    }
    if (lasso.flags.has(ThenNormalFollowsHand)) {
        normalFollowsHand(lasso);
    }
    placeHonda(lasso, hand, ThenHondaTrails);
}

void updateAfterPhase(zLasso& lasso, const xVec3& hand, float dt) {
    if (!lasso.flags.has(ThenGuideShape)) {
        shapeLoopAfterPhase(lasso, hand, dt);
    }
    if (lasso.flags.has(ThenSlackFollowsRope)) {
        slackFollowsRope(lasso, dt);
    }
}

}  // namespace

// Has to come before zLasso_InitTimer, which reads the model and the tag.
void zLasso_Init(zLasso* lasso, xModelInstance* model, float x, float y, float z) {
    const auto* rope =
        xSTFindAsset(xStrHash(lassoRopeTexture)).object<RwTexture>(AssetType::Texture);
    sLassoRaster = rope ? rope->raster : nullptr;
    iModelTagSetup(lasso->tag, model->data, x, y, z);
    lasso->model = model;
}

void zLasso_InitTimer(zLasso* lasso, float seconds) {
    lasso->secsTotal = lasso->secsLeft = seconds;
    lasso->stRadius = lasso->tgRadius = lasso->crRadius = 0.0f;
    lasso->stSlack = lasso->tgSlack = lasso->crSlack = 0.0f;
    lasso->stNormal = lasso->tgNormal = lasso->crNormal = g_Y3;
    lasso->currDist = lasso->lastDist = 0.0f;
    lasso->anchor = xModelGetFrame(lasso->model).pos;
    lasso->honda = lasso->crCenter = handOn(*lasso, *lasso->model);
    // A history full of the present hand keeps the first updates from seeing a motion that did not
    // happen.
    std::ranges::fill(lasso->lastRefs, lasso->crCenter);
    std::iota(std::begin(lasso->reindex), std::end(lasso->reindex), u8{0});
}

// Targets start out equal to the present shape, so one that is not set afterwards holds still. The
// target center is not among them. The flags are not touched either, and zLasso_Update goes by
// PhaseOver, so the caller's new flags must leave that clear.
void zLasso_ResetTimer(zLasso* lasso, float seconds) {
    lasso->secsTotal = lasso->secsLeft = seconds;
    lasso->stRadius = lasso->tgRadius = lasso->crRadius;
    lasso->stSlack = lasso->tgSlack = lasso->crSlack;
    lasso->stNormal = lasso->tgNormal = lasso->crNormal;
    lasso->stCenter = lasso->crCenter + lasso->anchor;
}

void zLasso_Update(zLasso* lasso, xEnt* owner, float dt) {
    lasso->anchor = xEntGetPos(owner);
    const xVec3 hand = handOn(*lasso, *owner->model);
    if (lasso->flags.has(PhaseOver)) {
        updateAfterPhase(*lasso, hand, dt);
    } else {
        updateInPhase(*lasso, hand, dt);
    }
    // Stays last, since the shaping above takes entry 0 to be the previous update's hand.
    rememberHand(*lasso, hand);
}
