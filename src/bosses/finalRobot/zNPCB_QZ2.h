#pragma once

/// The final robot: a giant double of the hero standing at the centre of a round arena, around
/// which the player stands on sixteen flipper platforms. It sweeps and chops at them with its
/// hands and fires karate slugs at them. The player wins by breaking the nine weak-point nodes
/// that ride on its body; the nodes left decide the round, and each round plays its row of attacks
/// in a loop. After the second, fifth and eighth node it stays dizzy and lets the villain fight.
///
/// Its model chain is four models: the body, the two hands and the node carrier. With fewer it
/// stands inert, without its brain or the camera.

#include <array>
#include <span>

#include "bosses/base/zNPCBoss.h"
#include "bosses/finalRobot/qz2Rounds.h"
#include "bosses/finalRobot/qz2Tweak.h"
#include "collision/surfaces/zSurfaceAsset.h"
#include "foundation/math/shapes.h"
#include "render/camera/xBinaryCamera.h"
#include "render/model/iModel.h"

struct RpAtomic;
struct xLightKit;
struct xSurface;
struct zEntDestructObj;
struct zNPCNewsFish;
struct zScene;

namespace qz2 {

inline constexpr int modelCount = 4;
inline constexpr int platformCount = 16;
/// The flipping platforms are objects of the level, named by this and two digits from "01".
inline constexpr const char* flipperStem = "PLAT_QZ_FLIPPER_";
inline constexpr int handCount = 2;
inline constexpr int bodyBoundCount = 3;
/// The hands' collision entities, then the body bounds'.
inline constexpr int collisionEntCount = handCount + bodyBoundCount;

/// Bones of the body model: the head, which the slugs leave from, and the two hands.
inline constexpr u32 headBone = 4;
inline constexpr u32 handBones[] = {16, 21};

/// The boss's models, by their place in its chain.
enum class Model { Body, Hand0, Hand1, Nodes };

/// The lines that the presenter says, by `say`'s index.
enum class Line : int {
    Intro,
    HitPlayer,
    HitBoss1,
    HitBoss2,
    HitBoss3,
    HitFail,
    HitLast,
    Spun,
    Vulnerable,
    Stun,
    Return,
    Tactics,
    Fall,
    Count
};

/// How a node is pinned to its model: by three points, or by a point, its normal and a second.
enum class NodeKind { ThreePoints = 3, PointAndNormal = 2 };

/// A weak point: a destructible that rides on one of the boss's models.
struct NodeRecord {
    zEntDestructObj* ent = nullptr;
    xLightKit* own_kit = nullptr;  ///< Its kit before the glow took it over.
    bool kitTaken = false;         ///< Whether `own_kit` has been taken from it.
    RpAtomic* atomic = nullptr;
    xMat4x3* matrix = nullptr;  ///< The carrying model's frame, then its bones.
    xModelTagWithNormal tags[3];
};

/// A flipper platform of the ring, and its spin. An angle is in turns.
struct PlatformRecord {
    bool settling = false;  ///< Full speed was reached; it slows to the nearest half turn.
    xEnt* ent = nullptr;
    float radius = 0.0f;
    xMat3x3 rest;
    xVec3 axis = {};
    float angle = 0.0f;
    float target = 0.0f;
    float speed = 0.0f;
    float max_speed = 0.0f;
    float accel = 0.0f;  ///< 0 while at rest.

    bool spinning() const { return accel > 0.0f; }
};

/// What a spin's step tells the caller.
enum class SpinStep {
    Resting,
    Turned,   ///< The rotation must be written.
    Stopped,  ///< Settled at a half turn; the rotation is left as it is this frame.
};

/// Starts a spin from the rest angle.
void startSpin(PlatformRecord& platform, const xVec3& axis, float accel, float max_speed);
/// Moves the spin on by `dt`, and sets whether the player can fall through the platform.
SpinStep stepSpin(PlatformRecord& platform, float dt, float decel, float collide_vel,
                  bool& fallsThrough);

inline constexpr int handCorners = 4;

/// A hand: a box fitted to eight points on its model, and its part in the attack under way, a
/// sweep or a chop that may smack platforms.
struct HandRecord {
    bool active = false;
    bool chop = false;
    xModelTag tags_a[handCorners];
    xModelTag tags_b[handCorners];  ///< The opposite corners.
    xBox box;                       ///< In the space of `mat`.
    xMat4x3 mat;
    float radius = 0.0f;    ///< Of the box's half-extents.
    bool hurts = false;     ///< Moving toward the player fast enough to harm him.
    xEnt* bound = nullptr;  ///< Its collision entity.
};

/// Gives the model a surface of its own if it has none, and sets how touching it harms.
void setDamage(xModelInstance& part, SurfaceDamage damage);

/// Whether a hand that moved from `from` to `to` in `dt` is heading for the player at `speed` or
/// more.
bool handHurts(const xVec3& from, const xVec3& to, const xVec3& player, float dt, float speed);

/// A bound of the body, placed each step from its bone.
struct BodyBound {
    xBox box;             ///< A box's, in the space of `mat`.
    xMat4x3 mat;          ///< Its frame; the position is its centre.
    float radius = 0.0f;  ///< A sphere's.
    bool sphere = false;
    bool damage_player = false;  ///< Touching it hurts, while the player is not just hurt.
    xEnt* ent = nullptr;         ///< Its collision entity.
};

/// The missile check: whether a burst hit only the robot's armour, and so failed.
struct BubbleCheck {
    bool bubble_tracking = false;
    bool bubble_hit_body = false;
    bool bubble_hit_useful = false;

