#pragma once

/// What a surface is like, how a contact finds its surface, and surface animation.

#include <string_view>

#include "collision/surfaces/xSurface.h"
#include "collision/surfaces/zSurfaceAsset.h"

struct xCollis;
struct xScene;

/// A flip-book of the textures that a group lists.
struct zSurfacePropTexAnim {
    TextureAnimMode mode = TextureAnimMode::Forward;
    float speed = 0.0f;       ///< Frames a second.
    float frame_zoru = 0.0f;  ///< The part of a frame that has gone by.
    u32 group_id = 0;
    s32 frame = 0;
    xBase* group = nullptr;
};

/// A moving transform of the texture coordinates. In the vectors x is U and y is V.
struct zSurfacePropUVAnim {
    UVAnimMode mode = UVAnimMode::Scroll;
    float rot = 0.0f;  ///< Degrees.
    float rot_speed = 0.0f;
    float zoru_u = 0.0f;  ///< The clocks of an oscillation.
    float zoru_v = 0.0f;
    xVec3 trans;
    xVec3 trans_speed;
    xVec3 scale;
    xVec3 scale_speed;
    xVec3 min;
    xVec3 max;
    xVec3 freq;
};

struct zSurfaceProps {
    zSurfAssetBase* asset = nullptr;
    Flags<SurfacePass> texture_anim_flags;  ///< The animations that run.
    zSurfacePropTexAnim texture_anim[surfacePassCount];
    Flags<SurfacePass> uv_anim_flags;
    zSurfacePropUVAnim uv_anim[surfacePassCount];
};

/// Builds the table from the scene's `SURF` assets, leaving out those that are too short.
void zSurfaceInit();
/// Builds one surface of the table from its asset. False, with the check named, when the asset is
/// damaged.
bool zSurfaceInit(xSurface* surface, const AssetView& asset);
void zSurfaceExit();
void zSurfaceSetup(xSurface* surface);
void zSurfaceResetSurface(xSurface* surface);
void zSurfaceSave(const xSurface* surface, xSerial* serial);
void zSurfaceLoad(xSurface* surface, xSerial* serial);
void zSurfaceUpdate(xBase* surface, xScene* scene, float dt);
void zSurfaceEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);

/// A scene has one mapper; a second is ignored.
void zSurfaceRegisterMapper(u32 assetID);
/// Takes this mapper in place of the scene's; a damaged one leaves the scene without.
void zSurfaceUseMapper(const AssetView& asset);

/// These never give null: the default surface answers when nothing else does.
xSurface* zSurfaceGetSurface(u32 key);
xSurface* zSurfaceGetSurface(const xCollis& contact);
xSurface* zSurfaceGetDefault();

/// Undoes whatever the last scene did to the default surface.
void zSurfaceResetDefault();

bool zSurfaceGetSlide(const xSurface* surface);
bool zSurfaceGetStep(const xSurface* surface);
bool zSurfaceGetMatchOrient(const xSurface* surface);
bool zSurfaceGetStandOn(const xSurface* surface);
bool zSurfaceGetSticky(const xSurface* surface);
u8 zSurfaceGetDamageType(const xSurface* surface);
bool zSurfaceGetDamagePassthrough(const xSurface* surface);
bool zSurfaceOutOfBounds(const xSurface& surface);
float zSurfaceGetOutOfBoundsDelay(const xSurface& surface);

/// In radians.
float zSurfaceGetSlideStartAngle(const xSurface* surface);
float zSurfaceGetSlideStopAngle(const xSurface* surface);

float zSurfaceGetFriction(const xSurface* surface);
s32 zSurfaceGetSlickness(const xSurface* surface);

/// `base` to the power of the friction.
float zSurfaceGetDamping(const xSurface* surface, float base);

inline constexpr int footstepTypeCount = 23;

/// The name that footstep sounds have for a type of ground; empty when there is no such type.
std::string_view zSurfaceGetName(int type);
