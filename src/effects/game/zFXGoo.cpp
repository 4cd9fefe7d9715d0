/*
 * Runs the goo models of a scene through liquid, freezing, frozen and melting, and lets the player
 * stand on what is frozen. zFXGooEnable fills a record in a fixed table, zFXGooFreeze restarts the
 * clock of a whole group, and zFXGooUpdate then advances clock, frost and waves each frame. The
 * render callback reads the same records through zFXGooFind, so what an update leaves there
 * decides what is drawn. zFXGoo_SceneEnter has to run before the models are enabled, since it
 * empties the table.
 */
#include "effects/game/zFXGoo.h"

#include <algorithm>
#include <cstdio>

#include "effects/game/zFXGooInstance.h"
#include "effects/weather/xClimate.h"
#include "foundation/math/xVec3.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "player/sound/zPlayerSoundNames.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zGoo.h"
#include "world/scene/zEnv.h"
#include "world/scene/zScene.h"

namespace {

constexpr std::array<GooWave, 2> defaultGooWarbc = {{{0.25f, 2.0f}, {0.25f, 1.2f}}};
// Above 0 because progressOfState divides by a state's duration.
constexpr float shortestState = 0.00001f;
// In the order of GooState. With these values a freeze lasts 2 + 15 + 2 = 19 seconds in all.
constexpr std::array<float, gooStateCount> defaultGooTimes = {shortestState, 2.0f, 15.0f, 2.0f};

constexpr float firstInnerRadius2 = 3.0f;
constexpr float firstOuterRadius2 = 4.0f;

// Of the frost's area, each sixtieth of a second.
constexpr float freezingGrowth = 1.1f;
// Nearly 1 / 1.1, so a melting as long as the freezing brings the radii back to about their first
// size. Over the default 2 seconds the growth is 1.1 to the power of 120, about 93000.
constexpr float meltingGrowth = 0.90909f;

/// Seconds before the thaw at which the snow stops and the ice starts to crack.
constexpr float thawWarning = 2.5f;

constexpr u32 crackleSound = xStrHash(playerSound::ffruitCrackle);
constexpr u32 freezeSound = 0xB9B1D325;

std::array<zFXGooInstance, 24> zFXGooInstances;
ztextbox* goo_timer_textbox = nullptr;
char counter_text[4];

/// Records are taken in order and freed all at once, so those in use come first.
std::span<zFXGooInstance> registered() {
    return {zFXGooInstances.begin(),
            std::ranges::find(zFXGooInstances, nullptr, &zFXGooInstance::atomic)};
}

zFXGooInstance* gooOf(const xEnt* ent) {
    return ent->model ? zFXGooFind(ent->model->data) : nullptr;
}

template <class Visit>
void forEachInGroup(int group, Visit visit) {
    for (zFXGooInstance& goo : registered()) {
        if (goo.group == group) {
            visit(goo);
        }
    }
}

void play(u32 sound, const xVec3& pos, SoundPlayFlags flags = {}) {
    xSndPlay3D(sound, 10.0f, 0.0f, xSndPriorityNormal, flags, &pos, 0.0f, sound_category::Effects,
               0.0f);
}

void prepareSnow() {
    if (!gCurEnv) {
        return;
    }
    xEnvAsset& environment = *gCurEnv->asset;
    environment.climateFlags = Flags<ClimateFlag>(ClimateFlag::Snow);
    environment.climateStrengthMin = 0.0f;
    environment.climateStrengthMax = 0.0f;
    xClimateInitAsset(&gClimate, &environment);
}

/// At most one state on. What overshoots a state's end counts toward the next.
void advanceClock(zFXGooInstance& goo, float dt) {
    goo.time += dt;
    if (goo.time < goo.stateEnd) {
        return;
    }
    goo.state = static_cast<GooState>((static_cast<u32>(goo.state) + 1) % gooStateCount);
    // Added to the old end, not to the time. With ends at 2, 17 and 19, a step from 1.99 to 2.02
    // enters Frozen with 0.02 seconds of it already spent.
    goo.stateEnd += goo.durationOf(goo.state);
    if (goo.state == GooState::Liquid) {
        zGooMeltFinished(goo.atomic);
    }
}

float progressOfState(const zFXGooInstance& goo) {
    // After 0.5 of 2 seconds this is 1 - 1.5 / 2 = 0.25. The clamp matters after zFXGooEventMelt,
    // when the clock is beyond stateEnd and the quotient is negative.
    return range_limit(1.0f - (goo.stateEnd - goo.time) / goo.durationOf(goo.state), 0.0f, 1.0f);
}

void growFrost(zFXGooInstance& goo, float growth, float dt) {
    // Makes the growth independent of the frame rate: a step of 1/30 second gives an exponent of 2
    // and a factor of 1.21.
    const float factor = xpow(growth, framesPerSecond * dt);
    goo.innerRadius2 *= factor;
    goo.outerRadius2 *= factor;
}

void warnOfThaw(const zFXGooInstance& goo) {
    xClimateSetSnow(0.0f);
    // This runs every frame until the melting starts, so the sound is started again only once it
    // has ended.
    if (!xSndIsPlaying(crackleSound)) {
        play(crackleSound, goo.freezePoint, SoundFlag::OncePerParent);
    }
}

void updateFrost(zFXGooInstance& goo, float dt) {
    switch (goo.state) {
        case GooState::Liquid:
            goo.frost = 0.0f;
            break;
        case GooState::Freezing:
            goo.frost = progressOfState(goo);
            growFrost(goo, freezingGrowth, dt);
            break;
        case GooState::Frozen:
            goo.frost = 1.0f;
            if (goo.stateEnd - goo.time <= thawWarning) {
                warnOfThaw(goo);
            }
            break;
        case GooState::Melting:
            goo.frost = 1.0f - progressOfState(goo);
            growFrost(goo, meltingGrowth, dt);
            break;
    }
}

void zFXGooUpdateInstance(zFXGooInstance& goo, float dt) {
    if (goo.state != GooState::Liquid) {
        advanceClock(goo, dt);
    }
    float& duration = goo.durationOf(goo.state);
    duration = std::max(duration, shortestState);
    updateFrost(goo, dt);
    // The waves slow down as frost rises: at 0.5 they run at about 0.35 of their speed, and at 1
    // they stand still.
    goo.phase += xpow(1.0f - goo.frost, 1.5f) * dt;
    // Fully frozen goo keeps the vertices of its last deformation.
    if (goo.frost < 1.0f) {
        zFXGooDeform(goo);
    }
}

// Adds the full length of the states still to come: frozen goo with 5 seconds left needs 5 + 2 = 7
// by default.
float secondsUntilLiquid(const zFXGooInstance& goo) {
    const float leftOfState = goo.stateEnd - goo.time;
    switch (goo.state) {
        case GooState::Freezing:
            return leftOfState + goo.durationOf(GooState::Frozen) +
                   goo.durationOf(GooState::Melting);
        case GooState::Frozen:
            return leftOfState + goo.durationOf(GooState::Melting);
        case GooState::Melting:
            return leftOfState;
        default:
            return 0.0f;
    }
}

void showCountdown(ztextbox& box) {
    const float seconds = zFXGooFreezeZoruLeft();
    if (seconds <= 0.0f) {
        box.deactivate();
        return;
    }
    // The cap at 99 keeps the text to two digits, which with the terminator fit the buffer.
    std::snprintf(counter_text, sizeof counter_text, "%02d",
                  saturate<u8>(std::min(seconds, 99.0f)));
    box.set_text(counter_text);
    box.activate();
}

}  // namespace

