/// The stacking graph, and a tiki's frame: its own animation, falling, and resting on its parents,
/// on an entity or on the floor.

#include <cstdio>

#include "collision/surfaces/zSurface.h"
#include "enemies/tiki/zNPCTiki.h"
#include "foundation/math/xQuat.h"
#include "npc/brain/xPsyche.h"
#include "render/anim/iAnim.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zGoo.h"
#include "world/scene/zScene.h"

namespace {

/// How far below its top a tiki looks for ground.
constexpr float groundSearchDepth = 300.0f;
/// Boxes must overlap by more than this, across, for one tiki to rest on another.
constexpr float minOverlap = 0.1f;
// Lets boxes that just touch pass despite rounding.
constexpr float belowSlack = 1e-5f;
constexpr float fallAcceleration = 10.0f;  ///< Units a second, each second.
/// A landing slower than this makes no sound.
constexpr float quietLandingSpeed = -0.1f;

/// The greeting comes again after 90 s, give or take a quarter of that.
constexpr float greetingPause = 90.0f;
constexpr float greetingJitter = 0.25f;
constexpr float nearPlayer2 = 400.0f;   ///< Within 20: counted, and turns to him.
constexpr float greetPlayer2 = 100.0f;  ///< Within 10.
constexpr float turnShare = 0.2f;

// Null for an entity of another family, so callers can loop over all the scene's NPCs and skip the
// rest.
zNPCTiki* asTiki(xEnt* ent) {
    return isTiki(ent) ? static_cast<zNPCTiki*>(static_cast<xNPCBasic*>(ent)) : nullptr;
}

bool overlapsAcross(const xBox& a, const xBox& b) {
    // Height plays no part here. Boxes from 0 to 1 and from 0.95 to 1.95 share only 0.05 and do
    // not count, so neighbours that merely touch never carry each other.
    return a.upper.x > b.lower.x + minOverlap && b.upper.x > a.lower.x + minOverlap &&
           a.upper.z > b.lower.z + minOverlap && b.upper.z > a.lower.z + minOverlap;
}

/// Whether `lower` lies below `upper`, as one tiki resting on another does; two side by side at
/// one height do not.
bool liesBelow(const zNPCTiki& lower, const zNPCTiki& upper) {
    // Each box may reach less than a quarter of its height into the other. For unit boxes with the
    // upper one at 1 to 2, a lower one at 0.2 to 1.2 passes (0.95 < 1 and 1.2 < 1.25), and one at
    // 0.3 to 1.3 fails. There is no limit on the gap between them, so weighAgainstParents has to
    // pick the nearest.
    return 0.75f * lower.boxTop() + 0.25f * lower.boxBottom() < upper.boxBottom() + belowSlack &&
           lower.boxTop() < 0.75f * upper.boxBottom() + 0.25f * upper.boxTop() + belowSlack;
}

/// Hurting ground breaks a tiki that lands on it.
bool breaksTikis(xEnt* ground) {
    if (zGooIs(ground)) {
        return true;
    }
    const xSurface* surface = ground->model ? ground->model->surf : nullptr;
    // Ground without a model or a surface does no harm, nor does a surface whose damage passes
    // through.
    return surface && !zSurfaceGetDamagePassthrough(surface) && zSurfaceGetDamageType(surface) != 0;
}

/// `point` in the entity's own axes; the right axis also carries its scale.
xVec3 anchorOn(const xEnt& ground, const xVec3& point) {
    const xMat4x3& axes = xEntGetFrame(&ground);
    const xVec3 offset = point - axes.pos;
    xVec3 anchor = {offset.dot(axes.right), offset.dot(axes.up), offset.dot(axes.at)};
    const float scale2 = axes.right.length2();
    if (scale2 > 1e-5f) {
        // The axes carry the scale, and the dot product brings it in once more, hence the square.
        // At scale 2, a point 4 units along the right axis gives 8, and 8 / 4 = 2; followGround
        // multiplies 2 by the axis of length 2 and gets 4 back. One scale serves all three axes.
        anchor /= scale2;
    }
    return anchor;
}

bool standsOn(const xEnt& ent) {
    const xEntDrive& drive = globals.player.drive;
    // The driver before the current one counts too.
    return drive.driver == &ent || drive.old_driver == &ent;
}

}  // namespace

