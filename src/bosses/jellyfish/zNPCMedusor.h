#pragma once

/// The giant jellyfish, a sub-boss. It hovers in a shower cubicle, drifts after the player and
/// slams the floor, sending rings of lightning out across it; tentacles of lightning crackle below
/// it and three rings rise and fall round its base. The hero's bubble missile hurts it at any
/// time, and a blow or a boulder while it lies low after a slam. Each lost life brings out the
/// small jellyfish of the next round, which it owns.
///
/// The fight starts on "NPC Fight On". The boss tells the level of each lost life by sending
/// itself "NPC HP Decremented", and of its defeat by "Death".
///
/// Positions are in world units and times in seconds.

#include "bosses/base/zNPCSubBoss.h"
#include "bosses/jellyfish/medusorTweak.h"

struct zLightning;
struct zNPCJelly;

struct zNPCMedusor : zNPCSubBoss {
    static constexpr int modelPartCount = 4;
    static constexpr int curtainPartCount = 5;
    static constexpr int maxChildren = 32;
    static constexpr int tentacleCount = 7;
    static constexpr int tentacleBoneCount = 4;
    /// Three between each pair of bones.
    static constexpr int tentaclePointCount = 13;
    static constexpr int ambientRingCount = 3;
    static constexpr int waveRingCount = medusor::waveRingCount;
    static constexpr int ringArcCapacity = 8;

    /// The model's bone at the middle of the bell.
    static constexpr int bellBone = 2;

    /// The parts of its model chain.
    enum class ModelPart : int { Resting, RestingExtra, Fighting, Always };

    /// The slam attack's stages (the shock-ground goal).
    enum class ShockStage : s32 { Start, WarmUp, Release, CoolDown, Stop, Done };

    struct ChildData {
        zNPCJelly* npc = nullptr;
        u8 wave = 0;  ///< The round in which it is spawned.
        bool active = false;
    };

    /// A horizontal circle of lightning, cut into straight segments and covered by a few bolts.
    struct lightning_ring {
        using UpdateCallback = void (*)(lightning_ring& ring, float dt);

        bool active = false;
        xVec3 center;  ///< Its height is the ring's floor.
        float segment_length = 0.0f;
        float min_height = 0.0f;  ///< Up-down rings.
        float max_height = 0.0f;
        float min_radius = 0.0f;  ///< Expanding rings.
        float max_radius = 0.0f;  ///< Where fading begins.
        float period = 0.0f;      ///< Up-down: of the phase. Expanding: the fade time.
        float max_vel = 0.0f;
        float height = 0.0f;  ///< Above `center`.
        float radius = 0.0f;
        float vel = 0.0f;
        float rate = 0.0f;   ///< Up-down: phase speed. Expanding: radial acceleration.
        float phase = 0.0f;  ///< Up-down: the phase. Expanding: the fade timer.
        bool line = false;   ///< Straight bolts, not circling ones.
        float thickness = 0.0f;
        iColor_tag color;  ///< Its alpha is the ring's fade.
        float rot_radius = 0.0f;
        float degrees = 0.0f;
        zLightning* arcs[ringArcCapacity] = {};
        u32 arcsSize = 0;
        UpdateCallback updateCallback = nullptr;

        void create();
        void destroy();
        void update(float dt);
        void refresh();
        zLightning* create_arc(const xVec3& start, const xVec3& end, int segments, int endPoints);
    };

    BossHiding hiding;
    bool fightStarted = false;
    bool fightOver = false;
    bool charging = false;
    bool gliding = false;
    bool firstUpdateDone = false;
    s32 round = 0;
    s32 attackCount = 0;
    s32 life = 0;
    s32 last_player_health = 0;
    ShockStage shockStage = ShockStage::Start;
    float spewRate = 0.0f;
    xModelInstance* modelParts[modelPartCount] = {};
    bool blinking = false;
    s32 blinkCount = 0;
    float blinkStrength = 0.0f;
    float blinkTimer = 0.0f;
    ChildData children[maxChildren];
    u32 childrenSize = 0;
    float tentacleTimer = 0.0f;
    zLightning* tentacleLightning[tentacleCount] = {};
    xVec3 tentaclePoints[tentacleCount][tentaclePointCount];
    lightning_ring ambientRings[ambientRingCount];
    lightning_ring waveRings[waveRingCount];
    bool tentaclesOff = false;
    xEnt* curtain = nullptr;
    xModelInstance* curtainParts[curtainPartCount] = {};

