#include "effects/tanks/zParPTank.h"

#include <algorithm>

#include "effects/emitters/xParEmitter.h"
#include "effects/tanks/xPTankPool.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/host/display.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/material.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"

bool gPTankDisable = false;

namespace {

// The atlas has 8 by 8 cells. A row is the frames of one animation, or the kinds of flake.
constexpr const char* atlasName = effectTexture::particleAtlas;
constexpr float cellSize = 0.125f;
constexpr int sparkleRow = 4;
constexpr int bubbleRow = 5;
constexpr int snowRow = 7;

constexpr xVec2 sparkle_size = {0.3f, 0.3f};
constexpr xVec2 steam_size = {0.4f, 0.4f};
constexpr float sparkleFrameTime = 1.0f / 30.0f;
constexpr float sparkleRange = 30.0f;

constexpr RwRGBA bubble_color = {0x80, 0x80, 0x80, 0xFF};
constexpr float bubbleLife = 1.75f;
constexpr float bubbleRange = 75.0f;

constexpr float snow_life = 3.0f;

struct Bubble {
    xVec3 vel;
    float life = 0.0f;
    float cellLife = bubbleLife;  ///< The life at which its texture cell was last chosen.
};

struct Flake {
    xVec3 pos;
    float size = 0.0f;
    xVec3 vel;
    float life = 0.0f;
    int column = 0;
};

enum class PTankFlag : u32 {
    RunsInPause = 0x02,
};

/// One effect's particles. The dead are replaced by the last of the living.
struct zParPTank {
    Flags<PTankFlag> flags;
    void (*update)(zParPTank& slot, float dt) = nullptr;
    RpAtomic* atomic = nullptr;  ///< Null for snow, and when the texture is missing.
    u32 count = 0;
    u32 maxCount = 0;
    Bubble* bubbles = nullptr;
    /// How many of the first bubbles have moved on without their cells and alphas, which only a
    /// picture needs. Those spawned since come after them, as they were made.
    u32 looksOwed = 0;

    u32 room() const { return maxCount - count; }
};

std::array<zParPTank, 7> sPTank;
u32 sNumPTanks = 0;
zParPTank* sSparklePTank = nullptr;
zParPTank* sMenuBubblePTank = nullptr;
zParPTank* sBubblePTank = nullptr;
zParPTank* sSteamPTank = nullptr;
zParPTank* sSnowPTank = nullptr;

/// The next free slot, set to `slot`, or null when all are taken.
zParPTank* zParPTankAdd(const zParPTank& slot) {
    if (sNumPTanks >= sPTank.size()) {
        return nullptr;
    }
    zParPTank* const added = &sPTank[sNumPTanks++];
    *added = slot;
    return added;
}

std::span<zParPTank> slotsInUse() {
    return std::span(sPTank).first(sNumPTanks);
}

std::array<Bubble, 16> sMenuBubbleData;
std::array<Bubble, 768> sBubbleData;
std::array<Flake, 1024> snow_particles;
ptank_pool__pos_color_size_uv2 snow_pool;
float sSparkleAnimZoru = 0.0f;

RpPTankTexCorners atlasCell(int column, int row) {
    const float u = static_cast<float>(column) * cellSize;
    const float v = static_cast<float>(row) * cellSize;
    return {{u, v}, {u + cellSize, v + cellSize}};
}

RwTexture* findTexture(const char* name) {
    return xSTFindAsset(xStrHash(name)).object<RwTexture>(AssetType::Texture);
}

/// Additive sprites with positions and texture corners, and whatever `more` names.
RpAtomic* createOwnTank(const char* textureName, u32 maxCount, Flags<RpPTankData> more) {
    RwTexture* const texture = findTexture(textureName);
    const Flags<RpPTankData> basics = {RpPTankData::Separate, RpPTankData::Position,
                                       RpPTankData::TexCorners};
    RpAtomic* const atomic = texture ? create_ptank(maxCount, basics | more) : nullptr;
    if (atomic) {
        texture->filter = RwTextureFilter::Linear;
        RpMaterialSetTexture(atomic->tank->material, texture);
        atomic->tank->srcBlend = RwBlendFunction::SrcAlpha;
        atomic->tank->destBlend = RwBlendFunction::One;
    }
    return atomic;
}

/// Keeps a spawn from filling its tank with particles that are too far away to be seen.
class RangeFilter {
public:
    RangeFilter(const xVec3& firstRequest, float range) : center_(firstRequest), range_(range) {
        const RwCamera* const camera = rwEngineGetCurrentCamera();
        if (camera && zGameStateGet() == GameState::Play) {
            center_ = rwObjectGetLTM(camera).pos;
        }
    }

