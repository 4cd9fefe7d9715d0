/*
 * Keeps and draws the overlay of the missile view from one static hud object. init_hud loads the
 * models and show_hud puts the reticle in slot 0; after that, targets are offered through
 * check_lock_target, update_hud ages what is shown and render_hud draws it. An offer marks its
 * lock as refreshed and update_hud uses that mark up, so a lock that gets no offer between two
 * updates starts to fade. An icon_count of 0 switches off all three steps.
 */
#include "player/cruise/cruiseOverlay.h"

#include <algorithm>
#include <cstdio>

#include "foundation/math/basic_rect.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/renderState.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/uv_animated_model.h"
#include "player/zPlayerModelNames.h"
#include "render/camera/iCamera.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "ui/hud/xHud.h"
#include "ui/text/xFont.h"
#include "world/flow/zGlobals.h"

namespace cruise_bubble {
namespace {

using Rect = basic_rect<float>;

constexpr xVec2 screenCentre = {0.5f, 0.5f};

/// How far something has faded in, and how much it glows. Both run from 0 to 1.
struct Presence {
    float fade = 0.0f;
    float fade_rate = 0.0f;
    float shine = 0.0f;
    float shine_rate = 0.0f;

    // Only the rate is set, so a fade that is reversed midway goes on from where it stands. With
    // zoru_fade at 0.25 the rate is 4 per second, a full fade in a quarter of a second.
    void fade_in() { fade_rate = 1.0f / current_tweak->hud.zoru_fade; }
    void fade_out() { fade_rate = -1.0f / current_tweak->hud.zoru_fade; }

    void flash() {
        shine = 1.0f;
        shine_rate = -1.0f / current_tweak->hud.zoru_glow;
    }

    void appear() {
        fade = 0.0f;
        fade_in();
        flash();
    }

    void advance(float dt) {
        fade = std::clamp(fade + fade_rate * dt, 0.0f, 1.0f);
        shine = std::clamp(shine + shine_rate * dt, 0.0f, 1.0f);
    }
};

struct hud_gizmo : Presence {
    bool refreshed = true;  ///< Its target was offered in this frame.
    Rect rect;
    float strength = 1.0f;
    // The target's address, by which its lock is found again. It stays null for the reticle.
    const xVec3* follow = nullptr;
    xModelInstance* icon = nullptr;
};

struct Hud : Presence {
    xModelInstance* reticle_icon = nullptr;
    xModelInstance* lock_icon = nullptr;
    xModelInstance* frame_icon = nullptr;
    float frameAlpha = 0.0f;
    std::array<hud_gizmo, 33> icons;  ///< The reticle, then the locks.
    u32 icon_count = 0;               ///< 0 while the overlay is hidden.
    uv_animated_model frame_scroll;

