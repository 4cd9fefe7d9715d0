/// The jellyfish's body: its points, how it pushes and hurts the player, the parts of its model
/// and of the curtain before it, and the red blink of a hit.

#include <cassert>

#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "player/zEntPlayerDamage.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using medusor::tweak;

/// The panels of the curtain between the camera and the boss, which fade in the fight.
constexpr int nearPanels[] = {2, 4};

/// Each model part's atomic is found by the culling this much further out than its own sphere.
constexpr float boundingSphereGrowth = 10.0f;

/// Below this the bell lies on the floor, and the player is held further off.
constexpr float lyingLowHeight = 2.0f;

// Used for both the level and the upward share in get_away(), which makes its result a unit vector
// 45 degrees above the floor.
constexpr float sin45 = 0.70710677f;

// A null part is passed over, because load_model() leaves null entries when the boss's chain is
// shorter than expected.
void setShown(xModelInstance* part, bool visible, bool evaluated) {
    if (!part) {
        return;
    }
    part->flags.set(ModelFlag::Visible, visible);
    part->flags.set(ModelFlag::Evaluate, evaluated);
}

void setAlpha(xModelInstance* part, float alpha) {
    if (part) {
        part->alpha = alpha;
    }
}

/// Keeps the first instances of `chain` in `parts`, and says how many there were.
template <int count>
int keepChain(xModelInstance* chain, xModelInstance* (&parts)[count]) {
    int found = 0;
    for (xModelInstance* part = chain; part && found < count; part = part->next) {
        parts[found++] = part;
    }
    // The rest are set to null, so that later code can test an entry instead of remembering how
    // many were found.
    for (int index = found; index < count; ++index) {
        parts[index] = nullptr;
    }
    // Counting stops at the size of the array, so a longer chain gives the same answer as one that
    // just fills it.
    return found;
}

}  // namespace

// Points.

xVec3 zNPCMedusor::bellOffset() const {
    assert(model);
    if (model->boneCount < bellBone) {
        return {};
    }
    return model->mat[bellBone].pos;
}

xVec3 zNPCMedusor::get_bottom() const {
    return xEntGetPos(this);
}

// The bound's centre in the world: the root, plus the bell bone's offset from it, plus the
// configured centre. It therefore follows the bell as the animation moves it, while get_bottom()
// stays at the root.
xVec3 zNPCMedusor::get_center() const {
    return get_bottom() + bellOffset() + cfg_npc->BoundMainCenter;
}

/// Along the bell, which lies above the root.
void zNPCMedusor::BUpdate(const xVec3& pos) {
    zNPCSubBoss::BUpdate(pos + bellOffset());
}

// The direction in which a hit throws the player: level from the boss to the player, then tilted
// up. For a level offset of (3, 0, 4) the length is 5 and the result is about (0.42, 0.71, 0.57).
xVec3 zNPCMedusor::get_away() const {
    xVec3 away = globals.player.ent.bound.center() - bound.center();
    away.y = 0.0f;
    const float length2 = away.length2();
    // Almost straight above or below the boss there is no level direction to normalize, so the
    // throw goes straight up.
    if (length2 < 0.001f) {
        return g_Y3;
    }
    const float length = std::sqrt(length2);
    return {sin45 * away.x / length, sin45, sin45 * away.z / length};
}

// Keeps the player outside an upright cylinder round the bell. Only x and z count, so height gives
// no way past it. An immune player isn't held off.
void zNPCMedusor::repel_player() {
    if (gPlayerDamageImmune) {
        return;
    }
    xEnt& player = globals.player.ent;
    xVec3 offset = xEntGetPos(&player) - get_center();
    offset.y = 0.0f;
    const xSphere& own = bound.sphere;
    // Measures how far the lowest point of the bound is above the root.
    const bool lowered = own.center.y - own.r - get_bottom().y < lyingLowHeight;
    const float radius = lowered ? tweak.repel_radius_ground : tweak.repel_radius;
    const float distance2 = offset.length2();
    // At the very centre there is no direction to push in, and dividing by the distance would
    // fail. At or beyond the radius nothing needs doing.
    if (std::fabs(distance2) <= 0.00001f || distance2 >= radius * radius) {
        return;
    }
    const float distance = std::sqrt(distance2);
    const xVec3 out = offset / distance;
    xVec3& vel = player.frame->vel;
    const float inward = vel.dot(out);
    // Only the part of the velocity that heads inward is removed, so the player can still slide
    // round the boss or walk away. With `out` (1, 0, 0), a velocity of (-3, 0, 2) becomes (0, 0,
    // 2).
    if (inward < 0.0f) {
        vel -= out * inward;
    }
    xVec3& position = xEntGetPos(&player);
    // Puts the player exactly on the radius: at distance 3 with radius 5, it moves 2 outward.
    position += out * (radius - distance);
    // The frame's matrix gets the new position too, so that the two agree for the rest of the
    // frame.
    player.frame->mat.pos = position;
}

// The throw replaces the player's velocity instead of adding to it, so its strength doesn't depend
// on how the player was moving.
void zNPCMedusor::hurtPlayer(float knockBack) {
    const xVec3 push = get_away() * knockBack;
    globals.player.ent.frame->vel = push;
    zEntPlayer_Damage(this, 1);
}

// At most one attack hurts the player in a call. The wave is tested before the tentacles and those
// before the ambient rings, so when several touch at once the earliest in this order sets the
// knock-back.
void zNPCMedusor::check_player_damage() {
    if (gPlayerDamageImmune) {
        return;
    }
    if (apply_wave_damage()) {
        hurtPlayer(tweak.wave_ring.knock_back);
    } else if (apply_tentacle_damage()) {
        hurtPlayer(tweak.tentacle.knock_back);
    } else if (apply_ambient_damage()) {
        hurtPlayer(tweak.ambient_ring.knock_back);
    }
}

