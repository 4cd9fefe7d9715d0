// The ring wrestler's cameras, its drawing (culled limbs, the ground marker, the coils of its
// stretched limbs), its red damage flash, the sparks about the damaged scoreboards, and the path on
// which its head flies back to its neck.

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/wrestler/zNPCBTewla.h"
#include "collision/movers/xEntBoulder.h"
#include "effects/effectDrawing.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xVec3.h"
#include "platform/kit/renderState.h"
#include "render/camera/zCamera.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

using namespace tewla;

namespace {

// Which of the four spark shapes a spark takes, from the middle bits of a random draw.
constexpr int sparkKindShift = 13;
// Two bits give 0 to 3, one for each row of sparkRows; a draw of 0x6000 shifted down by 13 gives
// 3.
constexpr u32 sparkKindMask = 0x3;

// Passed to a camera's update in place of the frame time, so that it covers its whole approach in
// one go.
constexpr float snapStep = 10.0f;
constexpr float targetWeight = 2.0f;
constexpr float damageFlashSeconds = 3.0f;
constexpr float sparkRecovery = 0.2f;
constexpr int sinSteps = 16;
// A quarter of the sixteen steps: the sine read four entries ahead is the cosine.
constexpr int cosineLead = 4;

// A record is free while its chain is null, which is what both the search for a slot and the
// update rely on.
BDErecord damageFlashes[tewlaDamageFlashes];

const xVec3* playerPosPtr() {
    return &xEntGetPos(&globals.player.ent);
}

/// The player's position on the mat, which the mat-smash camera frames.
xVec3 playerOnMat;

}  // namespace

// Cameras.

void UpdateTewlaBossCam(zNPCBTewla& boss, float dt) {
    // Must be read before tracking is disabled on the next line, as it tells the first call, when
    // the camera has to be started, from those that follow.
    const bool wasDisabled = zCameraIsTrackingDisabled().has(CameraOwner::Boss);
    zCameraDisableTracking(CameraOwner::Boss);
    if (!wasDisabled) {
        boss.bossCam.start(&globals.camera);
    }
    // The camera takes back its view from before the cutscene on its first update after it, which
    // would undo a snap made before that.
    const bool snap = boss.state.has(TewlaState::CutsceneJustEnded) && !zCameraHoldsCutsceneView();
    // Cleared only once the snap is really taken; while the cutscene view is held, the flag stays
    // set for a later update.
    if (snap) {
        boss.state.clear(TewlaState::CutsceneJustEnded);
    }
    const float step = snap ? snapStep : dt;
    const xVec3* second = sCamSubTarget ? sCamSubTarget : &xEntGetPos(&boss);
    if (boss.state.has(TewlaState::MatSmashCam)) {
        // The flag holds last update's choice, so each camera is started only on the step when
        // control passes to it, and continues smoothly otherwise.
        if (!boss.state.has(TewlaState::MatSmashCamWas)) {
            boss.matSmashCam.start(&globals.camera);
        }
        // Flattened so that a jumping player doesn't lift the view. It is kept outside the
        // function because the camera is given its address.
        playerOnMat = *playerPosPtr();
        playerOnMat.y = 0.0f;
        boss.matSmashCam.set_targets(&playerOnMat, second, targetWeight);
        boss.matSmashCam.update(step);
    } else {
        if (boss.state.has(TewlaState::MatSmashCamWas)) {
            boss.bossCam.start(&globals.camera);
        }
        boss.bossCam.set_targets(playerPosPtr(), second, targetWeight);
        boss.bossCam.update(step);
    }
    // Last, after both branches have compared against the old value.
    boss.state.set(TewlaState::MatSmashCamWas, boss.state.has(TewlaState::MatSmashCam));
}

// Drawing.

namespace {

// Turns the marker about the vertical so that it lines up with the camera's heading, while it
// stays flat at markerPos.
void drawMarker(const zNPCBTewla& boss) {
    xVec3 at = globals.camera.matrix.at;
    at.y = 0.0f;
    // A camera looking straight down has no heading left once y is removed, and normalising that
    // would divide by almost zero; the z axis stands in for it.
    at = at.length() < 0.00001f ? xVec3{0, 0, 1} : at.normal();
    xMat4x3 place;
    place.at = at;
    place.up = g_Y3;
    // Perpendicular to the heading in the ground plane: a heading of (0, 0, 1) gives (1, 0, 0).
    place.right = {at.z, 0, -at.x};
    place.pos = boss.markerPos;
    // A copy, so the boss's own quad stays in local coordinates for the next frame.
    std::array<RxObjSpace3DVertex, 4> quad = boss.markerQuad;
    for (RxObjSpace3DVertex& vertex : quad) {
        vertex.position = xMat4x3Toworld(place, vertex.position);
    }
    RwRenderStateSet(rwState::textureRaster, rasterOf(boss.markerTexture));
    blendNormally();
    drawInWorld(RwPrimitive::TriangleStrip, quad);
}

}  // namespace

