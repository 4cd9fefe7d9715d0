#pragma once

/// The villain: a flying boss with a laser gun that circles the player on a ring and fires bursts
/// of laser bolts. Each reset fixes its mode. Beside the final robot it is the robot's buddy: it
/// hovers aside while the robot attacks and takes over while the robot is dizzy. Alone it harasses
/// the player over up to eight territories of the level: hidden while a territory's cronies fight,
/// it shows itself to flank and shoot, falls away when hit, and moves on. It cannot be beaten.
///
/// Its orbit is a horizontal ring about a centre: the arena's in buddy mode, the current
/// territory's marker in harass mode, the player while it hunts. A place on it is given in ring
/// coordinates (arc, height, radius): the arc is the distance along the ring from +Z toward +X.

#include <array>

#include "bosses/base/zNPCBoss.h"
#include "bosses/villain/dorrigTweak.h"
#include "effects/marks/xDecal.h"
#include "effects/marks/xLaserBolt.h"
#include "foundation/math/xQuat.h"
#include "npc/townsfolk/zNPCNewsFish.h"

struct xAnimPlay;
struct xTimer;
struct zEntDestructObj;
struct zMovePoint;

namespace dorrig {

inline constexpr int maxTerritories = 8;
inline constexpr int maxCronies = 8;

/// The gun, which aims, and the muzzle, its child, by their model matrices.
inline constexpr u32 gunBone = 21;
inline constexpr u32 muzzleBone = 22;

enum class Mode : s32 { Buddy = 0, Harass = 1 };
enum class MoveMode : s32 { None = 0, Free = 1, Braking = 2, Orbit = 3 };
enum class FollowMode : s32 { None = 0, Player = 1, Camera = 2 };

/// The presenter's line sets, by `say`'s index.
enum class LineSet : int {
    Intro,
    FuseNear,
    FuseHit,
    HitBoss1,
    HitBoss2,
    HitBoss3,
    HitBoss4,
    HitPlayer,
    Count
};

/// A part of the level that the villain harasses: its orbit, the floor the player stands on in it,
/// the fuse to break there, the timer that opens the fuse's cage and the robots that guard it.
struct TerritoryRecord {
    zMovePoint* marker = nullptr;  ///< The orbit's centre, and by its zone radius its radius.
    xEnt* floor = nullptr;
    zEntDestructObj* fuse = nullptr;
    xTimer* timer_obj = nullptr;
    std::array<zNPCCommon*, maxCronies> cronies = {};
    s32 crony_count = 0;
    bool fuse_near_said = false;
    bool fuse_hit_said = false;
    float near_zoru = 0.0f;
};

/// In orbit mode each part is (arc, height, radius); in the others, world x, y and z.
struct MoveRecord {
    xVec3 dest = {};
    xVec3 vel = {};
    xVec3 accel = {};
    xVec3 max_vel = {};
};

/// What the bolts do at the moments of their lives; the villain keeps them for its emitter.
struct BeamEffects {
    using effect = xLaserBoltEmitter::effect_data;
    std::array<effect, 2> launch;
    std::array<effect, 3> impact;
    std::array<effect, 1> impactHold;
    std::array<effect, 1> head;
    std::array<effect, 1> kill;
};

/// Ring coordinates of `point` about `center`, and back.
xVec3 worldToRingLoc(const xVec3& center, const xVec3& point);
xVec3 ring_to_world_loc(const xVec3& center, const xVec3& ring);
/// A world velocity at `point` in ring terms (along the ring, up, outward), and back.
xVec3 world_to_ring_vel(const xVec3& center, const xVec3& point, const xVec3& velocity);
xVec3 ring_to_world_vel(const xVec3& center, const xVec3& point, const xVec3& velocity);
/// One orbit-mode step of `move` from `position` about `center`.
xVec3 update_move_orbit(const xVec3& center, const xVec3& position, MoveRecord& move, float dt);

}  // namespace dorrig

