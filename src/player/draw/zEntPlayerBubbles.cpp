// Most bubbles come from the particle tanks. Where those are switched off, an emitter stands in.

#include <array>

#include "effects/emitters/xParEmitter.h"
#include "effects/game/zFXBubbles.h"
#include "effects/tanks/zParPTank.h"
#include "foundation/math/xVec3.h"
#include "foundation/memory/xMemMgr.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/zPlayerRig.h"
#include "player/zPlayerState.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"

namespace {

namespace bone = playerRig::heroBone;

constexpr zPlayerRecord& player = globals.player;

/// Lets an emitter fire at most every fiftieth of a second.
class EmitClock {
public:
    // The time beyond the limit is dropped, not carried. At 60 frames a second the sum is 0.017,
    // then 0.033, so it fires on every second frame; at 30 it fires on each.
    bool ticks(float dt) {
        sinceLast_ += dt;
        if (sinceLast_ <= 0.02f) {
            return false;
        }
        sinceLast_ = 0.0f;
        return true;
    }

private:
    float sinceLast_ = 0.0f;
};

// Each effect has its own clock, so that one firing does not hold back another.
EmitClock sLastSpringboardBubbleEmit;
EmitClock sLastBubbleEmit;
EmitClock sLastInvulnEmit;

/// Where, and in which frame, the wand last blew bubbles.
xVec3 last_center;
u32 last_frame = 0;

/// Random on each axis, within a cube of that edge around 0.
xVec3 jitter(float edge) {
    return xVec3{xurand() - 0.5f, xurand() - 0.5f, xurand() - 0.5f} * edge;
}

void setConstant(xParInterp& value, float constant) {
    value.set(constant, constant, 1.0f, ParInterpMode::ConstA);
}

// The flags name the fields that are filled in. setSpray and setSizes add their own flags to
// these, so they must come after this call and before emit.
xParEmitterCustomSettings launch(const xVec3& pos, const xVec3& velocity, float life) {
    xParEmitterCustomSettings settings;
    settings.flags = {ParCustomFlag::Position, ParCustomFlag::Velocity, ParCustomFlag::Life};
    settings.pos = pos;
    settings.vel = velocity;
    setConstant(settings.life, life);
    return settings;
}

void setSpray(xParEmitterCustomSettings& settings, float rate, float coneAngle) {
    settings.flags.set({ParCustomFlag::Rate, ParCustomFlag::VelocityAngle});
    setConstant(settings.rate, rate);
    settings.velAngleVariation = coneAngle;
}

void setSizes(xParEmitterCustomSettings& settings, float birth, float death) {
    settings.flags.set({ParCustomFlag::SizeBirth, ParCustomFlag::SizeDeath});
    setConstant(settings.sizeBirth, birth);
    setConstant(settings.sizeDeath, death);
}

void emit(xParEmitter* emitter, xParEmitterCustomSettings& settings, float dt) {
    if (emitter) {
        xParEmitterEmitCustom(emitter, dt, &settings);
    }
}

void emitSpinBubble(const xVec3& pos, const xVec3& velocity, float coneAngle, float dt) {
    const float size = 0.05f + 0.15f * xurand();
    xParEmitterCustomSettings settings = launch(pos, velocity, 1.0f);
    setSpray(settings, 100.0f, coneAngle);
    setSizes(settings, size, 1.2f * size);
    emit(sPlayer.assets.sEmitSpinBubbles, settings, dt);
}

void maybeTrailBubbleUnder(const xModelInstance* model) {
    // Half of the low byte's 256 values pass, which makes it an even chance on each call.
    if ((xrand() & 0xFF) < 0x80) {
        zFX_SpawnBubbleTrail(xModelGetFrame(model).pos - g_Y3 * 0.5f, 1);
    }
}

}  // namespace

WandEnds zEntPlayerWandEnds() {
    xModelInstance* wand = player.wandModel;
    if (!wand->flags.has(ModelFlag::Evaluate)) {
        // It has been left out of the evaluation since the last reset.
        wand->flags.set(ModelFlag::Evaluate);
        // The tags below are placed by the wand's matrices, which must be brought up to date
        // first. With the flag now set, another call before the next reset skips this.
        xModelEvalSingle(wand);
    }
    WandEnds ends;
    iModelTagEval(wand->data, player.wandTag0, wand->mat, ends.neck);
    iModelTagEval(wand->data, player.wandTag1, wand->mat, ends.tip);
    return ends;
}