    /// One step with the burst's state; true when the burst has just ended on armour alone.
    /// `useful` asks whether it hit the villain or a platform, `body` whether it hit the robot.
    template <class Useful, class Body>
    bool step(float exploding, Useful useful, Body body) {
        if (exploding > 0.0f) {
            if (!bubble_tracking) {
                bubble_tracking = true;
                bubble_hit_useful = bubble_hit_body = false;
            }
            bubble_hit_useful = bubble_hit_useful || useful();
            bubble_hit_body = bubble_hit_body || (!bubble_hit_useful && body());
            return false;
        }
        if (!bubble_tracking) {
            return false;
        }
        bubble_tracking = false;
        return bubble_hit_body && !bubble_hit_useful;
    }
};

/// Fits a box to a parallelepiped's corners: the four of one face, then the four opposite.
void parallelepiped_to_obb(const xVec3 (&a)[handCorners], const xVec3 (&b)[handCorners], xBox& box,
                           xMat4x3& mat);

/// A karate slug: pulled out of the head, held fanned out, then fired at a platform.
struct SlugRecord {
    enum class State : s32 { Inactive, Aim, Delay, Dying, Fire };

    State state = State::Inactive;
    bool hit = false;      ///< The target platform was spun.
    bool abandon = false;  ///< The attack was given up.
    float age = 0.0f;
    float timer = 0.0f;  ///< Aim time left, then fire delay left.
    xEnt* ent = nullptr;
    PlatformRecord* target = nullptr;
    xMat4x3 frame;       ///< Its placement; the position is the slug's.
    xMat4x3 fire_frame;  ///< The shot's: forward toward the target, level.
    xVec3 dir = {};      ///< The aim, in the head's frame.
    float dist = 0.0f;
    float speed = 0.0f;
    float aim_accel = 0.0f;
    float target_dist = 0.0f;
    float aim_max_speed = 0.0f;
    float drop = 0.0f;
    float drop_speed = 0.0f;
    float drop_target = 0.0f;
    u32 sound = 0;
};

/// A few nodes of values over time, evaluated along a spline through them.
struct response_curve {
    struct node {
        float time;
        float value;
    };
    std::span<const node> nodes;
    u32 active = 0;  ///< The segment found last, where the next search starts.

    const node& get_node(u32 index) const { return nodes[index]; }
    float start_t() const { return get_node(0).time; }
    float end_t() const { return get_node(static_cast<u32>(nodes.size()) - 1).time; }
    float clamp_t(float t) const;
    float eval_linear(float t);
    float eval_smooth(float t);
    void find_active_node(float t);
};

/// The slug's pop-in scale by its age.
float slug_interp(float age);

/// The glow that lights the intact nodes: an ambient light, then the level's other lights.
void create_glow_light();
void destroy_glow_light();
/// The glow's ambient light takes `intensity` as its red, green and blue.
void set_glow_light_intensity(float intensity);

/// The robot's vertical move: from a start to an end height along an S-curve.
struct YmoveRecord {
    float start = 0.0f;
    float end = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
};

/// The rise when the player reaches the floor, from the height the robot stands at, and the sink
/// when the hunt ends. A rise is `height` up from `home`.
YmoveRecord huntRise(float home, float current, float height, float duration);
YmoveRecord huntSink(const YmoveRecord& rise, float home, float current, float height);
/// The height of a move after `elapsed`; done when it has reached its end.
float ymoveHeight(const YmoveRecord& move, bool& done);

/// The inverse of the S-curve: the time at which it reaches `t`.
float xSCurveInverse(float t);

}  // namespace qz2

struct zNPCB_QZ2 : zNPCBoss {
    /// The vertical move's modes; 1 and 2 are never chosen.
    enum class MoveMode : s32 { Still = 0, Vertical = 3 };

