// The karate slugs, and the curve of their pop-in scale.

#include <cmath>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/scene/zScene.h"

namespace qz2 {

namespace {

using State = SlugRecord::State;

// Pairs of age in seconds and scale: a slug grows to 0.4 in a tenth of a second, overshoots to
// 1.25 at one second and settles at 1 by 1.5.
constexpr response_curve::node scale_curve[] = {{0, 0}, {0.1f, 0.4f}, {1, 1.25f}, {1.5f, 1}};
// Shared by all slugs. The segment it remembers is just where the next search starts, so slugs of
// different ages do not disturb one another.
response_curve rc_scale = {scale_curve};

// A segment shorter than this yields its first value, which avoids a division by almost zero.
constexpr float flatSegment = 0.00001f;
/// A dying slug fades out over a second.
constexpr float dyingFade = 1.0f;

/// A hidden slug is out of play: it would otherwise still strike, unseen, where it was last.
void setShown(SlugRecord& slug, bool shown) {
    if (shown) {
        xEntShow(slug.ent);
        slug.ent->gatheredBy.set(CollisionClass::Player);
    } else {
        xEntHide(slug.ent);
        slug.ent->gatheredBy.clear(CollisionClass::Player);
    }
}

void setAlpha(SlugRecord& slug, float alpha) {
    if (slug.ent && slug.ent->model) {
        slug.ent->model->alpha = alpha;
    }
}

}  // namespace

float response_curve::clamp_t(float t) const {
    return range_limit(t, start_t(), end_t());
}

// Finds the segment from `active` to `active + 1` that holds `t`, walking from the one found last,
// so steady time costs few steps. Needs at least two nodes, or the unsigned subtraction wraps. A
// `t` outside the curve ends on the first or last segment; on the scale curve 1.2 gives segment 2.
void response_curve::find_active_node(float t) {
    const u32 last = static_cast<u32>(nodes.size()) - 2;
    active = std::min(active, last);
    while (active > 0 && t < get_node(active).time) {
        --active;
    }
    while (active < last && t > get_node(active + 1).time) {
        ++active;
    }
}

float response_curve::eval_linear(float t) {
    find_active_node(t);
    const node& from = get_node(active);
    const node& to = get_node(active + 1);
    const float span = to.time - from.time;
    if (std::fabs(span) <= flatSegment) {
        return from.value;
    }
    return from.value + (to.value - from.value) * (t - from.time) / span;
}

// A Catmull-Rom spline: it passes through the nodes and takes its slope from their neighbours. At
// age 0.55 the scale curve is halfway through segment 1, with values 0, 0.4, 1.25 and 1, and gives
// about 0.866, where a straight line gives 0.825.
float response_curve::eval_smooth(float t) {
    if (nodes.size() <= 2) {
        return eval_linear(t);
    }
    find_active_node(t);
    const u32 k = active;
    const u32 last = static_cast<u32>(nodes.size()) - 1;
    const float span = get_node(k + 1).time - get_node(k).time;
    if (std::fabs(span) <= flatSegment) {
        return get_node(k).value;
    }
    // At either end of the curve the missing neighbour is replaced by the end node itself.
    const float p0 = get_node(k == 0 ? k : k - 1).value;
    const float p1 = get_node(k).value;
    const float p2 = get_node(k + 1).value;
    const float p3 = get_node(k + 1 == last ? k + 1 : k + 2).value;
    const float u = (t - get_node(k).time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((-u3 + 2 * u2 - u) * p0 + (3 * u3 - 5 * u2 + 2) * p1 +
                   (-3 * u3 + 4 * u2 + u) * p2 + (u3 - u2) * p3);
}

// The clamp holds the final scale of 1 for ages past the curve's end; unclamped, the spline would
// run on beyond it.
float slug_interp(float age) {
    return rc_scale.eval_smooth(rc_scale.clamp_t(age));
}

}  // namespace qz2

using namespace qz2;

// Resolves the slugs by name and hides them until they are emitted. A slug without an object or a
// model keeps a null `ent`, which `emit_slug` and `update_slugs` pass over.
void zNPCB_QZ2::init_slugs() {
    for (int index = 0; index < slugCount; ++index) {
        SlugRecord& slug = slugs[index];
        slug = {};
        xEnt* ent = entityCast(zSceneFindObject(xStrHash(slugNames[index])));
        if (!ent || !ent->model) {
            continue;
        }
        slug.ent = ent;
        setShown(slug, false);
        ent->pushedBy = {};
        if (ent->baseType == BaseType::SimpleObject) {
            static_cast<zEntSimpleObj*>(ent)->simpleFlags.set(SimpleObjFlag::MovedByOwner);
        }
        setDamage(*ent->model, SurfaceDamage::Graze);
    }
}

void zNPCB_QZ2::emit_slug(int which) {
    SlugRecord& slug = slugs[which];
    if (!slug.ent) {
        return;
    }
    slug.state = State::Aim;
    slug.age = 0.0f;
    slug.timer = tweak.karate.aim_zoru;
    slug.dist = slug.speed = 0.0f;
    slug.abandon = false;
    xModelGetBoneMat(slug.frame, model, headBone);
    slug.frame.pos += xMat3x3RMulVec(slug.frame, tweak.karate.emit_offset);
    // Spreads the slugs in a fan in the head's frame: index 1 goes straight up, and 0 and 2 lean
    // one `emit_arc` to either side.
    const float theta = static_cast<float>(which - 1) * tweak.karate.emit_arc;
    slug.dir = {std::sin(theta), std::cos(theta), 0.0f};
    // Aiming speeds up, holds and brakes; with too little time for that the slug goes straight
    // to its place.
    const float cruising = tweak.karate.aim_zoru - 1.5f * tweak.karate.aim_accel_zoru;
    if (cruising > 0.0f) {
        // Say the aim lasts 2 seconds, speeding up takes 0.4 and the distance is 7: `cruising` is
        // 1.4, the acceleration 12.5 and the top speed 5. Speeding up and braking cover 1 each and
        // the hold covers 5 in one second, so the slug is in place after 1.8 seconds.
        slug.aim_accel = tweak.karate.aim_dist / (tweak.karate.aim_accel_zoru * cruising);
        slug.aim_max_speed = slug.aim_accel * tweak.karate.aim_accel_zoru;
    } else {
        // An acceleration of 0 tells `update_slugs` not to move `dist`, which already has its
        // final value.
        slug.aim_accel = slug.aim_max_speed = 0.0f;
        slug.dist = tweak.karate.aim_dist;
    }
    setShown(slug, true);
    setAlpha(slug, 1.0f);
    play_sound(SOUND_KARATE, &head_pos);
    // A loop still playing from an earlier shot is faded before its handle is overwritten;
    // afterwards nothing could stop it.
    if (slug.sound) {
        xSndStopFade(slug.sound, tweak.sound[SOUND_KARATE_SLUG].fade_zoru);
    }
    slug.sound = play_sound(SOUND_KARATE_SLUG, &slug.frame.pos);
}

// Fixes the course once, from where the slug and platform are now, and splits it into a level run
// and a drop. For an offset of (30, -5, 40) the run is 50 along (0.6, 0, 0.8), and the drop aims
// at -5 plus `target_yoffset`. The platform's address is kept for the flight, so the record must
// outlive it.
void zNPCB_QZ2::fire_slug(int which, PlatformRecord& platform) {
    SlugRecord& slug = slugs[which];
    // A platform whose name did not resolve is no target: the slug gives up and fades.
    if (!platform.ent) {
        slug.abandon = true;
        return;
    }
    slug.state = State::Delay;
    slug.hit = false;
    slug.target = &platform;
    slug.timer = tweak.karate.delay_fire[which];
    slug.dist = slug.speed = 0.0f;
    const xVec3 d = xEntGetPos(platform.ent) - slug.frame.pos;
    slug.target_dist = std::sqrt(d.x * d.x + d.z * d.z);
    const xVec3 at = xVec3{d.x, 0, d.z}.safe_normal(slug.frame.at);
    slug.fire_frame.at = at;
    slug.fire_frame.up = {0, 1, 0};
    slug.fire_frame.right = {at.z, 0, -at.x};
    slug.fire_frame.pos = slug.frame.pos;
    slug.drop = slug.drop_speed = 0.0f;
    slug.drop_target = d.y + tweak.karate.target_yoffset;
}

// Just raises a flag. An aiming slug heeds it once its aim time is over, a delayed one at its next
// update, and one already fired flies on to its end.
void zNPCB_QZ2::abandon_slugs() {
    for (SlugRecord& slug : slugs) {
        slug.abandon = true;
    }
}

// An aimed slug stays in Aim with its timer run out until `fire_slug` takes it, so this holds from
// the end of the aim to the first shot.
bool zNPCB_QZ2::slugs_ready() const {
    for (const SlugRecord& slug : slugs) {
        if (slug.state != State::Aim || slug.timer > 0.0f) {
            return false;
        }
    }
    return true;
}

bool zNPCB_QZ2::slugs_inactive() const {
    for (const SlugRecord& slug : slugs) {
        if (slug.state != State::Inactive) {
            return false;
        }
    }
    return true;
}

namespace {

void stopLoop(SlugRecord& slug) {
    if (slug.sound) {
        xSndStopFade(slug.sound, tweak.sound[SOUND_KARATE_SLUG].fade_zoru);
        // Clearing the handle lets `retire` call this again for a slug whose loop was stopped when
        // it began to die.
        slug.sound = 0;
    }
}

void retire(SlugRecord& slug) {
    slug.state = State::Inactive;
    setShown(slug, false);
    setAlpha(slug, 0.0f);
    stopLoop(slug);
}

}  // namespace

// Drives each slug through its states, then scales and places it. `fire_slug` moves it from Aim to
// Delay; the rest happens here: Delay leads to Fire, an abandoned slug goes from Aim or Delay to
// Dying, and Fire and Dying end in Inactive.
void zNPCB_QZ2::update_slugs(float dt) {
    for (SlugRecord& slug : slugs) {
        if (slug.state == State::Inactive || !slug.ent) {
            continue;
        }
        switch (slug.state) {
            case State::Aim: {
                // Rebuilt from the bone at each update, so an aiming slug follows the head; from
                // Delay on it no longer does.
                xModelGetBoneMat(slug.frame, model, headBone);
                slug.frame.pos += xMat3x3RMulVec(slug.frame, tweak.karate.emit_offset);
                const xVec3 out = xMat3x3RMulVec(slug.frame, slug.dir);
                slug.timer -= dt;
                if (slug.timer > 0.0f) {
                    if (slug.aim_accel > 0.0f) {
                        xAccelMove(slug.dist, slug.speed, slug.aim_accel, dt, tweak.karate.aim_dist,
                                   slug.aim_max_speed);
                    }
                    slug.frame.pos += out * slug.dist;
                } else {
                    slug.frame.pos += out * tweak.karate.aim_dist;
                    if (slug.abandon) {
                        stopLoop(slug);
                        slug.state = State::Dying;
                    }
                }
                break;
            }
            case State::Delay:
                if (slug.abandon) {
                    stopLoop(slug);
                    slug.state = State::Dying;
                    break;
                }
                slug.timer -= dt;
                if (slug.timer <= 0.0f) {
                    slug.state = State::Fire;
                }
                break;
            case State::Fire: {
                xAccelMove(slug.dist, slug.speed, tweak.karate.fire_accel, dt,
                           tweak.karate.fire_vel);
                xAccelMove(slug.drop, slug.drop_speed, tweak.karate.drop_accel, dt,
                           slug.drop_target, tweak.karate.drop_vel);
                // Worked out from the fixed frame and the distances so far, not added to the last
                // position.
                slug.frame.pos = xMat4x3Toworld(slug.fire_frame, {0, slug.drop, slug.dist});
                PlatformRecord& target = *slug.target;
                // `hit` marks that the platform's distance has been passed, so the spin is tried
                // once while the slug flies on to `kill_dist`.
                if (!slug.hit && slug.dist >= slug.target_dist) {
                    // A platform that already spins lets the slug pass.
                    if (!target.spinning()) {
                        spin_platform(target, target.rest.at, tweak.spin.accel, tweak.spin.vel);
                        play_sound(SOUND_KARATE_HIT, &target.ent->model->mat[0].pos);
                    }
                    slug.hit = true;
                }
                if (slug.dist > tweak.karate.kill_dist) {
                    retire(slug);
                    break;
                }
                // With a `fade_dist` of 60 and a `kill_dist` of 80, a slug at 70 has an alpha of
                // 0.5. The second must be the larger.
                const float beyond = slug.dist - tweak.karate.fade_dist;
                setAlpha(slug, beyond > 0.0f ? 1.0f - beyond / (tweak.karate.kill_dist -
                                                                tweak.karate.fade_dist)
                                             : 1.0f);
                break;
            }
            case State::Dying:
                if (slug.ent->model) {
                    slug.ent->model->alpha -= dt * dyingFade;
                    if (slug.ent->model->alpha <= 0.0f) {
                        retire(slug);
                    }
                } else {
                    retire(slug);
                }
                break;
            case State::Inactive:
                break;
        }
        if (slug.state == State::Inactive) {
            continue;
        }
        slug.age += dt;
        const float scale = slug_interp(slug.age);
        // Hiding also takes the slug out of the player's collisions, so one too small or too faint
        // to see cannot strike.
        if (scale <= 0.0f || slug.ent->model->alpha <= 0.0f) {
            setShown(slug, false);
            continue;
        }
        setShown(slug, true);
        slug.ent->model->scale = {scale, scale, scale};
        xEntReposition(*slug.ent, slug.frame);
    }
}
