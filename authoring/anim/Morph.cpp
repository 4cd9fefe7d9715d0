/*
 * Writes mesh blending animations as two assets: the shapes, as 16-bit positions and normals, and
 * a sequence that says which shapes are mixed when. addMorph checks the first key against the
 * shapes and adds the shapes first, because the sequence refers to them by id. frameBetween then
 * holds each neighbouring pair of keys to equal weight counts, which carries that first check
 * through to the last key.
 */
#include "authoring/anim/Morph.h"

#include <algorithm>

#include "authoring/Error.h"
#include "platform/base/convert.h"
#include "render/anim/xMorphAsset.h"

namespace authoring {
namespace {

/// The stored value of a weight of 1.
constexpr float fullWeight = 16384.0f;

be<s16> nearest(float value) {
    return saturate<s16>(std::round(value));
}

float largestCoordinate(const std::vector<Mesh>& shapes) {
    float largest = 0.0f;
    for (const Mesh& shape : shapes) {
        for (const Vertex& vertex : shape.vertices) {
            const xVec3 size = vertex.position.get_abs();
            largest = std::max({largest, size.x, size.y, size.z});
        }
    }
    return largest;
}

Bytes pack(const Mesh& shape, xVec3 Vertex::*field, float factor) {
    Bytes values;
    for (const Vertex& vertex : shape.vertices) {
        const xVec3 value = vertex.*field * factor;
        values.add(nearest(value.x)).add(nearest(value.y)).add(nearest(value.z));
    }
    // The padding gives each block the length that xMorphPaddedValueCount asks for; the next block
    // is added straight after it.
    values.resize(xMorphPaddedValueCount(shape.vertices.size()) * sizeof(s16));
    return values;
}

xMorphFrameAsset frameBetween(const MorphKey& from, const MorphKey& to) {
    if (from.weights.size() != to.weights.size() || to.time < from.time) {
        throw Error("morph keys must be in order, each with a weight for every shape");
    }
    xMorphFrameAsset frame;
    // Two keys at one time, as in the last frame, give 0 here instead of a division by zero.
    frame.lengthRecip = divideOr(1.0f, to.time - from.time, 0.0f);
    frame.scale = 1.0f / fullWeight;
    u32 slot = 0;
    for (u32 shape = 0; shape < from.weights.size(); ++shape) {
        // Shapes unused at both ends take no slot. Weights {0, 1, 0} to {0, 0, 1} fill two slots,
        // for shapes 1 and 2, going from 16384 to 0 and from 0 to 16384.
        if (from.weights[shape] == 0.0f && to.weights[shape] == 0.0f) {
            continue;
        }
        if (slot == morphTargetsPerFrame) {
            throw Error("two morph keys use more than four shapes between them");
        }
        frame.targets[slot] = shape;
        frame.startWeights[slot] = nearest(from.weights[shape] * fullWeight);
        frame.endWeights[slot] = nearest(to.weights[shape] * fullWeight);
        ++slot;
    }
    return frame;
}

}  // namespace

Bytes writeMorphTargets(const std::vector<Mesh>& shapes) {
    const auto differs = [&](const Mesh& shape) {
        return shape.vertices.size() != shapes.front().vertices.size();
    };
    if (shapes.empty() || std::ranges::any_of(shapes, differs)) {
        throw Error("morph shapes must all have the same vertices");
    }
    // One scale serves all shapes and axes, and maps the largest coordinate to 32767. With a
    // largest of 2, a coordinate of -2 is stored as -32767.
    const float scale = largestCoordinate(shapes) / std::numeric_limits<s16>::max();
    xMorphTargetsAsset header;
    header.vertexCount = static_cast<u16>(shapes.front().vertices.size());
    header.flags = MorphTargetsFlag::HasNormals;
    header.scale = scale;

    Bytes bytes = Bytes::of(header);
    for (const Mesh& shape : shapes) {
        bytes.add(pack(shape, &Vertex::position, divideOr(1.0f, scale, 0.0f)));
        bytes.add(pack(shape, &Vertex::normal, morphNormalUnit));
    }
    return bytes;
}

Bytes writeMorphSequence(const Name& model, const Name& targets,
                         const std::vector<MorphKey>& keys) {
    xMorphSeqAsset header;
    header.frameCount = static_cast<u32>(keys.size());
    header.modelCount = 1;

    Bytes bytes = Bytes::of(header);
    for (const MorphKey& key : keys) {
        bytes.add(be<float>(key.time));
    }
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // There are as many frames as keys: three keys give 0 to 1, 1 to 2 and 2 to 2, the last of
        // which holds its pose.
        bytes.add(frameBetween(keys[index], keys[std::min(index + 1, keys.size() - 1)]));
    }
    return bytes.add(xMorphModelAsset{model.id, targets.id});
}

Name addMorph(Package& package, Name name, const Name& model, const std::vector<Mesh>& shapes,
              const std::vector<MorphKey>& keys) {
    if (keys.empty() || keys.front().weights.size() != shapes.size()) {
        throw Error("morph " + name.text + " needs keys with a weight for every shape");
    }
    const Name targets =
        package.add(AssetType::MorphTarget, name.text + ".targets", writeMorphTargets(shapes));
    return package.add(AssetType::Animation, std::move(name),
                       writeMorphSequence(model, targets, keys));
}

}  // namespace authoring