void zNPCTiki::moveBy(const xVec3& step) {
    Pos() += step;
    bound.box.upper += step;
    bound.box.lower += step;
    bound.center() += step;
}

void zNPCTiki::fitBoxToModel() {
    // A scale of zero is read as 1, or the box would shrink to a point. The x scale is used for
    // all three axes.
    const float scale = model->scale.x != 0.0f ? model->scale.x : 1.0f;
    bound.box.upper = Pos() + off_upper * scale;
    bound.box.lower = Pos() + off_lower * scale;
    bound.center() = Pos() + off_center * scale;
}

void zNPCTiki::AddChild(zNPCTiki* child) {
    // Takes the first free slot. Removing leaves holes, so the links are not packed, and a walk
    // must look at every slot rather than the first `cnt_children`.
    for (zNPCTiki*& slot : lst_children) {
        if (!slot) {
            slot = child;
            ++cnt_children;
            return;
        }
    }
}

// Changes this side only; the child's own list is the caller's business.
void zNPCTiki::RemoveChild(zNPCTiki* child) {
    if (cnt_children == 0) {
        return;
    }
    for (zNPCTiki*& slot : lst_children) {
        if (slot == child) {
            slot = nullptr;
            --cnt_children;
            return;
        }
    }
}

void zNPCTiki::RemoveParent(zNPCTiki* parent) {
    if (cnt_parents == 0) {
        return;
    }
    for (int index = 0; index < maxLinks; ++index) {
        if (lst_parents[index] == parent) {
            lst_parents[index] = nullptr;
            --cnt_parents;
            // Only losing the tiki that carried it makes this one fall. If it loses another parent
            // it stays where it is, and merely looks for new ones.
            if (index == idx_support) {
                idx_support = -1;
                flg_tiki.set(TikiFlag::Falling);
            }
            break;
        }
    }
    // The flag only asks for a search. The next full step puts the tiki on the orphan list.
    flg_tiki.set(TikiFlag::Orphan);
}

void zNPCTiki::ParentUpdated(zNPCTiki* parent) {
    for (int index = 0; index < maxLinks; ++index) {
        if (lst_parents[index] == parent) {
            // A parent steps once a frame however many children it has. The first child asks for
            // the step, the parent then sets this bit in all its children, and the second child
            // finds the bit set and does not ask again.
            flg_parentsDone |= 1u << index;
        }
    }
}

void zNPCTiki::RemoveFromFamily() {
    for (zNPCTiki*& parent : lst_parents) {
        if (parent) {
            parent->RemoveChild(this);
            parent = nullptr;
        }
    }
    cnt_parents = 0;
    idx_support = -1;
    for (zNPCTiki*& child : lst_children) {
        if (child) {
            // RemoveParent does not call back into this list, so the loop can clear its slots as
            // it goes. The child becomes an orphan.
            child->RemoveParent(this);
            child = nullptr;
        }
    }
    cnt_children = 0;
    // `hgt_floor` is left as it was; a caller that moves the tiki elsewhere has to set it.
    ent_ground = nullptr;
    off_ground = {};
}

