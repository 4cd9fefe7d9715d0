#pragma once

#include "sample/stage.h"

namespace sample {

/// Everything beyond the fog, to be kept centred on the camera: the sky with its clouds, and the
/// far rim of the hollow.
authoring::Mesh skyDome(const Daylight& daylight);

}  // namespace sample