// Spreads the bubbles along the path the wand has swept since the last call, so that a fast swing
// leaves a line and not separate clumps.
void zEntPlayer_SpawnWandBubbles(const xVec3& center, u32 count) {
    // After a gap of more than five frames the old centre belongs to an earlier swing, and bubbles
    // would streak across from there. A point a quarter of a unit behind the wand stands in for
    // it.
    if (gFrameCount - last_frame > 5) {
        last_center = center - xModelGetFrame(player.wandModel).at * 0.25f;
    }
    const xVec3 swept = center - last_center;
    // A count of 0 asks for the default, and must be replaced before it sizes the block.
    count = count != 0 ? count : 3;

    // One block holds both arrays, positions first, so a single pop frees it. If there is no
    // memory the bubbles are skipped, but the centre and frame are still recorded for the next
    // call.
    if (void* block = xMemPushTemp(2 * count * sizeof(xVec3))) {
        xVec3* positions = static_cast<xVec3*>(block);
        xVec3* velocities = positions + count;
        for (u32 i = 0; i < count; ++i) {
            // With a count of 4 the places are 0, 1/4, 1/2 and 3/4 of the way. The new centre is
            // left out because the next call starts from it.
            positions[i] = last_center + swept * (static_cast<float>(i) / count) + jitter(0.125f);
            // Up to five times the sweep, so a faster swing throws the bubbles harder.
            velocities[i] = swept * (5.0f * xurand());
            velocities[i] += jitter(0.25f);
        }
        zParPTankSpawnBubbles(positions, velocities, count, 1.0f);
        xMemPopTemp(block);
    }
    last_center = center;
    last_frame = gFrameCount;
}

void zEntPlayerEmitTongueBubbles() {
    const xModelInstance* tongue = player.heroPart(HeroPart::Tongue);
    if (tongue && tongue->flags.has(ModelFlag::Visible)) {
        maybeTrailBubbleUnder(tongue);
    }
}

void zEntPlayerEmitSlideBubbles() {
    maybeTrailBubbleUnder(player.ent.model);
}

void zEntPlayer_SpringboardFX(xEnt* ent, float dt) {
    // Bubbles appear only on the way up from a bounce, and stop as soon as he starts to fall.
    if (!player.bounceLatch || ent->frame->vel.y < 0.0f) {
        return;
    }
    const xMat4x3& model = xEntGetFrame(ent);
    if (!gPTankDisable) {
        zFX_SpawnBubbleTrail(model.pos, 3);
    } else if (sLastSpringboardBubbleEmit.ticks(dt)) {
        emitSpinBubble(model.pos + model.right * 0.15f + g_Y3 * 1.5f, g_X3, twoPi, dt);
    }
}

void zEntPlayerSpinBubbles(const WandEnds& wand, float dt) {
    const xVec3 source = wand.bubbleSource();
    if (!gPTankDisable) {
        zEntPlayer_SpawnWandBubbles(source, 3);
    } else if (sLastBubbleEmit.ticks(dt)) {
        // The height is dropped, so the bubbles leave the hero sideways whether the wand is above
        // or below his middle.
        const xVec3 outward = (source - xEntGetPos(&player.ent)).horizontal();
        emitSpinBubble(source, outward * 0.4f, 0.4712389f, dt);
    }
}

void zEntPlayerContrails() {
    constexpr std::array bones = {bone::leftHand, bone::rightHand, bone::leftFoot, bone::rightFoot};
    // Both arrays take their length from the list of bones, so another bone needs no other change.
    xVec3 positions[bones.size()];
    xVec3 velocities[bones.size()];
    for (std::size_t i = 0; i < bones.size(); ++i) {
        positions[i] = xModelGetBoneLocation(player.ent.model, bones[i]) + jitter(0.1f);
        velocities[i] = jitter(0.2f);
    }
    zParPTankSpawnBubbles(positions, velocities, bones.size(), 1.0f);
}

void zEntPlayerStunBubbles(const xVec3& center) {
    if (!gPTankDisable) {
        zFX_SpawnBubbleSlam(center, 24, 0.15f, 12.0f, 2.0f);
        return;
    }
    constexpr int ringCount = 100;
    // One launch every 3.6 degrees, each with a speed of 4 outwards and 1.25 up: number 25 leaves
    // along z alone. No frame time is passed in, so the nominal step stands in for it.
    for (int i = 0; i < ringCount; ++i) {
        const float angle = twoPi * i / ringCount;
        xParEmitterCustomSettings settings =
            launch(center, {4.0f * icos(angle), 1.25f, 4.0f * isin(angle)}, 1.0f);
        setSizes(settings, 0.05f, 0.25f);
        emit(sPlayer.assets.gEmitBFX, settings, nominalFrameStep);
    }
}

void zEntPlayerSundaeFX(xEnt* ent, float dt) {
    if (!sLastInvulnEmit.ticks(dt)) {
        return;
    }
    const xMat4x3& model = xEntGetFrame(ent);
    // His predicted motion is added so that the cloud keeps up with him as he runs; the right and
    // facing axes push it out to one side in front.
    const xVec3 velocity = player.predictedDir * player.predictedSpeed + model.right + model.at;
    xParEmitterCustomSettings settings =
        launch(xEntGetCenter(ent), velocity, LERP(xurand(), 1.5f, 2.0f));
    setSpray(settings, 150.0f, 0.075f);
    emit(sPlayer.assets.sEmitStankBreath, settings, dt);
}
