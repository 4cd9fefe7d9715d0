/*
 * Draws the models of a cutscene's current chunk at its evalTime. For each animation
 * xCutscene_Render adjusts the time for breaks, builds the matrices, tells the observer, and then
 * has drawActor go through the model's atomics. A visible atomic is deformed in place and either
 * drawn at once or, when translucent, queued in the sorted bucket through a static FakeModel. The
 * shadow comes last, because it is drawn from the list of atomics that drawNow has gathered.
 */
#include <algorithm>
#include <cassert>
#include <cmath>

#include "foundation/math/xMath3.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "platform/kit/texture.h"
#include "render/anim/iAnim.h"
#include "render/cinema/xCutscene.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "render/shadow/xShadow.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr u32 fewestBonesForShadow = 5;
constexpr float shadowRange = 25.0f;      ///< From the camera.
constexpr float shadowReach = 2.4f;       ///< Times the model's radius.
constexpr float shadowDepth = 6.0f;       ///< How far below the model the shadow can fall.
constexpr float drawnRadiusScale = 1.5f;  ///< Times the model's radius, once it is drawn.
// Shared by all models in one call of xCutscene_Render. Translucent atomics beyond this number are
// not drawn.
constexpr std::size_t sortedAtomicsPerFrame = 8;

/// The model's frame, then its bones.
using Matrices = std::array<xMat4x3, maxPoseBones + 1>;

/// Carries a translucent atomic through the sorted bucket, which draws only model instances.
struct FakeModel {
    // Points at the matrices and, through nearAndFar, at the bucket beside it, so a filled
    // FakeModel must not be copied or moved.
    xModelInstance instance;
    Matrices matrices;
    xModelBucket bucket;
    xModelBucket* nearAndFar[2];
};

// Static, so that the pointers given to the bucket stay valid after xCutscene_Render returns. Each
// call fills the slots from the first again.
std::array<FakeModel, sortedAtomicsPerFrame> sCutsceneFakeModel;

/// One model of the current chunk, as it is being drawn.
struct Actor {
    RpAtomic* model = nullptr;
    u32 modelID = 0;
    // The place in the chunk's `animations`, by which visibility, morphs, weights and breaks name
    // a model.
    u32 ordinal = 0;
    Flags<CutsceneEntryFlag> flags;
    // Counted from the cutscene's start, after the breaks have been applied.
    float time = 0.0f;
    float radius = 0.0f;
    Matrices matrices;
    // Filled by drawNow, so translucent atomics are never in it.
    std::vector<RpAtomic*> shadowCasters;
};

float largestRadius(RpAtomic* model) {
    float radius = 0.0f;
    for (RpAtomic* atomic = model; atomic; atomic = iModelFile_RWMultiAtomic(atomic)) {
        radius = std::max(radius, atomic->boundingSphere.radius);
    }
    return radius;
}

struct Pose {
    std::array<xVec3, maxPoseBones> translations;
    std::array<xQuat, maxPoseBones> rotations;
};

// Joins the two transforms as matrices and then makes bone 2 an identity, since its motion would
// otherwise be applied twice.
void foldSecondBoneIntoFirst(Pose& pose) {
    xMat4x3 first;
    xMat4x3 second;
    iModelQuatToMat(pose.rotations[1], pose.translations[1], first);
    iModelQuatToMat(pose.rotations[2], pose.translations[2], second);
    xMat4x3 both;
    xMat4x3Mul(both, second, first);

    // A pose's quaternions turn the other way.
    pose.rotations[1] = xQuatFromMat(both);
    pose.rotations[1].s = -pose.rotations[1].s;
    pose.translations[1] = both.pos;
    pose.rotations[2] = g_IQ;
    pose.translations[2] = {};
}

/// Moving the frame rather than the bones keeps the bounding sphere around the model.
xVec3 takeLeadingTranslation(Pose& pose, u32 boneCount) {
    xVec3 sum;
    for (u32 bone = 0; bone < boneCount; ++bone) {
        // Each translation is zeroed as it is added, because the bone matrices are built from the
        // same pose and would move the model a second time.
        sum += std::exchange(pose.translations[bone], {});
        // Below a turned bone the axes differ, so further translations cannot simply be added; the
        // turned bone's own still counts. The limit is a turn of about 1.6 degrees, and the sign
        // is dropped because a quaternion and its negative are the same rotation.
        if (std::fabs(pose.rotations[bone].s) < 0.9999f) {
            break;
        }
    }
    return sum;
}

