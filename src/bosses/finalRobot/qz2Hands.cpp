// The robot's hands: boxes that follow the hand models, and the chop that spins a platform.

#include <algorithm>
#include <cassert>
#include <cmath>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "collision/grid/xGrid.h"
#include "collision/grid/zGrid.h"
#include "collision/shapes/xCollide.h"
#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "player/cruise/cruise_bubble.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace qz2 {

namespace {

u32 lastBoneOf(const xModelInstance& body) {
    // A body with no bones gives 0; the subtraction would otherwise wrap to a huge number.
    return body.boneCount > 0 ? body.boneCount - 1u : 0u;
}

/// The corners of each hand's box on its model: (x0, y0), (x0, y1), (x1, y0), (x1, y1) of one
/// face, then of the opposite face.
struct HandCorners {
    xVec3 a[handCorners];
    xVec3 b[handCorners];
};

// clang-format off
constexpr HandCorners handCornerTable[handCount] = {
    {{{7.733f, 6.602f, -1.906f}, {7.733f, 8.075f, -1.906f},
      {12.781f, 6.602f, -1.906f}, {12.781f, 8.075f, -1.906f}},
     {{7.733f, 6.602f, 2.259f}, {7.733f, 8.075f, 2.259f},
      {12.775f, 6.602f, 2.259f}, {12.775f, 8.075f, 2.259f}}},
    {{{-12.780f, 6.602f, -1.906f}, {-12.780f, 8.075f, -1.906f},
      {-7.733f, 6.602f, -1.906f}, {-7.733f, 8.075f, -1.906f}},
     {{-12.775f, 6.602f, 2.259f}, {-12.775f, 8.075f, 2.259f},
      {-7.733f, 6.602f, 2.259f}, {-7.733f, 8.075f, 2.259f}}},
};
// clang-format on

Model handModel(int which) {
    return which == 0 ? Model::Hand0 : Model::Hand1;
}

/// A surface of the model's own, so that its harm can change without touching another's.
xSurface& create_surface(xModelInstance& part) {
    struct PrivateSurface {
        xSurface surface;
        zSurfaceProps props;
        zSurfAssetBase asset;
    };
    auto* made = xMemNew<PrivateSurface>();
    made->surface = *zSurfaceGetDefault();
    made->props = *made->surface.props;
    made->asset = *made->props.asset;
    made->surface.props = &made->props;
    made->props.asset = &made->asset;
    part.surf = &made->surface;
    return made->surface;
}

}  // namespace

void setDamage(xModelInstance& part, SurfaceDamage damage) {
    // Only a part without a usable surface gets a private one, so repeated calls allocate nothing
    // more.
    if (!part.surf || !part.surf->props) {
        create_surface(part);
    }
    part.surf->props->asset->damageType = static_cast<u8>(damage);
}

bool handHurts(const xVec3& from, const xVec3& to, const xVec3& player, float dt, float speed) {
    const xVec3 d = to - from;
    return dt > 0.0f && d.dot(player - from) > 0.0f && d.length2() >= speed * speed * dt * dt;
}

// Fits a box around eight posed corners that may no longer be square. It relies on the corner
// order: `a` and `b` are opposite faces, and in both the first two corners lie on one side and the
// last two on the other. The axes come from the corners' sums, and the extents are then widened
// until each corner is inside.
void parallelepiped_to_obb(const xVec3 (&a)[handCorners], const xVec3 (&b)[handCorners], xBox& box,
                           xMat4x3& mat) {
    xVec3 sumA = {}, sumB = {};
    for (int corner = 0; corner < handCorners; ++corner) {
        sumA += a[corner];
        sumB += b[corner];
    }
    const xVec3 centre = (sumA + sumB) * 0.125f;
    // For the first hand's corners in their table pose, `right` is nearly -z, `up` is -y and `at`
    // nearly -x. The half sizes are then about 2.08, 0.74 and 2.52.
    const xVec3 right = (sumA - sumB).safe_normal(g_X3);
    const xVec3 w = (a[0] + a[1] + b[0] + b[1]) - (a[2] + a[3] + b[2] + b[3]);
    const xVec3 up = w.cross(right).up_normal();
    const xVec3 at = right.cross(up);
    mat.right = right;
    mat.up = up;
    mat.at = at;
    mat.pos = centre;
    xVec3 half = {};
    const auto extend = [&](const xVec3& point) {
        const xVec3 p = point - centre;
        half.x = std::max(half.x, std::fabs(p.dot(right)));
        half.y = std::max(half.y, std::fabs(p.dot(up)));
        half.z = std::max(half.z, std::fabs(p.dot(at)));
    };
    for (int corner = 0; corner < handCorners; ++corner) {
        extend(a[corner]);
        extend(b[corner]);
    }
    // The box is symmetric about the centre, which is why the length of `upper` can serve as the
    // hand's radius.
    box.lower = half * -1.0f;
    box.upper = half;
}

}  // namespace qz2

