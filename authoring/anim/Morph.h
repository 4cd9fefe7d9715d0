#pragma once

/// Animations that blend a model between shapes of its mesh. They play in a table like any clip.
///
///     addMorph(package, "FLAG WAVE", flagModel, {still, blown},
///              {{0.0f, {1, 0}}, {0.5f, {0, 1}}, {1.0f, {1, 0}}});

#include "authoring/Package.h"
#include "authoring/art/Mesh.h"

namespace authoring {

struct MorphKey {
    float time = 0.0f;

    /// One for each shape; they should add up to 1. Two neighbouring keys use at most four shapes.
    std::vector<float> weights;
};

/// Every shape has the vertices of the model's mesh, in the same order.
Bytes writeMorphTargets(const std::vector<Mesh>& shapes);
Bytes writeMorphSequence(const Name& model, const Name& targets, const std::vector<MorphKey>& keys);

/// Adds both, and gives the sequence's name.
Name addMorph(Package& package, Name name, const Name& model, const std::vector<Mesh>& shapes,
              const std::vector<MorphKey>& keys);

}  // namespace authoring
