/*
 * Keeps short-lived textured squares for each emitter and writes them into the particle tanks
 * every frame. An emitter joins a shared list when it is initialised, and `xDecalUpdate` walks
 * that list to age, drop and write out its units. Units are queued newest first, and both the
 * removal of expired ones and the search along the curve depend on that order. Sizes and
 * reciprocals derived from the configuration are cached, so `refresh_config` has to run after a
 * change and before units are emitted or updated.
 */
#include "effects/marks/xDecal.h"

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/tanks/xPTankPool.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "world/flow/zGlobals.h"

namespace {

// Plain pointers that the list does not own: a registered emitter must stay alive for as long as
// updates run, or until `xDecalInit` empties the list.
std::array<xDecalEmitter*, 32> active_emitters;
std::size_t active_emitters_size = 0;

std::span<xDecalEmitter*> activeEmitters() {
    return {active_emitters.data(), active_emitters_size};
}

// An emitter that is initialised twice is listed once, or it would age twice in each frame.
void registerEmitter(xDecalEmitter* emitter) {
    const bool known = std::ranges::count(activeEmitters(), emitter) > 0;
    if (!known && active_emitters_size < active_emitters.size()) {
        active_emitters[active_emitters_size++] = emitter;
    }
}

xMat4x3 scaledAt(const xMat3x3& axes, const xVec3& scale, const xVec3& pos) {
    return {{.right = axes.right * scale.x, .up = axes.up * scale.y, .at = axes.at * scale.z}, pos};
}

}  // namespace

void xDecalEmitter::init(int maxUnits, const char* /*name*/) {
    registerEmitter(this);
    units_.init(std::max(maxUnits, 0));
}

void xDecalEmitter::refresh_config() {
    // The lower limit keeps the reciprocal finite.
    cfg.life = std::max(cfg.life, 0.001f);
    inverseLife_ = 1.0f / cfg.life;

    cfg.columns = std::max<u8>(cfg.columns, 1);
    cfg.rows = std::max<u8>(cfg.rows, 1);
    // The minimum is limited first, as the maximum is then held at least 0.01 above it. The region
    // therefore never has zero size.
    cfg.regionMin = {range_limit(cfg.regionMin.x, 0.0f, 0.99f),
                     range_limit(cfg.regionMin.y, 0.0f, 0.99f)};
    cfg.regionMax = {range_limit(cfg.regionMax.x, cfg.regionMin.x + 0.01f, 1.0f),
                     range_limit(cfg.regionMax.y, cfg.regionMin.y + 0.01f, 1.0f)};

    const xVec2 region = cfg.regionMax - cfg.regionMin;
    cellCount_ = cfg.columns * cfg.rows;
    // 4 columns and 2 rows over the whole texture give 8 cells of 0.25 by 0.5.
    cellSize_ = {region.x / cfg.columns, region.y / cfg.rows};
}

void xDecalEmitter::set_texture(const char* name) {
    set_texture(xStrHash(name));
}

void xDecalEmitter::set_texture(u32 id) {
    set_texture(findEffectTexture(id));
}

void xDecalEmitter::set_texture(RwTexture* texture) {
    texture_ = texture;
    cellCounter_ = 0;
}

void xDecalEmitter::emit(const xMat4x3& placement, int cell) {
    emit(placement, g_Onez, cell);
}

void xDecalEmitter::emit(const xMat4x3& placement, const xVec3& scale, int cell) {
    unit_data* unit = units_.pushFrontEvicting();
    if (!unit) {
        return;
    }
    xMat4x3& placed = unit->placement;
    if (cfg.flags.has(DecalFlag::FaceCamera)) {
        placed.right = scale;
        placed.pos = placement.pos;
        // Half the longest side.
        unit->radius = 0.5f * std::max({scale.x, scale.y, scale.z});
    } else {
        placed = scaledAt(placement, scale, placement.pos);
        unit->radius =
            0.5f * std::max({placed.right.length(), placed.up.length(), placed.at.length()});
    }

    // `anyCell`, other negative numbers and numbers past the last cell all leave the choice to the
    // emitter. The sign is tested before the cast, which would turn -1 into a huge number.
    const bool inAtlas = cell >= 0 && static_cast<u32>(cell) < cellCount_;
    const u32 chosen = inAtlas ? cell : select_texture_unit();
    // With 4 columns, cell 6 is column 2 of row 1.
    unit->column = static_cast<u8>(chosen % cfg.columns);
    unit->row = static_cast<u8>(chosen / cfg.columns);
}