using namespace qz2;

// Makes one collision entity from nothing. It keeps the `box` pointer, so that matrix must stay
// where it is for as long as the entity is used, and its position must be set beforehand, as the
// centre is copied from it. Hands take the first indices and body bounds follow.
void zNPCB_QZ2::initCollisionEnt(int index, xModelInstance* part, const xMat4x3* box) {
    xEnt& ent = collisionEnts[index];
    ent = xEnt{};
    ent.id = static_cast<u32>(index);
    ent.baseType = BaseType::BodyPart;
    ent.baseFlags = {BaseFlag::Enabled, BaseFlag::Entity};
    ent.driver = this;
    ent.collisionClass = CollisionClass::Static;
    ent.collisionLevel = CollisionLevel::Bound;
    ent.gatheredBy = CollisionClass::Player;
    ent.pushedBy = CollisionClass::Player;
    ent.model = ent.collisionModel = part;
    ent.bound.kind = XBOUND_OBB;
    ent.bound.mat = box;
    ent.bound.center() = box->pos;
    // Wiping the entity wiped its grid link too, so the link is set up afresh before anything
    // files it.
    xGridBoundInit(&ent.gridLink, &ent);
}

void zNPCB_QZ2::init_hands() {
    for (int which = 0; which < handCount; ++which) {
        HandRecord& hand = hands[which];
        hand = {};
        xModelInstance* part = models[static_cast<int>(handModel(which))];
        RpAtomic* atomic = part->data;
        const HandCorners& corners = handCornerTable[which];
        for (int corner = 0; corner < handCorners; ++corner) {
            const xVec3& a = corners.a[corner];
            const xVec3& b = corners.b[corner];
            // Ties the corner to the model once; `move_hand` then asks where the tag is in the
            // current pose.
            iModelTagSetup(hand.tags_a[corner], atomic, a.x, a.y, a.z);
            iModelTagSetup(hand.tags_b[corner], atomic, b.x, b.y, b.z);
        }
        // Has to come before the call below, which reads the matrix's position.
        hand.mat = g_I3;
        initCollisionEnt(which, part, &hand.mat);
        hand.bound = &collisionEnts[which];
        // Seen, and left as they are by a reset.
        hand.bound->baseFlags.set(BaseFlag::ReceivesShadows);
        xEntShow(hand.bound);
        setDamage(*part, SurfaceDamage::None);
    }
}

// Only arms the hand. Whether it hurts is decided in `move_hand`, from how far it travels in each
// step.
void zNPCB_QZ2::activate_hand(int which, bool chop) {
    hands[which].active = true;
    hands[which].chop = chop;
    if (hands[which].bound) {
        hands[which].bound->pushedBy = CollisionClass::Player;
    }
}

void zNPCB_QZ2::deactivate_hand(int which) {
    hands[which].active = hands[which].chop = hands[which].hurts = false;
    if (hands[which].bound) {
        // A strike empties this mask, and `move_hand` returns early for an inactive hand, so it
        // must be refilled here for the hand to be solid again.
        hands[which].bound->pushedBy = CollisionClass::Player;
    }
}