namespace {

/// Finds the ground below the tiki: its height, and the entity that it is, if any.
void searchGround(zNPCTiki& tiki, zScene* scene) {
    // Starts at the top of the box rather than the bottom, so a tiki that has sunk a little into
    // the floor still finds it. Only the line through the model position is tested.
    xRay3 ray = {.origin = {tiki.Pos().x, tiki.boxTop(), tiki.Pos().z},
                 .dir = -g_Y3,
                 .minT = 0.0f,
                 .maxT = groundSearchDepth,
                 .flags = {RayFlag::HasMin, RayFlag::HasMax}};
    xCollis hit = {.flags = XCOLLIS_DIST};
    if (!xRayHitsTikiLandableScene(scene, ray, hit)) {
        tiki.hgt_floor = tikiNoFloor;
        return;
    }
    // With the top at 5 and a hit 3 below it, the floor is at 2.
    tiki.hgt_floor = ray.origin.y - hit.dist;
    if (xEnt* ground = hit.object) {
        tiki.ent_ground = ground;
        // Stored in the ground's own axes, so that the tiki can ride on a platform that moves or
        // turns.
        tiki.off_ground = anchorOn(*ground, ray.origin + ray.dir * hit.dist);
        if (breaksTikis(ground)) {
            tiki.flg_tiki.set(TikiFlag::BreaksOnLanding);
        }
    } else {
        // A hit without an entity has nothing to follow: the height alone holds the tiki, and
        // followGround is not called.
        tiki.ent_ground = nullptr;
        tiki.off_ground = {};
    }
}

/// Whether `candidate` should be a parent, having dropped any parent that lies below it.
bool weighAgainstParents(zNPCTiki& tiki, zNPCTiki& candidate) {
    bool wanted = true;
    for (int index = 0; index < zNPCTiki::maxLinks; ++index) {
        zNPCTiki* parent = tiki.lst_parents[index];
        if (parent == &candidate) {
            // Already linked; a second link would fill two slots and count the parent twice.
            return false;
        }
        // Only parents that share ground area with the candidate compete with it. Two tikis side
        // by side below this one can therefore both be its parents.
        if (!parent || !overlapsAcross(parent->bound.box, candidate.bound.box)) {
            continue;
        }
        if (liesBelow(*parent, candidate)) {
            // The candidate is nearer.
            parent->RemoveChild(&tiki);
            // Both sides are unlinked by hand, as RemoveParent would also mark the tiki as an
            // orphan. In a stack A, B, C, if C met A first, A goes when B turns up; if C met B
            // first, A is turned down below.
            tiki.lst_parents[index] = nullptr;
            --tiki.cnt_parents;
            if (index == tiki.idx_support) {
                tiki.idx_support = -1;
                tiki.flg_tiki.set(TikiFlag::Falling);
            }
        } else if (liesBelow(candidate, *parent)) {
            wanted = false;
        }
    }
    return wanted;
}

bool mayRestOn(const zNPCTiki& tiki, const zNPCTiki& candidate) {
    // A candidate whose top is under the floor just found is left out, so that a tiki does not
    // reach through the floor for a parent.
    return &candidate != &tiki && !candidate.IsDead() &&
           !candidate.flg_tiki.has(TikiFlag::Carried) && candidate.boxTop() >= tiki.hgt_floor &&
           overlapsAcross(tiki.bound.box, candidate.bound.box) && liesBelow(candidate, tiki);
}

void adopt(zNPCTiki& tiki, zNPCTiki& parent) {
    // The caller has checked that both tikis have a free slot, so the link is made on both sides.
    for (zNPCTiki*& slot : tiki.lst_parents) {
        if (!slot) {
            slot = &parent;
            break;
        }
    }
    parent.AddChild(&tiki);
    ++tiki.cnt_parents;
}

}  // namespace

