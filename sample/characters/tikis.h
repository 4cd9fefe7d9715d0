#pragma once

/// The tikis: carved blocks that stand, stack and burst. Each stands on its position, its model's
/// origin at its foot, and faces +Z. All five are the same size, so that they stack square.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"

namespace sample {

enum class TikiKind { Wooden, Floating, Quiet, Thunder, Stone };

/// A tiki's height and width.
inline constexpr float tikiHeight = 1.1f;
inline constexpr float tikiWidth = 0.9f;

/// The kind's model information, made once in each package that asks for it, with the pictures
/// that tikis use.
authoring::Name tikiModel(authoring::Scene& scene, TikiKind kind);

authoring::Npc& tiki(authoring::Scene& scene, const authoring::Name& name, TikiKind kind,
                     const xVec3& position);

}  // namespace sample