u32 xDecalEmitter::select_texture_unit() {
    switch (cfg.selection) {
        case DecalSelection::Random:
            return (xrand() >> 13) % cellCount_;
        case DecalSelection::InTurn:
            // The counter goes up before it is used, so the first unit after a texture is set gets
            // cell 1, and cell 0 follows the last cell.
            return ++cellCounter_ % cellCount_;
        default:
            return 0;
    }
}

void xDecalEmitter::update(float dt) {
    ptank_pool__color_mat_uv2 writer;
    writer.texture = texture_;
    writer.srcBlend = cfg.srcBlend;
    writer.destBlend = cfg.destBlend;
    writer.flags.set(TankFlag::NoDepthTest, cfg.flags.has(DecalFlag::NoDepthTest));

    curveCursor_ = 0;
    auto unit = units_.begin();
    for (; unit != units_.end(); ++unit) {
        unit->age += dt * inverseLife_;
        // All units age at the same rate and the newest come first, so those behind the first
        // expired one have expired too. The erase after the loop drops them together.
        if (unit->age >= 1.0f) {
            break;
        }
        // Without a segment to blend there is nothing to draw, though the unit still ages. The
        // test also keeps `curve_.size() - 2` in `update_frac` from wrapping round.
        if (curve_.size() < 2) {
            continue;
        }
        update_frac(*unit);
        writer.next();
        if (writer.valid()) {
            const float scale =
                LERP(unit->fraction, curve_[unit->segment].scale, curve_[unit->segment + 1].scale);
            get_render_data(*unit, scale, *writer.color, *writer.mat, *writer.uv);
        }
    }
    writer.flush();
    units_.erase(unit, units_.end());
}

/// Units come newest first, so the cursor only moves up.
void xDecalEmitter::update_frac(unit_data& unit) {
    // The cursor stops at the last segment, so the node after it always exists. With nodes at 0,
    // 0.2 and 1, an age of 0.6 gives segment 1 and a fraction of 0.5.
    while (curveCursor_ < curve_.size() - 2 &&
           !(curve_[curveCursor_].zoru <= unit.age && unit.age <= curve_[curveCursor_ + 1].zoru)) {
        ++curveCursor_;
    }
    const float start = curve_[curveCursor_].zoru;
    unit.segment = static_cast<u8>(curveCursor_);
    unit.fraction = divideOr(unit.age - start, curve_[curveCursor_ + 1].zoru - start, 0.0f);
}

void xDecalEmitter::get_render_data(const unit_data& unit, float scale, iColor_tag& color,
                                    xMat4x3& mat, RpPTankTexCorners& uv) const {
    color = mixColors(curve_[unit.segment].color, curve_[unit.segment + 1].color, unit.fraction);

    const xMat4x3& placed = unit.placement;
    // A unit that faces the camera takes its axes from the camera at each update. Any other has
    // its own scale in its axes already, and only the curve's scale is added.
    mat = cfg.flags.has(DecalFlag::FaceCamera)
              ? scaledAt(globals.camera.matrix, placed.right * scale, placed.pos)
              : scaledAt(placed, xVec3::create(scale), placed.pos);

    uv.topLeft = {cfg.regionMin.x + cellSize_.x * unit.column,
                  cfg.regionMin.y + cellSize_.y * unit.row};
    uv.bottomRight = {uv.topLeft.u + cellSize_.x, uv.topLeft.v + cellSize_.y};
}

void xDecalInit() {
    active_emitters_size = 0;
}

void xDecalUpdate(float dt) {
    for (xDecalEmitter* emitter : activeEmitters()) {
        if (emitter->need_update()) {
            emitter->update(dt);
        }
    }
}
