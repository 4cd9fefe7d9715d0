#pragma once

/// What a package says about its models beyond their shape.

#include "authoring/Package.h"
#include "render/model/PipeFlags.h"
#include "render/model/xModel.h"

namespace authoring {

/// A chain of models that make up one entity, with their animation table and tuning values.
struct ModelInfo {
    struct Part {
        Name model;  ///< A model, or another model-information asset.
        Flags<ModelFlag> flags;
        u8 parent = 0;  ///< An earlier part.
        u8 bone = 0;
    };

    std::vector<Part> parts;  ///< The first is the root.
    Name animationTable;
    Name npcType;  ///< Such as "NPC_TYPE_FISH".
    std::vector<std::pair<std::string, std::string>> parameters;
};

Name addModelInfo(Package& package, Name name, const ModelInfo& info);

inline constexpr u32 allAtomics = 0xFFFFFFFF;

/// Says how a model is drawn: blended, two-sided and so on. Bit i of `atomics` stands for part i.
void setPipeFlags(Package& package, const Name& model, PipeFlags flags, u32 atomics = allAtomics);

}  // namespace authoring
