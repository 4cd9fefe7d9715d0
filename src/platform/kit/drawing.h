#pragma once

/// What the kit's ways of drawing share: turning a camera and the render states into a pass.

#include "platform/kit/gl/device.h"

namespace kit {

/// The current camera, or null when there is none or nobody will see the picture.
const RwCamera* drawingCamera();

RwRaster* targetOf(const RwCamera& camera);

/// Untextured, for world-space vertices, under the render states.
gl::Pass worldPass(const RwCamera& camera);

/// The same for vertices in pixels of the camera's raster.
gl::Pass pixelPass(const RwCamera& camera);

/// For pixels of a picture of this size, with depth from 0 to 1.
std::array<gl::Row, 4> pixelsToClip(int width, int height);

/// The texture may be null.
gl::Sampling samplingOf(const RwTexture* texture);

void drawTank(const RwCamera& camera, const RpPTank& tank, const RwMatrix& place);

}  // namespace kit
