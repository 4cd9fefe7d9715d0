#pragma once

/// A group owns live particles and ages them. When the pool is empty it may rob a group of lower
/// priority, so that important effects keep appearing on a crowded screen.

#include "effects/particles/xPar.h"
#include "platform/base/Flags.h"

struct xParCmdTex;
struct xParGroup;
struct xParSys;

using xParRenderCB = void (*)(const xParSys* system, const xParGroup* group);

enum class ParGroupFlag : u8 {
    Initialised = 0x01,
    UsesPool = 0x02,  ///< Without it the group recycles its own dead list.
    NoAging = 0x04,
    NoBackToLife = 0x08,  ///< Only stored.
    NeverRobbed = 0x10,
};

struct xParGroup {
    xPar* liveHead = nullptr;  ///< The newest first.
    xPar* deadHead = nullptr;
    s32 liveCount = 0;
    bool hasLive = false;  ///< Cleared only by an animate step that starts without particles.
    bool active = true;    ///< Commands run only on an active group.
    bool visible = true;
    bool renderSkip = false;
    u8 priority = 0;
    Flags<ParGroupFlag> flags = {ParGroupFlag::Initialised, ParGroupFlag::UsesPool};
    u8 registrySlot = 0;
    xParGroup* next = nullptr;
    xParRenderCB render = nullptr;
    const xParCmdTex* textureGrid = nullptr;

    xParList particles() const { return {liveHead}; }
};

inline void xParGroupInit(xParGroup* group) {
    *group = {};
}

/// Only registered groups can be robbed. There is room for 255; any more work all the same.
void xParGroupRegister(xParGroup* group);
void xParGroupUnregister(xParGroup* group);

inline void xParGroupSetPriority(xParGroup* group, u8 priority) {
    group->priority = priority;
}

inline void xParGroupSetActive(xParGroup* group, bool active) {
    group->active = active;
}

inline void xParGroupSetVisibility(xParGroup* group, bool visible) {
    group->visible = visible;
}

inline void xParGroupSetAging(xParGroup* group, bool on) {
    group->flags.set(ParGroupFlag::NoAging, !on);
}

inline void xParGroupSetBack2Life(xParGroup* group, bool on) {
    group->flags.set(ParGroupFlag::NoBackToLife, !on);
}

/// A fresh particle at the front of the live list, or null when none can be had.
xPar* xParGroupAddPar(xParGroup* group);
void xParGroupAddParP(xParGroup* group, xPar* particle);
void xParGroupAddParToDeadList(xParGroup* group, xPar* particle);
void xParGroupKillPar(xParGroup* group, xPar* particle);
void xParGroupKillAllParticles(xParGroup* group);

/// Removes the dead, and steps the colour, size and life of the others.
void xParGroupAnimate(xParGroup* group, float dt);
