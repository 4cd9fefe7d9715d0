// Where the prawn's beam comes from and points, its exhaust, and what it does to the player.

#include <cmath>

#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "player/zEntPlayerDamage.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

using prawn::tweak;

/// The at row of `m` taken through the rotation of `b`, as a row vector times a matrix.
xVec3 mulat(const xMat3x3& m, const xMat3x3& b) {
    const xVec3& a = m.at;
    return {a.x * b.right.x + a.y * b.up.x + a.z * b.at.x,
            a.x * b.right.y + a.y * b.up.y + a.z * b.at.y,
            a.x * b.right.z + a.y * b.up.z + a.z * b.at.z};
}

}  // namespace

void zNPCPrawn::update_beam(float dt) {
    const xMat4x3& root = model->mat[0];
    const xMat4x3& bone = BoneMat(tweak.beam.emit_bone);
    // The bone's place is added as it stands, not turned with the prawn: the mouth lies on the
    // prawn's upright axis.
    const xVec3 origin = root.pos + bone.pos + tweak.beam.fireOffset;
    const xVec3 heading = mulat(root, bone);
    const float yaw = std::atan2(heading.x, heading.z) + tweak.beam.fireYaw;
    const xVec3 dir = {std::sin(yaw) * pitchCosine, -pitchSine, std::cos(yaw) * pitchCosine};
    beam.move(origin, dir);

    if (beam.active()) {
        beam.update(dt);
        prawn::exhaustSettings.pos = origin;
        prawn::exhaustSettings.vel = dir * tweak.beam.exhaust_vel;
        xParEmitterEmitCustom(prawn::exhaust, dt, &prawn::exhaustSettings);
    }
}

void zNPCPrawn::check_player_damage() {
    if (gPlayerDamageImmune) {
        return;
    }
    if (beam.hits_sphere(globals.player.ent.bound.sphere)) {
        const xVec3 knock = get_away() * tweak.beam.knock_back;
        zEntPlayer_Damage(this, 1, &knock);
    }
}
