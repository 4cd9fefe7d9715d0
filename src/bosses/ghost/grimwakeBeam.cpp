// The ghost's two eye beams: the goal that aims and sweeps them, and the ghost's drawing of them
// and their test against the player.

#include "bosses/ghost/grimwakeEffects.h"
#include "bosses/ghost/zNPCGoalGrimwake.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "collision/shapes/xCollide.h"
#include "effects/containers/TempArray.h"
#include "effects/effectDrawing.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "player/zEntPlayerMove.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using grimwake::tweak;
using BeamState = zNPCGoalGrimwakeBeam::BeamState;

// The index is the eye number, and phases, beam and emitters.eyeGlow are read with the same one,
// so the order here must match theirs.
constexpr zNPCGrimwake::Bone eyes[] = {zNPCGrimwake::Bone::LeftEye, zNPCGrimwake::Bone::RightEye};

/// The two beams wave in opposite phase.
constexpr float phases[] = {0.0f, pi};

// xAccelMove brings a beam to rest at end_dist, but in floats, so update_fire accepts a speed this
// near zero and a distance within this share of end_dist. With an end_dist of 20 the distance may
// be off by 0.0002.
constexpr float restingSpeed = 1e-5f;
constexpr float reachedShare = 1e-5f;
/// A step of the beam is cut into pieces once it is this many segment widths long.
constexpr float cutSteps = 1.5f;
// A step stores one point for each piece, so this cap is what keeps info.points from overflowing;
// the add functions do not check the size themselves.
constexpr int mostPieces = zNPCGrimwake::beamPointCapacity;
/// Past the arena's edge by this much, a beam misses.
constexpr float edgeSlack = 0.01f;
/// The light flashes for one frame of the design's sixty a second.

/// Two triangles make a quad, and each point of a beam has two: the beam and its trailing tail.
constexpr int verticesPerQuad = 6;
// Room for the worst case, a miss, which draws both quads. A point that hits the ground fills just
// the first six.
constexpr int verticesPerPoint = 2 * verticesPerQuad;

// The ground plane as two numbers: the result's y is the world's z. refresh_beam turns it back
// into a point in space.
xVec2 level(const xVec3& v) {
    return {v.x, v.z};
}

void setIntensities(zNPCGrimwake& ghost, float intensity) {
    for (zNPCGrimwake::beam_info& info : ghost.beam) {
        info.intensity = intensity;
    }
}

}  // namespace

// The ghost's side.

void zNPCGrimwake::start_beam() {
    // A call while the beams are on must not throw away points that are still drawn and tested.
    if (beamsOn) {
        return;
    }
    beamsOn = true;
    for (beam_info& info : beam) {
        info.size = 0;
    }
}

xVec3 zNPCGrimwake::get_eye_loc(int eye) const {
    return boneLoc(eyes[eye]);
}

// Tests what the last Fire step left in the point lists: the length of the beam from eye to point,
// and a blast around the point itself. Points that missed the ground count the same as those that
// hit it.
bool zNPCGrimwake::beamsHitPlayer(const xSphere& player) const {
    for (const beam_info& info : beam) {
        for (u32 at = 0; at < info.size; ++at) {
            const xVec3& point = info.points[at].loc;
            if (xSphereHitsCapsule(player.center, player.r, info.origin, point,
                                   tweak.damage.beam_radius) ||
                xSphereHitsSphere(player.center, player.r, point, tweak.damage.beam_blast_radius)) {
                return true;
            }
        }
    }
    return false;
}