// Fills the frame in matrix 0 and the bones from matrix 1 on. Time is counted from the chunk's
// start here, unlike actor.time.
void xcsCalcAnimMatrices(Actor& actor, const CutsceneChunk::ModelAnimation& animation, float time) {
    Pose pose;
    // Bones that the keys do not reach keep no rotation.
    pose.rotations.fill(g_IQ);
    iAnimEval(animation.keys, time, {}, pose.translations.data(), pose.rotations.data());

    xMat4x3& frame = actor.matrices[0];
    const u32 boneCount = iModelNumBones(actor.model);
    // Without bones, the first track moves the frame itself and no bone matrices are written.
    if (boneCount == 0) {
        iModelQuatToMat(pose.rotations[0], pose.translations[0] + animation.head->rootOffset,
                        frame);
        return;
    }
    // Must come before the leading translation is taken, since it changes the translation of bone
    // 1.
    if (actor.flags.has(CutsceneEntryFlag::MergeBones)) {
        foldSecondBoneIntoFirst(pose);
    }
    // Held below the bone count where the chunk met the model.
    assert(animation.leadingBones <= boneCount);
    frame = g_I3;
    frame.pos = takeLeadingTranslation(pose, animation.leadingBones) + animation.head->rootOffset;
    iModelAnimMatrices(actor.model, pose.rotations.data(), pose.translations.data(),
                       &actor.matrices[1]);
}

// An atomic that no track names is shown. When several tracks name it, all of them must show it.
bool isShown(const xCutscene& cutscene, const CutsceneTarget& target, float time) {
    return std::ranges::all_of(cutscene.header.visibility, [&](const CutsceneVisibility& record) {
        return CutsceneTarget{record.head->model, record.head->atomic} != target ||
               record.shows(time);
    });
}

void deform(const xCutscene& cutscene, const Actor& actor, const CutsceneTarget& target,
            RpGeometry* geometry) {
    // The vertices are changed in the model's own geometry, and the lock tells the library which
    // part of it to refresh.
    const auto rewrite = [geometry](auto write) {
        RpGeometryLock(geometry, RpGeometryPart::Vertices);
        write(std::span(geometry->morphTargets[0].verts, geometry->numVertices));
        rpGeometryUnlock(geometry);
    };
    for (const CutsceneChunk::Morph& morph : cutscene.chunk.morphs) {
        if (morph.target == target) {
            rewrite([&](std::span<xVec3> vertices) {
                xCutsceneApplyMorph(morph, actor.time, vertices);
            });
        }
    }
    // Shapes are found by the model's ID, but weights by its ordinal in the chunk. Without shapes
    // the weights are passed over.
    const xCutsceneEntry* shapes =
        xCutsceneFindEntry(cutscene, CutsceneDataType::BlendShapes, actor.modelID);
    // Runs after the morphs, and JDeltaEval begins from the base shape, so where both cover a
    // vertex the weights win.
    for (const CutsceneChunk::Weights& weights : cutscene.chunk.weights) {
        if (weights.target == target && shapes) {
            rewrite([&](std::span<xVec3> vertices) {
                JDeltaEval(weights, shapes->shapes, actor.time, vertices);
            });
        }
    }
}

// Reads the first material, so the caller must have ruled out a geometry with none. The triangle
// count narrows the second texture to one particular geometry.
bool isTranslucent(const RpGeometry& geometry) {
    // These two have their alpha in the texture.
    const RwTexture* texture = geometry.materials[0]->texture;
    const std::string_view name = texture ? std::string_view(texture->name) : "";
    return name == "tv_close" || (name == "robot_2a_zez-ira" && geometry.triangles.size() == 53) ||
           std::ranges::any_of(geometry.materials,
                               [](const RpMaterial* material) { return material->color.a < 255; });
}

void drawSorted(FakeModel& fake, RpAtomic* atomic, const Matrices& matrices) {
    const PipeFlags pipe = PipeFlags()
                               .setCull(PipeCull::InsideFirst)
                               .setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha);
    // Copied because the Actor is gone by the time the next model is drawn.
    fake.matrices = matrices;
    fake.bucket = {.atomic = atomic, .sourceAtomic = atomic, .pipeFlags = pipe};
    // Both entries are the same bucket, so either choice leads to this atomic.
    std::ranges::fill(fake.nearAndFar, &fake.bucket);

    xModelInstance& instance = fake.instance;
    // Clears what the slot held from an earlier call.
    instance = {};
    instance.data = atomic;
    instance.mat = fake.matrices.data();
    instance.boneCount = static_cast<u8>(iModelNumBones(atomic));
    instance.bucket = fake.nearAndFar;
    instance.pipeFlags = pipe;
    instance.flags = ModelFlag::Visible;
    instance.redMultiplier = instance.greenMultiplier = instance.blueMultiplier = 1.0f;
    // Only the first material sets the alpha: 128 becomes about 0.5.
    instance.alpha = atomic->geometry->materials[0]->color.a / 255.0f;
    instance.fadeStart = instance.fadeEnd = 100.0f;
    xModelBucket_Add(&instance);
}