struct zNPCBDorrig : zNPCBoss {
    bool intro_checked = false;
    bool track_player = false;
    bool attack_orbit = false;  ///< The close ring, in place of the far one.
    bool hunting = false;       ///< The robot sent it at the player.
    bool aiming = false;        ///< The gun follows the player.
    dorrig::MoveMode move_mode = dorrig::MoveMode::None;
    dorrig::FollowMode follow_mode = dorrig::FollowMode::None;
    dorrig::Mode mode = dorrig::Mode::Buddy;
    float goal_zoru = 0.0f;
    xQuat gun_rotation = {{0, 0, 0}, 1};
    float territory_timer = 0.0f;  ///< Before an empty territory may be entered.
    float beam_zoru = 0.0f;        ///< How long the next beam fires.
    float stun_duration = 0.0f;
    xDecalEmitter ring_decals;
    xDecalEmitter glow_decals;
    xLaserBoltEmitter bolts;
    xParEmitter* charge_emitter = nullptr;
    xVec3 orbit_center = {};
    float orbit_radius = 0.0f;
    xVec2 face_dir = {0, 1};
    float yaw_speed = 0.0f;
    float turn_accel = 0.0f;
    float turn_max_speed = 0.0f;
    dorrig::MoveRecord move;
    float follow_timer = 0.0f;
    float follow_delay = 0.0f;
    zNPCCommon* crony = nullptr;
    std::array<dorrig::TerritoryRecord, dorrig::maxTerritories> territories = {};
    s32 territory_count = 0;
    s32 territory = 0;
    zNPCNewsFish* newscaster = nullptr;
    u32 last_player_health = 0;
    bool intro_said = false;

    /// Alone with no territory to fight over, it stays hidden and its brain does not run.
    bool homeless = false;
    BossHiding hiding;
    std::array<u32, dorrig::MAX_SOUND> soundHandles = {};
    dorrig::BeamEffects beamFx;

    using zNPCBoss::zNPCBoss;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void PostSetup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    void Render() override;
    void Destroy() override;
    void RenderExtraPostParticles() override;
    void ParseINI() override;
    void ParseLinks() override;
    void SelfSetup() override;
    bool IsAlive() const override { return true; }
    void Damage(NpcDamage type, xBase* who, const xVec3* dir = nullptr) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;

    GoalId next_goal() const;
    void stun();
    void say(dorrig::LineSet set, Flags<zNPCNewsFish::SayFlag> flags = {}, bool both = false);
    GoalId activeGoal() const;
    void setGoal(GoalId goal);

    // Territories.
    void scan_cronies();
    bool have_cronies() const;
    bool cronies_dead() const;
    void next_territory();
    bool move_to_player_territory();
    bool player_left_territory() const;
    void reset_territories();
    void load_territory(int index, xBase& object);
    dorrig::TerritoryRecord& currentTerritory() { return territories[territory]; }
    const dorrig::TerritoryRecord& currentTerritory() const { return territories[territory]; }

    // Showing itself.
    void vanish();
    void reappear();
    void face_player() { track_player = true; }
    xVec3 location() const;
    /// Where its sounds follow it: its own matrix, which lasts as long as it does.
    const xVec3* anchor() const;
    void set_location(const xVec3& place);
    static void enable_emitter(xParEmitter* emitter);
    static void disable_emitter(xParEmitter* emitter);

    // The robot beside it.
    bool crony_attacking() const;
    void take_control();
    void give_control();
    void sickum();
    void here_boy();

    // Flight.
    void refresh_orbit();
    void update_move(float dt);
    void update_follow(float dt);
    void update_turn(float dt);
    bool turning() const;
    void follow_player();
    void follow_camera();
    void reset_speed();
    void halt(float decel);
    void fall(float accel, float max_speed);
    void impart_velocity(const xVec3& velocity);
    xVec3 random_orbit(const xVec3& point, float min_angle, float max_angle) const;
    xVec3 player_orbit() const;
    float get_orbit_yaw(const xVec3& point) const;
    float orbit_yaw_offset(const xVec3& a, const xVec3& b) const;
    void update_aim_gun(float dt);
    static void aim_gun(xAnimPlay* play, xQuat* rotations, xVec3* translations, int boneCount);

    // The beam.
    void init_beam();
    void setup_beam();
    void reset_beam();

    // Sounds, which follow the positions they are given.
    u32 play_sound(dorrig::SoundEnum sound, const xVec3* position);
    void kill_sound(dorrig::SoundEnum sound, u32 handle);

private:
    void update_dialog(float dt);
    void applyPresenterRule();
};

/// Its state names and flags, by boss animation number.
xAnimTable* ZNPC_AnimTable_BossDorrig();
