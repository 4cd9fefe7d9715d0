/*
 * Launches boulders from a marker or an entity, reusing a fixed set that is gathered from the
 * links once at init. An event reaches the callback, which either launches as the asset says or
 * works out a velocity that reaches a target in a given time. Both ways check that a launch is
 * possible, choose a boulder, place it, set its velocity and then update the ages. That order
 * matters, because placing a boulder usually resets it and clears its velocity, and the ages steer
 * the next choice.
 */
#include "collision/movers/xBoulderGenerator.h"

#include <algorithm>
#include <vector>

#include "collision/motion/xMovePoint.h"
#include "collision/movers/xEntBoulder.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/xST.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneMarker.h"

namespace {

using Owned = xBoulderGenerator::Owned;

constexpr float negligible = 0.00001f;

/// From -1 to 1.
float centredRandom() {
    return 2.0f * (xurand() - 0.5f);
}

// Each axis is drawn by itself, so the result fills a cube and not a ball: a spread of 2 gives -2
// to 2 on every axis.
xVec3 scatter(float spread) {
    return xVec3{centredRandom(), centredRandom(), centredRandom()} * spread;
}

/// The boulders behind a generator's links. A group is searched once, even if it holds itself.
struct BoulderSearch {
    std::vector<Owned> found;
    std::vector<const xGroup*> searched;

