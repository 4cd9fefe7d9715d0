/// What a surface is like, and the default surface, which also answers for one without properties.

#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMath.h"

namespace {

// Kept constant and apart from sDef_surf_asset, so that there is always an untouched copy to
// restore from and to answer for surfaces without properties.
constexpr zSurfAssetBase plainAsset = [] {
    zSurfAssetBase asset{};
    asset.slideStart = 20;
    asset.slideStop = 10;
    asset.friction = 1.0f;
    asset.outOfBoundsDelay = -1.0f;
    return asset;
}();

constexpr zSurfaceProps plainProps(zSurfAssetBase* asset) {
    zSurfaceProps props;
    props.asset = asset;
    return props;
}

constexpr xSurface plainSurface(zSurfaceProps* props) {
    xSurface surface;
    surface.friction = 1.0f;
    surface.props = props;
    return surface;
}

// These three can change during a scene and point to one another: the surface to its properties,
// and those to the asset. Constant initialization makes them ready before any code runs.
constinit zSurfAssetBase sDef_surf_asset = plainAsset;
constinit zSurfaceProps sDef_surf_props = plainProps(&sDef_surf_asset);
constinit xSurface sDef_surf = plainSurface(&sDef_surf_props);

constexpr std::string_view footstepNames[footstepTypeCount] = {
    "DEFAULT", "TILE",         "CARPET",     "SHORTGRASS", "LONGGRASS", "GRAVEL",   "DIRT", "MUD",
    "THORNS",  "METAL",        "SHEETMETAL", "CONCRETE",   "MARBLE",    "STONE",    "WOOD", "SNOW",
    "ICE",     "SHALLOWWATER", "DEEPWATER",  "ZIV",        "SPECIAL1",  "DeepAcid", "NONE",
};

// Each getter that reads the asset goes through here. Properties that are present must have their
// asset set, as that pointer is not checked.
const zSurfAssetBase& assetOf(const xSurface* surface) {
    return surface->props ? *surface->props->asset : plainAsset;
}

}  // namespace

xSurface* zSurfaceGetDefault() {
    return &sDef_surf;
}

// Writes over the same three objects, so pointers already obtained from zSurfaceGetDefault stay
// valid.
void zSurfaceResetDefault() {
    sDef_surf_asset = plainAsset;
    sDef_surf_props = plainProps(&sDef_surf_asset);
    sDef_surf = plainSurface(&sDef_surf_props);
}

bool zSurfaceGetSlide(const xSurface* surface) {
    return assetOf(surface).physicsFlags.has(SurfacePhysicsFlag::Slide);
}

bool zSurfaceGetStep(const xSurface* surface) {
    return assetOf(surface).physicsFlags.has(SurfacePhysicsFlag::Step);
}

bool zSurfaceGetMatchOrient(const xSurface* surface) {
    return assetOf(surface).physicsFlags.has(SurfacePhysicsFlag::MatchOrientation);
}

bool zSurfaceGetStandOn(const xSurface* surface) {
    // The flag forbids standing, so a surface without it can be stood on.
    return !assetOf(surface).physicsFlags.has(SurfacePhysicsFlag::NoStand);
}

bool zSurfaceGetSticky(const xSurface* surface) {
    return assetOf(surface).sticky != 0;
}

u8 zSurfaceGetDamageType(const xSurface* surface) {
    return assetOf(surface).damageType;
}

bool zSurfaceGetDamagePassthrough(const xSurface* surface) {
    return assetOf(surface).damageFlags.has(SurfaceDamageFlag::PassThrough);
}

bool zSurfaceOutOfBounds(const xSurface& surface) {
    return assetOf(&surface).physicsFlags.has(SurfacePhysicsFlag::OutOfBounds);
}

float zSurfaceGetOutOfBoundsDelay(const xSurface& surface) {
    return assetOf(&surface).outOfBoundsDelay;
}

float zSurfaceGetSlideStartAngle(const xSurface* surface) {
    // The record holds whole degrees in a byte; the plain 20 becomes about 0.349 radians.
    return degreesToRadians(assetOf(surface).slideStart);
}

float zSurfaceGetSlideStopAngle(const xSurface* surface) {
    return degreesToRadians(assetOf(surface).slideStop);
}

float zSurfaceGetFriction(const xSurface* surface) {
    // Read from the surface and not from its asset, so a change made during play counts until the
    // surface is reset.
    return surface->friction;
}

s32 zSurfaceGetSlickness(const xSurface* surface) {
    // The inverse of the friction, cut to a whole number: 0.3 gives 3, and 2 gives 0. Zero
    // friction takes the huge stand-by value, which is then held within the integer's range.
    return saturate<s32>(divideOr(1.0f, surface->friction, hugeFloat));
}

float zSurfaceGetDamping(const xSurface* surface, float base) {
    // Friction 1 gives the base itself and friction 0 gives 1, which damps nothing. A base of 0.9
    // with friction 2 gives 0.81.
    return xpow(base, surface->friction);
}

std::string_view zSurfaceGetName(int type) {
    return type >= 0 && type < footstepTypeCount ? footstepNames[type] : "";
}
