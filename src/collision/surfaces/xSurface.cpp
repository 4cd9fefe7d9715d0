/*
 * Keeps the scene's surfaces in one table, which xSurfaceInit must make first, as until then the
 * count is zero and every lookup gives null.
 */
#include "collision/surfaces/xSurface.h"

#include "foundation/memory/xMemMgr.h"

namespace {

xSurface* surfs = nullptr;
u16 nsurfs = 0;

}  // namespace

void xSurfaceInit(u16 count) {
    nsurfs = count;
    surfs = xMemNewArray<xSurface>(count);
    for (u16 index = 0; index < count; ++index) {
        // Lets a surface report the index that xSurfaceGetByIdx finds it by.
        surfs[index].idx = index;
    }
}

void xSurfaceSave(const xSurface* surface, xSerial* serial) {
    xBaseSave(surface, serial);
}

void xSurfaceLoad(xSurface* surface, xSerial* serial) {
    xBaseLoad(surface, serial);
}

u16 xSurfaceGetNumSurfaces() {
    return nsurfs;
}

xSurface* xSurfaceGetByIdx(u16 index) {
    return index < nsurfs ? &surfs[index] : nullptr;
}
