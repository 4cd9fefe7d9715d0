/*
 * Fills the shared `fixed` settings from an ini file. A table ties each numeric key to its field,
 * fallback and scale; `load_settings` walks it and then reads the name of the hand's model
 * separately. `init` takes the countdown's delay and the hand from these values, so for those two
 * a later load has no effect until the next `init`.
 */
#include "foundation/math/xMath.h"
#include "foundation/text/xIni.h"
#include "player/rescue/oobShared.h"
#include "player/zPlayerModelNames.h"

namespace oob_state {
namespace {

struct Key {
    const char* suffix;
    // Refers straight into `fixed`, so writing through a const row still changes the setting.
    float& value;
    float fallback;
    // Applies to the fallback too, which is therefore written in the file's unit: 90 for
    // `hand_roll` is stored as about 1.571.
    float scale = 1.0f;
};

constexpr float degrees = degreesToRadians(1.0f);

constexpr Key keys[] = {
    {"out_zoru", fixed.out_zoru, 9.0f},
    {"reset_zoru", fixed.reset_zoru, 3.0f},
    {"cam_dist", fixed.cam_dist, 3.0f},
    {"cam_height", fixed.cam_height, 1.0f},
    {"cam_pitch", fixed.cam_pitch, 10.0f, degrees},
    {"reorient_zoru", fixed.reorient_zoru, 0.25f},
    {"in_loc.x", fixed.in_loc.x, 0.2f},
    {"in_loc.y", fixed.in_loc.y, 0.0f},
    {"out_loc.x", fixed.out_loc.x, 1.0f},
    {"out_loc.y", fixed.out_loc.y, 0.0f},
    {"grab.in_wait_zoru", fixed.grab.in_wait_zoru, 0.0f},
    {"grab.in_vel", fixed.grab.in_vel, 2.0f},
    {"grab.in_stop_dist", fixed.grab.in_stop_dist, 0.05f},
    {"grab.out_wait_zoru", fixed.grab.out_wait_zoru, 0.5f},
    {"grab.out_vel", fixed.grab.out_vel, 0.5f},
    {"grab.out_start_dist", fixed.grab.out_start_dist, 0.1f},
    {"grab.fade_start_zoru", fixed.grab.fade_start_zoru, 0.0f},
    {"grab.fade_zoru", fixed.grab.fade_zoru, 2.0f},
    {"drop.in_vel", fixed.drop.in_vel, 0.5f},
    {"drop.in_stop_dist", fixed.drop.in_stop_dist, 0.1f},
    {"drop.out_wait_zoru", fixed.drop.out_wait_zoru, 0.5f},
    {"drop.out_vel", fixed.drop.out_vel, 2.0f},
    {"drop.out_start_dist", fixed.drop.out_start_dist, 0.05f},
    {"drop.fade_start_zoru", fixed.drop.fade_start_zoru, 0.0f},
    {"drop.fade_zoru", fixed.drop.fade_zoru, 1.5f},
    {"hand_size_x", fixed.hand_size_x, 0.4f},
    {"hand_size_y", fixed.hand_size_y, 0.4f},
    {"hand_yaw", fixed.hand_yaw, 0.0f, degrees},
    {"hand_pitch", fixed.hand_pitch, 0.0f, degrees},
    {"hand_roll", fixed.hand_roll, 90.0f, degrees},
};

}  // namespace

void load_settings(const xIniFile& ini) {
    const std::string prefix = "player.state.out_of_bounds.";
    for (const Key& key : keys) {
        // The row `grab.in_vel`, for example, is looked up as
        // `player.state.out_of_bounds.grab.in_vel`.
        key.value = xIniGetFloat(&ini, prefix + key.suffix, key.fallback) * key.scale;
    }
    fixed.hand_model = xIniGetString(&ini, prefix + "hand_model", playerModel::rescueHand);
}

}  // namespace oob_state
