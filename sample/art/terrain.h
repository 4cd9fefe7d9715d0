#pragma once

/// The ground that levels are made of. All meshes are in world coordinates and textured.

#include "authoring/art/Mesh.h"
#include "sample/art/textures.h"

namespace sample {

/// A level piece of ground with a rounded, slightly uneven outline.
struct Patch {
    xVec3 centre;  ///< Its y is the height of the ground.
    float width = 8.0f;
    float depth = 8.0f;
    float squareness = 2.6f;  ///< 2 is an ellipse; 8 is nearly a rectangle.
    float wobble = 0.4f;      ///< How far the outline strays inward, at most.

    /// The point of the outline that lies `turns` of a full circle from +Z toward +X.
    xVec3 edge(float turns) const;
    bool contains(const xVec3& place, float margin = 0.0f) const;
    /// The turns at which the outline lies in the direction of the place, seen from the centre.
    float turnsTo(const xVec3& place) const;
};

/// The top alone, in triangles small enough to hold baked shadows.
authoring::Mesh ground(const Patch& patch, std::string_view texture = tile::moss);

/// The top with a rounded lip, on upright rock that reaches `height` down.
authoring::Mesh plateau(const Patch& patch, float height, std::string_view texture = tile::moss);

/// A plateau whose rock narrows to a point, to hang in the air.
authoring::Mesh floatingIsle(const Patch& patch, std::string_view texture = tile::moss);

/// Cliffs that stand on the patch's outline and face inward, too high and steep to climb.
authoring::Mesh valleyWall(const Patch& patch, float height);

/// A bank that gives footing needs a front too high to walk up; one that gives none can have one
/// low enough for the camera behind a hero who backs into it to see him down to his knees.
enum class ScreeFront { High, Low };

/// A bank of scree at the foot of the patch's valley wall, on ground at height `floor`, from the
/// outline toward `from` on to the outline toward `to`, with turns rising. It keeps a hero off the
/// cliff, and the camera behind him sees over it.
authoring::Mesh scree(const Patch& patch, float floor, const xVec3& from, const xVec3& to,
                      ScreeFront front = ScreeFront::High);
/// The point of the top of such a bank toward `place`, `in` from its riser's brow toward the cliff,
/// away from the bank's ends, where it dwindles.
xVec3 onScree(const Patch& patch, float floor, const xVec3& place, float in,
              ScreeFront front = ScreeFront::High);

/// A low kerb along the foot of the patch's own face, outside it, on ground at height `floor`,
/// from the outline toward `from` on to that toward `to`, with turns rising. For a raised patch
/// whose face is low enough to jump: it keeps a hero who backs into the face far enough from it
/// for the camera behind him to see over, and leaves the jump up a jump. Its brow stands `width`
/// out from the face's foot; a narrower one fills what room a thing before the face leaves.
inline constexpr float kerbWidth = 2.8f;
authoring::Mesh kerb(const Patch& patch, float floor, const xVec3& from, const xVec3& to,
                     float width = kerbWidth);
/// A low bank along the foot of the patch's own face, laid as `kerb` is, whose top rises toward
/// the face instead, to about a hero's waist: its owner lays it as ground that gives no footing. It
/// keeps one who jumps onto it off the face too, who slides back off it, where on a kerb's level
/// top he would walk on to the face and back into it with the camera pressed against the face. A
/// narrower one rises as gently, to lower at the face.
authoring::Mesh faceBank(const Patch& patch, float floor, const xVec3& from, const xVec3& to,
                         float width = kerbWidth);
/// The same bank all the way round the patch, closed on itself, where a bank from a place round to
/// the same place dwindles at its two ends into a notch.
authoring::Mesh faceBankRound(const Patch& patch, float floor, float width);

/// Level turf that fills a notch where pieces that give no footing meet, or meet a wall, up to
/// `top` over the ground at height `floor`, over an outline of (x, z) points that can all be seen
/// from their middle. Its top shows only where the notch dips below it: one who slides down into
/// the notch lands there, rather than hang between its sides, which push him to and fro.
authoring::Mesh notchFooting(const std::vector<xVec2>& outline, float floor, float top);

/// Turf along the bottom of a fold between pieces that give no footing, through `points`, each at
/// the height that it has there, `width` across; its owner lays it as ground that gives no footing.
/// It falls along its length toward an open end, so that one who slides down into the fold slides
/// on along it and out, where the fold's own narrow bottom would hold him between its sides.
authoring::Mesh foldFloor(const std::vector<xVec3>& points, float width);

/// A winding path through the points, lying just above them.
authoring::Mesh trail(const std::vector<xVec3>& points, float width,
                      std::string_view texture = tile::earth);

/// A smooth curve through the points, with about `spacing` between its own.
std::vector<xVec3> curveThrough(const std::vector<xVec3>& points, float spacing);

}  // namespace sample