void zNPCBTewla::Render() {
    if (!inert) {
        for (const TewlaCulledModel& culled : tewlaCulledModels) {
            if (xModelInstance* part = chainModel(culled.model)) {
                // Written both ways on every frame, so a limb that comes back into view is shown
                // again. It has to precede xEntRender, which draws the parts.
                part->flags.set(ModelFlag::Visible,
                                !iModelSphereCull(bound(culled.bound).bound.sphere));
            }
        }
    }
    xEntRender(this);
    if (inert) {
        return;
    }
    if (state.has(TewlaState::DrawMarker)) {
        drawMarker(*this);
    }
    for (TewlaLimbSpring* spring :
         {&sLeftLegSpring, &sRightLegSpring, &sLeftArmSpring, &sRightArmSpring}) {
        // A spring without a bound has no stretched limb to follow and is skipped.
        if (spring->bound) {
            SpringRender(*spring);
        }
    }
}

namespace {

// Gives 1 away from the wave and falls in a straight line to 0 at its centre: 0.05 apart gives
// 0.5. SpringRender scales its step by this, which bunches the coils there.
float nearWave(float phase, float share) {
    const float apart = std::fabs(phase - share);
    return apart > 0.1f ? 1.0f : 10.0f * apart;
}

// Turns a wave back near either end of the limb. The speed's sign is tested too, so a wave already
// heading inward isn't reversed again.
void bounceWave(float& phase, float& speed) {
    if ((phase > 0.9f && speed > 0.0f) || (phase < 0.1f && speed < 0.0f)) {
        speed = -speed;
        // Takes back the step just made and makes it the other way: 0.88 plus 0.05 is 0.93, which
        // becomes 0.83.
        phase += 2.0f * speed;
    }
}

}  // namespace

// Winds a flat ribbon round the limb's x axis as one triangle strip, a pair of vertices for every
// sixteenth of a turn, at 0.9 and 1.1 of the radius. The distance between pairs sets how tight the
// coils are, and each draw moves the two waves on.
void SpringRender(TewlaLimbSpring& spring) {
    const xBound& limb = *spring.bound;
    if (!limb.mat) {
        return;
    }
    const float lower = limb.box.lower.x;
    const float upper = limb.box.upper.x;
    const float length = upper - lower;
    const float radius = limb.box.upper.y;
    // The smallest step allowed, which grows with the limb: a length of 4 gives 3.2 / 430, about
    // 0.0074. The outer max catches the negative result of a very long limb.
    const float leastStep = std::max(0.0f, 0.8f * length / (478.0f - 12.0f * length));
    constexpr iColor_tag grey = {128, 128, 128, 255};

    std::vector<RxObjSpace3DVertex> strip;
    float x = lower;
    float share = 0.0f;
    int i = 0;
    for (bool last = false; !last;) {
        if (x >= upper) {
            x = upper;
            share = 1.0f;
            last = true;
        }
        const float sine = sSinTable[i];
        const float cosine = sSinTable[(i + cosineLead) % sinSteps];
        strip.push_back(effectVertex(
            xMat4x3Toworld(*limb.mat, {x, 0.9f * radius * sine, 0.9f * radius * cosine}), grey, 0,
            0));
        strip.push_back(effectVertex(
            xMat4x3Toworld(*limb.mat, {x, 1.1f * radius * sine, 1.1f * radius * cosine}), grey, 0,
            0));
        // The nearer wave sets the spacing, up to 0.1. At a wave's centre that would be zero and
        // the loop would never advance, so the floor takes over, itself at least 0.001 for a limb
        // of next to no length.
        const float step = std::max(
            0.1f * std::min(nearWave(spring.phase0, share), nearWave(spring.phase1, share)),
            std::max(leastStep, 1e-3f));
        x += step;
        share = length > 0.0f ? (x - lower) / length : 1.0f;
        i = (i + 1) % sinSteps;
        // Stops at the buffer's size, which may leave the coil short of the limb's far end.
        if (strip.size() >= effectBufferVertices) {
            break;
        }
    }
    RwRenderStateSet(rwState::textureRaster, nullptr);
    blendNormally();
    drawInWorld(RwPrimitive::TriangleStrip, strip);

    spring.phase0 += spring.speed0;
    spring.phase1 += spring.speed1;
    bounceWave(spring.phase0, spring.speed0);
    bounceWave(spring.phase1, spring.speed1);
}

// The damage flash.

