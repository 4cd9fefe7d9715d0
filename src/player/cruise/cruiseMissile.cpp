// The missile's model, and its thread before and after the flight.

#include "player/cruise/cruiseMissile.h"

#include <algorithm>

#include "foundation/math/xMatrix.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "player/cruise/cruiseDamage.h"
#include "player/cruise/cruiseEffects.h"
#include "player/cruise/cruiseFlight.h"
#include "player/cruise/cruiseSounds.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "world/entity/zEnt.h"

namespace cruise_bubble {
namespace {

// Two separate bits: Evaluate lets the model animate and its trail update, Visible lets it be
// drawn. The appear state relies on having the first without the second.
constexpr Flags<ModelFlag> shown = {ModelFlag::Visible, ModelFlag::Evaluate};

/// The bubble swelling at the wand.
class state_missle_appear final : public state_type {
public:
    state_missle_appear() : state_type(State::MissleAppear) {}

    void start() override {
        xModelInstance& missile = *shared.missile_instance;
        show_missle();
        // The clip runs from the start, but nothing is drawn until `delay_show`.
        missile.flags.clear(ModelFlag::Visible);
        missile.alpha = 1.0f;
        xAnimPlaySetState(&missile.anim->singles[0], shared.missile_anim_fire, 0.0f);
        clock = 0.0f;
        place();
    }

    void stop() override { hide_missle(); }

    State update(float dt) override {
        const auto& tuning = current_tweak->missle.appear;
        xModelInstance& missile = *shared.missile_instance;
        const float clipTime = missile.anim->singles[0].zoru + dt;
        clock += dt;
        if (clipTime >= tuning.delay_show) {
            missile.flags.set(ModelFlag::Visible);
            // Reached on every step after the delay, and the flight calls it once more, so
            // start_trail must bear being repeated.
            start_trail();
        }
        place();

        // Short clips start over before their time gets that far.
        return std::max(clipTime, clock) >= tuning.delay_fly ? State::MissleFly : number;
    }

private:
    // Runs on every step, so the bubble stays with the hero while he moves or turns.
    static void place() {
        xMat4x3& frame = get_missle_mat();
        frame = get_player_mat();
        xMat3x3Euler(frame, xMat3x3GetEuler(frame));  // Without his scale.
        // Must follow the line above, so that the offset is turned with the hero but not scaled.
        // The frame still holds his position here, and the offset is added to it.
        frame.pos = xMat4x3Toworld(frame, current_tweak->missle.appear.offset);
    }

    float clock = 0.0f;
};

/// The burst, which grows for a moment and is then held until the camera is back.
class state_missle_explode final : public state_type {
public:
    state_missle_explode() : state_type(State::MissleExplode) {}

    void start() override {
        shared.flags.set(Flag::Exploding);
        burst_age = 0.0f;
        // Without a duration, update() would find the burst already over on its first step and
        // damage nothing, so the whole radius is applied at once.
        if (duration() <= 0.0f) {
            apply_damage(current_tweak->missle.explode.hit_radius);
        }

        const bool nearHero = xVec3Dist2(get_player_loc(), shared.impact_point) <=
                              SQ(current_tweak->camera.survey.min_dist);
        // A burst within `min_dist` of the hero sends the camera straight back; a farther one is
        // surveyed first.
        set_state(Thread::Camera, nearHero ? State::CameraRestore : State::CameraSurvey);
        play_sound(Sound::Burst, get_missle_mat().pos);
        start_effects();
    }

    void stop() override { shared.flags.clear(Flag::Exploding); }

    State update(float dt) override {
        burst_age += dt;
        if (burst_age <= duration()) {
            apply_damage(radius());
        }
        return number;
    }

    // Negative once the growth is over, while the state is still held.
    float timeLeft() const { return duration() - burst_age; }

