#pragma once

/// The graveyard ghost, a sub-boss. It floats on an orbit around its arena, teleports by fading out
/// and in, sweeps the ground with two wavy eye beams, and makes flame passes across the arena that
/// leave flame waves and a slime trail. Only the lasso hurts it, thrown from behind during a flame
/// pass; each catch costs one of its three lives.
///
/// The fight starts on "NPC Fight On". The ghost tells the level of each lost life by sending
/// itself "NPC HP Decremented", and of its defeat by "Death", so that its links carry them on.
///
/// Positions are in world units, times in seconds and angles in radians. Directions on the ground
/// are `xVec2`s of a world x and z.

#include "bosses/base/zNPCSubBoss.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "effects/containers/static_queue.h"
#include "npc/common/zNPCLassoInfo.h"

/// The texture of its eye beam, which levels give that name.
inline constexpr const char* grimwakeBeamTexture = "laser_beam_white_blue";

struct RwRaster;

struct zNPCGrimwake : zNPCSubBoss {
    /// The bones of its rig that it uses.
    enum class Bone : int {
        Chest = 2,
        LeftEye = 10,
        RightEye = 13,
        Nose = 17,
        LeftHand = 32,
        RightHand = 40,
        Reticle = 47
    };

    enum class MoveMode : s32 { None, Follow, Accelerate, ConstantVelocity, Stop };
    enum class FadeState : s32 { Visible, Dissolving, Vanished, Coalescing };

    static constexpr int eyeCount = 2;
    static constexpr int beamPointCapacity = 16;
    static constexpr int maxLife = 3;
    /// The most flame waves and slime slices that it has out at once.
    static constexpr int waveCapacity = 15;
    static constexpr int slimeCapacity = 63;

    /// Each axis of `vel`, `accel` and `max_vel` is one of the ghost's own (side, up, forward) in
    /// the follow mode, and a world axis in the others.
    struct move_info {
        xVec3 dest;
        xVec3 vel;
        xVec3 accel;
        xVec3 max_vel;
    };

    struct BeamPoint {
        bool miss = false;  ///< Outside the arena: it burns nothing and trails off.
        xVec3 loc;
    };

    /// One eye's beam as it is drawn and hurts this frame.
    struct beam_info {
        xVec3 origin;  ///< The eye.
        BeamPoint points[beamPointCapacity];
        u32 size = 0;
        float intensity = 0.0f;  ///< From 0 to 1.
        float thickness = 0.0f;
    };

    struct wave_data {
        bool finished = false;  ///< It has left the arena and emits no more.
        xVec3 origin;
        xVec3 dir;              ///< Level, of unit length.
        float dist = 0.0f;      ///< Travelled from `origin`.
        float clipDist = 0.0f;  ///< Where it left the arena, once finished.
        float vel = 0.0f;
        xVec3 soundLoc;  ///< Followed by its sound, so it must stay in place while that plays.
        u32 sound = 0;
        s32 emitted[3] = {};  ///< By each flame emitter.
    };

    struct slime_slice {
        float age = 0.0f;
        float dist = 0.0f;  ///< Along `slimeDir` from `slimeOrigin`.
    };

    bool facingPlayer = false;  ///< The wanted direction follows the player every frame.
    bool fightActive = false;
    bool beamsOn = false;
    bool hit = false;  ///< A life was lost since the last post-flame goal.
    bool flamesOn = false;
    bool eyeGlowOn = false;
    bool handTrailOn = false;  ///< And the hands hurt.
    MoveMode moveMode = MoveMode::None;
    FadeState fadeState = FadeState::Visible;
    s32 life = 0;
    s32 round = 0;           ///< The row of the goal sequence: 3 minus the lives left.
    s32 sequenceIndex = -1;  ///< In the row; -1 before its first entry.
    float stepTime = 0.0f;   ///< Since the last step of the sequence, unless a goal clears it.
    float alpha = 1.0f;
    xVec2 wantedDir;
    float yawVel = 0.0f;  ///< Radians a second, and so on.
    float yawAccel = 0.0f;
    float yawMaxVel = 0.0f;
    move_info move;
    BossHiding hiding;
    beam_info beam[eyeCount];
    static_queue<wave_data> waves;  ///< The newest first.
    float flameTime = 0.0f;
    s32 wavesStarted = 0;
    bool firstBlob = false;
    xVec3 lastBlobLoc;
    float invGroundRadius = 0.0f;
    xMat3x3 blobMat;
    xVec3 handLoc[2];  ///< Where the hands were at the last trail step.
    float fadeTimer = 0.0f;
    float fadeDuration = 0.0f;
    float fadeRate = 0.0f;
    u32 vaporSound = 0;
    static_queue<slime_slice> slime;  ///< The newest first.
    xVec3 slimeOrigin;
    xVec3 slimeDir;
    float glowIntensity = 1.0f;
    zNPCLassoInfo lassoData;
    RwRaster* beamTexture = nullptr;

