#pragma once

/// A dance floor whose tiles light up in a sequence of patterns, and hurt while they are lit. The
/// tiles are simple objects of the scene, which it finds by name, switches and draws.

#include <string_view>

#include "foundation/math/shapes.h"
#include "world/events/xBase.h"
#include "world/objects/zDiscoFloorAsset.h"

struct xScene;
struct zEntSimpleObj;

class z_disco_floor : public xBase {
public:
    static constexpr BaseType kind = BaseType::DiscoFloor;

    struct tile_data {
        bool culled = false;
        zEntSimpleObj* ent = nullptr;  ///< Null when the scene lacks it.
        xSphere sphere;
    };

    // For all floors of the scene.
    static void init();
    static void post_setup() {}
    static void destroy();
    static void render_all();
    static void effects_render_all();

    /// False for an asset without states, or with an offset that leads outside it.
    bool load(AssetView view);
    void setup();
    void reset();
    void update(xScene* scene, float dt);

    /// A floor that is not enabled stands still and is not drawn.
    void enable() { enabled = tileCount != 0; }
    void disable() { enabled = false; }

    /// Unless `atOnce`, the change passes through a transition.
    void set_state(u32 wanted, bool atOnce);
    void set_state_range(s32 low, s32 high, bool atOnce);
    void set_transition_delay(float seconds) { transition_delay = seconds; }
    void set_state_delay(float seconds) { state_delay = seconds; }

    bool enabled = false;
    bool culled = false;  ///< Too far away, or off the screen.
    bool glowCulled = false;
    u32 tileCount = 0;
    std::span<tile_data> tiles[TileLookCount];
    xSphere bound;

    u32 minState = 0;
    u32 maxState = 0;
    u32 state = 0;
    u32 nextState = 0;     ///< Differs from `state` during a transition.
    u32 stateCounter = 0;  ///< Changes since the last reset.
    float transition_delay = 0.0f;
    float state_delay = 0.0f;
    float glowFade = 0.0f;  ///< 1 nearby, 0 far away.

private:
    // zDiscoFloor.cpp
    void beginChange(u32 to);
    void completeChange();
    float update_transition(float dt);
    void update_state(float dt);
    void refresh_state();
    void play_sound();

    // zDiscoFloorTiles.cpp
    void find_tiles();
    void refresh_spheres();
    void refresh_bound();
    void refresh_cull_dist();
    void set_object_state(u32 index, TileLook look);
    void distance_cull();
    void updatePulse(float dt);
    void render(TileLook look);
    void effects_render(TileLook look) const;

    z_disco_floor_asset* asset = nullptr;
    std::string_view prefixes[TileLookCount];
    std::span<const u8*> patterns;
    std::span<u8> values;  ///< A pattern whose random tiles have been drawn.
    std::span<u8> nextValues;

    float transitionTimer = 0.0f;
    float stateTimer = 0.0f;
    float pulse_phase = 0.0f;
    float glow[TileLookCount] = {};
    float glow_dist = 0.0f;
    float drawDist = 0.0f;
    float soundTimer = 0.0f;
    s32 note = 0;  ///< Its place in the tune; below 0 it improvises.
};