    // Grows evenly: at 0.1 of 0.4 seconds, a `hit_radius` of 5 has reached 1.25.
    float radius() const {
        return divideOr(burst_age, duration(), 1.0f) * current_tweak->missle.explode.hit_radius;
    }

private:
    static float duration() { return current_tweak->missle.explode.hit_duration; }

    float burst_age = 0.0f;
};

state_missle_fly& flight() {
    return stateObject<state_missle_fly>;
}

const state_missle_explode& burst() {
    return stateObject<state_missle_explode>;
}

bool flying() {
    return currentState(Thread::Missle) == State::MissleFly;
}

}  // namespace

void initMissleStates() {
    registerStates<state_missle_appear, state_missle_fly, state_missle_explode>();
}

void init_missle_model() {
    xModelInstance* const model = zEntRecurseModelInfo(xSTFindAsset(missileModelID), nullptr);
    const bool animated = model && model->anim;
    shared.missile_anim_fire =
        animated ? xAnimTableGetState(model->anim->table, animState::fire) : nullptr;
    // A missing model, animation or fire state leaves this null. Most functions below use it
    // unchecked, so nothing may be launched then.
    shared.missile_instance = shared.missile_anim_fire ? model : nullptr;
    if (shared.missile_instance) {
        model->pipeFlags.setCull(PipeCull::None);
        model->data->renderCallBack = custom_bubble_render;
    }
}

// The live frame of the model, not a copy: writing to it moves the missile.
xMat4x3& get_missle_mat() {
    return xModelGetFrame(shared.missile_instance);
}

void show_missle() {
    shared.missile_instance->flags.set(shown);
}

void hide_missle() {
    // Checked here, unlike in show_missle, so hiding is harmless when no model was found.
    if (shared.missile_instance) {
        shared.missile_instance->flags.clear(shown);
    }
}

void update_missle(float dt) {
    xModelInstance* const missile = shared.missile_instance;
    if (missile->flags.has(ModelFlag::Evaluate)) {
        // The clip advances first and the pose is worked out from it, before the trail is updated.
        xModelUpdate(missile, dt);
        xModelEval(missile);
        update_trail(dt);
    }
}

void render_missle() {
    if (shared.missile_instance->flags.has(ModelFlag::Visible)) {
        xModelRender(shared.missile_instance);
    }
}

// The state object outlives the flight, so afterwards this still gives the last speed, and
// missleLife the last life.
float missleSpeed() {
    return flight().speed;
}

float missleLife() {
    return flight().life_left;
}

void add_life(float delta, float cap) {
    const float life = missleLife() + delta;
    // A negative cap stands for the tuned life and zero for no limit. With a tuned life of 5 and 4
    // left, adding 3 gives 5 for a cap of -1, 6 for a cap of 6, and 7 for a cap of 0.
    const float limit = cap < 0.0f ? current_tweak->missle.life : cap;
    set_life(limit > 0.0f ? std::min(life, limit) : life);
}

void set_life(float life) {
    // Ignored outside the flight, whose start sets the life anew anyway.
    if (flying()) {
        flight().life_left = life;
    }
}

void reset_life() {
    set_life(current_tweak->missle.life);
}

// Positive only while the burst grows; it can be negative while the state is held, so callers
// compare with zero.
float exploding() {
    return currentState(Thread::Missle) == State::MissleExplode ? burst().timeLeft() : 0.0f;
}

// Leaves both outputs untouched unless the burst is growing, so the caller has to set them
// beforehand.
void get_explode_sphere(xVec3& center, float& radius) {
    if (exploding() > 0.0f) {
        center = shared.impact_point;
        radius = burst().radius();
    }
}

// Points into the shared list, which the growing burst still adds to and the next flight reuses.
// An entity that the missile struck directly is in it too.
xEnt** get_explode_hits(int& count) {
    const bool growing = exploding() > 0.0f;
    count = growing ? shared.hit_count : 0;
    return growing ? shared.hit_ents.data() : nullptr;
}

}  // namespace cruise_bubble
