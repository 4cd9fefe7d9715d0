/*
 * Sets up the villain's bolts and their rings, and ties sounds, particles and ring decals to the
 * events of a bolt's life. init_beam sizes and configures the emitters, while setup_beam gives
 * them textures, finds the particle emitters by name and attaches the effects. The sound callbacks
 * get the villain back through their context pointer. The flying loop's handle is kept in the
 * bolt's `user` field, from launch until impact or kill clears it.
 */
#include "bosses/villain/zNPCBDorrig.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/zEffectTextureNames.h"
#include "packages/xST.h"
#include "platform/base/report.h"

namespace {

using namespace dorrig;
using Laser = xLaserBoltEmitter;

constexpr u32 boltCapacity = 31;
// At the default bolt speed of 20 units a second, a ring's quarter second covers 5 units, which is
// 15 rings at three a unit. So 127 slots serve eight bolts in flight.
constexpr int ringCapacity = 127;
constexpr int glowCapacity = 7;
constexpr float decalLife = 0.25f;
/// Rings along a bolt's head, a few to each unit it flies.
constexpr float ringsPerUnit = 3.0f;

constexpr iColor_tag white = {255, 255, 255, 255};
// White with zero alpha: under the blend chosen in configure it adds nothing, so a ring fades out
// instead of popping off.
constexpr iColor_tag clearWhite = {255, 255, 255, 0};
constexpr iColor_tag magenta = {255, 0, 255, 255};
constexpr iColor_tag clearRed = {255, 0, 0, 0};

constexpr xDecalEmitter::curve_node ringCurve[] = {
    {0.0f, white, 0.0f},
    {1.0f, clearWhite, 1.0f},
};
constexpr xDecalEmitter::curve_node glowCurve[] = {
    {0.0f, white, 0.0f},
    {0.5f, magenta, 4.0f},
    {1.0f, clearRed, 6.0f},
};

constexpr const char* chargeEmitterName = emitterName::bdorrCharge;
constexpr const char* sparksEmitterName = emitterName::bdorrSparks;
constexpr const char* plasmaEmitterName = emitterName::bdorrPlasma;

zNPCBDorrig& villainOf(void* context) {
    return *static_cast<zNPCBDorrig*>(context);
}

// The bolts' sounds follow the bolt's slot in the emitter's queue, which outlives the bolt.

void play_beam_fire_sound(Laser::bolt& bolt, void* context) {
    villainOf(context).play_sound(SOUND_BOLT_FIRE, &bolt.origin);
}

void play_beam_fly_sound(Laser::bolt& bolt, void* context) {
    // Zero means that no loop is playing. A bolt that already holds a handle doesn't start a
    // second loop, whose handle would overwrite the first and leave that one running.
    if (bolt.user == 0) {
        bolt.user = villainOf(context).play_sound(SOUND_BOLT_FLY, &bolt.loc);
    }
}

void kill_beam_fly_sound(Laser::bolt& bolt, void* context) {
    if (bolt.user != 0) {
        villainOf(context).kill_sound(SOUND_BOLT_FLY, bolt.user);
        // Cleared because this callback hangs on both impact and kill: a bolt that meets both
        // events stops its loop once, and its slot is ready for the next launch.
        bolt.user = 0;
    }
}

void play_beam_hit_sound(Laser::bolt& bolt, void* context) {
    villainOf(context).play_sound(SOUND_BOLT_HIT, &bolt.loc);
}

Laser::effect_data callback(void (*function)(Laser::bolt&, void*), zNPCBDorrig& villain) {
    return {.type = Laser::EffectType::Callback, .callback = function, .context = &villain};
}

Laser::effect_data particles(xParEmitter* emitter) {
    return {.type = Laser::EffectType::Particles, .particles = emitter};
}

void configure(xDecalEmitter& decals) {
    decals.set_default_config();
    decals.cfg.flags = {};
    decals.cfg.life = decalLife;
    decals.cfg.srcBlend = RwBlendFunction::SrcAlpha;
    // Additive blending: a decal brightens what is behind it in proportion to its alpha and never
    // darkens it.
    decals.cfg.destBlend = RwBlendFunction::One;
    decals.refresh_config();
}

xParEmitter* findEmitter(const zNPCBDorrig& villain, const char* name, const char* missing) {
    xParEmitter* emitter = zParEmitterFind(name);
    if (!emitter) {
        // A missing emitter is reported with what the player won't see, and setup goes on with a
        // null.
        reportProblem("%s: the villain %08X finds no \"%s\", and %s", xSTPackageOf(villain.id),
                      villain.id, name, missing);
    }
    return emitter;
}

}  // namespace

void zNPCBDorrig::init_beam() {
    bolts.init(boltCapacity, "Dorrig's Beam");
    // Takes over the tuned values as they are now, so the tuning has to be loaded before this
    // runs.
    bolts.cfg = tweak.beam.fx;
    bolts.refresh_config();
    ring_decals.init(ringCapacity, "Dorrig's Beam Rings");
    ring_decals.set_curve(ringCurve);
    configure(ring_decals);
    glow_decals.init(glowCapacity, "Dorrig's Beam Glow");
    glow_decals.set_curve(glowCurve);
    configure(glow_decals);
}

void zNPCBDorrig::setup_beam() {
    bolts.set_texture(boltTexture);
    ring_decals.set_texture(effectTexture::bubble);
    glow_decals.set_texture(effectTexture::firework);
    charge_emitter = findEmitter(*this, chargeEmitterName, "its gun warms up unseen");
    xParEmitter* sparks = findEmitter(*this, sparksEmitterName, "its bolts strike without sparks");
    xParEmitter* plasma = findEmitter(*this, plasmaEmitterName, "its bolts land without plasma");
    beamFx.launch = {callback(play_beam_fire_sound, *this), callback(play_beam_fly_sound, *this)};
    beamFx.impact = {particles(sparks), callback(kill_beam_fly_sound, *this),
                     callback(play_beam_hit_sound, *this)};
    beamFx.impactHold = {particles(plasma)};
    beamFx.head = {{{.type = Laser::EffectType::DecalTrail,
                     .orientation = Laser::Orientation::Forward,
                     .rate = ringsPerUnit,
                     .decals = &ring_decals}}};
    // A bolt that ends without striking anything still has to stop its flying loop.
    beamFx.kill = {callback(kill_beam_fly_sound, *this)};
    bolts.attach_effects(Laser::FX_LAUNCH, beamFx.launch);
    bolts.attach_effects(Laser::FX_IMPACT, beamFx.impact);
    bolts.attach_effects(Laser::FX_IMPACT_HOLD, beamFx.impactHold);
    bolts.attach_effects(Laser::FX_HEAD, beamFx.head);
    bolts.attach_effects(Laser::FX_KILL, beamFx.kill);
}

void zNPCBDorrig::reset_beam() {
    bolts.reset();
}
