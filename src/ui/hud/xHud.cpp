/*
 * Runs a scene's widgets as one set: the free functions walk the scene's objects kind by kind and
 * hand setup, update and render on to them. Events come in through cbDispatch() and dispatch(),
 * which set a widget's flags or start show() and hide(). Those two queue motives, which
 * widget::update() steps until they end. Motives change rc, while start_rc keeps the home place.
 * The motive blocks come from one allocator that the widgets share, so init() and destroy() flush
 * it for the whole HUD.
 */
#include "ui/hud/xHud.h"

#include <utility>

#include "foundation/math/basic_rect.h"
#include "foundation/math/xMatrix.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "render/model/xModel.h"
#include "world/entity/zEnt.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace xhud {
namespace {

/// In the order of drawing.
constexpr BaseType known_types[] = {BaseType::HudModel, BaseType::HudUnitMeter,
                                    BaseType::HudFontMeter, BaseType::HudText};

bool inited = false;

// The casts rely on the four known types deriving from widget. Without a current scene nothing is
// visited, so callers need no check of their own.
template <class Action>
void forEachWidget(Action action) {
    if (!globals.sceneCur) {
        return;
    }
    for (const BaseType type : known_types) {
        for (xBase* object : globals.sceneCur->objectsOf(type)) {
            action(*static_cast<widget*>(object));
        }
    }
}

void disable_all() {
    forEachWidget([](widget& each) { each.disable(); });
}

void cbDispatch(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    static_cast<widget*>(to)->dispatch(event);
}

motive accelerating(float& value, float change, float startRate, float accel) {
    return {.value = &value,
            .delta = startRate,
            .max_offset = change,
            .accel = accel,
            .update = accelerate_motive_update};
}

// The rate is scaled by the change, so a fade takes 1 / sharePerSecond seconds however far it
// goes: from 0.25 to 1 with a share of 3, alpha gains 2.25 per second and arrives after a third of
// a second.
motive fading(float& alpha, float change, float sharePerSecond) {
    return {.value = &alpha,
            .delta = sharePerSecond * change,
            .max_offset = change,
            .update = linear_motive_update};
}

constexpr xVec2 onScreen(const xVec3& v) {
    return {v.x, v.y};
}

/// The point beyond the screen's edge on the ray through `fromCentre`, relative to the centre.
xVec2 exitPoint(const xVec2& fromCentre, const xVec2& size) {
    // The longer component is stretched to half a screen plus the widget's size, and the other by
    // the same factor, which keeps the direction. hide() has ruled out a zero vector, so the
    // divisor isn't 0.
    const bool sideways = std::abs(fromCentre.x) > std::abs(fromCentre.y);
    return fromCentre * (sideways ? (0.5f + size.x) / std::abs(fromCentre.x)
                                  : (0.5f + size.y) / std::abs(fromCentre.y));
}

}  // namespace

void widget::loadHead(const AssetView& view, const asset& record, std::size_t recordSize) {
    xBaseInit(this, &record);
    xBaseBindLinks(this, view, recordSize);
    eventFunc = cbDispatch;
    rc = start_rc = {.loc = record.loc, .size = record.size};
}

void widget::dispatch(Event event) {
    switch (event) {
        case Event::Enable:
            enable();
            break;
        case Event::Disable:
            disable();
            break;
        case Event::Visible:
        case Event::FastVisible:
            visible_ = true;
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            visible_ = false;
            break;
        case Event::ShowHud:
            show();
            break;
        case Event::HideHud:
            hide();
            break;
        default:
            break;
    }
}

void widget::add_motive(const motive& added) {
    motive* block = motiveAllocator.alloc(added);
    block->next = motives_;
    motives_ = block;
}

/// The list is set aside meanwhile, so that `ends` may add motives. They come to lie in front.
template <class Ends>
void widget::removeMotives(Ends ends) {
    motive* kept = std::exchange(motives_, nullptr);
    for (motive** link = &kept; *link;) {
        if (ends(**link)) {
            // The link takes over the successor before the block is freed. It isn't advanced, as
            // it already leads to the next candidate.
            motiveAllocator.free(std::exchange(*link, (*link)->next));
        } else {
            link = &(*link)->next;
        }
    }

    motive** tail = &motives_;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = kept;
    if (!motives_) {
        activity_ = Activity::Idle;
    }
}

void widget::update(float dt) {
    removeMotives([&](motive& each) { return !each.update(*this, each, dt); });
}

void widget::clear_motives() {
    removeMotives([](motive& each) {
        each.finish();
        return true;
    });
}