namespace {

/// Where a point lies on the screen, as the camera sees it.
xVec2 onScreen(const xMat4x3& camera, const xVec3& point) {
    const xVec3 local = xMat4x3Tolocal(camera, point);
    // A point level with the camera would divide by zero, so a depth within 1e-4 of zero is taken
    // as 1e-4.
    const float depth = std::fabs(local.z) > 1e-4f ? local.z : 1e-4f;
    return {local.x / depth, local.y / depth};
}

/// Half the beam's width, across it as the camera sees it.
xVec3 sideOf(const xMat4x3& camera, const xVec3& from, const xVec3& to, float thickness) {
    const xVec2 along = onScreen(camera, to) - onScreen(camera, from);
    // A quarter turn on the screen, from (x, y) to (-y, x), built from the camera's own axes so
    // that the flat quad faces the viewer. A beam that runs along (1, 0) gets its width along the
    // camera's up.
    const xVec3 across = camera.right * -along.y + camera.up * along.x;
    return across.normal() * (0.5f * thickness);
}

// Writes two triangles, six vertices, with the texture's first coordinate running from 0 at one
// end to 1 at the other. It returns the next free place, so calls chain; the caller must have
// reserved the room.
RxObjSpace3DVertex* addQuad(RxObjSpace3DVertex* out, const xVec3& from, const xVec3& to,
                            const xVec3& side, u8 fromAlpha, u8 toAlpha) {
    const iColor_tag start = {255, 255, 255, fromAlpha};
    const iColor_tag end = {255, 255, 255, toAlpha};
    *out++ = effectVertex(from - side, start, 0, 0);
    *out++ = effectVertex(to - side, end, 1, 0);
    *out++ = effectVertex(from + side, start, 0, 1);
    *out++ = effectVertex(from + side, start, 0, 1);
    *out++ = effectVertex(to - side, end, 1, 0);
    *out++ = effectVertex(to + side, end, 1, 1);
    return out;
}

}  // namespace

void zNPCGrimwake::render_beam() {
    // Sized for two quads a point. The draw call ends at the last vertex written, so places that
    // hits leave unused are not drawn.
    TempArray<RxObjSpace3DVertex> vertices((beam[0].size + beam[1].size) * verticesPerPoint);
    if (vertices.empty()) {
        return;
    }
    const xMat4x3& camera = globals.camera.matrix;
    RxObjSpace3DVertex* out = vertices.data();
    for (const beam_info& info : beam) {
        if (info.size == 0) {
            continue;
        }
        // Every quad starts at the eye, so they add up there.
        const u8 beamAlpha = lowByteOf(0.5f + 255.0f * info.intensity / info.size);
        // All of an eye's points lie in one simulation step. With three points at full intensity
        // each quad gets an alpha of about 85, and under additive blending the three sum to 255 at
        // the eye.
        for (u32 at = 0; at < info.size; ++at) {
            const BeamPoint& point = info.points[at];
            const xVec3 side = sideOf(camera, info.origin, point.loc, info.thickness);
            out = addQuad(out, info.origin, point.loc, side, beamAlpha, beamAlpha);
            if (point.miss) {
                // A beam that misses has no mark to end on, so it runs on for fade_dist in the
                // same direction while its alpha falls to nothing.
                const xVec3 tail =
                    point.loc + (point.loc - info.origin).normal() * tweak.beam.fade_dist;
                out = addQuad(out, point.loc, tail, side, beamAlpha, 0);
            }
        }
    }
    RwRenderStateSet(rwState::textureRaster, beamTexture);
    drawInWorld(RwPrimitive::TriangleList, {vertices.data(), out});
}

// The goal.