void zNPCTiki::FindParents(zScene* scene) {
    flg_tiki.clear(TikiFlag::BreaksOnLanding);
    // Has to come first, because mayRestOn compares each candidate with the floor height.
    searchGround(*this, scene);

    const xBox placedBox = bound.box;
    if (flg_tiki.has(TikiFlag::RaiseSearchBox)) {
        const float height = boxTop() - boxBottom();
        const float middle = (boxTop() + boxBottom()) * 0.5f;
        // Raises the box by half its height for the search. A unit tiki put down with its bottom
        // at 0.4, inside another that spans 0 to 1, is tested at 0.9 and finds it as a parent; at
        // 0.4 liesBelow would refuse.
        bound.box.lower.y = middle;
        bound.box.upper.y = middle + height;
    }
    for (xEnt* ent : scene->npcs) {
        zNPCTiki* candidate = asTiki(ent);
        if (!candidate || !mayRestOn(*this, *candidate) ||
            !weighAgainstParents(*this, *candidate)) {
            continue;
        }
        if (candidate->cnt_children < maxLinks && cnt_parents < maxLinks) {
            adopt(*this, *candidate);
        }
    }
    // Only the search sees the raised box; the fall and the landing need the real one.
    bound.box = placedBox;
    flg_tiki.clear(TikiFlag::RaiseSearchBox);

    if (cnt_parents == 0) {
        flg_tiki.set(TikiFlag::Falling);
    } else {
        // It will land on a tiki, so harmful ground further down no longer matters. Falling is not
        // cleared here: a tiki in the air goes on falling until it reaches its support.
        flg_tiki.clear(TikiFlag::BreaksOnLanding);
        ent_ground = nullptr;
    }
}

void zNPCTiki_InitStacking(zScene* scene) {
    for (xEnt* ent : scene->npcs) {
        zNPCTiki* tiki = asTiki(ent);
        if (!tiki) {
            continue;
        }
        if (tikiStacks(*tiki)) {
            tiki->FindParents(scene);
            if (tiki->cnt_parents == 0 && tiki->hgt_floor == tikiNoFloor) {
                std::fprintf(stderr,
                             "tiki %08x: no ground within 300 below it, so it stays where "
                             "it was placed\n",
                             tiki->id);
            } else if (tiki->cnt_parents == 0) {
                // Placed on the floor at once, so the scene does not open with tikis dropping.
                tiki->moveBy({0, tiki->hgt_floor - tiki->boxBottom(), 0});
            }
        }
        // FindParents sets this on a tiki without parents. Cleared here, it lets the tiki stay
        // where it was put, even where no ground was found.
        tiki->flg_tiki.clear(TikiFlag::Falling);
    }
    zNPCTikiForgetOrphans();
}

// The frame.

void zNPCTiki::Process(xScene* scene, float dt) {
    // Stacks step bottom first: a tiki with children waits to be asked by its first child.
    if (cnt_children > 0 && !flg_tiki.has(TikiFlag::ProcessRequest)) {
        return;
    }
    flg_tiki.clear(TikiFlag::ProcessRequest);
    if (flg_tiki.has(TikiFlag::Gone)) {
        zNPCCommon::Process(scene, dt);
        return;
    }
    stepOwnAnim(dt);
    const xVec3 start = Pos();
    // The parents move first, so that their `dpos_frame` is this frame's when followSupport reads
    // it.
    stepParents(scene, dt);
    if (flg_tiki.has(TikiFlag::Dead)) {
        // A dead tiki stays in the graph until its own step, and leaves it here. Its children
        // become orphans, and those it carried fall.
        RemoveFromFamily();
        flg_tiki.clear(TikiFlag::Dead);
        flg_tiki.set(TikiFlag::Gone);
        return;
    }
    if (flg_tiki.has(TikiFlag::Orphan)) {
        // Only listed here. The search waits for zNPCTiki_ReparentOrphans, so that links are not
        // remade while a stack is in the middle of its steps.
        zNPCTikiListOrphan(this);
        flg_tiki.clear(TikiFlag::Orphan);
    }
    if (psy_instinct) {
        psy_instinct->Timestep(dt);
    }
    zNPCCommon::Process(scene, dt);

    // Comes after the brain and the common step, and before fall() and followSupport(), which
    // index the parents with the slot chosen here.
    chooseSupport();
    if (flg_tiki.has(TikiFlag::Falling)) {
        fall(dt);
    }
    if (cnt_parents > 0) {
        followSupport();
    } else if (ent_ground) {
        followGround();
    }

    xMat4x3& mat = xModelGetFrame(model);
    // Puts back the facing kept from the last step, whatever the common step left in the matrix.
    mat.at = dir_facing;
    if (!baseFlags.has(BaseFlag::UpdateCulled)) {
        greetPlayer();
    }
    dir_facing = mat.at;
    fitBoxToModel();
    // Covers the whole step, including what the brain and the fall added, so that children move
    // along with all of it.
    dpos_frame = Pos() - start;
    for (zNPCTiki* child : lst_children) {
        if (child) {
            child->ParentUpdated(this);
        }
    }
    // This tiki's own bits, now used up; left set, they would keep it from asking its parents to
    // step next frame.
    flg_parentsDone = 0;
    if (frame) {
        frame->mode = {FrameMode::KeepModelPosition, FrameMode::KeepModelRotation};
    }
}