    // A group is noted before its items are visited, which is what ends the recursion when groups
    // contain each other. Boulders are not checked for repeats, so one that is reached by two ways
    // takes two entries.
    void RecurseChild(xBase* child) {
        const xGroup* group = objectCast<xGroup>(child);
        if (auto* boulder = objectCast<xEntBoulder>(child)) {
            found.push_back({boulder});
        } else if (group && std::ranges::find(searched, group) == searched.end()) {
            searched.push_back(group);
            for (u32 i = 0; i < xGroupGetCount(group); ++i) {
                RecurseChild(xGroupFindItemPtr(group, i));
            }
        }
    }
};

std::span<Owned> RecurseLinks(std::span<const xLinkAsset> links) {
    BoulderSearch search;
    for (const xLinkAsset& link : links) {
        if (link.dstEvent == Event::ConnectIOwnYou) {
            search.RecurseChild(zSceneFindObject(link.dstAssetID));
        }
    }
    // The search's vector dies with this function, so the result is copied to memory that the
    // generator's span can go on pointing to.
    const std::span<Owned> boulders = xMemNewSpan<Owned>(search.found.size());
    std::ranges::copy(search.found, boulders.begin());
    return boulders;
}

// A marker wins over an entity with the same id. An entity counts only if it has a model; with
// neither, canLaunch stays false.
void findSpawnPoint(xBoulderGenerator& generator) {
    const u32 id = generator.asset->spawnID;
    if (const std::optional<xVec3> marker = zSceneFindMarker(id)) {
        generator.spawnsAtMarker = true;
        generator.markerPos = *marker;
    } else if (xEnt* ent = entityCast(zSceneFindObject(id)); ent && ent->model) {
        generator.spawnEnt = ent;
    }
}

// Prepares two directions for the cone. The first is square to the velocity because it is a cross
// product with (1, 1, 1). For a velocity of (0, 0, 10) they come to about (7.07, -7.07, 0) and
// (7.07, 7.07, 0), each 10 long. A negligible velocity leaves them unset, so readers must check
// launchSpeed first.
void measureLaunch(xBoulderGenerator& generator) {
    const xVec3 v = generator.asset->velocity;
    generator.launchSpeed = xVec3Length(v);
    if (generator.launchSpeed > negligible) {
        // The first choice vanishes for a velocity along (1, 1, 1).
        const xVec3 side =
            xVec3{v.z - v.y, v.x - v.z, v.y - v.x}.safe_normal(v.cross(g_Y3).normal());
        generator.across[0] = side * generator.launchSpeed;
        generator.across[1] = v.cross(side);
    }
}

// Both launch functions must ask this first: the choice of a boulder divides by their number, and
// placing one needs a position to start from.
bool canLaunch(const xBoulderGenerator& generator) {
    return !generator.boulders.empty() && (generator.spawnsAtMarker || generator.spawnEnt);
}

/// One that is not in play, or else the one whose vanishing is least likely to be noticed.
u32 chooseBoulder(const xBoulderGenerator& generator) {
    const auto count = static_cast<u32>(generator.boulders.size());
    // Pairs compare by their first member, so a culled boulder beats any that is on screen, and
    // age decides only between equals.
    const auto fitness = [&](u32 index) {
        const Owned& owned = generator.boulders[index];
        return std::pair(owned.boulder->culled, owned.age);
    };

    std::optional<u32> best;
    for (u32 step = 0; step < count; ++step) {
        const u32 index = (generator.nextIndex + step) % count;
        const Owned& owned = generator.boulders[index];
        if (!xEntIsVisible(owned.boulder)) {
            return index;
        }
        // Only boulders that have aged at least half as many launches as there are boulders may be
        // taken while visible. With 5 boulders that is 5 / 2 = 2. On a tie the one met first
        // stays.
        if (owned.age >= static_cast<s32>(count / 2) &&
            (!best || fitness(index) > fitness(*best))) {
            best = index;
        }
    }
    // Reached when all are visible and too young. Scaling by count - 1 keeps the index in range
    // even for a draw of 1.
    return best ? *best : saturate<u32>(xurand() * static_cast<float>(count - 1));
}

// The next search starts just after the chosen boulder, so hidden ones are used in turn.
Owned& GetBoulderForGenerating(xBoulderGenerator& generator) {
    const u32 index = chooseBoulder(generator);
    generator.nextIndex = (index + 1) % generator.boulders.size();
    return generator.boulders[index];
}

// The chosen one is set after the loop, which has aged it too. Three boulders launched in turn
// after a reset end with ages 3, 2 and 1.
void BoulderGen_GiveBirth(xBoulderGenerator& generator, Owned& chosen) {
    for (Owned& owned : generator.boulders) {
        ++owned.age;
    }
    chosen.age = 1;
}

// The reset gives back the collision masks that a kill clears, but does not make the boulder
// active, hence the last call. It also clears velocity and spin, so callers set those afterwards.
void revive(xEntBoulder& boulder) {
    xEntBoulder_Reset(&boulder, globals.sceneCur);
    zEntEvent(&boulder, Event::Born);
    xEntBoulderActivate(&boulder);
}

/// A boulder that is its own spawn point is launched from where it lies.
void place(const xBoulderGenerator& generator, xEntBoulder& boulder) {
    if (&boulder == generator.spawnEnt && xEntIsVisible(&boulder)) {
        return;
    }
    revive(boulder);
    // Read after the revival on purpose: a hidden boulder that is its own spawn point has been put
    // back in its place by then.
    const xVec3 spawn = generator.spawnEnt ? xEntGetPos(generator.spawnEnt) : generator.markerPos;
    xEntGetPos(&boulder) = spawn + generator.asset->offset;
    boulder.rollAxis = generator.asset->rollAxis;
    boulder.spin = generator.asset->spin;
}

// The motion is copied after the revival, which would clear it. The ball is killed directly and
// not by an event, so it goes without the burst of bubbles.
void takeOverFromBowl(xEntBoulder& boulder, xEntBoulder& bowl) {
    revive(boulder);
    xEntGetPos(&boulder) = xEntGetPos(&bowl);
    boulder.rollAxis = bowl.rollAxis;
    boulder.spin = bowl.spin;
    boulder.vel = bowl.vel;
    xEntBoulder_Kill(&bowl);
}

// Turns the velocity without changing its speed, since `aside` is square to it and just as long. A
// cone of 30 degrees gives angles from -15 to 15. Needs a launchSpeed above negligible, or
// `across` is not set.
xVec3 turnedWithinCone(const xBoulderGenerator& generator) {
    const xVec2 drawn = {centredRandom(), centredRandom()};
    const xVec2 way = drawn.length2() > negligible ? drawn.normal() : xVec2{1.0f, 0.0f};
    const xVec3 aside = generator.across[0] * way.x + generator.across[1] * way.y;
    const float angle = (xurand() - 0.5f) * degreesToRadians(generator.asset->coneAngle);
    return generator.asset->velocity.get() * icos(angle) + aside * isin(angle);
}

xVec3 drawVelocity(const xBoulderGenerator& generator) {
    const xBoulderGeneratorAsset& asset = *generator.asset;
    const bool aimed = generator.launchSpeed > negligible;
    const xVec3 vel =
        aimed && asset.coneAngle > negligible ? turnedWithinCone(generator) : asset.velocity.get();
    if (!(asset.speedSpread > negligible)) {
        return vel;
    }
    // A spread of 0.5 turns a speed of 10 into 10 to 15. Without a launch velocity it gives -0.5
    // to 0.5 on each axis instead.
    return aimed ? vel * (1.0f + asset.speedSpread * xurand()) : scatter(asset.speedSpread);
}

void launchNear(xBoulderGenerator* generator, xVec3 target, float seconds, float spread) {
    if (spread != 0.0f) {
        target += scatter(spread);
    }
    xBoulderGenerator_Launch(generator, target, seconds);
}

// An entity without a model is aimed at by the position in its asset. A widget that is neither an
// entity nor a move point launches nothing.
void launchAtWidget(xBoulderGenerator* generator, xBase* widget, float seconds, float spread) {
    if (const xEnt* ent = entityCast(widget)) {
        launchNear(generator, ent->model ? xEntGetPos(ent) : ent->asset->pos.get(), seconds,
                   spread);
    } else if (const auto* point = objectCast<xMovePoint>(widget)) {
        launchNear(generator, point->pos, seconds, spread);
    }
}

/// Where the player will be in that time, if he keeps going.
xVec3 playerAhead(float seconds) {
    const xEnt& player = globals.player.ent;
    // The movement of one frame times the number of frames: half a second at 60 frames a second is
    // 30 times `dpos`.
    return xEntGetPos(&player) + player.frame->dpos * divideOr(seconds, globals.frameStep, 0.0f);
}

void xBoulderGenerator_EventCB(xBase*, xBase* to, Event event, EventParams params,
                               EventWidget widget) {
    auto* generator = static_cast<xBoulderGenerator*>(to);
    switch (event) {
        case Event::Reset:
            xBoulderGenerator_Reset(generator);
            break;
        case Event::GenerateBoulder:
            xBoulderGenerator_GenBoulder(generator);
            break;
        case Event::LaunchBoulderAtWidget:
            launchAtWidget(generator, widget.object(), params[0], params[1]);
            break;
        case Event::LaunchBoulderAtPoint:
            xBoulderGenerator_Launch(generator, {params[0], params[1], params[2]}, params[3]);
            break;
        case Event::LaunchBoulderAtPlayer:
            // The second parameter is the share of the flight time to aim ahead. With 2 seconds
            // and 0.5, the boulder flies for 2 seconds to where the player would be after 1.
            launchNear(generator, playerAhead(params[0] * params[1]), params[0], params[2]);
            break;
        default:
            break;
    }
}

}  // namespace