    bool passes(const xVec3& pos) const {
        return zGameScreenTransitionActive() || xVec3Dist2(pos, center_) <= SQ(range_);
    }

private:
    xVec3 center_;
    float range_;
};

/// Moves each particle on to the next cell of its row, and removes those that run off the end.
void stepCells(zParPTank& slot) {
    const RpPTankArrays arrays = rpPTankAtomicLock(slot.atomic);
    for (u32 i = 0; i < slot.count;) {
        RpPTankTexCorners& cell = arrays.texCorners[i];
        cell.topLeft.u += cellSize;
        cell.bottomRight.u += cellSize;
        if (cell.topLeft.u < 1.0f) {
            ++i;
            continue;
        }
        --slot.count;
        arrays.positions[i] = arrays.positions[slot.count];
        cell = arrays.texCorners[slot.count];
    }
}

void updateSparkles(zParPTank& slot, float dt) {
    sSparkleAnimZoru += dt;
    if (sSparkleAnimZoru >= sparkleFrameTime) {
        stepCells(slot);
        sSparkleAnimZoru -= sparkleFrameTime;
    }
}

void updateSteam(zParPTank& slot, float /*dt*/) {
    stepCells(slot);
}

/// Opaque in the middle of a life; it fades in over the first tenth and out over the last 40%.
float opacity(float lifeLeft, float wholeLife) {
    const float left = std::max(lifeLeft, 0.0f) / wholeLife;
    return 255.0f * std::min({(1.0f - left) / 0.1f, left / 0.4f, 1.0f});
}

/// Per frame, not per second.
bool pops(const Bubble& bubble) {
    return bubble.life > 0.5f && bubble.life < 1.2f && xurand() > 0.96f;
}

void removeBubble(zParPTank& slot, const RpPTankArrays& arrays, u32 index) {
    const u32 last = --slot.count;
    slot.bubbles[index] = slot.bubbles[last];
    arrays.positions[index] = arrays.positions[last];
    arrays.colors[index] = arrays.colors[last];
    arrays.sizes[index] = arrays.sizes[last];
    arrays.texCorners[index] = arrays.texCorners[last];
}

/// The texture cell and the alpha that a bubble shows for its life.
void giveLooks(const zParPTank& slot, const RpPTankArrays& arrays, u32 count) {
    constexpr float secondsPerCell = bubbleLife / 8.0f;
    for (u32 i = 0; i < count; ++i) {
        const Bubble& bubble = slot.bubbles[i];
        const int cellsLeft = saturate<int>(bubble.cellLife / secondsPerCell);
        arrays.texCorners[i] = atlasCell(8 - cellsLeft, bubbleRow);
        arrays.colors[i].a = saturate<u8>(opacity(bubble.life, bubbleLife));
    }
}

/// Every bubble rises and slows. No bubble's move depends on another's, nor on the random numbers
/// that decide which pop, so all of them move first, in one loop of plain arithmetic.
void moveBubbles(const zParPTank& slot, const RpPTankArrays& arrays, float dt) {
    constexpr float buoyancy = 3.0f;
    constexpr float secondsPerCell = bubbleLife / 8.0f;
    const float damping = xpow(0.95f, framesPerSecond * dt);
    for (u32 i = 0; i < slot.count; ++i) {
        Bubble& bubble = slot.bubbles[i];
        bubble.life -= dt;
        arrays.positions[i] += bubble.vel * dt;
        bubble.vel.y += buoyancy * dt;
        bubble.vel *= damping;
        if (bubble.life > secondsPerCell) {
            bubble.cellLife = bubble.life;
        }
    }
}

/// Those that pop or run out go, each replaced by the last, which is judged next: the same bubbles
/// in the same order draw the random numbers as when each was judged just after its move.
void removeSpentBubbles(zParPTank& slot, const RpPTankArrays& arrays) {
    for (u32 i = 0; i < slot.count;) {
        const Bubble& bubble = slot.bubbles[i];
        if (pops(bubble) || bubble.life < 0.0f) {
            removeBubble(slot, arrays, i);
        } else {
            ++i;
        }
    }
}

void updateBubbles(zParPTank& slot, float dt) {
    const RpPTankArrays arrays = rpPTankAtomicLock(slot.atomic);
    moveBubbles(slot, arrays, dt);
    removeSpentBubbles(slot, arrays);
    // Most frames are never seen, headless; the looks of those are made when one is.
    if (host::pictureWanted()) {
        giveLooks(slot, arrays, slot.count);
        slot.looksOwed = 0;
    } else {
        slot.looksOwed = slot.count;
    }
}

void spawnBubbles(const xVec3* positions, const xVec3* velocities, u32 count, float size,
                  zParPTank& slot) {
    count = std::min(count, slot.room());
    if (count == 0 || !slot.atomic || !globals.player.ent.model) {
        return;
    }
    const RpPTankArrays arrays = rpPTankAtomicLock(slot.atomic);
    const RangeFilter range(positions[0], bubbleRange);
    for (u32 i = 0; i < count; ++i) {
        if (!range.passes(positions[i])) {
            continue;
        }
        const u32 index = slot.count++;
        const float width = size * (0.1f + 0.15f * xurand());
        slot.bubbles[index] = {velocities[i], bubbleLife};
        arrays.positions[index] = positions[i];
        arrays.texCorners[index] = atlasCell(0, bubbleRow);
        arrays.sizes[index] = {width, width};
        arrays.colors[index] = bubble_color;
    }
}

/// Flakes for which the pool has no tank left are dropped.
void updateSnow(zParPTank& slot, float dt) {
    snow_pool.reset();
    for (u32 i = 0; i < slot.count;) {
        Flake& flake = snow_particles[i];
        flake.life -= dt;
        if (flake.life <= 0.0f) {
            flake = snow_particles[--slot.count];
            continue;
        }
        flake.pos += flake.vel * dt;
        snow_pool.next();
        if (!snow_pool.valid()) {
            slot.count = i;
            break;
        }
        *snow_pool.pos = flake.pos;
        *snow_pool.color = {255, 255, 255, saturate<u8>(opacity(flake.life, snow_life) + 0.5f)};
        *snow_pool.size = {flake.size, flake.size};
        *snow_pool.uv = atlasCell(flake.column, snowRow);
        ++i;
    }
    snow_pool.flush();
}

/// White sprites of one size.
zParPTank makePlainSlot(const char* texture, xVec2 size, void (*update)(zParPTank&, float)) {
    constexpr u32 maxCount = 128;
    RpAtomic* const atomic = createOwnTank(texture, maxCount, {});
    if (atomic) {
        atomic->tank->constantSize = size;
        atomic->tank->material->color = atomic->tank->constantColor;
    }
    return {.update = update, .atomic = atomic, .maxCount = maxCount};
}

zParPTank makeBubbleSlot(std::span<Bubble> data) {
    const auto maxCount = static_cast<u32>(data.size());
    return {.update = updateBubbles,
            .atomic = createOwnTank(atlasName, maxCount, {RpPTankData::Color, RpPTankData::Size}),
            .maxCount = maxCount,
            .bubbles = data.data()};
}

bool isRunning(const zParPTank& slot) {
    return slot.flags.has(PTankFlag::RunsInPause) || !zGameIsPaused();
}

}  // namespace