void zNPCTiki::stepOwnAnim(float dt) {
    if (!anim_own || flg_tiki.hasAny(tikiOwnAnimMask)) {
        return;
    }
    tmr_ownAnim += dt;
    const float duration = iAnimDuration(anim_own);
    if (tmr_ownAnim >= duration) {
        // At the end of the clip an even chance decides. It either loops and keeps the overrun
        // (2.1 s into a 2 s clip becomes 0.1), or rewinds and pauses until playOwnAnim is called.
        if ((xrand() & 1) != 0) {
            tmr_ownAnim -= duration;
        } else {
            tmr_ownAnim = 0.0f;
            flg_tiki.set(TikiFlag::OwnAnimPaused);
        }
    }
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
    iAnimEval(anim_own, tmr_ownAnim, {}, translations, rotations);
    // The bones start at the second matrix; the first, which places the model, is left alone.
    iModelAnimMatrices(model->data, rotations, translations, model->mat + 1);
}

void zNPCTiki::stepParents(xScene* scene, float dt) {
    for (int index = 0; index < maxLinks; ++index) {
        zNPCTiki* parent = lst_parents[index];
        if (parent && (flg_parentsDone & (1u << index)) == 0) {
            // Without the request the parent would return at once, since it has a child. Its step
            // asks its own parents in turn, so the calls run down to the bottom of the stack.
            parent->flg_tiki.set(TikiFlag::ProcessRequest);
            parent->Process(scene, dt);
        }
    }
}

/// The highest parent carries the tiki.
void zNPCTiki::chooseSupport() {
    for (int index = 0; index < maxLinks; ++index) {
        const zNPCTiki* parent = lst_parents[index];
        // The negative index is tested first, so slot -1 is never read. An equal height does not
        // replace the present support, which keeps the tiki from switching between level parents.
        if (parent && (idx_support < 0 || parent->boxTop() > lst_parents[idx_support]->boxTop())) {
            idx_support = index;
        }
    }
}

void zNPCTiki::fall(float dt) {
    vel_fall -= fallAcceleration * dt;
    // Uses the speed already raised for this step: from rest with a step of 0.1 s, the speed is -1
    // and the drop 0.1.
    moveBy({0, vel_fall * dt, 0});
    if (cnt_parents > 0) {
        // Only the fall ends here. followSupport, called next in the same step, sets the exact
        // height.
        if (boxBottom() < lst_parents[idx_support]->boxTop()) {
            land();
        }
    } else if (boxBottom() < hgt_floor) {
        moveBy({0, hgt_floor - boxBottom(), 0});
        if (flg_tiki.has(TikiFlag::BreaksOnLanding)) {
            flg_tiki.clear(TikiFlag::Falling);
            // Falling is cleared first, then the damage starts the Dying goal. DamagingSurface is
            // a kind that a stone tiki takes as well. land() still runs, and zeroes the speed.
            Damage(NpcDamage::DamagingSurface, nullptr);
        }
        land();
    }
}