bool xBoulderGenerator_Init(xBoulderGenerator* generator, AssetView asset) {
    auto* record =
        xBaseInitFromAsset<xBoulderGeneratorAsset>(generator, asset, xBoulderGenerator_EventCB);
    if (!record) {
        return false;
    }
    generator->asset = record;
    // The spawn point and the boulders are looked up only here, so objects that the scene cannot
    // find yet stay unknown to the generator.
    findSpawnPoint(*generator);
    generator->boulders = RecurseLinks(generator->links());
    record->rollAxis = xVec3Normalized(record->rollAxis);
    measureLaunch(*generator);
    // Kills the boulders that were just gathered, so they stay out of play until a launch.
    xBoulderGenerator_Reset(generator);
    return true;
}

void xBoulderGenerator_Reset(xBoulderGenerator* generator) {
    for (Owned& owned : generator->boulders) {
        xEntBoulder_Kill(owned.boulder);
        owned.age = 0;
    }
}

void xBoulderGenerator_GenBoulder(xBoulderGenerator* generator) {
    if (!canLaunch(*generator)) {
        return;
    }
    Owned& chosen = GetBoulderForGenerating(*generator);
    xEntBoulder& boulder = *chosen.boulder;
    if (auto* bowl = objectCast<xEntBoulder>(generator->spawnEnt); bowl && bowl->isBowl()) {
        takeOverFromBowl(boulder, *bowl);
    } else {
        place(*generator, boulder);
        // Applies also to a boulder launched from where it lies, which `place` has left untouched.
        xEntGetPos(&boulder) += scatter(generator->asset->positionSpread);
        boulder.vel = drawVelocity(*generator);
    }
    BoulderGen_GiveBirth(*generator, chosen);
}

// Aims by constant gravity, after placing the boulder, because the start position decides the
// velocity. To go 20 along x at the same height in 2 seconds under gravity 10, it gets 20 / 2 = 10
// along x and 0.5 * 10 * 2 = 10 upward, which gravity uses up exactly on the way. A time that is
// zero, negative or not a number is refused before a boulder is chosen.
void xBoulderGenerator_Launch(xBoulderGenerator* generator, const xVec3& target, float seconds) {
    if (!canLaunch(*generator) || !(seconds > 0.0f)) {
        return;
    }
    Owned& chosen = GetBoulderForGenerating(*generator);
    xEntBoulder& boulder = *chosen.boulder;
    place(*generator, boulder);
    boulder.vel = (target - xEntGetPos(&boulder)) / seconds;
    boulder.vel.y += 0.5f * boulder.boulderAsset->gravity * seconds;
    BoulderGen_GiveBirth(*generator, chosen);
}