void zParPTankInit() {
    zParPTankExit();
    sSparklePTank = zParPTankAdd(makePlainSlot(atlasName, sparkle_size, updateSparkles));
    sMenuBubblePTank = zParPTankAdd(makeBubbleSlot(sMenuBubbleData));
    sMenuBubblePTank->flags.set(PTankFlag::RunsInPause);
    sBubblePTank = zParPTankAdd(makeBubbleSlot(sBubbleData));
    sSteamPTank =
        zParPTankAdd(makePlainSlot(effectTexture::particleCloud, steam_size, updateSteam));
}

void zParPTankExit() {
    for (zParPTank& slot : slotsInUse()) {
        if (slot.atomic) {
            destroy_ptank(slot.atomic);
        }
        slot = {};
    }
    sNumPTanks = 0;
    sSparklePTank = sMenuBubblePTank = sBubblePTank = sSteamPTank = sSnowPTank = nullptr;
}

void zParPTankSceneEnter() {
    snow_pool.texture = findTexture(atlasName);
    const zParPTank snow = {.update = updateSnow, .maxCount = snow_particles.size()};
    if (sSnowPTank) {
        *sSnowPTank = snow;
    } else {
        sSnowPTank = zParPTankAdd(snow);
    }
}

void zParPTankSceneExit() {}

