/*
 * Plays animations that blend vertex targets. `xMorphSeqSetup` checks a sequence asset, looks up
 * its models and targets, and keeps the result in `sequences`; `xMorphRender` then picks the frame
 * for a time, works out its weights and draws it. Binding runs from models to frames, because
 * frames refer to models by index. A step that fails records its reason with `refuseAsset` and
 * returns nothing, and the setup turns that into one report. Bound sequences point into the data
 * of their assets, so that data has to outlive them.
 */
#include "render/anim/xMorph.h"

#include <map>
#include <vector>

#include "packages/AssetRefusal.h"
#include "packages/AssetView.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "render/anim/iMorph.h"
#include "render/anim/xAnimPose.h"
#include "render/model/iModel.h"

// A sequence after binding. It owns the list of frames, but the times, frame assets and targets
// are views of package data.
struct xMorphSeq {
    struct Frame {
        const xMorphFrameAsset* asset = nullptr;
        RpAtomic* model = nullptr;
        // Null in a slot that the frame leaves unused.
        const be<s16>* targets[morphTargetsPerFrame] = {};
        // The frame's scale times that of the model's targets. It stays 0 in a frame without
        // targets, which is drawn without it.
        float scale = 0.0f;
        bool hasNormals = false;
    };

    std::span<const be<float>> times;
    std::vector<Frame> frames;
};

namespace {

/// By the address of their asset's data.
std::map<const void*, xMorphSeq> sequences;

// One row of the sequence's model table after lookup. Either part may be missing: a model without
// targets can still be drawn plain, and one that was not found matters only once a frame shows it.
struct BoundModel {
    RpAtomic* atomic = nullptr;
    AssetView targets;

    const xMorphTargetsAsset* header() const { return targets.record<xMorphTargetsAsset>(); }
    // Reads the header without a test, so `header()` must be known to be non-null before this is
    // called.
    bool hasNormals() const { return header()->flags.has(MorphTargetsFlag::HasNormals); }

    /// Null when the model has no such target.
    const be<s16>* target(u32 index) const {
        if (!header()) {
            return nullptr;
        }
        // Normals double the size of a target, hence the shift by a bool. Ten vertices need 30
        // values, padded to 32, or 64 with normals; target 2 then starts at 32 + 2 * 64 * 2 = 288
        // bytes.
        const std::size_t count = xMorphPaddedValueCount(header()->vertexCount) << hasNormals();
        const auto values =
            targets.array<be<s16>>(sizeof(xMorphTargetsAsset) + index * count * sizeof(s16), count);
        return values ? values->data() : nullptr;
    }
};

/// Takes the first zero-terminated name off `names`; null when there is none.
const char* takeName(std::span<u8>& names) {
    const auto end = std::ranges::find(names, u8{0});
    if (end == names.end()) {
        return nullptr;
    }
    const auto* const name = reinterpret_cast<const char*>(names.data());
    names = {end + 1, names.end()};
    return name;
}

std::optional<BoundModel> bindModel(std::size_t index, const xMorphModelAsset& entry,
                                    std::span<u8>& names, xAssetLookup lookup) {
    const auto find = [&](u32 id) {
        // The name is taken even for an id of 0, because each row owns two names, the model's and
        // then the targets'. Skipping one would shift the names of all later lookups.
        const char* const name = takeName(names);
        return id != 0 ? lookup(id, name) : AssetView();
    };
    BoundModel model;
    model.atomic = find(entry.modelId).object<RpAtomic>(AssetType::Model);
    model.targets = find(entry.targetsId).ofType(AssetType::MorphTarget);
    // Returns before the test of the model, so a row without targets is accepted even if its model
    // was not found; `bindFrame` refuses a frame that shows it.
    if (entry.targetsId == 0) {
        return model;
    }
    if (!model.atomic) {
        refuseAsset("its model %zu, %08X, is no model of an open package", index,
                    u32{entry.modelId});
        return std::nullopt;
    }
    if (!model.header()) {
        refuseAsset("the targets %08X of its model %zu are no morph targets of an open package",
                    u32{entry.targetsId}, index);
        return std::nullopt;
    }
    // The stride from target to target comes from this count, and the blend is drawn on the
    // model's vertices, so the two must agree.
    if (model.header()->vertexCount != iModelVertCount(model.atomic)) {
        refuseAsset("the targets of its model %zu are for %u vertices, and the model has %u", index,
                    u32{model.header()->vertexCount}, iModelVertCount(model.atomic));
        return std::nullopt;
    }
    iMorphOptimize(model.atomic, model.hasNormals());
    return model;
}

std::optional<xMorphSeq::Frame> bindFrame(std::size_t index, const xMorphFrameAsset& asset,
                                          std::span<const BoundModel> models) {
    // Must precede the indexing below; with 3 models, index 3 is already refused.
    if (asset.modelIndex >= models.size()) {
        refuseAsset("its frame %zu names model %u, past its %zu models", index,
                    unsigned{asset.modelIndex}, models.size());
        return std::nullopt;
    }
    const BoundModel& model = models[asset.modelIndex];
    if (!model.atomic) {
        refuseAsset("its frame %zu shows model %u, which is no model of an open package", index,
                    unsigned{asset.modelIndex});
        return std::nullopt;
    }
    xMorphSeq::Frame frame = {.asset = &asset, .model = model.atomic};
    for (u32 slot = 0; slot < morphTargetsPerFrame; ++slot) {
        if (asset.targets[slot] == xMorphFrameAsset::noTarget) {
            continue;
        }
        frame.targets[slot] = model.target(asset.targets[slot]);
        if (!frame.targets[slot]) {
            refuseAsset("its frame %zu blends target %u, which model %u's targets do not hold",
                        index, unsigned{asset.targets[slot]}, unsigned{asset.modelIndex});
            return std::nullopt;
        }
        // Set here because only a bound target proves that the model has a header to read.
        frame.scale = asset.scale * model.header()->scale;
        frame.hasNormals = model.hasNormals();
    }
    return frame;
}

std::optional<xMorphSeq> bindSequence(const AssetView& asset, const xMorphSeqAsset& header,
                                      xAssetLookup lookup) {
    // The tables follow each other without gaps: with 3 frames the times start at 16, the frames
    // at 16 + 12 = 28 and the models at 28 + 144 = 172.
    const std::size_t framesAt = sizeof header + header.frameCount * sizeof(float);
    const std::size_t modelsAt = framesAt + header.frameCount * sizeof(xMorphFrameAsset);
    const auto times = asset.array<be<float>>(sizeof header, header.frameCount);
    const auto frames = asset.array<xMorphFrameAsset>(framesAt, header.frameCount);
    const auto entries = asset.array<xMorphModelAsset>(modelsAt, header.modelCount);
    if (!times || !frames || !entries) {
        refuseAsset("its %u frames and %u models run past its %u bytes", u32{header.frameCount},
                    u32{header.modelCount}, asset.size());
        return std::nullopt;
    }
    // `xMorphSeqDuration` reads the last time, which an empty sequence would not have.
    if (times->empty()) {
        refuseAsset("it has no frames");
        return std::nullopt;
    }
    if (!xAnimTimesAscend(*times)) {
        refuseAsset("its frame times do not ascend from 0 to a finite end");
        return std::nullopt;
    }

    // Stays empty when the asset carries no names; `takeName` then gives null and the lookups go
    // by id alone.
    std::span<u8> names;
    if (header.flags.has(MorphSeqFlag::HasNames)) {
        names = asset.bytes().subspan(modelsAt + entries->size_bytes());
    }
    std::vector<BoundModel> models;
    for (std::size_t index = 0; index < entries->size(); ++index) {
        // Rows are bound in stored order, since each call takes its names off the front of
        // `names`.
        const std::optional<BoundModel> model = bindModel(index, (*entries)[index], names, lookup);
        if (!model) {
            return std::nullopt;
        }
        models.push_back(*model);
    }

    xMorphSeq sequence = {*times, {}};
    // Frame n goes with time n, so a bad frame fails the whole sequence instead of being skipped.
    for (std::size_t index = 0; index < frames->size(); ++index) {
        const std::optional<xMorphSeq::Frame> frame = bindFrame(index, (*frames)[index], models);
        if (!frame) {
            return std::nullopt;
        }
        sequence.frames.push_back(*frame);
    }
    return sequence;
}

}  // namespace

