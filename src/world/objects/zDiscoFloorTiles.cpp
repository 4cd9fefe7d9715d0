/// The disco floor's tiles: finding them, switching them, culling them and drawing them.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "collision/grid/zGrid.h"
#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMath3.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "render/visibility/zLOD.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/scene/zScene.h"

namespace {

using Tile = z_disco_floor::tile_data;

constexpr TileLook allLooks[] = {TileDark, TileLighting, TileLit};

constexpr float glowFadeDistance = 10.0f;
constexpr float glowRise = 0.1f;  ///< Of each layer, at full strength.

/// How strongly each look glows: at least, and how much more at the top of the beat.
constexpr struct {
    float least;
    float beat;
} glowStrengths[TileLookCount] = {{0.1f, 0.1f}, {0.2f, 0.2f}, {0.7f, 0.3f}};

constexpr float glowLayerAlphas[] = {0.7f, 0.35f};

xLightKitStorage<1> glow_light;

/// A name such as "TILE LIT 07", taken apart.
struct object_prefix {
    std::string_view stem;
    u32 start = 0;

    // "TILE LIT 07" gives the stem "TILE LIT " and start 7. A name without digits at its end is
    // all stem and leaves start at 0, as from_chars then writes nothing. The stem is a view, so
    // the name has to outlive it.
    explicit object_prefix(std::string_view name)
        : stem(name.substr(0, name.find_last_not_of("0123456789") + 1)) {
        std::from_chars(name.data() + stem.size(), name.data() + name.size(), start);
    }

    /// The number may be written with up to three leading zeros.
    xBase* find_object(u32 index) const {
        // With start 7 and index 0 this tries "7", "07", "007" and "0007", and the first one in
        // the scene wins.
        for (int width = 1; width <= 4; ++width) {
            char number[16];
            std::snprintf(number, sizeof number, "%0*u", width, start + index);
            if (xBase* object = zSceneFindObject(xStrHashCat(xStrHash(stem), number))) {
                return object;
            }
        }
        return nullptr;
    }
};

// Copies the default surface down to its asset, so that makeHarmful changes the copy and the
// default stays as it is. The statics are one set, shared by all models that come without a
// surface.
xSurface* get_damage_surface() {
    static xSurface surface;
    static zSurfaceProps props;
    static zSurfAssetBase asset;
    surface = *zSurfaceGetDefault();
    props = *surface.props;
    asset = *props.asset;
    surface.props = &props;
    props.asset = &asset;
    return &surface;
}

void makeHarmful(xModelInstance& model) {
    if (!model.surf) {
        model.surf = get_damage_surface();
    }
    model.surf->props->asset->damageType = static_cast<u8>(SurfaceDamage::Knock);
}

bool isScaled(const xModelInstance& model) {
    // A scale of 0 in x stands for no scaling; y and z are not asked.
    return model.scale.x != 0.0f;
}

float radiusAround(const xVec3& center, std::span<const xSphere> spheres) {
    float radius = 0.0f;
    for (const xSphere& sphere : spheres) {
        radius = std::max(radius, xVec3Dist(center, sphere.center) + sphere.r);
    }
    return radius;
}

void render_model(const Tile& tile, float rise = 0.0f) {
    const xModelInstance& model = *tile.ent->model;
    xMat4x3 mat = xModelGetFrame(&model);
    if (isScaled(model)) {
        mat.right *= model.scale.x;
        mat.up *= model.scale.y;
        mat.at *= model.scale.z;
    }
    mat.pos.y += rise;

    RpAtomic* atomic = model.data;
    atomic->worldBoundingSphere = {tile.sphere.center, tile.sphere.r};
    atomic->frame->ltm = mat;
    rpAtomicRender(atomic);
}

/// The scene's floors, marked as to whether they are in view.
std::span<z_disco_floor> cullFloors() {
    const std::span<z_disco_floor> floors = globals.sceneCur->block<z_disco_floor>();
    for (z_disco_floor& floor : floors) {
        // Adds the view test to the distance verdict instead of replacing it. The next
        // distance_cull() writes the mark afresh, so a floor that was off the screen gets another
        // chance.
        floor.culled = floor.culled || iModelSphereCull(floor.bound);
    }
    return floors;
}

}  // namespace

