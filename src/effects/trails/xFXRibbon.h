#pragma once

/// A textured trail behind a moving point. The owner inserts joints; the ribbon ages, draws and
/// drops them by itself. All ribbons of a scene share 4,096 joints.
///
///     wake.init("Wake", "Missile");
///     wake.cfg.life = 0.5f;
///     wake.refresh_config();
///     wake.set_texture("wake");
///     wake.set_curve(wakeCurve);
///     ...
///     wake.insert(tail, frame.right, 1.0f, 1.0f);

#include <span>

#include "effects/containers/tier_queue.h"
#include "platform/kit/types.h"

enum class RibbonJointFlag : u32 {
    Break = 0x00001,  ///< Nothing joins it to the joint inserted before it.

    // The ribbon's own.
    FromAngle = 0x10000,
    NormalPending = 0x20000,
};

class xFXRibbon {
public:
    /// Call `refresh_config` after changing it.
    struct config {
        float life = 0.0f;  ///< Of a joint, in seconds.
        RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
        RwBlendFunction destBlend = RwBlendFunction::InvSrcAlpha;
        float pivot = 0.0f;  ///< The share of the width that lies on the normal's side.
    };

    struct curve_node {
        float zoru;  ///< Share of the life, rising from 0 to 1.
        iColor_tag color;
        float width;
    };

    struct joint_data {
        Flags<RibbonJointFlag> flags;
        u32 birth = 0;  ///< On the ribbon's clock.
        xVec3 position;
        xVec3 normal;  ///< The width is laid along it.
        float angle = 0.0f;
        float widthScale = 0.0f;
        float alphaScale = 0.0f;
    };

    static tier_queue_allocator joint_alloc;

    config cfg;

    /// Once a scene. A ribbon without a life gets the default configuration.
    void init(const char* name = nullptr, const char* debugGroup = nullptr);
    void init(int /*maxJoints*/, const char* name) { init(name); }

    void set_default_config();
    void refresh_config();

    /// At least two nodes, which the owner keeps alive.
    void set_curve(std::span<const curve_node> nodes) { curve_ = nodes; }

    void set_texture(const char* name);
    void set_texture(u32 id);
    void set_texture(RwTexture* texture);
    void set_raster(RwRaster* raster);

    void insert(const xVec3& position, const xVec3& normal, float widthScale, float alphaScale,
                Flags<RibbonJointFlag> flags = {});

    /// The normal will be square to the trail, turned about it by `angle`.
    void insert(const xVec3& position, float angle, float widthScale, float alphaScale,
                Flags<RibbonJointFlag> flags = {});

    void clear() { joints_.clear(); }
    bool visible() const { return !joints_.empty(); }
    bool need_update() const { return visible(); }

    /// The newest first.
    const tier_queue<joint_data>& joints() const { return joints_; }

    /// Seconds.
    float get_age(const joint_data& joint) const;

    // For the list of active ribbons.

    void update(float dt);
    void start_render() const;
    void render();

    /// Orders ribbons by their render states: negative, 0 or positive.
    int render_compare(const xFXRibbon& other) const;

private:
    struct JointLook {
        iColor_tag color;
        float width;
    };

    void add(const joint_data& joint);
    void dropOldJoints();
    void activate();
    void deactivate();
    void render_strip(u32 oldest, u32 count);
    void refresh_joint(u32 index);
    JointLook eval_joint(const joint_data& joint);

    bool activated_ = false;
    RwRaster* raster_ = nullptr;
    tier_queue<joint_data> joints_;
    std::span<const curve_node> curve_;
    std::size_t curveCursor_ = 0;
    float inverseLife_ = 0.0f;
    u32 clock_ = 0;  ///< Whole milliseconds.
    u32 lifeMilliseconds_ = 0;
};

/// Before the scene's objects are made.
void xFXRibbonSceneEnter();
void xFXRibbonUpdate(float dt);
void xFXRibbonRender();
