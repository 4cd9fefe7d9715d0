// The missile's wake: three lines of bubbles and two glowing ribbons.

#include "effects/game/zFXBubbles.h"
#include "effects/trails/xFXRibbon.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "platform/base/convert.h"
#include "player/cruise/cruiseEffects.h"
#include "player/cruise/cruiseShared.h"
#include "render/model/xModel.h"

namespace cruise_bubble {
namespace {

// All of the wake hangs from this one bone: update_trail reads its pose through trailBoneMat, and
// the bubble lines and ribbons are set out along its right axis.
constexpr u32 trailBone = 8;

// Under the additive blend that reset_wake_ribbons chooses, the last node adds nothing, being
// black at alpha 0, so the ribbon fades out without a visible end.
constexpr xFXRibbon::curve_node wake_ribbon_curve[] = {
    {0.0f, {255, 255, 255, 100}, 0.3f},
    {1.0f, {0, 0, 0, 0}, 1.0f},
};

constexpr xFXRibbon::curve_node cheat_wake_ribbon_curve[] = {
    {0.0f, {255, 155, 155, 100}, 0.5f},
    {1.0f, {0, 0, 0, 0}, 2.0f},
};

xFXRibbon wake_ribbon[2];

xMat4x3 trailBoneMat() {
    xMat4x3 bone;
    xModelGetBoneMat(bone, shared.missile_instance, trailBone);
    return bone;
}

// The fraction of a bubble left over is carried to the next call. At a bubble_rate of 90 and a
// step of 1/60 s, 1.5 is added: one bubble goes out on each of the three lines, 0.5 stays, and the
// next step gives two.
void addBubbles(const xMat4x3& from, const xMat4x3& to, float seconds) {
    const auto& tuning = current_tweak->trail;
    shared.bubble_carry += seconds * tuning.bubble_rate;
    const u32 count = saturate<u32>(shared.bubble_carry);
    if (count == 0) {
        return;
    }
    shared.bubble_carry -= static_cast<float>(count);
    for (const float side : {0.0f, tuning.bubble_emit_radius, -tuning.bubble_emit_radius}) {
        zFX_SpawnBubbleTrail(from.pos + from.right * side, to.pos + to.right * side, count, &g_O3,
                             nullptr);
    }
}

void addJoints(const xMat4x3& at) {
    Flags<RibbonJointFlag> flags;
    // The break keeps a new trail from being joined to joints that an earlier one left in the
    // ribbons, as stop_trail does not empty them.
    flags.set(RibbonJointFlag::Break, shared.flags.has(Flag::NewStrip));
    const xVec3 offset = at.right * current_tweak->trail.wake_emit_radius;
    wake_ribbon[0].insert(at.pos + offset, at.right, 1.0f, 1.0f, flags);
    wake_ribbon[1].insert(at.pos - offset, -at.right, 1.0f, 1.0f, flags);
}

/// One at least, however short the frame.
int samplesDue(float dt) {
    // At a sample_rate of 30, a frame of 0.05 s gives 1.5: one sample, with 0.5 kept. A frame of
    // 1/60 s gives only 0.5, so the forced sample uses the fraction up and the carry returns to 0.
    shared.sample_carry += dt * current_tweak->trail.sample_rate;
    const int count = saturate<int>(shared.sample_carry);
    shared.sample_carry = count > 0 ? shared.sample_carry - static_cast<float>(count) : 0.0f;
    return count > 0 ? count : 1;
}

}  // namespace

void init_wake_ribbons() {
    wake_ribbon[0].init("Wake Ribbon 0", "Player|Cruise Bubble|Wake Ribbon 0|");
    wake_ribbon[1].init("Wake Ribbon 1", "Player|Cruise Bubble|Wake Ribbon 1|");
    reset_wake_ribbons();
}

// The curve depends on the Cheat flag, so launch calls this again once it has set that flag.
void reset_wake_ribbons() {
    for (xFXRibbon& ribbon : wake_ribbon) {
        ribbon.cfg = {.life = 3.0f,
                      .srcBlend = RwBlendFunction::SrcAlpha,
                      .destBlend = RwBlendFunction::One,
                      .pivot = 1.0f};
        ribbon.set_texture(effectTexture::lightning);
        ribbon.set_curve(shared.flags.has(Flag::Cheat) ? cheat_wake_ribbon_curve
                                                       : wake_ribbon_curve);
        ribbon.refresh_config();
    }
}

void start_trail() {
    if (shared.flags.has(Flag::Trail)) {
        return;
    }
    // The previous pose starts at the bone's present one, so the first update does not draw a line
    // from where the last trail ended. A call while the trail runs returns above and leaves the
    // carries alone.
    shared.flags.set({Flag::Trail, Flag::NewStrip});
    shared.bubble_carry = shared.sample_carry = 0.0f;
    shared.trail_prev_mat = trailBoneMat();
    shared.trail_prev_rot = xQuatFromMat(shared.trail_prev_mat);
}

void stop_trail() {
    shared.flags.clear(Flag::Trail);
}

void update_trail(float dt) {
    if (!shared.flags.has(Flag::Trail)) {
        return;
    }
    const int samples = samplesDue(dt);
    // samplesDue returns at least 1, so the division is defined. With three samples the shares are
    // 1/3, 2/3 and 1, and each gets a third of dt, which keeps the bubble count true to the whole
    // frame.
    const float step = 1.0f / static_cast<float>(samples);
    const xMat4x3 bone = trailBoneMat();
    const xQuat rotation = xQuatFromMat(bone);

    xMat4x3 from = shared.trail_prev_mat;
    for (int sample = 1; sample <= samples; ++sample) {
        const float share = static_cast<float>(sample) * step;
        xMat4x3 to;
        xQuatToMat(xQuatSlerp(shared.trail_prev_rot, rotation, share), to);
        to.pos = LERP(share, shared.trail_prev_mat.pos, bone.pos);
        addBubbles(from, to, dt * step);
        addJoints(to);
        from = to;
    }

    // Stored only after the loop, because every sample interpolates from the old pose.
    shared.trail_prev_mat = bone;
    shared.trail_prev_rot = rotation;
    shared.flags.clear(Flag::NewStrip);
}

}  // namespace cruise_bubble
