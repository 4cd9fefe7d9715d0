/*
 * Fills the shared `fixed` settings of the jump from an ini file. Each table row ties a key suffix
 * to the float it sets, a fallback and a range, and one loop reads, limits and stores row by row.
 * Until that loop has run, the settings hold the zeros from their declaration.
 */
#include "foundation/math/xMath.h"
#include "foundation/text/xIni.h"
#include "player/bungee/bungeeShared.h"

namespace bungee_state {
namespace {

// `value` is a reference, so a row of the constant table still writes straight into the live
// setting.
struct Key {
    const char* suffix;
    float& value;
    float fallback;
    float least;
    float most;
};

// A new setting needs a row here as well as its field; without the row it stays at zero.
constexpr Key keys[] = {
    {"bottom_anim_frac", fixed.bottom_anim_frac, 0.05f, 0.0f, 0.5f},
    {"top_anim_frac", fixed.top_anim_frac, 0.1f, 0.0f, 0.5f},
    {"bottom_anim_zoru", fixed.bottom_anim_zoru, 0.1f, 0.0f, 2.0f},
    {"top_anim_zoru", fixed.top_anim_zoru, 0.1f, 0.0f, 2.0f},
    {"hit_anim_zoru", fixed.hit_anim_zoru, 0.1f, 0.0f, 2.0f},
    {"damage_rot", fixed.damage_rot, 10.0f, 10.0f, 1000.0f},
    {"death_zoru", fixed.death_zoru, 1.5f, 0.0f, 20.0f},
    {"vel_blur", fixed.vel_blur, 0.0f, 0.0f, 1.0f},
    {"fade_dist", fixed.fade_dist, 2.0f, 1.0f, 10000.0f},
    {"player_radius", fixed.player_radius, 1.0f, 0.0f, 10.0f},
    {"hook_fade_alpha", fixed.hook_fade_alpha, 0.3f, 0.0f, 1.0f},
    {"hook_fade_zoru", fixed.hook_fade_zoru, 1.0f, 0.01f, 10.0f},
    {"horizontal.edge_zone", fixed.horizontal.edge_zone, 0.0f, 0.0f, 0.25f},
    {"horizontal.sway", fixed.horizontal.sway, 3.0f, 0.0f, 10000.0f},
    {"horizontal.decay", fixed.horizontal.decay, 0.91f, 0.0f, 1.0f},
    {"dive.zoru", fixed.dive.zoru, 0.5f, 0.01f, 5.0f},
    {"dive.anim_out_zoru", fixed.dive.anim_out_zoru, 0.5f, 0.0f, 5.0f},
    {"dive.min_dist", fixed.dive.min_dist, 0.0f, 0.0f, 1.0f},
    {"dive.max_dist", fixed.dive.max_dist, 0.6f, 0.51f, 1.0f},
    {"camera.speed", fixed.camera.speed, 10.0f, 0.0f, 1e9f},
    {"turn.spring", fixed.turn.spring, 25.0f, 0.0f, 100000.0f},
    {"turn.decay", fixed.turn.decay, 0.95f, 0.0f, 1.0f},
};

}  // namespace

void load_settings(const xIniFile& ini) {
    const std::string prefix = "QZ.state.bungee.";
    for (const Key& key : keys) {
        // Suffixes may hold a dot of their own: `horizontal.sway` is read as
        // `QZ.state.bungee.horizontal.sway`.
        const float given = xIniGetFloat(&ini, prefix + key.suffix, key.fallback);
        // The limits hold for the fallback too, so it has to lie within its own row's range. A
        // `dive.max_dist` of 0.4 becomes 0.51.
        key.value = range_limit(given, key.least, key.most);
    }
}

}  // namespace bungee_state
