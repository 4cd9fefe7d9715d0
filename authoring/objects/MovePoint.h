#pragma once

#include "authoring/Object.h"
#include "collision/motion/xMovePointAsset.h"

namespace authoring {

/// A point of a path. It begins switched on, with weight 1 and no way on.
class MovePoint : public ObjectOf<MovePoint, xMovePointAsset> {
public:
    explicit MovePoint(Name name);

    MovePoint& at(const xVec3& position);

    /// Adds a way on. A traveller turns back only when the way it came by is drawn and no other
    /// lies after it in this order.
    MovePoint& leadsTo(Name next);

    /// Its share of the travellers at a fork before it.
    MovePoint& weight(u16 share);

    MovePoint& waits(float seconds);
    MovePoint& off();

    /// Bends the path between the points before and after it, and is not passed through.
    MovePoint& control(BezierRole role = BezierRole::FirstControl);

    /// How far from it an NPC wanders, and how far it chases the player.
    MovePoint& zone(float radius);
    MovePoint& arena(float radius);

    /// Throws for a way on that is no move point of the scene.
    void finish(Scene& scene) override;

protected:
    Bytes beforeLinks() const override;

private:
    std::vector<Name> next_;
};

enum class PathEnds {
    Open,     ///< Travellers stop at the last point.
    Loop,     ///< They go on to the first.
    /// They turn back at both ends. On the way back, each point between them also turns back
    /// some of its travellers, since it can pass over the way they came only toward a way that it
    /// lists after that one.
    Shuttle,
};

/// Places the points "NAME 0", "NAME 1" and so on, linked in order, and gives the first.
MovePoint& addPath(Scene& scene, const std::string& name, const std::vector<xVec3>& positions,
                   PathEnds ends = PathEnds::Loop);

/// A loop that rounds off the corners of a polygon: it runs through the middles of the sides, and
/// the corners, "NAME BEND 0" and so on, are its control points.
MovePoint& addRoundedLoop(Scene& scene, const std::string& name, const std::vector<xVec3>& corners);

}  // namespace authoring