void zNPCTiki::land() {
    flg_tiki.clear(TikiFlag::Falling);
    // At 10 units a second squared, this speed is passed after a hundredth of a second of falling,
    // so only the slightest settling is silent.
    if (vel_fall < quietLandingSpeed) {
        SndPlayRandom(NpcSound::TikiStack);
    }
    vel_fall = 0.0f;
}

void zNPCTiki::followSupport() {
    const zNPCTiki& support = *lst_parents[idx_support];
    moveBy({support.dpos_frame.x, 0, support.dpos_frame.z});
    if (!flg_tiki.has(TikiFlag::Falling)) {
        // Sideways the tiki adds the support's movement, but its height is set outright, so no
        // error builds up there. While it falls, fall() alone governs the height.
        moveBy({0, support.boxTop() - boxBottom(), 0});
    }
}

void zNPCTiki::followGround() {
    xEnt& ground = *ent_ground;
    if (!ground.gatheredBy.has(CollisionClass::Player) ||
        !ground.pushedBy.has(CollisionClass::Player)) {
        // Its collision was switched off.
        ent_ground = nullptr;
        // The next step lists the tiki as an orphan, and the search then looks for other ground;
        // until that is found it falls without a floor.
        flg_tiki.set({TikiFlag::Falling, TikiFlag::Orphan});
        hgt_floor = tikiNoFloor;
        return;
    }
    const xMat4x3& axes = xEntGetFrame(&ground);
    const xVec3 anchor =
        axes.pos + axes.right * off_ground.x + axes.up * off_ground.y + axes.at * off_ground.z;
    // Undoes anchorOn: the stored anchor goes back into world space through the ground's present
    // axes, and the model position is brought to it.
    xVec3 step = anchor - Pos();
    const bool falling = flg_tiki.has(TikiFlag::Falling);
    if (falling) {
        step.y = 0.0f;
    }
    moveBy(step);
    if (!falling && ground.baseType == BaseType::Button) {
        // Called again in each step for as long as the tiki stands on the button.
        zEntButton_Hold(static_cast<_zEntButton*>(&ground), ButtonHit::TikiStanding);
    }
}

/// Near tikis are counted, turn slowly towards the player, and greet him now and then.
void zNPCTiki::greetPlayer() {
    xMat4x3& mat = xModelGetFrame(model);
    const xVec3 toPlayer = (xEntGetPos(&globals.player.ent) - Pos()).horizontal();
    const float distance2 = toPlayer.length2();
    // The count goes up only when the distance test passes, so the number picked in
    // zNPCTiki_PickTikisToAnimate refers to near tikis that are not culled, in the order they
    // step.
    if (distance2 < nearPlayer2 && ++numTikisOnScreen == whichTikiToAnimate) {
        playOwnAnim();
    }
    if (!standsOn(*this)) {
        // Within one unit the tiki keeps its facing; this also keeps the division below away from
        // zero. A tiki under the player's feet neither turns nor greets.
        if (distance2 > 1.0f && distance2 < nearPlayer2) {
            // The pull has a length of 0.2 divided by the distance: 0.1 at 2 units, 0.02 at 10.
            // Near tikis thus turn faster. `toPlayer` is level, so the pull does not tilt them.
            mat.at = (mat.at + toPlayer * (turnShare / distance2)).normal();
        }
        if (distance2 < greetPlayer2 && g_tmr_talkytiki < 0.0f && !flg_tiki.hasAny(tikiLifeMask)) {
            ISeePlayer();
            // One timer serves all the tikis, so a greeting silences the others too. The next
            // pause lies between 78.75 and 101.25 s.
            g_tmr_talkytiki = greetingPause + greetingPause * greetingJitter * (xurand() - 0.5f);
        }
    }
    // Rebuilt after the turn, so that it stays at right angles to the new forward axis.
    mat.right = mat.up.cross(mat.at);
}
