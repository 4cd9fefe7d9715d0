#pragma once

/// The cruise bubble drives the engine camera itself, while the game camera is held off.

namespace cruise_bubble {

void capture_camera();
void release_camera();

}  // namespace cruise_bubble
