#pragma once

#include "world/events/xBase.h"

struct zSurfaceProps;

enum class SurfaceKind : u32 {
    Plain = 0,
    Entity = 1,
    Interface = 3,  ///< Animates even while the game is paused.
};

enum class SurfaceState : u8 { On, Off };

/// A scene object that gives collision geometry its physical and visual character.
struct xSurface : xBase {
    u32 idx = 0;  ///< Its place in the scene's table.
    SurfaceKind kind = SurfaceKind::Plain;
    xBase* owner = nullptr;  ///< The entity or interface element.
    float friction = 0.0f;
    SurfaceState state = SurfaceState::On;  ///< Callers ignore the properties while it is off.
    zSurfaceProps* props = nullptr;

    bool isOn() const { return state == SurfaceState::On; }
};

/// `kind` is taken, so surfaces have a cast of their own.
template <>
inline xSurface* objectCast<xSurface>(xBase* object) {
    return object && object->baseType == BaseType::Surface ? static_cast<xSurface*>(object)
                                                           : nullptr;
}

/// Makes the scene's table of surfaces.
void xSurfaceInit(u16 count);
inline void xSurfaceExit() {}
inline void xSurfaceReset(xSurface*) {}

void xSurfaceSave(const xSurface* surface, xSerial* serial);
void xSurfaceLoad(xSurface* surface, xSerial* serial);

u16 xSurfaceGetNumSurfaces();

/// Null when the table has no such record.
xSurface* xSurfaceGetByIdx(u16 index);