// The model and the curtain.

void zNPCMedusor::load_model() {
    const int found = keepChain(model, modelParts);
    const char* package = xSTPackageOf(id);
    if (found < modelPartCount) {
        reportProblem(
            "%s: the jellyfish boss %08X has %d models in its chain, not %d; it shows "
            "only those it has",
            package, id, found, modelPartCount);
    }
    assert(model);  // An NPC without a model is left out of the scene.
    if (model->boneCount < bellBone) {
        reportProblem(
            "%s: the jellyfish boss %08X's model has no bone %d; its bell is taken to "
            "lie at its root",
            package, id, bellBone);
    }
    for (const ModelPart part :
         {ModelPart::Resting, ModelPart::RestingExtra, ModelPart::Always, ModelPart::Fighting}) {
        if (xModelInstance* instance = modelParts[static_cast<int>(part)]) {
            // This adds to the radius held in the model's data, so a second call on the same data
            // would grow it again.
            instance->data->boundingSphere.radius += boundingSphereGrowth;
        }
    }
    // Neither show_shower_model() nor show_attack_model() touches this part, so it keeps this
    // state through both.
    setShown(modelParts[static_cast<int>(ModelPart::Always)], true, true);
}

void zNPCMedusor::show_shower_model() {
    setShown(modelParts[static_cast<int>(ModelPart::Resting)], true, true);
    setShown(modelParts[static_cast<int>(ModelPart::RestingExtra)], true, true);
    setShown(modelParts[static_cast<int>(ModelPart::Fighting)], false, false);
}

void zNPCMedusor::show_attack_model() {
    // Hidden but still evaluated, unlike the extra resting part, which is switched off altogether.
    setShown(modelParts[static_cast<int>(ModelPart::Resting)], false, true);
    setShown(modelParts[static_cast<int>(ModelPart::RestingExtra)], false, false);
    setShown(modelParts[static_cast<int>(ModelPart::Fighting)], true, true);
}

void zNPCMedusor::load_curtain_model() {
    curtain = entityCast(zSceneFindObject(xStrHash(medusor::curtainName)));
    const char* package = xSTPackageOf(id);
    if (!curtain) {
        // Clears every entry, so that fade_curtain() and reset_curtain() do nothing when there is
        // no curtain.
        keepChain(static_cast<xModelInstance*>(nullptr), curtainParts);
        reportProblem("%s: the jellyfish boss %08X finds no \"%s\"; it fights without one", package,
                      id, medusor::curtainName);
        return;
    }
    const int found = keepChain(curtain->model, curtainParts);
    if (found < curtainPartCount) {
        reportProblem("%s: \"%s\" has %d models in its chain, not %d; only those it has fade",
                      package, medusor::curtainName, found, curtainPartCount);
    }
}

void zNPCMedusor::fade_curtain() {
    for (const int panel : nearPanels) {
        setAlpha(curtainParts[panel], tweak.fade_obstructions);
    }
}

void zNPCMedusor::reset_curtain() {
    for (const int panel : nearPanels) {
        setAlpha(curtainParts[panel], 1.0f);
    }
}

// The blink.

void zNPCMedusor::start_blink() {
    // Starting again during a blink begins the whole series anew at full strength.
    blinking = true;
    blinkTimer = 0.0f;
    blinkCount = 0;
    model->flags.set(ModelFlag::Tinted);
}

void zNPCMedusor::update_blink(float dt) {
    if (!blinking) {
        return;
    }
    // The duration covers the whole series, so each blink gets an equal share: 1 second for 4
    // blinks gives 0.25 seconds each.
    const float period = tweak.blink.duration / static_cast<float>(tweak.blink.amount);
    if (blinkTimer >= period) {
        blinkTimer = 0.0f;
        ++blinkCount;
        // After the last blink the multipliers and alpha return to 1 and the tint flag is cleared
        // on every part, since the loop below sets them on the whole chain.
        if (blinkCount >= tweak.blink.amount) {
            blinking = false;
            for (xModelInstance* part = model; part; part = part->next) {
                part->redMultiplier = part->greenMultiplier = part->blueMultiplier = 1.0f;
                part->alpha = 1.0f;
                part->flags.clear(ModelFlag::Tinted);
            }
            return;
        }
    }
    const float fade = 1.0f - blinkTimer / period;
    const float weakening = 1.0f - static_cast<float>(blinkCount) * tweak.blink.drop_off;
    // Each blink fades from its peak to nothing, and each peak is lower than the last by
    // `drop_off`. Halfway through the third blink, with a drop-off of 0.25, this is 0.5 * 0.5 =
    // 0.25. The floor of 0 matters once the drop-offs add up to more than 1.
    blinkStrength = std::max(fade * weakening, 0.0f);
    // Blends from 1, which leaves a channel unchanged, to the target. At strength 0.25 a target of
    // 0.2 gives 0.05 + 0.75 = 0.8.
    const auto towards = [&](float target) {
        return blinkStrength * target + (1.0f - blinkStrength);
    };
    for (xModelInstance* part = model; part; part = part->next) {
        part->flags.set(ModelFlag::Tinted);
        part->redMultiplier = towards(tweak.blink.color[0]);
        part->greenMultiplier = towards(tweak.blink.color[1]);
        part->blueMultiplier = towards(tweak.blink.color[2]);
        part->alpha = towards(tweak.blink.color[3]);
    }
    // Advanced after the colours are set, so the first update of a blink shows its full peak.
    blinkTimer += dt;
}