void zParPTankUpdate(float dt) {
    for (zParPTank& slot : slotsInUse()) {
        if (slot.update && isRunning(slot)) {
            slot.update(slot, dt);
        }
    }
}

void zParPTankRender() {
    for (zParPTank& slot : slotsInUse()) {
        if (!slot.atomic || !isRunning(slot)) {
            continue;
        }
        RwRenderStateSet(rwState::cullMode, RwCullMode::None);
        RwRenderStateSet(rwState::depthTest, true);
        RwRenderStateSet(rwState::depthWrite, false);
        RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
        RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
        if (slot.looksOwed > 0 && host::pictureWanted()) {
            giveLooks(slot, rpPTankAtomicLock(slot.atomic), slot.looksOwed);
        }
        if (slot.count > 0) {
            slot.atomic->tank->activeCount = slot.count;
            rpAtomicRender(slot.atomic);
        }
    }
}

void zParPTankSpawnSparkles(std::span<const xVec3> positions) {
    if (!sSparklePTank) {
        return;
    }
    zParPTank& slot = *sSparklePTank;
    positions = positions.first(std::min<std::size_t>(positions.size(), slot.room()));
    if (positions.empty() || !slot.atomic || zGameIsPaused()) {
        return;
    }
    const RpPTankArrays arrays = rpPTankAtomicLock(slot.atomic);
    const RangeFilter range(positions[0], sparkleRange);
    for (const xVec3& pos : positions) {
        if (range.passes(pos)) {
            arrays.positions[slot.count] = pos;
            arrays.texCorners[slot.count] = atlasCell(0, sparkleRow);
            ++slot.count;
        }
    }
}

void zParPTankSpawnBubbles(const xVec3* positions, const xVec3* velocities, u32 count, float size) {
    if (sBubblePTank && !zGameIsPaused()) {
        spawnBubbles(positions, velocities, count, size, *sBubblePTank);
    }
}

void zParPTankSpawnMenuBubbles(const xVec3* positions, const xVec3* velocities, u32 count) {
    if (sMenuBubblePTank) {
        spawnBubbles(positions, velocities, count, 1.0f, *sMenuBubblePTank);
    }
}

void zParPTankSpawnSnow(const xVec3* positions, const xVec3* velocities, u32 count) {
    if (!sSnowPTank || zGameIsPaused()) {
        return;
    }
    count = std::min(count, sSnowPTank->room());
    for (u32 i = 0; i < count; ++i) {
        snow_particles[sSnowPTank->count++] = {.pos = positions[i],
                                               .size = 0.15f + 0.15f * xurand(),
                                               .vel = velocities[i],
                                               .life = snow_life,
                                               .column = static_cast<int>((xrand() >> 13) % 8)};
    }
}

u32 zParPTankBubblesAvailable() {
    return sBubblePTank ? sBubblePTank->room() : 0;
}

s32 zParPTankConvertEmitRate(xParEmitter* emitter, float dt) {
    return emitter ? xParEmitterAdvance(emitter, dt) : 0;
}