void z_disco_floor::init() {
    // Full white ambient light, used by both render passes; it has to be prepared before the first
    // of them.
    glow_light = {};
    glow_light.lightCount = 1;
    glow_light.light[0].type = KitLightType::Ambient;
    glow_light.light[0].color = iLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    xLightKit_Prepare(&glow_light);
}

void z_disco_floor::destroy() {
    xLightKit_Destroy(&glow_light);
}

void z_disco_floor::find_tiles() {
    for (const TileLook look : allLooks) {
        tiles[look] = xMemNewSpan<Tile>(tileCount);
        const object_prefix prefix(prefixes[look]);
        for (u32 index = 0; index < tileCount; ++index) {
            auto* ent = objectCast<zEntSimpleObj>(prefix.find_object(index));
            if (!ent) {
                reportProblem("disco floor %08X has no simple object for tile %u of \"%.*s\"", id,
                              index, static_cast<int>(prefix.stem.size()), prefix.stem.data());
                // One miss ends the search for this look, so the tiles after it stay null too, and
                // the problem is reported once rather than per tile.
                break;
            }
            tiles[look][index].ent = ent;
            ent->simpleFlags = SimpleObjFlag::ManagedElsewhere;
            // Of the three looks only the lit one hurts, and set_object_state makes it collidable
            // just while it shows, so the harm follows the pattern.
            if (look == TileLit) {
                makeHarmful(*ent->model);
            }
        }
    }
}

/// With room for the glow above each tile.
void z_disco_floor::refresh_spheres() {
    for (const std::span<Tile> group : tiles) {
        for (Tile& tile : group) {
            if (!tile.ent) {
                continue;
            }
            const xModelInstance& model = *tile.ent->model;
            // Called for the world bounding sphere that is read next; whether the model is in view
            // does not matter here.
            iModelCull(model.data, xModelGetFrame(&model));
            const RwSphere& placed = model.data->worldBoundingSphere;
            const xVec3 scale = isScaled(model) ? model.scale : g_Onez;
            // Raising the centre by 0.1 and widening by 0.1 covers both the tile in place and its
            // top glow layer, which at full strength lies 0.2 up.
            tile.sphere = {placed.center + g_Y3 * glowRise,
                           placed.radius * std::max({scale.x, scale.y, scale.z}) + glowRise};
        }
    }
}

void z_disco_floor::refresh_bound() {
    std::vector<xSphere> spheres;
    for (const std::span<Tile> group : tiles) {
        for (const Tile& tile : group) {
            if (tile.ent) {
                spheres.push_back(tile.sphere);
            }
        }
    }
    if (spheres.empty()) {
        return;
    }

    xVec3 mean;
    xBox box = {spheres[0].center, spheres[0].center};
    for (const xSphere& sphere : spheres) {
        mean += sphere.center / static_cast<float>(spheres.size());
        box.upper = xVec3Max(box.upper, sphere.center + xVec3::create(sphere.r));
        box.lower = xVec3Min(box.lower, sphere.center - xVec3::create(sphere.r));
    }
    // Three centres are tried and the smallest sphere round all tiles is kept. For unit spheres at
    // x = 0, 0 and 9 the mean, 3, needs a radius of 7, the box centre, 4.5, needs 5.5, and the
    // point between them 6.25.
    bound.r = hugeFloat;
    for (const xVec3& center : {mean, box.center(), LERP(0.5f, mean, box.center())}) {
        if (const float radius = radiusAround(center, spheres); radius < bound.r) {
            bound = {center, radius};
        }
    }
}

void z_disco_floor::refresh_cull_dist() {
    // The first dark tile speaks for the whole floor. Its table holds squared distances, hence the
    // roots. front() needs at least one tile, which setup() sees to.
    const xEnt* first = tiles[TileDark].front().ent;
    const zLODTable* table = first ? zLOD_Get(first) : nullptr;
    glow_dist = table ? xsqrt(table->lodDistSq[0]) : 25.0f;
    drawDist = table ? xsqrt(table->noRenderDistSq) : 100.0f;
}