void zNPCB_QZ2::move_hand(int which, float dt) {
    HandRecord& hand = hands[which];
    xModelInstance* part = models[static_cast<int>(handModel(which))];
    xVec3 a[handCorners], b[handCorners];
    for (int corner = 0; corner < handCorners; ++corner) {
        iModelTagEval(part->data, hand.tags_a[corner], part->mat, a[corner]);
        iModelTagEval(part->data, hand.tags_b[corner], part->mat, b[corner]);
    }
    // Kept before the fit overwrites it: the travel from here to the new centre is what decides a
    // hurt.
    const xVec3 before = hand.mat.pos;
    parallelepiped_to_obb(a, b, hand.box, hand.mat);
    hand.radius = hand.box.upper.length();
    xEnt& bound = *hand.bound;
    bound.bound.box = hand.box;
    bound.bound.center() = hand.mat.pos;
    xBoundUpdate(bound.bound);
    zGridUpdateEnt(&bound);
    // An inactive hand leaves only after its box has moved, so it stays solid in the right place
    // and the next step starts from a fresh position.
    if (!hand.active) {
        return;
    }
    hand.hurts =
        handHurts(before, hand.mat.pos, xEntGetPos(&globals.player.ent), dt, tweak.damage_speed);
    if (hand.hurts) {
        // A hand on its way through the player strikes him, unless he was just struck.
        setDamage(*part, player_damaged() ? SurfaceDamage::None : SurfaceDamage::Graze);
        // A hurting hand passes through the player instead of pushing him.
        bound.pushedBy = {};
        if (hand.chop) {
            check_platform_smack(which);
        }
    } else {
        setDamage(*part, SurfaceDamage::None);
        bound.pushedBy = CollisionClass::Player;
    }
}

void zNPCB_QZ2::check_platform_smack(int which) {
    const HandRecord& hand = hands[which];
    for (PlatformRecord& platform : platforms) {
        // One that spins already is not struck again.
        if (!platform.ent || platform.spinning()) {
            continue;
        }
        const xBound& bound = platform.ent->bound;
        const xVec3 r = bound.center() - hand.mat.pos;
        const float reach = hand.radius + platform.radius;
        // The spheres are compared first, as the cheap test, and only platforms within reach get
        // the exact box test. For a hand radius of 3.35 and a platform radius of 4, centres more
        // than 7.35 apart are dismissed.
        if (r.length2() > reach * reach || bound.kind != XBOUND_OBB || !bound.mat ||
            !xOBBHitsOBB(hand.box, hand.mat, bound.box, *bound.mat)) {
            continue;
        }
        xVec3 axis;
        // Struck away from its middle, a platform turns about its `right` axis, with the sign
        // taken from the side the hand is on. Near the middle that side means little, so the `at`
        // axis is used. With `at` along +z and r = (0, -2, 3), the dot product is 3 and the axis
        // is -`right`, if `min_dist` is under 3.
        if (xVec2{r.x, r.z}.length() > tweak.spin.min_dist) {
            axis =
                platform.rest.at.dot(r) > 0.0f ? platform.rest.right * -1.0f : platform.rest.right;
        } else {
            axis = platform.rest.at * -1.0f;
        }
        spin_platform(platform, axis.up_normal(), tweak.spin.accel, tweak.spin.vel);
        play_sound(SOUND_CHOP_HIT, &platform.ent->model->mat[0].pos);
    }
}

void zNPCB_QZ2::init_bounds() {
    for (int index = 0; index < bodyBoundCount; ++index) {
        BodyBound& bound = bound_ents[index];
        bound = {};
        // A starting pose only, whose position becomes the entity's centre. `update_bounds`
        // replaces it with the bone's frame.
        bound.mat = model->mat[0];
        initCollisionEnt(handCount + index, models[static_cast<int>(Model::Nodes)], &bound.mat);
        bound.ent = &collisionEnts[handCount + index];
    }
}