void widget::clear_motives(motive::UpdateFunction rule, motive::callback context) {
    removeMotives(
        [&](const motive& each) { return each.update == rule && each.context == context; });
}

void widget::show() {
    // This must come first: emptying the list resets the activity to Idle, and finishing motives
    // may move rc, from which the way home is measured.
    clear_motives();
    activity_ = Activity::Showing;

    const xVec2 way = onScreen(start_rc.loc - rc.loc);
    if (way.length2() <= 1e-8f) {
        rc.loc = start_rc.loc;
        rc.a = start_rc.a;
        return;
    }
    // Comes to rest at home after a fifth of a second.
    add_motive(accelerating(rc.loc.x, way.x, 10.0f * way.x, -50.0f * way.x));
    add_motive(accelerating(rc.loc.y, way.y, 10.0f * way.y, -50.0f * way.y));
    // In 0.2 s the flight covers 10 * 0.2 - 25 * 0.04 = 1 times the way, and its speed has dropped
    // to 0. A fade takes a third of a second, so showing() can outlast the flight.
    add_motive(fading(rc.a, start_rc.a - rc.a, 3.0f));
}

void widget::hide() {
    activity_ = Activity::Hiding;

    const xVec2 size = onScreen(start_rc.size);
    const xVec2 centred = xVec2{0.5f, 0.5f} - size * 0.5f;
    const xVec2 fromCentre = onScreen(start_rc.loc) - centred;
    // A widget whose home is the middle of the screen has no direction to leave in, so it vanishes
    // at once.
    if (std::abs(fromCentre.x) + std::abs(fromCentre.y) <= 0.0001f) {
        rc.a = 0.0f;
        return;
    }
    // With a size of 0.1 and a home x of 0.05, level with the centre, centred.x is 0.45 and the
    // offset -0.4. That is stretched to -0.6, so the corner ends at -0.15 and the right edge at
    // -0.05, off the screen.
    const xVec2 way = centred + exitPoint(fromCentre, size) - onScreen(rc.loc);
    const float distance = way.length();
    add_motive(accelerating(rc.loc.x, way.x, 0.0f, way.x * distance));
    add_motive(accelerating(rc.loc.y, way.y, 0.0f, way.y * distance));
    add_motive(fading(rc.a, -rc.a, 0.4f));
}

widget* findWidget(u32 id, u32 typeID) {
    widget* found = nullptr;
    forEachWidget([&](widget& each) {
        // Derived kinds match too, which is what lets the template in the header cast the result.
        // If several widgets match, the last one visited wins.
        if (each.id == id && each.is(typeID)) {
            found = &each;
        }
    });
    return found;
}

void init() {
    // The front-end's widgets may have drawn on memory that has gone since.
    motiveAllocator.flush();
    if (std::exchange(inited, true)) {
        disable_all();
    }
}

void setup() {
    forEachWidget([](widget& each) { each.setup(); });
}

void update(float dt) {
    forEachWidget([dt](widget& each) {
        if (each.enabled()) {
            each.update(dt);
        }
    });
}

void render() {
    forEachWidget([](widget& each) {
        if (inited && each.visible()) {
            each.render();
        }
    });
}

void destroy() {
    // Disabled widgets are skipped by update(), so none steps its motives after the flush.
    disable_all();
    motiveAllocator.flush();
}

xModelInstance* load_model(u32 id) {
    if (const AssetView info = xSTFindAsset(xStrHashCat(id, modelInfoSuffix))) {
        return zEntRecurseModelInfo(info, nullptr);
    }
    for (const u32 candidate : {id, xStrHashCat(id, modelFileSuffix)}) {
        if (auto* atomic = xSTFindAsset(candidate).object<RpAtomic>(AssetType::Model)) {
            return xModelInstanceAlloc(atomic);
        }
    }
    return nullptr;
}

void render_model(xModelInstance& model, const render_context& context) {
    const basic_rect<float> area = {context.loc.x, context.loc.y, context.size.x, context.size.y};
    const float distance = 1.0f + context.loc.z;
    xMat4x3 frame;
    xMat3x3Euler(frame, context.rot);
    frame.right *= distance;
    frame.up *= distance;
    frame.at *= 0.01f;

    for (xModelInstance* part = &model; part; part = part->next) {
        // Alpha is rounded to a byte, 0.5 giving 128, and set part by part. The context's r, g and
        // b have no effect here.
        xModelSetMaterialAlpha(part, saturate<u8>(255.0f * context.a + 0.5f));
        xModelSetFrame(part, frame);
        xModelRender2D(part, area, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -context.loc.z});
    }
}

}  // namespace xhud
