#pragma once

/// What stays loaded from power-on, and the loose files beside it.

#include "authoring/Disc.h"

namespace sample {

/// QZ.INI.
void addSettings(authoring::Disc& disc);

}  // namespace sample
