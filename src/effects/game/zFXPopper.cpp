/*
 * Makes entities appear by growing and vanish by fading while bubbles leave their surface.
 * startPop claims one of eight records and either finishes at once or sets up a timed pop, which
 * update_poppers then advances until destroy_popper ends it. A record keeps its entity pointer
 * after the pop, so that the surface need not be measured again. reset_poppers reads the entities
 * of running pops and has to be called while these exist; init_poppers reads none.
 */
#include "effects/game/zFXPopper.h"

#include <algorithm>

#include "effects/effectRandom.h"
#include "effects/game/BubbleBatch.h"
#include "effects/game/ModelSurface.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"

namespace {

constexpr float defaultRate = 200.0f;
constexpr float defaultDuration = 0.25f;
// Not 0, because a scale whose x is 0 counts as unscaled in emit_popper_bubbles and update_popper.
constexpr xVec3 tinyScale = xVec3::create(0.001f);

// Beyond these areas bubbles get larger, not more.
constexpr float largestBurstArea = 2.0f;
constexpr float largestStreamArea = 4.0f;

enum class PopState { Idle, PoppingOff, PoppingOn };

/// For bubbles of size 1.
struct Jitter {
    float pos;
    float vel;
};

constexpr Jitter poppingOnJitter = {0.5f, 1.0f};
constexpr Jitter poppingOffJitter = {0.0f, 0.25f};

/// An idle one remembers its entity and that one's surface, for the next pop.
struct popper_data {
    PopState state = PopState::Idle;
    xEnt* ent = nullptr;
    ModelSurface surface;
    float time = 0.0f;
    float duration = 0.0f;
    xVec3 savedScale;                         ///< While popping on.
    PipeDepth savedDepth = PipeDepth::Write;  ///< While popping off.
    float rate = 0.0f;
    float owed = 0.0f;  ///< The fraction of a bubble that is still to be emitted.
    float radius = 0.0f;
};

std::array<popper_data, 8> poppers;

bool validate_popper(const xEnt& ent) {
    const xModelInstance* root = ent.model;
    if (!root || !root->data || !root->data->geometry->morphTargets.front().verts) {
        return false;
    }
    for (const xModelInstance* model = root->next; model; model = model->next) {
        // One saved scale has to serve the whole model, so a part that differs from the root by
        // more than 0.1 on an axis rules it out.
        const xVec3 difference = (model->scale - root->scale).get_abs();
        if (std::max({difference.x, difference.y, difference.z}) > 0.1f) {
            return false;
        }
    }
    return true;
}

popper_data* popperOf(const xEnt* ent) {
    const auto popper = std::ranges::find(poppers, ent, &popper_data::ent);
    return popper != poppers.end() ? &*popper : nullptr;
}

/// One that remembers nothing, or else the last idle one.
popper_data* sparePopper() {
    if (popper_data* unused = popperOf(nullptr)) {
        return unused;
    }
    // Taking an idle record costs its entity the measured surface. Running pops are not taken, so
    // with eight of them the result is null.
    const auto idle = std::find_if(poppers.rbegin(), poppers.rend(), [](const popper_data& popper) {
        return popper.state == PopState::Idle;
    });
    return idle != poppers.rend() ? &*idle : nullptr;
}

bool setup_popper_emitter(popper_data& popper, xEnt& ent) {
    // A failed measurement leaves the entity null, which makes the record unused again.
    popper.ent = popper.surface.measure(ent.model) ? &ent : nullptr;
    return popper.ent != nullptr;
}

popper_data* grab_popper(xEnt& ent) {
    popper_data* own = popperOf(&ent);
    // With another face count the stored surface no longer fits the model. The entity's own record
    // is then measured again, so that it does not get a second one.
    if (own && own->surface.faceCount() == ModelSurface::countFaces(ent.model)) {
        return own;
    }
    popper_data* popper = own ? own : sparePopper();
    return popper && setup_popper_emitter(*popper, ent) ? popper : nullptr;
}

void emit_popper_bubbles(const popper_data& popper, u32 count, float size, float speed) {
    const xModelInstance* model = popper.ent->model;
    if (!model) {
        return;
    }
    // A model's scale is in its matrix only while it is drawn.
    xMat4x3& frame = xModelGetFrame(model);
    // Bubbles are placed with the scaled frame, and the model gets its own back after they are
    // released; otherwise the scale could build up from call to call.
    const xMat4x3 unscaled = frame;
    if (model->scale.x != 0.0f) {
        frame.right *= model->scale.x;
        frame.up *= model->scale.y;
        frame.at *= model->scale.z;
    }
    const Jitter jitter = popper.state == PopState::PoppingOn ? poppingOnJitter : poppingOffJitter;
    const auto fromSurface = [&](u32) -> BubbleStart {
        const auto [pos, normal] = popper.surface.random_surface_point(*model);
        return {jitter.pos != 0.0f ? pos + randomInCube(jitter.pos * size) : pos,
                normal * speed + randomInCube(jitter.vel * size)};
    };
    BubbleBatch(std::min(count, zParPTankBubblesAvailable()), fromSurface).release(size);
    frame = unscaled;
}

void emit_popper_bubbles_immediate(const popper_data& popper) {
    const float fullness = popper.surface.area() / largestBurstArea;
    // At the default rate an area of 1 gives 100 bubbles of size 1, and an area of 6 gives 200 of
    // size 3.
    emit_popper_bubbles(popper, saturate<u32>(popper.rate * std::min(fullness, 1.0f)),
                        std::max(fullness, 1.0f), 0.0f);
}

void stream(popper_data& popper, float area, float speed, float dt) {
    popper.owed += popper.rate * std::min(area, largestStreamArea) * dt;
    const u32 count = saturate<u32>(popper.owed);
    if (count > 0) {
        // With rate 200, area 2 and a step of 1/60 second, 6.67 bubbles are owed: 6 leave now and
        // 0.67 wait for the next frame.
        popper.owed -= static_cast<float>(count);
        emit_popper_bubbles(popper, count, std::max(xsqrt(area / largestStreamArea), 1.0f), speed);
    }
}

void set_popper_alpha(const popper_data& popper, float alpha) {
    xModelInstance& model = *popper.ent->model;
    xEntShow(popper.ent);
    model.alpha = alpha;
    model.flags.set(ModelFlag::Tinted);
    model.pipeFlags.setDepth(PipeDepth::Prepass);
}

/// Gives the model its look back, and leaves its visibility as it is.
void interrupt(popper_data& popper) {
    if (popper.state == PopState::PoppingOn) {
        xModelSetScale(popper.ent->model, popper.savedScale);
    } else if (popper.state == PopState::PoppingOff) {
        xModelInstance& model = *popper.ent->model;
        model.alpha = 1.0f;
        model.flags.clear(ModelFlag::Tinted);
        model.pipeFlags.setDepth(popper.savedDepth);
    }
    popper.state = PopState::Idle;
}

void destroy_popper(popper_data& popper) {
    if (popper.state == PopState::PoppingOff) {
        // Has to precede interrupt, which makes the model opaque again and sets the state to Idle.
        xEntHide(popper.ent);
    }
    interrupt(popper);
}

void update_popper(popper_data& popper, float dt) {
    // The clamp lets the last step end at a progress of exactly 1. The duration is above 0, since
    // startPop replaces 0 and sends negative ones to popAtOnce.
    popper.time = std::min(popper.time + dt, popper.duration);
    const float progress = popper.time / popper.duration;
    if (popper.state == PopState::PoppingOn) {
        const float growth = xSCurve(progress);
        // Rises from 0 to 2 halfway and falls back to 0, so bubbles fly outward fastest in the
        // middle of the growth.
        const float slope = 4.0f * std::min(progress, 1.0f - progress);
        const xVec3 fullScale = popper.savedScale.x != 0.0f ? popper.savedScale : g_Onez;
        xModelSetScale(popper.ent->model, growth > 0.0f ? fullScale * growth : tinyScale);
        stream(popper, popper.surface.area() * growth, slope * popper.radius, dt);
    } else {
        set_popper_alpha(popper, xSCurve(1.0f - progress));
        stream(popper, popper.surface.area(), 0.0f, dt);
    }
    if (popper.time >= popper.duration) {
        destroy_popper(popper);
    }
}

void popAtOnce(popper_data& popper) {
    emit_popper_bubbles_immediate(popper);
    popper.ent->flags.set(EntFlag::Visible, popper.state == PopState::PoppingOn);
    // Only now, as the bubbles' jitter and the visibility depend on the state. The model's look
    // was not changed, so there is nothing to give back.
    popper.state = PopState::Idle;
}

void beginTimedPop(popper_data& popper, float duration) {
    xSphere bound;
    xBoundGetSphere(bound, popper.ent->bound);
    popper.radius = bound.r;
    popper.time = 0.0f;
    popper.duration = duration;
    popper.owed = 0.0f;

    xModelInstance* model = popper.ent->model;
    if (popper.state == PopState::PoppingOn) {
        popper.savedScale = model->scale;
        xModelSetScale(model, tinyScale);
    } else {
        // Read before set_popper_alpha replaces it.
        popper.savedDepth = model->pipeFlags.depth();
        set_popper_alpha(popper, 0.0f);
    }
}

void startPop(xEnt& ent, PopState state, float rate, float duration) {
    if (popper_data* running = popperOf(&ent)) {
        // Puts back the true scale and depth before new ones are saved; else a pop cut off halfway
        // would leave the half-grown scale as the saved one.
        interrupt(*running);
    }
    popper_data* popper = validate_popper(ent) ? grab_popper(ent) : nullptr;
    if (!popper) {
        return;
    }
    popper->state = state;
    popper->rate = rate != 0.0f ? rate : defaultRate;
    if (duration >= 0.0f) {
        beginTimedPop(*popper, duration > 0.0f ? duration : defaultDuration);
    } else {
        popAtOnce(*popper);
    }
}

}  // namespace

void zFXPopOn(xEnt& ent, float rate, float duration) {
    startPop(ent, PopState::PoppingOn, rate, duration);
}

void zFXPopOff(xEnt& ent, float rate, float duration) {
    startPop(ent, PopState::PoppingOff, rate, duration);
}

void init_poppers() {
    poppers = {};
}

void reset_poppers() {
    for (popper_data& popper : poppers) {
        // For an idle record the entity is not read, so a null one does no harm here.
        interrupt(popper);
    }
    init_poppers();
}

void update_poppers(float dt) {
    for (popper_data& popper : poppers) {
        if (popper.state != PopState::Idle) {
            update_popper(popper, dt);
        }
    }
}