// Copies the tuning into the bounds. It needs the entities that `init_bounds` made, and it must
// run before `update_bounds`, which relies on the bone numbers being held in range here.
void zNPCB_QZ2::reset_bounds() {
    const u32 lastBone = lastBoneOf(*model);
    for (int index = 0; index < bodyBoundCount; ++index) {
        tweak_group::BoundTweak& how = tweak.bounds[index];
        BodyBound& bound = bound_ents[index];
        if (how.bone > lastBone) {
            reportProblem(
                "%s: the final robot %08X's \"bounds[%d].bone\" %u is past its body's "
                "last bone %u, and follows that one",
                xSTPackageOf(id), id, index, how.bone, lastBone);
            // Written back into the tuning itself, so `update_bounds` can use it unchecked and the
            // next reset does not report it again. With 20 bones, a bone of 25 becomes 19.
            how.bone = lastBone;
        }
        bound.sphere = how.is_sphere;
        bound.damage_player = how.damage_player;
        bound.radius = how.radius;
        bound.box = {.upper = how.extent, .lower = how.extent * -1.0f};
        xEnt& ent = *bound.ent;
        if (bound.sphere) {
            ent.bound.kind = XBOUND_SPHERE;
            ent.bound.sphere.r = bound.radius;
        } else {
            ent.bound.kind = XBOUND_OBB;
            ent.bound.box = bound.box;
        }
        xModelInstance* part =
            models[static_cast<int>(bound.damage_player ? Model::Body : Model::Nodes)];
        ent.model = ent.collisionModel = part;
        // A bound that hurts does not push the player, while plain armour does.
        ent.pushedBy =
            bound.damage_player ? CollisionMask{} : CollisionMask{CollisionClass::Player};
    }
}

void zNPCB_QZ2::update_bounds() {
    xModelInstance* body = models[static_cast<int>(Model::Body)];
    for (int index = 0; index < bodyBoundCount; ++index) {
        const tweak_group::BoundTweak& how = tweak.bounds[index];
        // reset_bounds held the tuning's bone to the body model when the two met.
        assert(how.bone <= lastBoneOf(*body));
        BodyBound& bound = bound_ents[index];
        xMat4x3 frame;
        if (how.bone == 0) {
            frame = body->mat[0];
        } else {
            xModelGetBoneMat(frame, body, how.bone);
        }
        // The offset is given in the bone's frame, so it is turned by that frame before the bone's
        // position is added.
        const xVec3 centre = xMat3x3RMulVec(frame, how.offset) + frame.pos;
        xMat3x3 local;
        xMat3x3Euler(local, how.yaw, how.pitch, how.roll);
        // The tuned angles turn the bound within the bone's frame, so it keeps its tilt as the
        // bone moves. The position is set afterwards, since this product covers the rotation only.
        xMat3x3Mul(bound.mat, local, frame);
        bound.mat.pos = centre;
        xEnt& ent = *bound.ent;
        ent.bound.center() = centre;
        if (bound.damage_player) {
            // Just after a hurt it is harmless armour, so that one touch costs one point.
            xModelInstance* part =
                models[static_cast<int>(player_damaged() ? Model::Nodes : Model::Body)];
            ent.model = ent.collisionModel = part;
        }
        xBoundUpdate(ent.bound);
        zGridUpdateEnt(&ent);
    }
}

// Passes two questions to `bubble.step`: did the blast hit something that matters, the crony or a
// platform, and did it touch one of the robot's own boxes. The line is spoken when the step
// returns true.
void zNPCB_QZ2::check_hit_fail() {
    const auto useful = [&] {
        int count = 0;
        xEnt** hits = cruise_bubble::get_explode_hits(count);
        for (int index = 0; hits && index < count; ++index) {
            if (crony && hits[index] == crony) {
                return true;
            }
            for (const PlatformRecord& platform : platforms) {
                if (platform.ent && hits[index] == platform.ent) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto armour = [&] {
        xSphere burst{};
        // A negative radius stands for no burst: if the call leaves it so, the armour test is
        // false and the boxes are not searched.
        burst.r = -1.0f;
        cruise_bubble::get_explode_sphere(burst.center, burst.r);
        if (burst.r < 0.0f) {
            return false;
        }
        for (xEnt& ent : collisionEnts) {
            if (xSphereHitsBound(burst, ent.bound)) {
                return true;
            }
        }
        return false;
    };
    if (bubble.step(cruise_bubble::exploding(), useful, armour)) {
        say(Line::HitFail);
    }
}

// Files the hand and body boxes in the grid with the bounds they have now. Without a boss, or with
// an inert one, it does nothing.
void zNPCBQZ2AddBoundEntsToGrid(zScene*) {
    zNPCB_QZ2* boss = zNPCB_QZ2::singleton();
    if (!boss || boss->inert) {
        return;
    }
    for (xEnt& ent : boss->collisionEnts) {
        xBoundUpdate(ent.bound);
        zGridUpdateEnt(&ent);
    }
}
