#pragma once

/// The steady streams of bubbles under hovering platforms, which are known by their models.

struct zScene;

/// A hovering platform of this model trails bubbles.
inline constexpr const char* hoverRaftModelName = "hovering_platform_wheel_bind";

void setup_entrails(zScene& scene);
void reset_entrails();
void update_entrails(float dt);
void forgetEntrails();