void drawNow(Actor& actor, RpAtomic* atomic) {
    if (!iModelCull(atomic, actor.matrices[0])) {
        iModelRender(atomic, actor.matrices.data());
    }
    // Worked out from actor.radius rather than from its own old value, so it does not grow with
    // each frame.
    atomic->worldBoundingSphere.radius = drawnRadiusScale * actor.radius;
    // Outside the cull test: a model that is out of view can still cast a shadow into it.
    if (iModelNumBones(atomic) >= fewestBonesForShadow) {
        actor.shadowCasters.push_back(atomic);
    }
}

// The callback for xShadowCameraUpdate. `data` must be the Actor that drawShadow passes, and the
// atomics are drawn in the same pose as on screen.
void CutsceneShadowRender(void* data) {
    Actor& actor = *static_cast<Actor*>(data);
    for (RpAtomic* atomic : actor.shadowCasters) {
        iModelRender(atomic, actor.matrices.data());
    }
}

void drawShadow(Actor& actor) {
    const xVec3& position = actor.matrices[0].pos;
    if (actor.shadowCasters.empty() ||
        actor.flags.hasAny({CutsceneEntryFlag::NoShadow, CutsceneEntryFlag::ForcedBound}) ||
        xVec3Dist(position, globals.camera.matrix.pos) > shadowRange) {
        return;
    }
    // Remembered before another kit is enabled and put back at the end, so that the models drawn
    // next keep their lighting.
    xLightKit* const lights = gLastLightKit;
    xLightKit_Enable(nullptr, globals.world);

    // A model with a radius of 2 gets a shadow radius of 4.8.
    const float radius = shadowReach * actor.radius;
    xShadowCache cache;
    xShadowSetLight(position, g_NY3);
    xShadowVertical_FillCache(cache, position, radius, shadowDepth, xShadowMinNormalY);
    xShadowCameraUpdate(&actor, CutsceneShadowRender, position, radius, false);
    xShadowVertical_DrawCache(cache, ShadowStrength, 0.0f, ShadowBlend::Multiply, nullptr, nullptr);

    xLightKit_Enable(lights, globals.world);
}

void drawActor(const xCutscene& cutscene, Actor& actor, std::span<FakeModel>& freeFakes) {
    CutsceneTarget target = {.model = actor.ordinal};
    // The atomic's number advances in the loop's step, so an atomic that is skipped still counts
    // and later ones keep the numbers that the data uses.
    for (RpAtomic* atomic = actor.model; atomic;
         atomic = iModelFile_RWMultiAtomic(atomic), ++target.atomic) {
        // The test for materials also guards isTranslucent and drawSorted, which read the first
        // one.
        if (atomic->geometry->materials.empty() || !isShown(cutscene, target, actor.time)) {
            continue;
        }
        deform(cutscene, actor, target, atomic->geometry);
        if (!isTranslucent(*atomic->geometry)) {
            drawNow(actor, atomic);
        } else if (!freeFakes.empty()) {
            drawSorted(freeFakes.front(), atomic, actor.matrices);
            // The span is held by reference, so a slot used here is also gone for the models that
            // follow.
            freeFakes = freeFakes.subspan(1);
        }
    }
    drawShadow(actor);
}

bool observes(const xCutscene& cutscene, XCSNNosey::Interest interest) {
    return cutscene.observer && cutscene.observer->interests.has(interest);
}

}  // namespace

void xCutscene_Render(xCutscene* cutscene) {
    std::span<FakeModel> freeFakes = sCutsceneFakeModel;
    const CutsceneChunk& chunk = cutscene->chunk;
    for (u32 ordinal = 0; ordinal < chunk.animations.size(); ++ordinal) {
        const CutsceneChunk::ModelAnimation& animation = chunk.animations[ordinal];
        // A missing model is passed over but keeps its ordinal, so the targets of the others still
        // match.
        RpAtomic* model = animation.model;
        if (!model) {
            continue;
        }
        Actor actor = {
            .model = model,
            .modelID = animation.modelID,
            .ordinal = ordinal,
            .flags = animation.entry ? animation.entry->flags : Flags<CutsceneEntryFlag>(),
            .time = xCutsceneConvertBreak(cutscene->evalTime, cutscene->header.breaks,
                                          static_cast<s32>(ordinal)),
            .radius = largestRadius(model)};
        // Skeletal keys start at zero in each chunk: at 13.0 seconds in a chunk that starts at
        // 12.5, they are read at 0.5.
        xcsCalcAnimMatrices(actor, animation, actor.time - chunk.startTime);
        if (observes(*cutscene, XCSNNosey::Interest::UpdatedAnimated)) {
            cutscene->observer->UpdatedAnimated(model, actor.matrices.data(), ordinal,
                                                animation.recordOrdinal);
        }
        drawActor(*cutscene, actor, freeFakes);
    }
    // Called once after the last model, even when none was drawn.
    if (observes(*cutscene, XCSNNosey::Interest::CanRenderNow)) {
        cutscene->observer->CanRenderNow();
    }
}
