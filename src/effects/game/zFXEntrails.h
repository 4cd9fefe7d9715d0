#pragma once

/// The steady streams of bubbles under hovering platforms, which are known by their models.

struct zScene;

void setup_entrails(zScene& scene);
void reset_entrails();
void update_entrails(float dt);
void forgetEntrails();
