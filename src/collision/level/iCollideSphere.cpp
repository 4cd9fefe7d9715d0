/// Spheres against the triangles of the level and of models.

#include <algorithm>
#include <utility>

#include "collision/level/iCollide.h"
#include "collision/level/iCollideTriangle.h"
#include "collision/level/triangleQueries.h"
#include "collision/shapes/xCollide.h"
#include "foundation/system/iTime.h"

// Nothing here sets these back to zero, so the seconds are an average over every call so far.
s64 collide_rwtime = 0;
u32 collide_rwct = 0;
float collide_rwtime_secs = 0.0f;

namespace {

/// Contacts whose distances differ by less than this are told apart by their slope.
constexpr float sameDistance = 0.001f;

/// The nearest point of one triangle.
struct Touch {
    // Refers to the visitor's argument, so a Touch must not outlive the visit.
    const MetTriangle& met;
    xVec3 toHit;
    float dist = noContactDist;

    // `toHit` runs from the sphere's centre to the nearest point of the triangle, and `dist` is
    // its length.
    Touch(const xSphere& sphere, const MetTriangle& met) : met(met) {
        properSphereIsectTri(sphere.center, sphere.r, toHit, dist, met.triangle);
    }

    /// A centre that lies in the triangle has no direction to it.
    bool isWithin(float radius) const { return dist > 0.0f && dist <= radius; }
    // Only for a touch that has passed isWithin(), which rules out a distance of zero.
    xVec3 heading() const { return toHit / dist; }
    const xVec3& normal() const { return met.triangle.normal; }

    /// What every query records of it.
    void markIn(xCollis& contact) const {
        contact.flags.set(XCOLLIS_HIT);
        contact.dist = dist;
        contact.hit_id = met.surface;
        contact.tri.index = met.index();
    }
};

RpIntersection shapeOf(const xSphere& sphere) {
    return RpIntersection::of(RwSphere{sphere.center, sphere.r});
}

// The triangle data is worked out from `to_hit`, which is filled only on request. This has to come
// before the requests are copied, so that the copy includes the added one.
void requestWhatTriDataNeeds(xCollis& contact) {
    if (contact.flags.has(XCOLLIS_TRIDATA)) {
        contact.flags.set(XCOLLIS_TOHIT);
    }
}

/// Keeps the nearest triangle in the contact, and answers whether the search need go on.
bool sphereHitsEnvCB(const xSphere& sphere, const MetTriangle& met, xCollis& contact) {
    // Without requests, the first triangle that the search offers is the answer. It is not
    // measured, and the search stops.
    if (contact.flags.none()) {
        contact.flags.set(XCOLLIS_HIT);
        return false;
    }
    const Touch touch(sphere, met);
    // A touch at exactly the radius does not count here, though isWithin() admits it. Of two
    // triangles at the same distance the first one found stays.
    if (!touch.isWithin(sphere.r) || touch.dist == sphere.r || touch.dist >= contact.dist) {
        return true;
    }
    touch.markIn(contact);
    if (contact.flags.has(XCOLLIS_NORMAL)) {
        contact.normal = touch.normal();
    }
    if (contact.flags.has(XCOLLIS_TOHIT)) {
        contact.to_hit = touch.toHit;
    }
    if (contact.flags.has(XCOLLIS_DEPEN)) {
        constexpr float clearance = 0.00001f;
        // The factor is negative, so the vector points away from the triangle. With radius 1 and
        // distance 0.75 it is about -0.3333, which moves the sphere by 0.25 and a hair more.
        contact.depenetration = touch.toHit * (1.0f - sphere.r / touch.dist - clearance);
    }
    if (contact.flags.has(XCOLLIS_HEADING)) {
        contact.heading = xVec3Normalized(touch.toHit);
    }
    return true;
}

/// Sorts triangles into one contact above or below the sphere and two beside it.
class ContactSorter {
public:
    // Needs at least one record, because the requests are read from the first; both callers return
    // early for an empty span.
    ContactSorter(const xSphere& sphere, std::span<xCollis> records)
        : sphere_(sphere), records_(records), requests_(records[0].flags) {
        std::ranges::for_each(records, &xCollis::forgetHit);
    }

