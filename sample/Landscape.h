#pragma once

#include "sample/art/Feature.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/stage.h"

namespace sample {

/// The unmoving part of a level. It is gathered whole and lit at the end, so that everything casts
/// its shadow on everything else.
class Landscape {
public:
    explicit Landscape(const Daylight& daylight) : daylight_(daylight) {}

    void solid(authoring::Mesh mesh, authoring::Name surface = {});
    /// Solid too, but gives no footing: one who lands on it slides back off.
    void footless(authoring::Mesh mesh);
    void put(const Feature& feature, const xVec3& at = {}, float yaw = 0.0f, float scale = 1.0f);

    /// A trail, which `scatter` then keeps clear of.
    void path(const std::vector<xVec3>& points, float width,
              std::string_view texture = tile::earth);

    /// Keeps `scatter` away from a place.
    void keepClear(const xVec3& place, float radius) { clearings_.push_back({place, radius}); }

    /// Up to `count` of a feature at random places on the patch.
    void scatter(Feature (*make)(u32 seed), const Patch& patch, int count);

    /// Lights it all and makes it the scene's level geometry.
    void addTo(authoring::Scene& scene) const;

private:
    enum class Role { Solid, Footless, Decor, Glowing };

    struct Piece {
        authoring::Mesh mesh;
        Role role;
        authoring::Name surface;
    };

    struct Clearing {
        xVec3 centre;
        float radius;
    };

    Daylight daylight_;
    std::vector<Piece> pieces_;
    std::vector<Clearing> clearings_;
    u32 nextSeed_ = 1;
};

}  // namespace sample