void z_disco_floor::set_object_state(u32 index, TileLook look) {
    for (const TileLook group : allLooks) {
        if (xEnt* ent = tiles[group][index].ent) {
            const bool shown = group == look;
            // A hidden object has to drop out of collision as well as out of drawing, since the
            // three stand in one place. The grid is told last, when the new settings are in place.
            ent->flags.set(EntFlag::Visible, shown);
            ent->gatheredBy = shown ? characterClasses : CollisionMask();
            ent->moreFlags.set(MoreFlag::NotCollidable, !shown);
            zGridUpdateEnt(ent);
        }
    }
}

void z_disco_floor::distance_cull() {
    // Measured to the edge of the bound, so it is negative inside. With glow_dist at 25 the glow
    // is full up to 25, half at 30 and gone from 35 on.
    const float distance = xVec3Dist(globals.camera.matrix.pos, bound.center) - bound.r;
    const float glowLeft = glow_dist + glowFadeDistance - distance;
    culled = distance >= drawDist;
    glowCulled = glowLeft <= 0.0f;
    glowFade = range_limit(glowLeft / glowFadeDistance, 0.0f, 1.0f);
}

void z_disco_floor::updatePulse(float dt) {
    // One full turn per second. A lit tile's glow then swings between 0.7 and 1 and a dark one's
    // between 0.1 and 0.2, before the fade by distance.
    pulse_phase = xAngleClamp(pulse_phase + twoPi * dt);
    const float beat = 0.5f * isin(pulse_phase) + 0.5f;
    for (const TileLook look : allLooks) {
        glow[look] = (glowStrengths[look].least + glowStrengths[look].beat * beat) * glowFade;
    }
}

void z_disco_floor::render(TileLook look) {
    for (Tile& tile : tiles[look]) {
        // effects_render() reads this mark and relies on it for the null check as well, so
        // render_all() has to come before effects_render_all() in a frame.
        tile.culled = !tile.ent || !xEntIsVisible(tile.ent) || iModelSphereCull(tile.sphere);
        if (!tile.culled) {
            render_model(tile);
        }
    }
}

void z_disco_floor::effects_render(TileLook look) const {
    const float strength = glow[look];
    if (strength == 0.0f) {
        return;
    }
    float rise = 0.0f;
    for (const float layerAlpha : glowLayerAlphas) {
        // At strength 0.5 the layers lie 0.05 and 0.1 above the tile, with alphas of 89 and 45.
        rise += glowRise * strength;
        const u8 alpha = saturate<u8>(255.0f * layerAlpha * strength + 0.5f);
        for (const Tile& tile : tiles[look]) {
            if (!tile.culled) {
                RpAtomic* atomic = tile.ent->model->data;
                iModelSetMaterialAlpha(atomic, alpha);
                render_model(tile, rise);
                // Put back at once, or the plain pass would draw the tile with the glow's alpha.
                iModelResetMaterial(atomic);
            }
        }
    }
}

void z_disco_floor::render_all() {
    const std::span<z_disco_floor> floors = cullFloors();
    if (floors.empty()) {
        return;
    }
    xLightKit_Enable(&glow_light, globals.world);
    for (const TileLook look : allLooks) {
        for (z_disco_floor& floor : floors) {
            if (!floor.culled) {
                floor.render(look);
            }
        }
    }
}

void z_disco_floor::effects_render_all() {
    const std::span<z_disco_floor> floors = cullFloors();
    if (floors.empty()) {
        return;
    }
    zRenderState(RenderPreset::DiscoGlow);
    xLightKit_Enable(&glow_light, globals.world);
    for (const TileLook look : allLooks) {
        for (const z_disco_floor& floor : floors) {
            // A floor beyond the glow's reach but within drawDist still has its plain tiles drawn
            // by render_all().
            if (!floor.culled && !floor.glowCulled) {
                floor.effects_render(look);
            }
        }
    }
}