    std::span<hud_gizmo> shown() { return std::span(icons).first(icon_count); }
    // Needs an icon_count of at least 1, since subspan(1) of an empty span is undefined. Callers
    // test the count first.
    std::span<hud_gizmo> locks() { return shown().subspan(1); }
    // The overlay's fade multiplies the gizmo's own, so when both are halfway in, the reticle has
    // an alpha of 0.5 * 0.5 = 0.25.
    float alphaOf(const hud_gizmo& gizmo) const { return fade * gizmo.fade * gizmo.strength; }
} hud;

Rect squareAt(const xVec2& centre, float side) {
    return Rect{}.set_size(side).center(centre.x, centre.y);
}

u8 toByte(float fraction) {
    return saturate<u8>(255.0f * fraction + 0.5f);
}

// Takes the next slot without a bounds check, so the caller must know that there is room.
// Assigning {} wipes whatever an earlier gizmo left in the slot.
hud_gizmo& show_gizmo(xModelInstance* icon) {
    hud_gizmo& gizmo = hud.icons[hud.icon_count++] = {};
    gizmo.icon = icon;
    gizmo.appear();
    return gizmo;
}

xVec2 world_to_screen(const xVec3& point) {
    const xCamera& camera = globals.camera;
    iCameraUpdatePos(camera.rwCamera, camera.matrix);
    xMat4x3 view;
    iCamGetViewMatrix(camera.rwCamera, view);
    const xVec3 seen = xMat4x3Toworld(view, point);
    // Dividing by depth is the perspective step. Points get here through check_lock_target, which
    // has already turned away those nearer along the view than dist_min.
    return xVec2{seen.x, seen.y} / seen.z;
}

hud_gizmo* find_locked_target(const xVec3* target) {
    const std::span<hud_gizmo> locks = hud.locks();
    const auto found = std::ranges::find(locks, target, &hud_gizmo::follow);
    return found != locks.end() ? &*found : nullptr;
}

void lock_target(hud_gizmo& gizmo, const xVec3* target, float strength) {
    gizmo.rect = squareAt(world_to_screen(*target), current_tweak->hud.target.size);
    gizmo.refreshed = true;
    gizmo.fade_in();
    gizmo.follow = target;
    gizmo.strength = strength;
}

void updateSpeedFrame(float dt) {
    const auto& wind = current_tweak->hud.wind;
    // At a speed of 6 with max_vel 12 the pace is 0.5, so the frame is drawn at half alpha and
    // scrolls at half of its du and dv.
    const float pace = missleSpeed() / current_tweak->missle.fly.max_vel;
    hud.frameAlpha = pace;
    hud.frame_scroll.uv_speed = xVec2{wind.du, wind.dv} * pace;
    hud.frame_scroll.update(dt);
}

void updateGizmos(float dt) {
    for (hud_gizmo& lock : hud.locks()) {
        if (!lock.refreshed) {
            lock.fade_out();
        }
        // Cleared for the next round of offers. A new lock starts with the mark set, so its first
        // update does not fade it out.
        lock.refreshed = false;
    }
    for (u32 index = 0; index < hud.icon_count;) {
        hud_gizmo& gizmo = hud.icons[index];
        gizmo.advance(dt);
        if (gizmo.fade > 0.0f) {
            ++index;
        } else {
            // The last gizmo fills the gap and index stays put, so the moved one is still advanced
            // in this pass. Slot order among the locks therefore changes, and references to gizmos
            // do not survive an update.
            gizmo = hud.icons[--hud.icon_count];
        }
    }
}

void blendOnto(RwBlendFunction destination) {
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, destination);
}

void render_model_2d(xModelInstance* chain, const Rect& rect, float alpha) {
    xMat4x3 flattened;
    xMat3x3ScaleC(flattened, 1.01f, 1.01f, 0.01f);
    // A null chain runs the loop zero times, which is how a model that failed to load goes
    // undrawn.
    for (xModelInstance* model = chain; model; model = model->next) {
        xModelSetMaterialAlpha(model, toByte(alpha));
        xModelSetFrame(model, flattened);
        xModelRender2D(model, rect, g_Z3, {0.0f, 0.0f, -0.01f});
    }
}

/// Three copies, each larger and fainter than the last.
void render_glow(xModelInstance* model, Rect rect, float glow, float alpha) {
    const float growth = glow * current_tweak->hud.glow_size / 3.0f;
    for (const float share : {1.0f, 0.75f, 0.5f}) {
        render_model_2d(model, rect, share * glow * alpha);
        // The first copy has the gizmo's own size and the rectangle grows after each. It was
        // passed by value, so the gizmo keeps its own.
        rect.expand(0.5f * growth);
    }
}

void render_timer(float alpha, float glow) {
    if (currentState(Thread::Missle) != State::MissleFly) {
        return;
    }
    const int seconds = saturate<int>(missleLife());
    // The remainder drops the whole seconds: a life of 5.25 gives 525, then 25, and the text reads
    // 05:25.
    const int hundredths = saturate<int>(100.0f * missleLife()) % 100;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds, hundredths);

    // Blends a colour channel from its calm to its bright value, rounding to nearest. At glow 0
    // the text is (128, 0, 0), at glow 1 it is (255, 20, 20).
    const auto channel = [=](float calm, float bright) {
        return saturate<u8>(LERP(glow, calm, bright) + 0.5f);
    };
    const iColor_tag color = {channel(128, 255), channel(0, 20), channel(0, 20), toByte(alpha)};

