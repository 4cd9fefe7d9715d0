#pragma once

#include "player/cruise/cruiseShared.h"

namespace cruise_bubble {

/// The missile under the stick, from leaving the wand until something bursts it.
class state_missle_fly final : public state_type {
public:
    state_missle_fly() : state_type(State::MissleFly) {}

    void start() override;
    void stop() override;
    State update(float dt) override;
    void abort() override;

    float life_left = 0.0f;
    float speed = 0.0f;

private:
    void update_turn(float dt);
    void update_move(float dt);
    void updateEngineSound();
    void updateFlash(float dt);

    /// Slides along what it grazes. True, with the impact in `shared`, for what bursts it.
    bool collide();
    void twistToward(float yaw, float pitch);

    xVec3 euler;      ///< Yaw, pitch and roll.
    xVec2 turn_rate;  ///< Of the yaw and the pitch.
    float loop_pitch = 0.0f;
    xVec3 prev_pos;
    float flash_clock = 0.0f;
};

}  // namespace cruise_bubble