bool xMorphIsSequence(const AssetView& asset) {
    const be<u32>* const magic = asset.ofType(AssetType::Animation).record<be<u32>>();
    return magic && *magic == xMorphSeqAsset::expectedMagic;
}

const xMorphSeq* xMorphSeqSetup(const AssetView& asset, xAssetLookup lookup) {
    xMorphSeqAsset* const header = asset.record<xMorphSeqAsset>();
    // The address alone is not enough, as other data may be loaded there later; the flag shows
    // that this very data was bound. A null header is never a key, so the flag is not read through
    // null.
    if (const auto known = sequences.find(header);
        known != sequences.end() && header->flags.has(MorphSeqFlag::SetUp)) {
        return &known->second;
    }
    // Drops any earlier reason, so that the report below gives the one from this attempt.
    clearAssetRefusal();
    std::optional<xMorphSeq> sequence;
    if (!header) {
        refuseAsset("its %u bytes are fewer than its head's %zu", asset.size(),
                    sizeof(xMorphSeqAsset));
    } else {
        sequence = bindSequence(asset, *header, lookup);
    }
    if (!sequence) {
        reportProblem("%s: morph sequence %08X is left out: %s", xSTPackageOf(asset.id()),
                      asset.id(), assetRefusal());
        return nullptr;
    }
    // Set only on success, so a refused sequence is tried again, and reported again, at the next
    // setup.
    header->flags.set(MorphSeqFlag::SetUp);
    // A map does not move its elements when others are added or erased, so the pointer holds until
    // this entry is erased.
    return &(sequences[header] = std::move(*sequence));
}

void xMorphSeqRelease(const void* data) {
    // Ends the life of the pointer that the setup returned. Data that was never bound is simply
    // not found.
    sequences.erase(data);
}

float xMorphSeqDuration(const xMorphSeq* sequence) {
    return sequence->times.back();
}

void xMorphRender(const xMorphSeq* sequence, xMat4x3* matrices, float time) {
    time = xAnimClamp(time, xMorphSeqDuration(sequence));
    const u32 index = xAnimFindInterval(sequence->times, time);
    const xMorphSeq::Frame& frame = sequence->frames[index];
    // Slot 0 decides: when it is empty the model is drawn unblended.
    if (!frame.targets[0]) {
        iModelRender(frame.model, matrices);
        return;
    }

    // From the frame's start, scaled by the stored reciprocal of its length: 0.1 s into a frame
    // with a reciprocal of 5 is 0.5, which takes a weight going from 0 to 4096 to 2048.
    const float progress = frame.asset->lengthRecip * (time - sequence->times[index]);
    s16 weights[morphTargetsPerFrame];
    for (u32 slot = 0; slot < morphTargetsPerFrame; ++slot) {
        const float start = frame.asset->startWeights[slot];
        const float end = frame.asset->endWeights[slot];
        weights[slot] = saturate<s16>(start + (end - start) * progress);
    }
    iMorphRender(frame.model, matrices, frame.targets, weights, frame.hasNormals, frame.scale);
}