    /// Answers whether a record is still free.
    bool sphereHitsEnv3CB(const MetTriangle& met) {
        const Touch touch(sphere_, met);
        if (touch.isWithin(sphere_.r)) {
            xCollis* record =
                isMostlyVertical(touch.toHit) ? verticalRecordFor(touch) : wallRecordFor(touch);
            // Null means that the touch loses to the contacts already held.
            if (record) {
                fill(*record, touch);
            }
        }
        // The search ends as soon as the last record is taken, even if a nearer triangle were
        // still to come. With a single record, the first contact ends it.
        return taken_ < records_.size();
    }

    std::span<xCollis> taken() const { return records_.first(taken_); }

private:
    // Does not check the range: it relies on the search stopping once sphereHitsEnv3CB() has
    // answered false.
    xCollis* take() { return &records_[taken_++]; }

    /// A contact below wins over one above; then the nearer wins, and then the flatter.
    xCollis* verticalRecordFor(const Touch& touch) {
        if (!vertical_) {
            return vertical_ = take();
        }
        const bool isBelow = touch.toHit.y < 0.0f;
        const bool holdsOneAbove = vertical_->heading.y > 0.0f;
        // True only when the two lie on opposite sides. A new one below then replaces the one
        // above, and a new one above is turned away.
        if (isBelow == holdsOneAbove) {
            return isBelow ? vertical_ : nullptr;
        }
        // At distances of 0.5000 and 0.5004 the triangle whose normal points further up wins, even
        // if it is the farther one.
        const bool isFlatterTwin = std::fabs(touch.dist - vertical_->dist) < sameDistance &&
                                   touch.normal().y > vertical_->normal.y;
        return touch.dist < vertical_->dist || isFlatterTwin ? vertical_ : nullptr;
    }

    static bool isSameWall(const Touch& touch, const xCollis& wall) {
        constexpr float cos45 = 0.7071f;
        // Both headings have unit length, so the product is the cosine of the angle between them.
        return std::fabs(touch.heading().dot(wall.heading)) > cos45;
    }

    xCollis* wallRecordFor(const Touch& touch) {
        if (!nearWall_) {
            return nearWall_ = take();
        }
        // With two walls held, a touch beyond the far one can improve neither.
        if (farWall_ && touch.dist > farWall_->dist) {
            return nullptr;
        }
        const bool isNearest = touch.dist < nearWall_->dist;
        if (!isSameWall(touch, *nearWall_)) {
            return farWall_ ? farWall_ : takeSecondWall(isNearest);
        }
        // The touch is about to replace the near wall, and if it matches the far one as well, two
        // records would describe one wall. With walls held at 0 and 60 degrees, a nearer touch at
        // 30 degrees matches both, as cos 30 is 0.866.
        if (isNearest && farWall_ && isSameWall(touch, *farWall_)) {
            mergeWalls();
        }
        // Read after the merge, which may have changed which record this is.
        return isNearest ? nearWall_ : nullptr;
    }

    xCollis* takeSecondWall(bool isNearest) {
        xCollis* record = take();
        // If the new wall is the nearer, it becomes the near one and the old near wall becomes the
        // far one. No contact is copied; only the pointers change.
        farWall_ = isNearest ? std::exchange(nearWall_, record) : record;
        return record;
    }

    /// Gives up the later of the two walls' records, leaving no gap among those taken.
    void mergeWalls() {
        // Both point into the same records, so the greater address is the later record.
        xCollis* spare = std::max(nearWall_, farWall_);
        nearWall_ = std::min(nearWall_, farWall_);
        farWall_ = nullptr;

        xCollis* last = &records_[--taken_];
        // At most three records are taken, so the last is either the spare one or the vertical
        // contact. With the walls in records 0 and 1 and the vertical contact in 2, that contact
        // moves to 1 and record 2 is free again.
        if (last == vertical_) {
            *spare = *vertical_;
            vertical_ = spare;
        }
        // Keeps the freed record from still reading as a hit.
        last->forgetHit();
    }

    void fill(xCollis& record, const Touch& touch) const {
        touch.markIn(record);
        // Heading and normal are filled even when nobody asked, because later touches are compared
        // with them.
        record.heading = touch.heading();
        record.normal = touch.normal();
        if (requests_.has(XCOLLIS_TOHIT)) {
            record.to_hit = touch.toHit;
        }
        if (requests_.has(XCOLLIS_DEPEN)) {
            // Negative inside the sphere: radius 1 and distance 0.75 push back by 0.25 against the
            // heading.
            record.depenetration = record.heading * (touch.dist - sphere_.r);
        }
    }

