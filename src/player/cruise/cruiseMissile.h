#pragma once

/// The missile: its model, and what the camera and the overlay may know of its flight.

#include "foundation/util/fixed_queue.h"
#include "platform/base/vectors.h"

namespace cruise_bubble {

struct missle_record_data {
    xVec3 pos;
    float bank = 0.0f;
};

/// Where it was in each of its last frames, the newest first.
inline fixed_queue<missle_record_data, 127> missle_record;

/// Leaves `shared.missile_instance` null when the scene has no missile that can be fired.
void init_missle_model();

xMat4x3& get_missle_mat();

/// Both drawing and posing. Hiding is safe without a missile.
void show_missle();
void hide_missle();

void update_missle(float dt);
void render_missle();

/// These keep their last values when the flight is over.
float missleSpeed();
float missleLife();

}  // namespace cruise_bubble