zFXGooInstance* zFXGooFind(const RpAtomic* atomic) {
    const std::span<zFXGooInstance> all = registered();
    const auto goo = std::ranges::find(all, atomic, &zFXGooInstance::atomic);
    return goo != all.end() ? &*goo : nullptr;
}

void zFXGoo_SceneEnter() {
    zFXGooInstances = {};
    goo_timer_textbox = objectCast<ztextbox>(zSceneFindObject(xStrHash(textBoxName::freezyTimer)));
}

void zFXGoo_SceneExit() {
    zFXGooInstances = {};
    goo_timer_textbox = nullptr;
}

void zFXGoo_SceneReset() {
    for (zFXGooInstance& goo : registered()) {
        // The rest of the record may stay stale: the next update sets the frost to 0, and
        // zFXGooFreeze sets clock and radii anew. zGooMeltFinished is not called on this way to
        // liquid.
        goo.state = GooState::Liquid;
    }
}

void zFXGooUpdate(float dt) {
    for (zFXGooInstance& goo : registered()) {
        zFXGooUpdateInstance(goo, dt);
    }
    if (goo_timer_textbox && !registered().empty()) {
        showCountdown(*goo_timer_textbox);
    }
}

void zFXGooEnable(RpAtomic* atomic, int group) {
    zFXGooForgetFrostTexture();
    const std::size_t used = registered().size();
    const bool hasVertices = atomic->geometry->morphTargets.front().verts != nullptr;
    if (zFXGooFind(atomic) || used == zFXGooInstances.size() || !hasVertices) {
        return;
    }
    // Has to come before the geometry is read below, as it may give the atomic another one.
    zFXGooEnsurePrelit(atomic);
    atomic->renderCallBack = zFXGooRenderAtomic;

    const RpGeometry& geometry = *atomic->geometry;
    zFXGooInstance& goo = zFXGooInstances[used];
    goo = {
        .atomic = atomic,
        .group = group,
        .restPositions = xMemNewSpan<xVec3>(geometry.numVertices),
        .texCoords = xMemNewSpan<RwTexCoords>(geometry.numVertices),
        .durations = defaultGooTimes,
        .waves = defaultGooWarbc,
        .innerRadius2 = firstInnerRadius2,
        .outerRadius2 = firstOuterRadius2,
    };
    // zFXGooDeform overwrites the vertices in place and computes each from this copy, so the waves
    // do not add up over the frames.
    std::copy_n(geometry.morphTargets.front().verts, geometry.numVertices,
                goo.restPositions.begin());
    // A model without texture coordinates keeps them at 0.
    std::copy_n(geometry.texCoords.begin(),
                std::min<std::size_t>(geometry.texCoords.size(), geometry.numVertices),
                goo.texCoords.begin());
    prepareSnow();
}