    explicit zNPCMedusor(NpcType type);

    // The NPC (zNPCMedusor.cpp).

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void BUpdate(const xVec3& pos) override;
    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    void Destroy() override;
    void RenderExtra() override {}
    void ParseINI() override;
    void ParseLinks() override;
    void SelfSetup() override;
    void Damage(NpcDamage kind, xBase* who, const xVec3* pos) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* goalObject) override;

    // The fight's flow (zNPCMedusor.cpp).

    void start_fight();
    void decompose();
    void post_decompose();
    void vanish();
    void reappear();
    void set_life(s32 lives);
    void update_round();
    bool bored() const;
    s32 max_strikes() const { return round + 1; }
    float get_variance() const;
    void taunt();
    GoalId activeGoal() const;

    // Its points and the player (medusorBody.cpp).

    xVec3 get_bottom() const;
    xVec3 get_center() const;
    xVec3 get_away() const;
    /// The translation of bone 2, or none when the model lacks the bone.
    xVec3 bellOffset() const;
    void repel_player();
    void check_player_damage();
    /// Knocks the player away with `knockBack` and hurts it by one.
    void hurtPlayer(float knockBack);

    // The model, the curtain and the blink (medusorBody.cpp).

    void load_model();
    void show_shower_model();
    void show_attack_model();
    void load_curtain_model();
    void fade_curtain();
    void reset_curtain();
    void start_blink();
    void update_blink(float dt);

    // Rings (medusorRings.cpp).

    void create_ambient_rings();
    void destroy_ambient_rings();
    void create_wave_rings();
    void destroy_wave_rings();
    void update_rings(float dt);
    void generate_ring_particles(const lightning_ring& ring, float dt);
    void generate_thump_particles();
    bool apply_wave_damage();
    bool apply_ambient_damage();

    // Tentacles, the charge and the spew (medusorTentacles.cpp).

    void refresh_tentacle_points(int tentacle);
    void refresh_tentacle_points();
    zLightning* new_tentacle_lightning(const xVec3* points);
    void destroy_tentacle_lightning();
    void update_tentacle_lightning(float dt);
    void generate_zap_particles(const zLightning& bolt, float rate, float dt);
    void start_charge();
    void update_charge(float t);
    void end_charge();
    bool apply_tentacle_damage();
    void generate_spawn_particles();
    void update_spawn_particles(float dt);

    // Children (medusorChildren.cpp).

    void add_child(xBase* object, u8 wave);
    void init_child(ChildData& child, zNPCJelly* npc, u8 wave);
    void disable_child(ChildData& child);
    void enable_child(ChildData& child);
    void disableChildren();
    s32 count_children(s32 wave) const;
    void spawn_children(s32 wave, s32 count);
    void move_to_spawn_position(zNPCJelly& npc, float angle);
};

/// The boss's animation table, "zNPCMedusor".
xAnimTable* ZNPC_AnimTable_Medusor();

namespace medusor {

/// The points of a horizontal circle round `center`, at its height, from +z through +x, as a ring
/// is cut: a multiple of 8 of them, at most 64. Gives the count, 0 when there are none, and leaves
/// the points in `ring_segments`.
int set_ring_segments(const xVec3& center, float radius, float segmentLength);
inline constexpr int ringSegmentCapacity = 64;
inline xVec3 ring_segments[ringSegmentCapacity];

/// 4 when the spheres' circles in the horizontal plane lie apart, 2 when one lies inside the
/// other without touching, and 1 when they cross.
enum class CircleOverlap : int { Cross = 1, Inside = 2, Apart = 4 };
CircleOverlap sphere_hits_sphere_xz(const xSphere& a, const xSphere& b);

/// Whether the segment from `a` to `b` meets `sphere` grown by `extra`. A segment that lies wholly
/// inside does not.
bool sphere_hits_line(const xSphere& sphere, const xVec3& a, const xVec3& b, float extra);

void updown_ring_update(zNPCMedusor::lightning_ring& ring, float dt);
void expand_ring_update(zNPCMedusor::lightning_ring& ring, float dt);

/// How many of `total` particles fall to segment `segment` of `segments` when they are spread
/// over all but the first.
int particlesOfSegment(int segment, int total, int segments);

}  // namespace medusor
