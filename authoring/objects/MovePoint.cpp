/*
 * Builds the points of paths and links them by name. A point keeps the names of its ways on until
 * it is written, when their ids go out as a list before its links. The two path helpers place
 * whole chains of numbered points, and finish() checks that every way on leads to a move point of
 * the scene.
 */
#include "authoring/objects/MovePoint.h"

#include <algorithm>

#include "authoring/Error.h"
#include "authoring/Scene.h"

namespace authoring {
namespace {

std::string numbered(const std::string& name, std::size_t index) {
    return name + " " + std::to_string(index);
}

}  // namespace

MovePoint& Scene::movePoint(Name name) {
    return place<MovePoint>(std::move(name));
}

MovePoint::MovePoint(Name name)
    : ObjectOf(std::move(name), AssetType::MovePoint, BaseType::MovePoint) {
    record.on = 1;
    record.weight = 1;
}

MovePoint& MovePoint::at(const xVec3& position) {
    record.pos = position;
    return *this;
}

MovePoint& MovePoint::leadsTo(Name next) {
    next_.push_back(std::move(next));
    // The count in the record must match the ids that beforeLinks() writes. It has 16 bits.
    record.pointCount = static_cast<u16>(next_.size());
    return *this;
}

MovePoint& MovePoint::weight(u16 share) {
    record.weight = share;
    return *this;
}

MovePoint& MovePoint::waits(float seconds) {
    record.delay = seconds;
    return *this;
}

MovePoint& MovePoint::off() {
    record.on = 0;
    return *this;
}

MovePoint& MovePoint::control(BezierRole role) {
    record.bezierRole = role;
    return *this;
}

MovePoint& MovePoint::zone(float radius) {
    record.zoneRadius = radius;
    return *this;
}

MovePoint& MovePoint::arena(float radius) {
    record.arenaRadius = radius;
    return *this;
}

// The check waits until here because leadsTo() may name a point that is placed later, as addPath()
// does. An object with the right id but another asset type is refused too.
void MovePoint::finish(Scene& scene) {
    for (const Name& next : next_) {
        const auto isNext = [&](const std::unique_ptr<Object>& object) {
            return object->name().id == next.id && object->assetType() == AssetType::MovePoint;
        };
        if (std::ranges::none_of(scene.objects(), isNext)) {
            throw Error(name().text + " leads to " + next.text + ", which is no move point");
        }
    }
}

Bytes MovePoint::beforeLinks() const {
    Bytes ids;
    for (const Name& next : next_) {
        ids.add(be<u32>(next.id));
    }
    return ids;
}

MovePoint& addPath(Scene& scene, const std::string& name, const std::vector<xVec3>& positions,
                   PathEnds ends) {
    const std::size_t count = positions.size();
    for (std::size_t index = 0; index < count; ++index) {
        MovePoint& point = scene.movePoint(numbered(name, index)).at(positions[index]);
        // The way back comes first, so that its share of the travellers passes to the way on.
        if (ends == PathEnds::Shuttle && index > 0) {
            point.leadsTo(numbered(name, index - 1));
        }
        // Of three points, the last leads back to 0 in a loop, since (2 + 1) % 3 is 0. In an open
        // path it gets no way on, and in a shuttle just the way back to 1.
        if (ends == PathEnds::Loop || index + 1 < count) {
            point.leadsTo(numbered(name, (index + 1) % count));
        }
    }
    // The first point is looked up by name, so `positions` must not be empty.
    return scene.find<MovePoint>(numbered(name, 0));
}

MovePoint& addRoundedLoop(Scene& scene, const std::string& name,
                          const std::vector<xVec3>& corners) {
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t next = (index + 1) % count;
        // Bends are numbered by their corner, not by the side before it. With four corners, side 0
        // leads to BEND 1, and side 3 to BEND 0, which closes the loop at point 0.
        const std::string bend = numbered(name + " BEND", next);
        // Corners at x = 0 and x = 4 give a point at x = 2. Each corner thus adds two points to
        // the scene, a middle and a bend.
        const xVec3 middle = (corners[index] + corners[next]) * 0.5f;
        scene.movePoint(numbered(name, index)).at(middle).leadsTo(bend);
        scene.movePoint(bend).at(corners[next]).control().leadsTo(numbered(name, next));
    }
    return scene.find<MovePoint>(numbered(name, 0));
}

}  // namespace authoring