    explicit zNPCGrimwake(NpcType type);

    // The NPC (zNPCGrimwake.cpp).

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void SelfSetup() override;
    void ParseINI() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    void Render() override {}
    void Destroy() override;
    void RenderExtra() override;
    bool IsAlive() const override { return life > 0; }
    void Damage(NpcDamage, xBase*, const xVec3*) override {}
    void LassoNotify(LassoEvent event) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* goalObject) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return &lassoData; }
    bool LassoSetup() override;

    // The fight's flow (zNPCGrimwake.cpp).

    void start_fight();
    void set_life(s32 lives);
    void update_round();
    GoalId next_goal();
    float goal_delay() const;
    void decompose();

    // Movement and turning (grimwakeMotion.cpp).

    void update_move(float dt);
    void update_turn(float dt);
    bool turning() const;
    bool turning(float tolerance) const;
    void face_player() { facingPlayer = true; }
    void turn_to_face(const xVec3& point);
    void reset_speed();
    void halt(float deceleration);
    xVec3 random_orbit(const xVec3& from, float minAngle, float maxAngle) const;
    bool arrived() const;
    xVec3& get_center() const;
    xVec3 get_facing() const;
    xVec3 get_orbit() const;
    xVec3 boneLoc(Bone bone) const;

    // Appearance (grimwakeFade.cpp).

    void dissolve(float zoru);
    void coalesce(float zoru);
    void update_fade(float dt);
    void set_alpha(float a);
    void vanish();
    void reappear();
    void start_eye_glow();
    void stop_eye_glow() { eyeGlowOn = false; }
    void update_eye_glow(float dt);
    void start_hand_trail();
    void stop_hand_trail() { handTrailOn = false; }
    void update_hand_trail(float dt);
    void refresh_reticle();

    // Eye beams (grimwakeBeam.cpp).

    void start_beam();
    void stop_beam() { beamsOn = false; }
    void render_beam();
    xVec3 get_eye_loc(int eye) const;
    bool beamsHitPlayer(const xSphere& player) const;

    // Flames, waves and slime (grimwakeFlames.cpp).

    void start_flames();
    void stop_flames() { flamesOn = false; }
    void update_flames(float dt);
    void update_wave(wave_data& wave, float dt);
    void init_wave(wave_data& wave, const xVec3& lead, const xVec3& dir);
    void kill_wave(wave_data& wave);
    void add_spray(const xVec3& nose, float dt);
    void add_slime(const xVec3& point, float dt);
    void add_splash(const xVec3&, float) {}
    void update_slime(float dt);
    xVec3 get_splash_loc() const;
    void reset_blob_mat();
    bool wavesHitPlayer(const xSphere& player) const;
    bool snotHitsPlayer(const xSphere& player) const;
    bool slimeHitsPlayer(const xSphere& player) const;

    /// Whether any of its attacks touches the player this frame.
    bool check_player_damage() const;

private:
    void resetFight();
    void endDissolve();
    void endCoalesce();
};

/// The ghost's animation table, "zNPCGrimwake".
xAnimTable* ZNPC_AnimTable_Grimwake();

/// True when the segment `origin + dir * [t0, t1]` ends outside the circle, in x and z. Then `t`
/// is where it leaves it, or t0 when it starts outside.
bool clip_outside_circle(float& t, const xVec2& origin, const xVec2& dir, float t0, float t1,
                         const xVec2& center, float radius);
bool clip_outside_circle(float& t, const xVec3& origin, const xVec3& dir, float t0, float t1,
                         const xVec3& center, float radius);