    xSphere sphere_;
    std::span<xCollis> records_;
    Flags<xCollisFlag> requests_;
    std::size_t taken_ = 0;
    xCollis* vertical_ = nullptr;
    xCollis* nearWall_ = nullptr;
    xCollis* farWall_ = nullptr;
};

/// Keeps the nearest triangle of each side; of two as near, the steeper.
void sphereHitsEnv4CB(const xSphere& sphere, const MetTriangle& met, const xMat3x3& frame,
                      std::span<xCollis, SideCount> contacts) {
    const Touch touch(sphere, met);
    if (!touch.isWithin(sphere.r)) {
        return;
    }
    // Carries only the no-stand flag, which must be set before the side is chosen, since the
    // choice is given this record.
    xCollis footing;
    footing.flags.set(XCOLLIS_NOSTAND, met.noStand());
    xCollis& contact = contacts[xCollideGetCollsIdx(footing, touch.toHit, frame)];

    // A triangle up to 0.001 farther than the held one still replaces it if its normal points less
    // far up.
    const bool isSteeperTwin =
        touch.dist - contact.dist < sameDistance && touch.normal().y < contact.normal.y;
    if (touch.dist < contact.dist || isSteeperTwin) {
        touch.markIn(contact);
        contact.flags.set(footing.flags);
        contact.to_hit = touch.toHit;
        contact.normal = touch.normal();
    }
}

// Flips the bit instead of setting it, so a second pass undoes the first.
void toggleWorldBits(std::span<xCollis> contacts) {
    for (xCollis& contact : contacts) {
        if (contact.hit()) {
            contact.hit_id ^= hitIDWorldBit;
        }
    }
}

// Runs once the search is over, so only the contacts that survive are completed. Their distance is
// above zero, because isWithin() let them through.
void completeSideContact(xCollis& contact, float radius) {
    contact.heading = contact.to_hit / contact.dist;
    // The minimum keeps the vector from ever pulling the sphere towards the surface.
    contact.depenetration = contact.heading * std::min(contact.dist - radius, 0.0f);
    // The heading runs towards the surface, so a normal that agrees with it faces away from the
    // sphere.
    if (contact.heading.dot(contact.normal) > 0.0f) {
        contact.normal = -contact.normal;
    }
}

/// Takes a model-space contact into the world, but for its two directions.
void leaveModelSpace(xCollis& contact, Flags<xCollisFlag> filled, const xModelInstance& model,
                     const xVec3& localCenter, float scale) {
    // Has to come first, while `to_hit` is still in model space like the centre that goes with it.
    if (contact.flags.has(XCOLLIS_TRIDATA)) {
        xCollideCalcTri(contact.tri, model, localCenter, contact.to_hit);
    }
    if (filled.has(XCOLLIS_TOHIT)) {
        contact.to_hit = xMat3x3RMulVec(*model.mat, contact.to_hit);
    }
    if (filled.has(XCOLLIS_DEPEN)) {
        contact.depenetration = xMat3x3RMulVec(*model.mat, contact.depenetration);
    }
    // The distance was measured against the scaled-down or scaled-up local sphere, and this brings
    // it back to world units.
    contact.dist *= scale;
}

void countModelQuery(s64 startedAt) {
    collide_rwtime += iZoruGet() - startedAt;
    // Counted before the division below, which therefore never starts with a zero.
    ++collide_rwct;
    collide_rwtime_secs = iZoruDiffSec(collide_rwtime) / static_cast<float>(collide_rwct);
}

}  // namespace

bool iSphereHitsEnv(const xSphere& sphere, const xEnv* env, xCollis& contact) {
    contact.forgetHit();
    forEachLevelTriangle(env->ienv, shapeOf(sphere), [&](const MetTriangle& met) {
        return sphereHitsEnvCB(sphere, met, contact);
    });
    return contact.hit();
}

