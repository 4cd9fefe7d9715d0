#pragma once

/// Flickering electric arcs between two points, out of a pool of 48 for the scene.

#include <array>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

enum class LightningType : u32 {
    Line,      ///< A chain of points that jitter.
    Rotating,  ///< They also circle about the axis.
    Zeus,      ///< Every second one is thrown aside.
    Func,      ///< A smooth, writhing curve, drawn as two crossed ribbons.
};

inline constexpr const char* lightning_type_names[] = {"Line", "Rotating", "Zeus", "Func"};

enum class LightningFlag : u32 {
    Active = 0x1,
    Sparks = 0x2,
    Reserved = 0x4,   ///< Set by some NPC presets; the service gives it no meaning.
    RotScalar = 0x8,  ///< The circling is `rotRadius` wide in the middle, and nothing at the ends.
    NoTimer = 0x10,
    Arc = 0x20,
    Visible = 0x40,
    PointArrays = 0x80,
    Keep = 0x100,      ///< When its time is up it is hidden, and stays its owner's.
    Vertical = 0x200,  ///< Widened along world up, not across the view.
    TaperAtEnd = 0x400,
    TaperAtStart = 0x800,
    NoFadeOut = 0x1000,
};

inline constexpr int maxLightningPoints = 16;

/// What a bolt is made from. The points are copied.
struct _tagLightningAdd {
    LightningType type = LightningType::Line;
    float setupDegrees = 0.0f;  ///< Rotating: from one point to the next.
    float moveDegrees = 0.0f;   ///< Rotating: per second.
    float rotRadius = 0.0f;
    const xVec3* start = nullptr;  ///< With `PointArrays`, all but the last `endPoints` points.
    const xVec3* end = nullptr;    ///< With `PointArrays`, those last points.
    s16 totalPoints = 0;           ///< 2 to 16. A Func bolt has none.
    s16 endPoints = 0;
    float time = 0.0f;  ///< Seconds.
    float arcHeight = 0.0f;
    float thickness = 0.0f;
    iColor_tag color;
    float randRadius = 0.0f;  ///< Multiplied by the frame's time.
    Flags<LightningFlag> flags;

    // The throw of a Zeus bolt.
    float normalOffset = 0.0f;
    float backOffset = 0.0f;
    float sideOffset = 0.0f;
};

/// The body of a Line, Rotating or Zeus bolt.
struct LightningChain {
    std::array<xVec3, maxLightningPoints> basePoints;
    std::array<xVec3, maxLightningPoints> points;  ///< As drawn.
    int totalPoints = 0;
    int endPoints = 0;
    float arcHeight = 0.0f;
    xVec3 normal;
    std::array<float, maxLightningPoints> halfWidths = {};
    std::array<float, maxLightningPoints> degrees = {};
    float moveDegrees = 0.0f;
    float rotRadius = 0.0f;
    float randRadius = 0.0f;
    float normalOffset = 0.0f;
    float backOffset = 0.0f;
    float sideOffset = 0.0f;
};

/// The body of a Func bolt: two stretches of one shared random function, sliding opposite ways.
struct LightningCurve {
    xVec3 start;
    xVec3 end;
    xVec3 direction;
    float length = 0.0f;
    float scale = 0.0f;
    float thickness = 0.0f;
    std::array<float, 2> phases = {};
    float span = 0.0f;  ///< Of the function's parameter, from start to end.
    float arcHeight = 0.0f;
    xVec3 arcNormal;
};

/// Owners may change its flags, colour and widths.
struct zLightning {
    LightningType type = LightningType::Line;
    Flags<LightningFlag> flags;
    LightningChain chain;
    LightningCurve curve;
    iColor_tag color;
    float timeLeft = 0.0f;
    float totalTime = 0.0f;
};

/// After the scene's objects exist.
void zLightningInit();

/// Null when all are in use. The record is another's once the bolt has died or been killed.
zLightning* zLightningAdd(const _tagLightningAdd& description);
void zLightningModifyEndpoints(zLightning* bolt, const xVec3* start, const xVec3* end);
void zLightningShow(zLightning* bolt, bool show);
void zLightningKill(zLightning* bolt);

void zLightningUpdate(float dt);
void zLightningRender();
