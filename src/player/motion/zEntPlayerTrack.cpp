/// Slide tracks. A track is an object known by its name, and the way down is painted on it: the
/// player slides toward lower v. That is read in model space, so a track is not to be turned.

#include "collision/shapes/nearestOnTriangle.h"
#include "collision/shapes/xCollide.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "platform/kit/collision.h"
#include "platform/kit/geometry.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerModelNames.h"
#include "player/zPlayerState.h"

namespace {

// Decides in each frame whether the player is on a slide track and which way it leads, and brakes
// the flight after a track is left. zEntPlayerTSlideUpdate clears the flags, lets SlideTrackUpdate
// find the nearest track triangle and set them anew, and then handles entering, leaving and flying
// by comparing with the frame before. The direction comes from the texture coordinates of the
// triangle found. zEntPlayer_ObjIDIsTrack stands apart and recognizes tracks by their id.
zPlayerRecord& player = globals.player;
PlayerTrackState& slide = sPlayer.track;

// Carries the search through the RenderWare callback. `searching` must name the track being
// walked, since take stores it beside the triangle index, which means nothing without its track.
struct TrackQuery {
    xVec3 point;
    const xEnt* searching = nullptr;

    // The nearest triangle so far.
    float dist2 = hugeFloat;
    const xEnt* track = nullptr;
    std::size_t triangle = 0;

    void take(const RpCollisionTriangle& found, float foundDist2) {
        dist2 = foundDist2;
        track = searching;
        triangle = found.index;
    }
};

RpCollisionTriangle* nearestTrackCB(RpIntersection*, RpCollisionTriangle* triangle, float,
                                    void* data) {
    TrackQuery& query = *static_cast<TrackQuery*>(data);
    TriangleCorners corners;
    for (int i = 0; i < 3; ++i) {
        // The vertices are in model space, while the query point is in world space.
        corners[i] = xMat4x3Toworld(xEntGetFrame(query.searching), *triangle->vertices[i]);
    }
    if (isOverOrUnder(query.point, corners)) {
        query.take(*triangle, 0.0f);
        // Nothing can be nearer than a triangle straight above or below, so returning null makes
        // RenderWare stop walking this atomic.
        return nullptr;
    }
    // Passing the best distance so far lets only a nearer rim replace it.
    if (const auto nearest = nearestOnRim(query.point, corners, query.dist2)) {
        query.take(*triangle, nearest->dist2);
    }
    return triangle;
}

TrackQuery findTrackTriangle(const xSphere& reach) {
    xQCData cull;
    xQuickCullForSphere(cull, reach);
    TrackQuery query = {reach.center};
    for (const xEnt* track : std::span(player.tracks, player.trackCount)) {
        xCollis touch;
        // The cheap box test comes before the exact sphere test, and both before the walk over
        // triangles.
        if (!track->model || !xQuickCullIsects(cull, track->bound.cull) ||
            !xSphereHitsBound(reach, track->bound, touch)) {
            continue;
        }
        RpAtomic* atomic = track->model->data;
        // RenderWare places the atomic by its own frame when it tests the sphere, so that frame
        // must first be brought to where the entity is.
        RwFrameTransform(atomic->frame, xEntGetFrame(track), RwCombine::Replace);
        query.searching = track;
        RpIntersection sphere = RpIntersection::of(RwSphere{reach.center, reach.r});
        RpAtomicForAllIntersections(atomic, &sphere, nearestTrackCB, &query);
    }
    return query;
}

/// The determinant of the rows (a[i], b[i], 1).
float det3x3top1(const xVec3& a, const xVec3& b) {
    // This is twice the signed area of the triangle with corners (a[i], b[i]), so it is 0 when
    // they lie on one line.
    return a.x * (b.y - b.z) + a.y * (b.z - b.x) + a.z * (b.x - b.y);
}

/// How fast v falls along x and z. Zero for a triangle that is upright or not textured.
xVec3 fallOfV(const RpGeometry& geometry, const RpTriangle& triangle) {
    if (geometry.texCoords.empty()) {
        return g_O3;
    }
    xVec3 xs;
    xVec3 zs;
    xVec3 vs;
    for (int i = 0; i < 3; ++i) {
        const u16 vertex = triangle.vertIndex[i];
        xs[i] = geometry.morphTargets[0].verts[vertex].x;
        zs[i] = geometry.morphTargets[0].verts[vertex].z;
        vs[i] = geometry.texCoords[vertex].v;
    }
    const float area = det3x3top1(xs, zs);
    if (std::fabs(area) < 0.00001f) {
        return g_O3;
    }
    // Cramer's rule gives the slope of v, and the minus turns it downhill. With (x, z) corners at
    // (0, 0), (1, 0) and (0, 1) and v of 0, 0 and 1, the area is 1 and the result is (0, 0, -1): v
    // grows along z, so the slide goes toward -z.
    return xVec3{det3x3top1(vs, zs), 0.0f, det3x3top1(xs, vs)} / -area;
}

void SlideTrackUpdate(const xEnt* ent) {
    const float radius = ent->bound.sphere.r;
    const TrackQuery nearest = findTrackTriangle({xEntGetPos(ent), 2.0f * radius});
    // A squared distance against a length: tracks are laid out to this reach.
    if (nearest.dist2 >= 1.1f * radius || player.jumpState != JumpState::Grounded) {
        return;
    }
    // The landing frame only reports the landing. The player counts as on the track from the next
    // grounded frame.
    if (player.prevJumpState != JumpState::Grounded) {
        player.trackLanded = true;
        return;
    }
    const RpGeometry& geometry = *nearest.track->model->data->geometry;
    const xVec3 fall = fallOfV(geometry, geometry.triangles[nearest.triangle]);
    // Where v is level there is no way down, so the player is not on the track there.
    if (fall.length() >= 0.00001f) {
        setHorizontal(player.slideDir, fall.normal());
        player.trackFlags.set(TrackFlag::OnTrack);
    }
}

void enterTrack(xVec3& velocity) {
    // The speed moves over into slideVel, and the frame's own velocity is cleared so that it does
    // not act as well.
    player.slideVel = slide.tslide_lastrealvel.horizontal();
    velocity = g_O3;
    slide.tslide_inair_tmr = 0.0f;
    slide.tslide_dbl_tmr = 0.0f;
    slide.tslide_ground = true;
}

void leaveTrack(bool inAir, float dt) {
    if (inAir) {
        // Starts at dt and not at 0, because brakeInAir takes 0 to mean that it is not running.
        slide.tslide_inair_tmr = dt;
        slide.tslide_dbl_tmr = 0.0f;
    }
    zEntPlayer_SNDStop(PlayerSound::SlideLoop);
}

/// While `timer` runs, the speed is kept for `holdTime` and then lost evenly over `slowTime`.
void brakeInAir(xVec3& velocity, float& timer, float holdTime, float slowTime, float dt) {
    if (timer == 0.0f) {
        return;
    }
    if (timer > holdTime) {
        const float timeLeft = holdTime + slowTime - timer;
        // Scaling by what is left gives an even loss. With 0.5 seconds left and a dt of 0.1 the
        // factor is 0.8, then 0.75, then 0.67, and each step takes off the same amount.
        scaleHorizontal(velocity, timeLeft > dt ? (timeLeft - dt) / timeLeft : 0.0f);
    }
    timer += dt;
}

}  // namespace

