// The hero's thread: he stops, aims, blows the bubble and watches it go.

#include <algorithm>
#include <utility>

#include "foundation/math/xMatrix.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruiseSounds.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace cruise_bubble {
namespace {

// The state objects are static and serve launch after launch, so start has to reset what update
// reads.
class state_player_halt final : public state_type {
public:
    state_player_halt() : state_type(State::PlayerHalt) {}

    void start() override {
        firstFrame = true;
        clock = 0.0f;
    }

    void stop() override { shared.flags.clear(Flag::Aiming); }

    State update(float dt) override {
        constexpr float restDistance = 0.01f;
        clock += dt;
        // The first frame only takes a sample. Without this branch, lastMotion would still hold
        // the value from an earlier launch.
        if (std::exchange(firstFrame, false)) {
            lastMotion = shared.own_motion;
            return number;
        }
        if (xVec3Dist2(shared.own_motion, lastMotion) < SQ(restDistance)) {
            return State::PlayerAim;
        }
        return clock > current_tweak->player.halt_zoru ? State::None : number;
    }

private:
    bool firstFrame = false;
    float clock = 0.0f;
    xVec3 lastMotion;
};

class state_player_aim final : public state_type {
public:
    state_player_aim() : state_type(State::PlayerAim) {}

    void start() override {
        shared.flags.set(Flag::Aiming);
        // Begins from the way he already faces, so that the first apply_yaw does not make him
        // jump.
        yaw = xatan2(get_player_mat().at.x, get_player_mat().at.z);
        yaw_speed = 0.0f;
        clock = 0.0f;
        startPlayerTransition(shared.tran_to_aim);
        set_state(Thread::Camera, State::CameraAim);
    }

    void stop() override { shared.flags.clear(Flag::Aiming); }

    State update(float dt) override {
        clock += dt;
        if (clock >= current_tweak->aim_delay) {
            face_camera(dt);
        }
        apply_yaw();
        update_animation();
        // Letting go of the button fires, even before aim_delay has passed.
        return globals.pad->on.has(cruiseButton) ? number : State::PlayerFire;
    }

private:
    void face_camera(float dt) {
        constexpr float tiny = 0.00001f;
        const xVec3& view = globals.camera.matrix.at;
        // Looking straight up or down gives no heading, so he keeps the one he has.
        const bool vertical = std::fabs(view.x) <= tiny && std::fabs(view.z) <= tiny;
        const float goal = vertical ? yaw : xatan2(view.x, view.z);

        // The share of the remaining angle to turn in this frame. With turn_speed 0.05 and dt 1/60
        // it is about 0.051, so a gap of 90 degrees shrinks by about 4.6.
        const float share = std::min(current_tweak->player.aim.turn_speed * xexp(dt), 1.0f);
        const float turn = xDangleClamp(goal - yaw) * share;
        yaw_speed = divideOr(turn, dt, 0.0f);
        yaw = xrmod(yaw + turn);
    }

    void apply_yaw() const {
        xMat4x3& frame = get_player_mat();
        // Builds level axes from yaw alone and leaves the position untouched. Yaw 0 faces +Z with
        // right along +X; a quarter turn faces +X with right along -Z.
        frame.at = {isin(yaw), 0.0f, icos(yaw)};
        frame.right = {frame.at.z, 0.0f, -frame.at.x};
        frame.up = g_Y3;
    }

    /// He leans into the turn. The aim clips' columns run from 0 to 2, and 1 is upright.
    void update_animation() const {
        const float lean =
            std::clamp(yaw_speed * current_tweak->player.aim.anim_delta, -1.0f, 1.0f);
        float& column = playerLayer().bilinear[0];
        // Goes half of the remaining way in each frame. At 1 radian per second and an anim_delta
        // of 0.5 the goal is 1.5, so an upright column moves from 1 to 1.25, then 1.375.
        column = LERP(0.5f, column, 1.0f + lean);
    }

    float yaw = 0.0f;
    float yaw_speed = 0.0f;
    float clock = 0.0f;
};

class state_player_fire final : public state_type {
public:
    state_player_fire() : state_type(State::PlayerFire) {}

    void start() override {
        play_sound(Sound::Launch, get_missle_mat().pos);
        startPlayerTransition(shared.tran_to_fire);
        set_state(Thread::Missle, State::MissleAppear);
        maybeRemark();
    }

    void stop() override { hide_wand(); }

    State update(float dt) override {
        const xAnimSingle& layer = playerLayer();
        // The transition may not have reached the fire clip yet, and the time of another clip must
        // not be measured against the limits below.
        if (layer.state != shared.anim_fire) {
            return number;
        }
        const float time = layer.zoru + dt;
        if (time >= current_tweak->player.fire.delay_wand) {
            show_wand();
        }
        return time >= layer.duration() ? State::PlayerWait : number;
    }

private:
    static void maybeRemark() {
        // Only a remark that is made lowers the chance. From 1 with a decay of 0.75 it goes to
        // 0.75, then 0.5625, and never below min_freq.
        if (xurand() <= shared.remark_chance) {
            const auto& tuning = current_tweak->dialog;
            playRemark();
            shared.remark_chance = std::max(shared.remark_chance * tuning.decay, tuning.min_freq);
        }
    }
};

class state_player_wait final : public state_type {
public:
    state_player_wait() : state_type(State::PlayerWait) {}

    void start() override { hide_wand(); }
    // Never leaves by itself. This keeps the player's thread occupied, and with it the launch
    // alive, while the missile is out.
    State update(float) override { return number; }
};

void setWandVisible(bool visible) {
    // A hero without a wand part is passed over.
    if (xModelInstance* wand = globals.player.heroPart(HeroPart::Wand)) {
        wand->flags.set(ModelFlag::Visible, visible);
    }
}

}  // namespace

void initPlayerStates() {
    registerStates<state_player_halt, state_player_aim, state_player_fire, state_player_wait>();
}

xMat4x3& get_player_mat() {
    // The model's live frame, not a copy: what apply_yaw writes here turns him.
    return xModelGetFrame(globals.player.ent.model);
}

const xVec3& get_player_loc() {
    return get_player_mat().pos;
}

xAnimSingle& playerLayer() {
    return globals.player.ent.model->anim->singles[0];
}

void startPlayerTransition(xAnimTransition* transition) {
    xAnimPlayStartTransition(globals.player.ent.model->anim, transition);
}

void show_wand() {
    setWandVisible(true);
}

void hide_wand() {
    setWandVisible(false);
}

void signal_event(Event event) {
    zEntEvent(&globals.player.ent, &globals.player.ent, event);
}

}  // namespace cruise_bubble