GoalStep zNPCGoalGrimwakeBeam::Enter(float dt, void* ctxt) {
    // Stop comes first because it waits for the turn ordered below; no beam is lit while the ghost
    // still swings round.
    state = BeamState::Stop;
    shots = 0;
    xVec3 target;
    zEntPlayer_PredictPos(target, tweak.beam.focus_zoru, 1.0f, true);
    owner.turn_to_face(target);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

/// The goal may be left in the middle of a shot, for the death goal, and then nothing of it may
/// go on burning or humming.
GoalStep zNPCGoalGrimwakeBeam::Exit(float dt, void* ctxt) {
    owner.stop_beam();
    stopSounds();
    return xGoal::Exit(dt, ctxt);
}

// One handler runs per step, and a state that it sets takes effect on the next. So the change of
// goal comes one step after update_unfocus has chosen Done.
GoalRequest zNPCGoalGrimwakeBeam::Process(float dt, void* ctxt) {
    switch (state) {
        case BeamState::Stop:
            update_stop();
            break;
        case BeamState::Focus:
            update_focus();
            break;
        case BeamState::Fire:
            update_fire(dt);
            break;
        case BeamState::Unfocus:
            update_unfocus();
            break;
        case BeamState::Done:
            return GoalRequest::set(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalGrimwakeBeam::update_stop() {
    if (owner.turning()) {
        return;
    }
    state = BeamState::Focus;
    // This goal resets and reads stepTime but does not advance it. It measures the Focus and
    // Unfocus times, so it is zeroed on the way into each.
    owner.stepTime = 0.0f;
    for (int eye = 0; eye < zNPCGrimwake::eyeCount; ++eye) {
        owner.beam[eye].intensity = 0.0f;
        owner.beam[eye].thickness = tweak.beam.thickness;
        // Counts as a miss so that the first burn of the shot breaks the scorch ribbon, and is not
        // joined to the end of the previous shot's mark.
        beam[eye].missed = 1;
    }
    owner.start_beam();
    for (int eye = 0; eye < zNPCGrimwake::eyeCount; ++eye) {
        // The beam starts silent and update_focus raises it. The sounds follow positions held in
        // this goal and in the owner, which is why the sounds must be stopped when the goal is
        // left.
        beam[eye].beamSound = grimwake::play_sound(grimwake::SOUND_BEAM, &beam[eye].loc, 0.0f);
        beam[eye].hummSound =
            grimwake::play_sound(grimwake::SOUND_HIGH_HUMM, &owner.beam[eye].origin, 1.0f);
    }
}

// Aims afresh on every step, so the beams track the player until the last Focus step; from then on
// the direction is fixed and the player can step out of it. Aiming also puts the beams back at
// start_dist with no speed, ready for Fire.
void zNPCGoalGrimwakeBeam::update_focus() {
    const xVec3 target = predict_target();
    owner.turn_to_face(target);
    for (int eye = 0; eye < zNPCGrimwake::eyeCount; ++eye) {
        aim_beam(beam[eye], target, phases[eye]);
        refresh_beam(beam[eye]);
    }
    const float t = owner.stepTime / tweak.beam.focus_zoru;
    if (t >= 1.0f) {
        setIntensities(owner, 1.0f);
        owner.stepTime = 0.0f;
        state = BeamState::Fire;
        return;
    }
    // Squared, so that the build-up starts slowly: halfway through, the intensity is 0.25.
    setIntensities(owner, t * t);
    setBeamVolumes(t * t);
}

void zNPCGoalGrimwakeBeam::update_fire(float dt) {
    for (int eye = 0; eye < zNPCGrimwake::eyeCount; ++eye) {
        update_beam(dt, beam[eye], eye);
    }
    const auto reached = [](const beam_data& data) {
        return std::fabs(data.vel) <= restingSpeed &&
               std::fabs(data.dist / tweak.beam.end_dist - 1.0f) <= reachedShare;
    };
    // Both beams must have come to rest at end_dist, since the two share one state.
    if (reached(beam[0]) && reached(beam[1])) {
        owner.stepTime = 0.0f;
        state = BeamState::Unfocus;
        for (beam_data& data : beam) {
            // The hum ends with the sweep, while the beam's own sound fades through Unfocus.
            // Zeroing the handle keeps stopSounds from passing the old one on again.
            grimwake::kill_sound(grimwake::SOUND_HIGH_HUMM, data.hummSound);
            data.hummSound = 0;
        }
    }
}

// The mirror of the Focus ramp. No points are added or cleared here, so the beams of the last Fire
// step stay in place and dim.
void zNPCGoalGrimwakeBeam::update_unfocus() {
    const float t = 1.0f - owner.stepTime / tweak.beam.focus_zoru;
    if (t > 0.0f) {
        setIntensities(owner, t * t);
        setBeamVolumes(t * t);
        return;
    }
    owner.stop_beam();
    ++shots;
    // The shot is counted before the test: with two shots for the round, the first gives 1 < 2 and
    // goes back to Stop, the second gives 2 and ends in Done. At least one shot is fired whatever
    // the table holds.
    state = shots < tweak.beam.shots[owner.round] ? BeamState::Stop : BeamState::Done;
    for (beam_data& data : beam) {
        grimwake::kill_sound(grimwake::SOUND_BEAM, data.beamSound);
        data.beamSound = 0;
    }
}

void zNPCGoalGrimwakeBeam::aim_beam(beam_data& data, const xVec3& target, float phase) {
    data.origin = level(owner.get_center());
    const xVec2 way = level(target) - data.origin;
    // A target right above or below the centre has no direction on the ground, and normalizing it
    // would divide by zero, so a fixed direction stands in.
    data.dir = way.length2() < 1e-5f ? xVec2{1.0f, 0.0f} : way.normal();
    data.dist = tweak.beam.start_dist;
    data.vel = 0.0f;
    data.phase = phase;
}

// The share t runs from 0 at start_dist to 1 at end_dist, and the swing widens with it from
// wave_min to wave_max. Phases of 0 and pi put both beams on the line of aim at the start and on
// opposite sides of it after that: with a wave_freq of 1, t = 0.25 gives sines of 1 and -1.
xVec2 zNPCGoalGrimwakeBeam::calc_beam_loc(const beam_data& data, float dist) const {
    const float t = (dist - tweak.beam.start_dist) / (tweak.beam.end_dist - tweak.beam.start_dist);
    const float wave = isin(twoPi * t * tweak.beam.wave_freq + data.phase);
    const float lateral =
        wave * (tweak.beam.wave_min + t * (tweak.beam.wave_max - tweak.beam.wave_min));
    const xVec2 across = {data.dir.y, -data.dir.x};
    return data.origin + data.dir * dist + across * lateral;
}

void zNPCGoalGrimwakeBeam::refresh_beam(beam_data& data) {
    const xVec2 at = calc_beam_loc(data, data.dist);
    data.loc = {at.x, tweak.ground_y, at.y};
}

void zNPCGoalGrimwakeBeam::update_beam(float dt, beam_data& data, int eye) {
    // Must come before any add_effects, as it empties the eye's point list; the points thus belong
    // to one step.
    start_effects(eye, dt);
    float dist = data.dist;
    float vel = data.vel;
    xAccelMove(dist, vel, tweak.beam.accel, dt, tweak.beam.end_dist, tweak.beam.max_vel);

    // A long step is burnt in pieces, so that the mark has no gaps.
    const float step = dist - data.dist;
    float pieceDt = dt;
    if (step >= cutSteps * tweak.beam.segment_width) {
        // Rounded to whole segments, less the final piece that is burnt after the loop. A step of
        // 3.2 widths gives 3 - 1 = 2 cuts and so 3 pieces, each with a third of dt, which keeps
        // the particle total that of one step.
        const int cuts =
            std::min(static_cast<int>(step / tweak.beam.segment_width + 0.5f) - 1, mostPieces - 1);
        const float piece = step / static_cast<float>(cuts + 1);
        pieceDt = dt / static_cast<float>(cuts + 1);
        for (int cut = 0; cut < cuts; ++cut) {
            data.dist += piece;
            refresh_beam(data);
            add_effects(eye, pieceDt);
        }
    }
    // Set from the computed distance and not by adding the last piece, so that rounding in the
    // pieces does not build up.
    data.dist = dist;
    data.vel = vel;
    refresh_beam(data);
    add_effects(eye, pieceDt);
}

void zNPCGoalGrimwakeBeam::start_effects(int eye, float dt) {
    zNPCGrimwake::beam_info& info = owner.beam[eye];
    info.origin = owner.get_eye_loc(eye);
    info.size = 0;
    xParEmitter* glow = grimwake::emitters.eyeGlow[eye];
    if (glow) {
        const xVec2 way = beam[eye].dir;
        glow->asset->pos = info.origin + xVec3{way.x, 0.0f, way.y} * tweak.beam.glow_dist;
        grimwake::emit_particles(glow, dt);
    }
}

void zNPCGoalGrimwakeBeam::add_effects(int eye, float dt) {
    const xVec2 out = level(beam[eye].loc) - level(owner.get_orbit());
    // Compares squares to spare a root. The distance is taken on the ground from the orbit point,
    // not from the ghost.
    if (out.length2() > SQ(tweak.ground_radius + edgeSlack)) {
        add_miss_effects(eye);
    } else {
        add_blast_effects(eye, dt);
    }
}

void zNPCGoalGrimwakeBeam::add_miss_effects(int eye) {
    beam[eye].missed = 1;
    zNPCGrimwake::beam_info& info = owner.beam[eye];
    info.points[info.size++] = {true, beam[eye].loc};
}

void zNPCGoalGrimwakeBeam::add_blast_effects(int eye, float dt) {
    beam_data& data = beam[eye];
    zNPCGrimwake::beam_info& info = owner.beam[eye];
    info.points[info.size++] = {false, data.loc};
    // The first hit after a miss starts a new strip.
    const Flags<RibbonJointFlag> joint =
        data.missed ? RibbonJointFlag::Break : Flags<RibbonJointFlag>{};
    grimwake::eye_scorch[eye].insert(data.loc, 0.0f, 1.0f, 1.0f, joint);
    data.missed = 0;

    grimwake::EmitterSettings& settings = grimwake::emitterSettings;
    // Both eyes share these settings, so the position has to be written right before each
    // emission.
    settings.plasma.pos = settings.sparks.pos = settings.light.pos = data.loc;
    grimwake::emit_particles(grimwake::emitters.plasma, dt, &settings.plasma);
    grimwake::emit_particles(grimwake::emitters.sparks, dt, &settings.sparks);
    settings.light.rate.set(grimwake::lightRatePerSecond * tweak.beam.light_rate);
    // Uses the nominal frame and not dt, so a burnt point asks for 120 / 60 = 2 times light_rate
    // flashes however finely the step was cut.
    grimwake::emit_particles(grimwake::emitters.light, nominalFrameStep, &settings.light);
}

xVec3 zNPCGoalGrimwakeBeam::predict_target() const {
    const xVec3& player = xEntGetPos(&globals.player.ent);
    const xVec3 offset = player - owner.get_center();
    // Closer than where the beam starts there is no travel time to allow for. The small margin
    // also keeps reach above zero below.
    if (offset.length2() <= 0.001f + SQ(tweak.beam.start_dist)) {
        return player;
    }
    // Where the player will be when the beam gets there.
    const float reach = offset.length() - tweak.beam.start_dist;
    // The time a beam needs from rest to cover the reach, under the same acceleration and top
    // speed that update_beam uses. With a start_dist of 3 and the player 10 away, the reach is 7.
    const float zoru = xAccelMoveZoru(reach, tweak.beam.accel, 0.0f, tweak.beam.max_vel);
    xVec3 target;
    zEntPlayer_PredictPos(target, zoru, 1.0f, true);
    return target;
}

void zNPCGoalGrimwakeBeam::setBeamVolumes(float volume) {
    for (const beam_data& data : beam) {
        grimwake::set_volume(grimwake::SOUND_BEAM, data.beamSound, volume);
    }
}

void zNPCGoalGrimwakeBeam::stopSounds() {
    for (beam_data& data : beam) {
        grimwake::kill_sound(grimwake::SOUND_BEAM, data.beamSound);
        grimwake::kill_sound(grimwake::SOUND_HIGH_HUMM, data.hummSound);
        data.beamSound = data.hummSound = 0;
    }
}
