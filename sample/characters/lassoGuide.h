#pragma once

/// The ring that Tewla's loop closes on when she ropes an NPC. It follows one of the NPC's bones,
/// and lies flat about it.

#include "authoring/ModelInfo.h"
#include "authoring/Package.h"

namespace sample {

/// A part for the NPC's model chain, made once in each package under `name`.
authoring::ModelInfo::Part lassoGuide(authoring::Package& package, const std::string& name,
                                      float radius, u8 matrix);

}  // namespace sample
