/*
 * Sets up the particle memory on the first init only, and hands init, update and render on to the
 * platform layer.
 */
#include "effects/particles/xParMgr.h"

#include "effects/particles/iParMgr.h"
#include "effects/particles/xPar.h"

namespace {

bool sParMgrInit = false;

}  // namespace

void xParMgrInit() {
    if (sParMgrInit) {
        xParMgrKillAllParticles();
    } else {
        xParMemInit();
        sParMgrInit = true;
    }
    iParMgrInit();
}

void xParMgrUpdate(float dt) {
    iParMgrUpdate(dt);
}

void xParMgrRender() {
    iParMgrRender();
}

void xParMgrKillAllParticles() {}