    const auto& timer = current_tweak->hud.timer;
    const float growth = glow * timer.glow_size;
    const xfont font = xfont::create(timer.font, timer.font_width + growth,
                                     timer.font_height + growth, 0.0f, color, screen_bounds);
    const Rect bounds = font.bounds(text);
    // Taking off the bounds' own offset and half their size centres the text on the timer's
    // position, so it swells evenly while it glows.
    font.render(text, timer.x - bounds.x - 0.5f * bounds.w, timer.y - bounds.y - 0.5f * bounds.h);
}

}  // namespace

void init_hud() {
    hud = {};
    hud.reticle_icon = xhud::load_model(xStrHash(playerModel::missileReticleIcon));
    hud.lock_icon = xhud::load_model(xStrHash(playerModel::missileLockIcon));
    hud.frame_icon = xhud::load_model(xStrHash(playerModel::missileFrameIcon));
    hud.frame_scroll.init(hud.frame_icon ? hud.frame_icon->data : nullptr);
}

void show_hud() {
    // Resets the count so that the reticle lands in slot 0, which locks() skips. Without this, a
    // second call would add it behind the old gizmos.
    hide_hud();
    show_gizmo(hud.reticle_icon).rect = squareAt(screenCentre, current_tweak->hud.reticle.size);
    hud.appear();
}

void hide_hud() {
    hud.icon_count = 0;
    hud.frameAlpha = 0.0f;
}

void flash_hud() {
    hud.flash();
}

void update_hud(float dt) {
    if (hud.icon_count > 0) {
        hud.advance(dt);
        updateSpeedFrame(dt);
        updateGizmos(dt);
    }
}

void check_lock_target(const xVec3* target) {
    const auto& tuning = current_tweak->reticle;
    const xMat4x3& view = globals.camera.matrix;
    const xVec3 offset = *target - view.pos;
    // Distance along the view axis, not in a straight line. It is negative for targets behind the
    // camera, so dist_min rejects those too.
    const float along = offset.dot(view.at);
    if (hud.icon_count == 0 || along < tuning.dist_min || along > tuning.dist_max) {
        return;
    }
    const float angle = xacos(along / offset.length());
    if (angle >= tuning.ang_hide) {
        return;
    }

    hud_gizmo* const lock = find_locked_target(target);
    // A lock begins only inside ang_show but lives on out to ang_hide, so it does not flicker at
    // the edge. In between it weakens: with 4 and 22.5 degrees, a target at 13.25 gets 9.25 / 18.5
    // = 0.5. Beyond ang_hide it is merely not refreshed, and updateGizmos fades it.
    if (angle >= tuning.ang_show) {
        if (lock) {
            lock_target(*lock, target,
                        (tuning.ang_hide - angle) / (tuning.ang_hide - tuning.ang_show));
        }
    } else if (lock || hud.icon_count < hud.icons.size()) {
        lock_target(lock ? *lock : show_gizmo(hud.lock_icon), target, 1.0f);
    }
}

void render_hud() {
    if (hud.icon_count == 0) {
        return;
    }
    zRenderState(RenderPreset::MissileHud);

    if (hud.frameAlpha > 0.0f) {
        blendOnto(RwBlendFunction::One);
        render_model_2d(hud.frame_icon, squareAt(screenCentre, current_tweak->hud.wind.size),
                        hud.frameAlpha);
    }

    blendOnto(RwBlendFunction::InvSrcAlpha);
    for (const hud_gizmo& gizmo : hud.shown()) {
        if (hud.alphaOf(gizmo) > 0.0f) {
            render_model_2d(gizmo.icon, gizmo.rect, hud.alphaOf(gizmo));
        }
    }

    // A second pass, so that the additive glow lies over every icon instead of being covered by
    // the next one's alpha blend.
    blendOnto(RwBlendFunction::One);
    for (const hud_gizmo& gizmo : hud.shown()) {
        const float glow = std::min(hud.shine + gizmo.shine, 1.0f);
        if (glow > 0.0f && hud.alphaOf(gizmo) > 0.0f) {
            render_glow(gizmo.icon, gizmo.rect, glow, hud.alphaOf(gizmo));
        }
    }

    render_timer(hud.fade, hud.shine);
}

}  // namespace cruise_bubble