namespace {

// Has to walk the chain in the order and with the limit used for saving, or the colours would land
// on the wrong parts. Clearing the chain frees the record.
void restore(BDErecord& record) {
    int channel = 0;
    // Three channels belong to each part, so the walk stops before a part whose three wouldn't all
    // fit.
    for (xModelInstance* part = record.chain; part && channel + 3 <= BDErecord::maxChannels;
         part = part->next) {
        part->redMultiplier = record.saved[channel++];
        part->greenMultiplier = record.saved[channel++];
        part->blueMultiplier = record.saved[channel++];
    }
    record.timeLeft = 0.0f;
    record.chain = nullptr;
}

}  // namespace

void zNPCBTewla_BossDamageEffect_Init() {
    for (BDErecord& record : damageFlashes) {
        record = {};
    }
}

// Starts a flash on a chain of models, or with restoreIt ends it early and puts the saved colours
// back. Restoring a chain that has no record does nothing.
void zNPCBTewla_BossDamageEffect(xModelInstance* chain, bool restoreIt) {
    if (!chain) {
        return;
    }
    if (restoreIt) {
        for (BDErecord& record : damageFlashes) {
            if (record.chain == chain) {
                restore(record);
                return;
            }
        }
        return;
    }
    // Takes the first free record; when all are busy, the chain simply goes without a flash.
    for (BDErecord& record : damageFlashes) {
        if (record.chain) {
            continue;
        }
        record.chain = chain;
        record.timeLeft = damageFlashSeconds;
        int channel = 0;
        for (xModelInstance* part = chain; part && channel + 3 <= BDErecord::maxChannels;
             part = part->next) {
            // The original colour is saved before it is overwritten, since the record is the only
            // place it can be restored from.
            record.saved[channel++] = part->redMultiplier;
            record.saved[channel++] = part->greenMultiplier;
            record.saved[channel++] = part->blueMultiplier;
            part->redMultiplier = 1.0f;
            part->greenMultiplier = 0.0f;
            part->blueMultiplier = 0.0f;
        }
        return;
    }
}

void zNPCBTewla_BossDamageEffect_Update(float dt) {
    for (BDErecord& record : damageFlashes) {
        if (!record.chain || record.timeLeft <= 0.0f) {
            continue;
        }
        // The last partial step restores the colours instead of letting the time go negative.
        if (record.timeLeft < dt) {
            restore(record);
            continue;
        }
        record.timeLeft -= dt;
        const float s = record.timeLeft / damageFlashSeconds;
        // Nine full cosine cycles over the flash, three a second, between 0.5 and 1.
        const float red = 0.75f + 0.25f * std::cos(18.0f * pi * (1.0f - s));
        // The high power leaves the cosine near zero except at both ends, so green and blue start
        // at 1, drop quickly to 0.3 and return to 1 just before the end. The even power keeps the
        // negative half positive.
        const float other = 0.3f + 0.7f * std::pow(std::cos(pi * (1.0f - s)), 100.0f);
        for (xModelInstance* part = record.chain; part; part = part->next) {
            part->redMultiplier = red;
            part->greenMultiplier = other;
            part->blueMultiplier = other;
        }
    }
}

// Sparks.

namespace {

struct SparkRow {
    float setupDegrees;
    float moveDegrees;
    float rotRadius;
    s16 points;
    float arcHeight;
    iColor_tag color;
    float randRadius;
    u32 flags;
    xVec3 start;
    xVec3 end;
};

constexpr SparkRow sparkRows[tewlaSparkKinds] = {
    {66, -2500, 0.15f, 16, -1.5f, {160, 160, 255, 200}, 13, 0x1c28, {-2, 2, 0}, {2, 2, 0}},
    {66, -2500, 0.15f, 16, -1.5f, {200, 200, 55, 200}, 13, 0x1c28, {-2, 2, 0}, {2, 2, 0}},
    {1, -1, 0, 8, -2.5f, {160, 160, 255, 200}, 25, 0x1c20, {0, 2, 0}, {3.5f, 2, 0}},
    {1, -1, 0, 10, -2.5f, {200, 200, 55, 200}, 15, 0x1c20, {0, 2, 0}, {3.5f, 2, 0}},
};

constexpr float sparkTime = 0.25f;
constexpr iColor_tag arcColors[2] = {{200, 200, 200, 255}, {50, 50, 200, 255}};
constexpr u32 arcFlags = 0x110;

// The rotation alone doesn't move the point, so the frame's position is added. Any scale in the
// frame's axes shrinks the offset too.
xVec3 rotated(const xMat4x3& frame, const xVec3& local) {
    return xMat3x3RMulVec(frame, local) + frame.pos;
}

}  // namespace