    bool track_player = false;
    MoveMode move_mode = MoveMode::Still;
    bool vulnerable = false;
    qz2::BubbleCheck bubble;
    bool nodes_on_cinematic = false;
    bool camera_targets_set = false;
    /// Without its four models it stands inert, in limbo.
    bool inert = false;
    qz2::RoundState rounds;
    float goal_zoru = 0.0f;
    float player_hurt_zoru = 0.0f;
    u32 last_player_health = 0;
    s32 hand = 0;
    zNPCCommon* crony = nullptr;
    zNPCNewsFish* newscaster = nullptr;
    bool intro_said = false;
    std::array<xModelInstance*, qz2::modelCount> models = {};
    std::array<qz2::NodeRecord, qz2::nodeCount> nodes = {};
    std::array<qz2::PlatformRecord, qz2::platformCount> platforms = {};
    std::array<qz2::HandRecord, qz2::handCount> hands = {};
    std::array<qz2::SlugRecord, qz2::slugCount> slugs = {};
    std::array<qz2::BodyBound, qz2::bodyBoundCount> bound_ents = {};
    /// The entities that the player meets instead of the boss itself, which no scene list holds.
    std::array<xEnt, qz2::collisionEntCount> collisionEnts = {};

    struct {
        xVec2 target = {0, 1};
        float yaw_speed = 0.0f;
        float accel = 0.0f;
        float max_speed = 0.0f;
    } turn;
    qz2::YmoveRecord ymove;

    xVec3 head_pos = {};
    std::array<xVec3, qz2::handCount> hand_pos = {};
    float pulse_phase = 0.0f;
    float glowIntensity = 0.0f;
    std::array<u32, qz2::MAX_SOUND> soundHandles = {};

    using zNPCBoss::zNPCBoss;

    /// The scene's final robot, or null once it is gone.
    static zNPCB_QZ2* singleton() { return _singleton; }

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    void Destroy() override;
    void ParseINI() override;
    void SelfSetup() override;
    void BUpdate(const xVec3& pos) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    float AttackZoruLeft() override;
    void HoldUpDude() override {}
    void ThanksImDone() override;

    // The rounds.
    GoalId next_goal();
    void reset_stage() { rounds.reset_stage(); }
    void check_life();
    void ouchie();
    void say(qz2::Line line);
    bool player_on_ground() const;
    bool player_damaged() const { return player_hurt_zoru > 0.0f; }
    void choose_hand();
    void decompose() {}

    // Where it stands.
    xVec3 location() const;
    xVec3 facing() const;
    xVec3 get_home() const;
    /// Where its scene placed it, as `get_home`.
    xVec3 start_location() const;
    void set_location(const xVec3& place);
    bool turning() const;
    void reset_speed();

    // The hands.
    void init_hands();
    void activate_hand(int which, bool chop);
    void deactivate_hand(int which);
    void move_hand(int which, float dt);
    void check_platform_smack(int which);
    void init_bounds();
    void reset_bounds();
    void update_bounds();
    void check_hit_fail();

    // The slugs.
    void init_slugs();
    void emit_slug(int which);
    void fire_slug(int which, qz2::PlatformRecord& platform);
    void abandon_slugs();
    bool slugs_ready() const;
    bool slugs_inactive() const;
    void update_slugs(float dt);

    // The platforms.
    qz2::PlatformRecord* player_platform();
    int platform_index(const qz2::PlatformRecord& platform) const;
    void spin_platform(qz2::PlatformRecord& platform, const xVec3& axis, float accel,
                       float max_speed);
    void update_platforms(float dt);

    // The nodes.
    void init_nodes();
    void bind_nodes();
    void rebind_nodes(RpAtomic* atomic, xMat4x3* matrices);
    void setup_node_tags();
    void move_nodes();
    void render_nodes();
    void show_nodes();
    void set_vulnerable(bool on);
    void update_nodes(float dt);

    // Its sounds, which follow the positions they are given.
    u32 play_sound(qz2::SoundEnum sound, const xVec3* position, float factor = 1.0f);
    void kill_sound(qz2::SoundEnum sound);

private:
    static inline zNPCB_QZ2* _singleton = nullptr;

    void initCollisionEnt(int index, xModelInstance* part, const xMat4x3* box);
    void update_turn(float dt);
    void update_move(float dt);
    bool findChain();
    void switchBoundOff();
};

/// Files the robot's collision entities in the grids, once the scene's grids are laid.
void zNPCBQZ2AddBoundEntsToGrid(zScene* scene);

/// Its state names and flags, by boss animation number.
xAnimTable* ZNPC_AnimTable_BossQZ2();