int iSphereHitsEnv3(const xSphere& sphere, const xEnv* env, std::span<xCollis> contacts) {
    if (contacts.empty()) {
        return 0;
    }
    ContactSorter sorter(sphere, contacts);
    forEachLevelTriangle(env->ienv, shapeOf(sphere),
                         [&](const MetTriangle& met) { return sorter.sphereHitsEnv3CB(met); });
    return static_cast<int>(sorter.taken().size());
}

int iSphereHitsEnv4(const xSphere& sphere, const xEnv* env, const xMat3x3& frame,
                    std::span<xCollis, SideCount> contacts) {
    const iEnv& level = env->ienv;
    const auto offer = [&](const MetTriangle& met) {
        sphereHitsEnv4CB(sphere, met, frame, contacts);
        return true;
    };
    if (level.jsp) {
        forEachTreeTriangle(level.jsp->tree.get(), shapeOf(sphere), offer);
    } else {
        forEachWorldTriangle(level.world, shapeOf(sphere), offer);
    }
    // Marks the contacts found so far. If a second world follows, the pass after it clears these
    // again and marks only those that it found; otherwise the mark stays on all.
    toggleWorldBits(contacts);
    if (!level.jsp && level.collision) {
        forEachWorldTriangle(level.collision, shapeOf(sphere), offer);
        toggleWorldBits(contacts);
    }

    int hits = 0;
    for (xCollis& contact : contacts) {
        if (contact.hit()) {
            completeSideContact(contact, sphere.r);
            ++hits;
        }
    }
    return hits;
}

bool xSphereHitsModel(const xSphere& sphere, const xModelInstance* model, xCollis& contact) {
    const PosedModel posed(model);
    const ModelSpace space(*model->mat);
    const xSphere local = space.sphere(sphere);
    contact.forgetHit();
    requestWhatTriDataNeeds(contact);
    // Copied before the search, which adds the hit flag to the contact's own flags.
    const Flags<xCollisFlag> requests = contact.flags;

    // The search takes the sphere in world space, but each triangle is measured against the local
    // one.
    forEachModelTriangle(model, shapeOf(sphere), [&](const MetTriangle& met) {
        return sphereHitsEnvCB(local, met, contact);
    });
    // Without requests the contact was never measured, so there is nothing to convert.
    if (contact.hit() && requests.any()) {
        leaveModelSpace(contact, requests, *model, local.center, space.scale());
        if (requests.has(XCOLLIS_HEADING)) {
            // It takes on the model's scale.
            contact.heading = xMat3x3RMulVec(*model->mat, contact.heading);
        }
        if (requests.has(XCOLLIS_NORMAL)) {
            // Normalized again, because the matrix brings the model's scale with it.
            contact.normal = xMat3x3RMulVec(*model->mat, contact.normal).normal();
        }
    }
    return contact.hit();
}

int iSphereHitsModel3(const xSphere& sphere, const xModelInstance* model,
                      std::span<xCollis> contacts) {
    if (contacts.empty()) {
        return 0;
    }
    const PosedModel posed(model);
    const ModelSpace space(*model->mat);
    const xSphere local = space.sphere(sphere);
    // Every record needs this, not just the first, since leaveModelSpace() checks each contact's
    // own flag for triangle data.
    std::ranges::for_each(contacts, requestWhatTriDataNeeds);
    const Flags<xCollisFlag> requests = contacts[0].flags;

    ContactSorter sorter(local, contacts);
    // The clock covers the search alone, not the setup or the conversion to world space.
    const s64 startedAt = iZoruGet();
    forEachModelTriangle(model, shapeOf(sphere),
                         [&](const MetTriangle& met) { return sorter.sphereHitsEnv3CB(met); });
    countModelQuery(startedAt);
    if (requests.hasAny(xCollisAllVectors)) {
        xMat3x3 rotation;
        // Heading and normal are turned by a matrix without scale, so they keep their unit length,
        // while `to_hit` and the depenetration take the model's scale.
        xMat3x3Normalize(rotation, *model->mat);
        for (xCollis& contact : sorter.taken()) {
            leaveModelSpace(contact, requests, *model, local.center, space.scale());
            contact.heading = xMat3x3RMulVec(rotation, contact.heading);
            contact.normal = xMat3x3RMulVec(rotation, contact.normal);
        }
    }
    return static_cast<int>(sorter.taken().size());
}