bool zEntPlayer_ObjIDIsTrack(u32 id) {
    // Works because the hash adds the last character, so the ten names that differ in one final
    // digit have consecutive ids. The unsigned difference wraps to a large number for ids below
    // the first.
    const auto endsInDigit = [id](u32 prefix) { return id - xStrHashCat(prefix, "0") < 10; };
    constexpr u32 track = xStrHash(trackNamePrefix);
    for (char tens = '0'; tens <= '9'; ++tens) {
        if (endsInDigit(xStrHashCat(track, {&tens, 1}))) {
            return true;
        }
    }
    // The loop has covered two digits; this adds the bare prefix and a single digit.
    return id == track || endsInDigit(track);
}

void zEntPlayerTSlideUpdate(xEnt* ent, xScene*, float dt) {
    // Must be read before the flags are cleared, since entering and leaving are told from the
    // change.
    const bool wasOnTrack = player.trackFlags.has(TrackFlag::OnTrack);
    player.trackFlags = {};
    player.trackFlags.set(TrackFlag::WasOnTrack, wasOnTrack);
    player.trackLanded = false;
    if (player.trackCount != 0) {
        SlideTrackUpdate(ent);
    }

    xVec3& velocity = ent->frame->vel;
    const bool onTrack = player.trackFlags.has(TrackFlag::OnTrack);
    const bool inAir = player.jumpState != JumpState::Grounded;
    if (onTrack && !wasOnTrack) {
        enterTrack(velocity);
    } else if (wasOnTrack && !onTrack) {
        leaveTrack(inAir, dt);
    }

    if (inAir) {
        const zGlobalSettings& g = globals.g;
        brakeInAir(velocity, slide.tslide_inair_tmr, g.SlideAirHoldZoru, g.SlideAirSlowZoru, dt);
        brakeInAir(velocity, slide.tslide_dbl_tmr, g.SlideAirDblHoldZoru, g.SlideAirDblSlowZoru,
                   dt);
    } else {
        // Only ground off the track clears this. In the air it stays, so the flight after a slide
        // can still be told from a plain jump.
        slide.tslide_ground &= onTrack;
        slide.tslide_inair_tmr = 0.0f;
    }
}
