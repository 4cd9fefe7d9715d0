/*
 * Keeps one manager for the whole program, created by the first Startup call and deleted by the
 * matching last Shutdown. It hands out brains from a pool made once and records them in a list.
 * Ending a scene destroys their goals through the factory and then empties that list. The free
 * functions for scenes and the factory use the manager unchecked, so they need Startup to have
 * run.
 */
#include "npc/brain/xBehaveMgr.h"

#include "npc/brain/xBehaveGoalSimple.h"
#include "npc/brain/xPsyche.h"
#include "platform/base/report.h"

namespace {

constexpr u32 memoryTag = fourCC("BMGR");
constexpr s32 maxPsyches = 250;
constexpr s32 maxGoalTypes = 250;

int g_modinit = 0;
xBehaveMgr* g_behavmgr = nullptr;

}  // namespace

void xBehaveMgr::Startup(s32 psycheCapacity, s32 goalTypeCapacity) {
    goalFactory = new (memoryTag, nullptr) xFactory(goalTypeCapacity);
    RegBuiltIn();
    XOrdInit(&psylist, psycheCapacity, false);
    psypool = xMemNewArray<xPsyche>(psycheCapacity);
}

xBehaveMgr::~xBehaveMgr() {
    delete goalFactory;
}

void xBehaveMgr::RegBuiltIn() {
    xGoalSimple_RegisterTypes(goalFactory);
}

xPsyche* xBehaveMgr::Subscribe(xBase* owner) {
    if (psylist.cnt >= psylist.max) {
        reportFatal("a scene may have no more than %d NPCs that think", psylist.max);
    }
    xPsyche* psyche = &psypool[psylist.cnt];
    XOrdAppend(&psylist, psyche);
    // The slot may have served an earlier scene, so it is wiped before it gets its owner.
    psyche->FreshWipe();
    psyche->SetOwner(owner, nullptr);
    return psyche;
}

void xBehaveMgr::UnSubscribe(xPsyche* psyche) {
    psyche->KillBrain(goalFactory);
    XOrdRemove(&psylist, psyche);
}

void xBehaveMgr::SceneReset() {
    for (xPsyche* psyche : psylist) {
        psyche->Amnesia(false);
    }
}

void xBehaveMgr::SceneFinish() {
    // The goals' memory is about to go, so the factory must not be left with any on its list.
    for (xPsyche* psyche : psylist) {
        psyche->KillBrain(goalFactory);
    }
    // The next scene draws from the start of the pool again.
    XOrdReset(&psylist);
}

void xBehaveMgr_Startup() {
    if (g_modinit++ == 0) {
        g_behavmgr = new (memoryTag, nullptr) xBehaveMgr();
        g_behavmgr->Startup(maxPsyches, maxGoalTypes);
    }
}

void xBehaveMgr_Shutdown() {
    // Calls beyond the matching one are ignored, so the count does not go below 0.
    if (g_modinit > 0 && --g_modinit == 0) {
        delete g_behavmgr;
        g_behavmgr = nullptr;
    }
}

xBehaveMgr* xBehaveMgr_GetSelf() {
    return g_behavmgr;
}

xFactory* xBehaveMgr_GoalFactory() {
    return g_behavmgr->GetFactory();
}

void xBehaveMgr_ScenePrepare() {
    g_behavmgr->ScenePrepare();
}

void xBehaveMgr_SceneReset() {
    g_behavmgr->SceneReset();
}

void xBehaveMgr_SceneFinish() {
    g_behavmgr->SceneFinish();
}
