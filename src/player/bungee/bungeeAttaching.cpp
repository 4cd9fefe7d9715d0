// The start of a jump: the hero's flight is bent toward the hook.

#include <algorithm>

#include "foundation/math/xVec3.h"
#include "player/bungee/bungeeShared.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace bungee_state {
namespace {

constexpr zEnt& hero = globals.player.ent;
// Sets a lower bound for the duration: from 30 units away the flight takes at least 3 seconds,
// even if attach_zoru is 1.
constexpr float fastestApproach = 10.0f;

class attaching_state_type final : public state_type {
public:
    constexpr attaching_state_type() : state_type(state_enum::Attaching) {}

    void start() override {
        // Must come first, since startTransition below works on the model that this stores.
        init_models();
        updateHookLoc();
        xEntFrame& frame = *hero.frame;
        fly_pos = frame.mat.pos = xEntGetPos(&hero);
        // His velocity is measured from the distance covered since the last frame.
        fly_vel = (fly_pos - frame.oldMat.pos) * divideOr(1.0f, globals.frameStep, 0.0f);
        zoru = 0.0f;
        duration = std::max<float>(xVec3Dist(shared.hook_loc, fly_pos) / fastestApproach,
                                   shared.hook->asset->attach_zoru);
        startTransition(shared.tran_start);
        zEntEvent(shared.hook, shared.hook, Event::Mount);
    }

    state_enum update(xScene&, float& dt) override {
        updateHookLoc();
        zoru += dt;
        const bool arrived = zoru >= duration;
        if (arrived) {
            // Hands the unused part of the step back through the reference. With a duration of 1,
            // zoru at 0.99 and a step of 0.02, dt becomes 0.01.
            dt = zoru - duration;
        } else {
            fly(dt);
            // Both ends of the blend can move: he starts out on his own free flight and ends at
            // the hook's current place, without a jolt at the start.
            placeHero(xVec3Lerp(fly_pos, shared.hook_loc, xSCurve(zoru / duration)));
        }
        xEntGetPos(&hero) = hero.frame->mat.pos;
        xModelUpdate(hero.model, dt);
        xModelEval(hero.model);
        return arrived ? state_enum::Hanging : state_enum::Attaching;
    }

    // The hanging state reads its first position and velocity from this frame, so he begins at the
    // hook and at rest.
    void stop() override { placeHero(shared.hook_loc); }
    void render() override { render_player(false); }

private:
    static void placeHero(const xVec3& position) {
        hero.frame->mat.pos = position;
        hero.frame->vel = {};
    }

    void fly(float dt) {
        const xVec3 gravity = g_NY3 * globals.g.Gravity;
        // The position is moved with the old velocity, before gravity is added to it, which is
        // exact for constant acceleration.
        fly_pos += fly_vel * dt + gravity * (0.5f * SQ(dt));
        fly_vel += gravity * dt;
    }

    float zoru = 0.0f;
    float duration = 0.0f;
    xVec3 fly_pos;  ///< Where he would be without the hook.
    xVec3 fly_vel;
};

}  // namespace

state_type& attachingState() {
    static attaching_state_type state;
    return state;
}

}  // namespace bungee_state
