#pragma once

/// The cellar's prawn, a sub-boss. It stands in the middle of a dance floor and turns on the spot,
/// sweeping a sonic beam of glowing rings across the floor while the tiles light up in patterns of
/// its choosing. After each beam the floor marks a lane toward it, and while the lane is lit only
/// a bubble rolled down it hurts the prawn; each such hit costs one of its lives. Three spawners
/// that it owns release more enemies as its lives run out, and screens round the floor show its
/// face.
///
/// The fight starts on "NPC Fight On". The prawn tells the level of each lost life by sending
/// itself "NPC HP Decremented", and of its defeat by "Death".
///
/// Positions are in world units, times in seconds and angles in radians. Directions on the ground
/// are `xVec2`s of a world x and z.

#include "bosses/base/zNPCSubBoss.h"
#include "bosses/prawn/aquaBeam.h"
#include "bosses/prawn/prawnTweak.h"

class z_disco_floor;
struct zNPCSpawner;

struct zNPCPrawn : zNPCSubBoss {
    /// The floor's looks that the prawn asks for.
    enum class floor_state_enum : s32 { Safe, Begin, Beam, AimLane, Lane, Danger, Count };
    using range_type = prawn::range_type;

    static constexpr int spawnerCount = 3;
    static constexpr int maxScreens = 8;

    s32 life = 0;
    s32 round = 0;  ///< 0 to 2 while alive, 3 at the end.
    bool facePlayer = false;  ///< The wanted direction follows the player every frame.
    xVec2 wantedDir = {0.0f, 1.0f};
    z_disco_floor* floor = nullptr;
    zNPCSpawner* spawners[spawnerCount] = {};  ///< Null until a link names that spawner.
    floor_state_enum floorState = floor_state_enum::Safe;
    s32 patternIndex = 0;      ///< The lane or danger range chosen last.
    float dangerTimer = 0.0f;  ///< In the current danger pattern.
    float goalTime = 0.0f;     ///< Counted for the goals, which reset it.
    bool floorResetPending = false;
    bool fightActive = false;
    bool floorChangePending = false;
    floor_state_enum pendingFloorState = floor_state_enum::Safe;
    u32 pendingApplyCount = 0;  ///< The floor's change count at which it is applied.
    range_type pendingRange;
    float pendingTransitionDelay = 0.0f;
    float pendingStateDelay = 0.0f;
    float pitchSine = 0.0f;  ///< Of "beam.fire.pitch".
    float pitchCosine = 1.0f;
    float yawVel = 0.0f;  ///< Radians a second, signed.
    float yawAccel = 0.0f;
    float yawMaxVel = 0.0f;
    aqua_beam beam;
    xModelInstance* screens[maxScreens] = {};
    u32 screenCount = 0;

    explicit zNPCPrawn(NpcType type);

    // The NPC (zNPCPrawn.cpp).

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void SelfSetup() override;
    void ParseINI() override;
    void ParseLinks() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    void Render() override;
    void Destroy() override;
    bool IsAlive() const override { return life > 0; }
    void Damage(NpcDamage type, xBase* who, const xVec3* dir) override;
    void DuploNotice(SpawnerNotice notice, void* data) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* goalObject) override;

    // The fight's flow (zNPCPrawn.cpp).

    void start_fight();
    void set_life(s32 lives);
    void update_round();
    void decompose();
    void vanish();
    void reappear();
    void show_model();
    void hide_model();
    /// The round's value of a table that has one for each round.
    template <class T>
    T byRound(const T (&table)[prawn::roundCount]) const {
        return table[round];
    }

    // Turning and pushing (prawnMotion.cpp).

    bool turning() const;
    void update_turn(float dt);
    void update_animation();
    void repel_player();
    const xVec3& get_center() const;
    xVec3 get_facing() const;
    /// The way that a beam's hit knocks the player: up and away from the prawn.
    xVec3 get_away() const;

    // The spawners (zNPCPrawn.cpp).

    zNPCSpawner* make_spawner(int index);
    void add_child(xBase& object, int index);

    // The beam (prawnBeam.cpp).

    void update_beam(float dt);
    void check_player_damage();

    // The floor (prawnFloor.cpp).

    void set_floor_state(floor_state_enum state, bool immediate, bool force);
    void apply_pending();
    void update_floor(float dt);
    void get_floor_info(floor_state_enum state, range_type& range, float& transitionDelay,
                        float& stateDelay);

    // The close-up screens (prawnCloseup.cpp).

    void findScreens();
    void render_closeup();

private:
    void checkEmitBone();
    void fightFrame(float dt);
};

/// The prawn's animation table, "zNPCPrawn".
xAnimTable* ZNPC_AnimTable_Prawn();