void zNPCBTewla::InitFX() {
    for (int kind = 0; kind < tewlaSparkKinds; ++kind) {
        const SparkRow& row = sparkRows[kind];
        _tagLightningAdd& desc = sparks[kind];
        // Reset first, so that fields the table doesn't cover hold their defaults.
        desc = {};
        desc.type = LightningType::Func;
        desc.setupDegrees = row.setupDegrees;
        desc.moveDegrees = row.moveDegrees;
        desc.rotRadius = row.rotRadius;
        desc.totalPoints = row.points;
        desc.time = sparkTime;
        desc.arcHeight = row.arcHeight;
        desc.thickness = 1.0f;
        desc.color = row.color;
        desc.randRadius = row.randRadius;
        desc.flags = Flags<LightningFlag>::fromRaw(row.flags);
        sparkEnds[kind] = {row.start, row.end};
    }
    for (int index = 0; index < 2; ++index) {
        _tagLightningAdd& desc = arcDescs[index];
        desc = {};
        desc.type = LightningType::Func;
        desc.time = 1.0f;
        desc.thickness = 1.0f;
        desc.color = arcColors[index];
        desc.flags = Flags<LightningFlag>::fromRaw(arcFlags);
    }
    // Either scoreboard or its model may be absent; a default matrix is used then.
    const xMat4x3 intact = scoreboard && scoreboard->model ? scoreboard->model->mat[0] : xMat4x3{};
    const xMat4x3 hazard =
        hazardScoreboard && hazardScoreboard->model ? hazardScoreboard->model->mat[0] : xMat4x3{};
    sparkFrames[0] = sparkFrames[1] = intact;
    sparkFrames[2] = hazard;
    // The hazard board's frame given a quarter turn about its right axis and shrunk to 0.8, then
    // moved along the board's own up and at axes. A spark 2 long in the table is 1.6 long here.
    sparkFrames[3].right = hazard.right * 0.8f;
    sparkFrames[3].up = hazard.at * -0.8f;
    sparkFrames[3].at = hazard.up * 0.8f;
    sparkFrames[3].pos = hazard.pos + hazard.up * 4.5f + hazard.at * 5.0f;
    sparkTimers = {};
    sparkIntensity = {1.0f, 1.0f};
}

void zNPCBTewla::UpdateFX(float dt) {
    const bool busted = bustedScoreboard && xEntIsVisible(bustedScoreboard);
    const bool hazard = hazardScoreboard && xEntIsVisible(hazardScoreboard);
    if (!busted && !hazard) {
        return;
    }
    // A visible busted board takes precedence and sparks in one place, frame 0. Otherwise the
    // hazard board sparks in two, frames 2 and 3, each with its own timer.
    const int slots = busted ? 1 : 2;
    for (int slot = 0; slot < slots; ++slot) {
        const xMat4x3& frame = sparkFrames[busted ? 0 : 2 + slot];
        // Climbs back to 1 at 0.2 a second, so from 0 it takes five seconds.
        sparkIntensity[slot] = std::min(1.0f, sparkIntensity[slot] + sparkRecovery * dt);
        sparkTimers[slot] -= dt;
        if (sparkTimers[slot] >= 0.0f) {
            continue;
        }
        // The intensity scales the wait, so a low value means more frequent sparks: at 0.2 the
        // next comes within a fifth of a second.
        sparkTimers[slot] = xurand() * sparkIntensity[slot];
        const int kind = static_cast<int>((xrand() >> sparkKindShift) & sparkKindMask);
        xMat3x3 turn;
        // One random turn about the vertical serves both ends, which keeps the spark's length and
        // shape while its direction varies.
        xMat3x3RotY(turn, twoPi * xurand());
        const auto& [localStart, localEnd] = sparkEnds[kind];
        const xVec3 start = rotated(frame, xMat3x3RMulVec(turn, localStart));
        const xVec3 end = rotated(frame, xMat3x3RMulVec(turn, localEnd));
        // A copy, because the sign of the height and the pointers to this step's local ends must
        // not stay in the shared template.
        _tagLightningAdd desc = sparks[kind];
        const float height = std::fabs(desc.arcHeight);
        // The size comes from the table but the sign from the place: only the hazard board's
        // second, turned frame arcs the positive way.
        desc.arcHeight = hazard && slot == 1 ? height : -height;
        desc.start = &start;
        desc.end = &end;
        zLightningAdd(desc);
    }
}

// The head's return.

void zNPCBTewla::CalcMagnetizeInfo() {
    // Records both ends of the flight once: rotation and position of the loose head as it lies,
    // and of the neck it returns to. The head's model must exist by now.
    const xMat4x3& placed = headBoulder->model->mat[0];
    headStartRot = xQuatFromMat(placed);
    headStartPos = placed.pos;
    const xMat4x3 neck = headMatrix();
    headTargetRot = xQuatFromMat(neck);
    headTargetPos = neckPoint();
    // Time in proportion to distance, which fixes the average speed at ten units a second: 5 units
    // away takes 0.5.
    headReturnTime = 0.1f * (headTargetPos - headStartPos).length();
}