void zFXGooFreeze(RpAtomic* atomic, const xVec3& point, const xVec3* offset) {
    const zFXGooInstance* hit = zFXGooFind(atomic);
    if (!hit || hit->state != GooState::Liquid) {
        return;
    }
    play(crackleSound, point);
    play(freezeSound, point);
    xClimateSetSnow(1.0f);
    // Only the hit model had to be liquid; the others of its group restart with it whatever their
    // state. They share the point, so the frost spreads across all of them from there.
    forEachInGroup(hit->group, [&](zFXGooInstance& goo) {
        goo.state = GooState::Freezing;
        goo.time = 0.0f;
        goo.stateEnd = goo.durationOf(GooState::Freezing);
        goo.freezePoint = point;
        goo.innerRadius2 = firstInnerRadius2;
        goo.outerRadius2 = firstOuterRadius2;
        goo.offset = offset;
        goo.offsetAtFreeze = offset ? *offset : g_O3;
    });
}

bool zFXGooIs(xEnt* ent, float& depth, bool slide) {
    const zFXGooInstance* goo = gooOf(ent);
    zPlayerRecord& player = globals.player;
    if (!goo || goo->state == GooState::Liquid ||
        xVec3Dist2(goo->freezePoint, xEntGetPos(&player.ent)) > goo->outerRadius2) {
        return true;
    }
    depth = 0.0f;
    if (slide) {
        player.forcedSlipFriction = 0.2f;
        player.forcedSlipTimer = 0.1f;
    }
    return false;
}

float zFXGooFreezeZoruLeft() {
    float longest = 0.0f;
    for (const zFXGooInstance& goo : registered()) {
        longest = std::max(longest, secondsUntilLiquid(goo));
    }
    return longest;
}

void zFXGooEventSetWarb(xEnt* ent, EventParams params) {
    if (zFXGooInstance* goo = gooOf(ent)) {
        goo->waves = {{{params[0], params[1]}, {params[2], params[3]}}};
    }
}

void zFXGooEventSetFreezeDuration(xEnt* ent, float seconds) {
    if (const zFXGooInstance* named = gooOf(ent)) {
        // A state's end is fixed as it is entered, so goo that is already frozen still thaws at
        // the old time, while goo that is freezing takes the new one.
        forEachInGroup(named->group, [seconds](zFXGooInstance& goo) {
            goo.durationOf(GooState::Frozen) = seconds;
        });
    }
}

/// The clock is then past the end of the melting too, which so takes one frame and leaves the snow
/// falling.
void zFXGooEventMelt(xEnt* ent) {
    const zFXGooInstance* named = gooOf(ent);
    if (named && named->state == GooState::Frozen) {
        forEachInGroup(named->group, [](zFXGooInstance& goo) { goo.stateEnd = 0.0f; });
    }
}
