#pragma once

/// Particle emitters and their properties, as they lie on the disc. The game writes to both.

#include "effects/emitters/xParInterp.h"
#include "world/events/xBaseAsset.h"

enum class ParEmitterFlag : u8 {
    On = 0x01,
    CullByDistance = 0x02,
    AddSourceMotion = 0x08,
    OnlyWhileSourceVisible = 0x10,
};

/// Where particles start. The comments name the record of the parameters.
enum class EmitterShape : u8 {
    Point,
    CircleEdge,          ///< xPECircle
    Circle,              ///< xPECircle
    RectEdge,            ///< xPERect. Only its four corners.
    Rect,                ///< xPERect
    Line,                ///< xPELine
    Object,              ///< xPEObject: inside a volume, or on an entity's vertices.
    SphereEdge,          ///< xPESphere
    Sphere,              ///< xPESphere
    OffsetPoint,         ///< xPEOffsetPoint
    UpperSphereEdge,     ///< xPESphere
    LowerSphereEdge,     ///< xPESphere
    CylinderEdge,        ///< xPECylinder
    OrientedCircleEdge,  ///< xPECircle
    OrientedCircle,      ///< xPECircle
    EntityBone,          ///< xPEEntBone
    EntityBound,         ///< xPEEntBound
};

struct xPECircle {
    be<float> radius;
    be<float> radialSpeed;
    be<xVec3> axis;  ///< Of an oriented circle.
};

struct xPERect {
    be<float> halfWidth;
    be<float> halfDepth;
};

/// In the world, wherever the emitter is.
struct xPELine {
    be<xVec3> start;
    be<xVec3> end;
    be<float> jitter;
};

struct xPEObject {
    be<u32> id;
};

struct xPESphere {
    be<float> radius;
};

struct xPEOffsetPoint {
    be<xVec3> offset;  ///< With a source entity, a point of its model that follows the skin.
};

struct xPECylinder {
    be<float> height;
    be<float> radius;
    be<float> radialSpeed;
};

enum class EmitBoneFlag : u8 {
    TurnVelocity = 0x01,
    LocalOffset = 0x02,
    FixedHeight = 0x04,  ///< The offset's y is a height in the world.
};

/// How particles scatter about a bone. Planes are named by the bone's axes, or by the world's.
enum class BoneScatter : u8 {
    None,
    Ball,
    WorldDisc,
    UpAtDisc,
    RightAtDisc,
    RightUpDisc,
    Shell,
    WorldRing,
    UpAtRing,
    RightAtRing,
    RightUpRing,
};

struct xPEEntBone {
    be<Flags<EmitBoneFlag>> flags;
    BoneScatter scatter = BoneScatter::None;
    u8 bone = 0;  ///< 0 is the model's frame.
    u8 unused = 0;
    be<xVec3> offset;
    be<float> radius;
    be<float> outwardSpeed;  ///< Per unit of distance from the centre.
};

enum class EmitBoundFlag : u8 { TurnVelocity = 0x01 };

struct xPEEntBound {
    be<Flags<EmitBoundFlag>> flags;
    u8 onSurface = 0;
    u8 unused[2] = {};
    be<float> expansion;
    be<float> outwardSpeed;  ///< Per unit of distance from the centre.
};

/// Any other number culls the near ones too.
enum class ParCullMode : u32 { Nearer = 0, Farther = 3 };

/// A `PARE` asset. The links follow.
struct xParEmitterAsset : xBaseAsset {
    be<Flags<ParEmitterFlag>> flags;
    EmitterShape shape = EmitterShape::Point;
    u8 unused[2] = {};
    be<u32> propID;
    u8 shapeData[28] = {};
    be<u32> sourceID;  ///< An entity, a move point or a group to emit from, or 0 for `pos`.
    be<xVec3> pos;
    be<xVec3> vel;                ///< Per second.
    be<float> velAngleVariation;  ///< Radians, from one extreme to the other.
    be<ParCullMode> cullMode;
    be<float> cullDist2;

    template <class Shape>
    Shape& shapeAs() {
        static_assert(sizeof(Shape) <= sizeof shapeData && alignof(Shape) == 1);
        return *reinterpret_cast<Shape*>(shapeData);
    }

    template <class Shape>
    const Shape& shapeAs() const {
        return *reinterpret_cast<const Shape*>(shapeData);
    }
};
static_assert(sizeof(xParEmitterAsset) == 84);

/// A `PARP` asset: how many particles there are, and how they look. Emitters may share one.
struct xParEmitterPropsAsset : xBaseAsset {
    be<u32> systemID;
    be<xParInterp> rate;  ///< Per second. Its period is that of the emitter's clock.
    be<xParInterp> life;
    be<xParInterp> sizeBirth;
    be<xParInterp> sizeDeath;
    be<xParInterp> colorBirth[4];  ///< Red, green, blue and alpha, from 0 to 255.
    be<xParInterp> colorDeath[4];
    be<xParInterp> spare[2];
    be<xVec3> vel;  ///< Written by custom emission, and never read.
    u8 unused[8] = {};
};
static_assert(sizeof(xParEmitterPropsAsset) == 312);

/// Which of the custom settings override the emitter's own.
enum class ParCustomFlag : u32 {
    ThisCallOnly = 0x0001,  ///< Without it the overrides stay in the assets.
    Life = 0x0002,
    SizeBirth = 0x0004,
    SizeDeath = 0x0008,
    Rate = 0x0010,  ///< The emitter keeps its own rate mode.
    VelocityAngle = 0x0040,
    Position = 0x0100,
    Velocity = 0x0200,
    ColorBirth = 0x0400,
    ColorDeath = 0x0800,
    Radius = 0x1000,  ///< Of circles and spheres.
    EmitObject = 0x2000,
};

/// Custom settings as shrapnel assets hold them.
struct xParEmitterCustomSettingsAsset {
    xParEmitterPropsAsset props;
    be<Flags<ParCustomFlag>> flags;
    be<u32> unused1;
    be<xVec3> pos;
    be<xVec3> vel;
    be<float> velAngleVariation;
    be<u32> unused2;
    be<float> radius;
    be<u32> unused3;
    be<u32> emitObjectSlot;
};
static_assert(sizeof(xParEmitterCustomSettingsAsset) == 364);
