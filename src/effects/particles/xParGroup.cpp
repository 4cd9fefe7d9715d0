/*
 * Moves particles between a group's live list, its own dead list and the shared pool, and steps
 * the live ones each frame. A pool group allocates from the pool and frees to it; another group
 * can only reuse what was put on its dead list before. When the pool is empty, a table of
 * registered groups is searched for one to rob, so a group must leave the table before its memory
 * goes.
 */
#include "effects/particles/xParGroup.h"

#include <algorithm>

namespace {

std::array<xParGroup*, 255> sParGroupRegTable = {};

// The priority must be strictly lower, so groups of equal priority do not rob each other.
bool mayRob(const xParGroup& robber, const xParGroup* victim) {
    return victim && victim->flags.has(ParGroupFlag::UsesPool) &&
           !victim->flags.has(ParGroupFlag::NeverRobbed) && victim->priority < robber.priority &&
           victim->liveHead;
}

xPar* takeFromPool(const xParGroup& group) {
    if (!gParDead) {
        const auto victim = std::ranges::find_if(
            sParGroupRegTable, [&](const xParGroup* other) { return mayRob(group, other); });
        if (victim != sParGroupRegTable.end()) {
            // Robs the first match in table order, not the lowest priority. The victim uses the
            // pool, so its newest particle is freed there for the allocation below.
            xParGroupKillPar(*victim, (*victim)->liveHead);
        }
    }
    return xParAlloc();
}

xPar* takeFromDeadList(xParGroup& group) {
    xPar* const particle = group.deadHead;
    if (particle) {
        xParListRemove(group.deadHead, particle);
    }
    return particle;
}

void stepColor(xPar& particle, float dt) {
    std::array<u8, 4> bytes;
    for (std::size_t channel = 0; channel < bytes.size(); ++channel) {
        const float value = particle.colorRate[channel] * dt + particle.exactColor[channel];
        // In this order, so that NaN gives 0.
        particle.exactColor[channel] = std::min(std::max(0.0f, value), xPar::fullColor);
        // The cast drops the fraction, which exactColor keeps: a rate of 30 with steps of 1/60 s
        // adds 0.5 a step, and a byte alone would stay where it was.
        bytes[channel] = static_cast<u8>(particle.exactColor[channel]);
    }
    particle.color = {bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace

void xParGroupRegister(xParGroup* group) {
    const auto slot = std::ranges::find(sParGroupRegTable, nullptr);
    if (slot != sParGroupRegTable.end()) {
        *slot = group;
        group->registrySlot = static_cast<u8>(slot - sParGroupRegTable.begin());
    }
}

void xParGroupUnregister(xParGroup* group) {
    // A group that found no slot still has slot 0, which may belong to another group.
    if (sParGroupRegTable[group->registrySlot] == group) {
        sParGroupRegTable[group->registrySlot] = nullptr;
        group->registrySlot = 0;
    }
}

xPar* xParGroupAddPar(xParGroup* group) {
    xPar* const particle =
        group->flags.has(ParGroupFlag::UsesPool) ? takeFromPool(*group) : takeFromDeadList(*group);
    if (particle) {
        xParInit(particle);
        xParGroupAddParP(group, particle);
    }
    return particle;
}

void xParGroupAddParP(xParGroup* group, xPar* particle) {
    xParListPush(group->liveHead, particle);
    ++group->liveCount;
    group->hasLive = true;
}

void xParGroupAddParToDeadList(xParGroup* group, xPar* particle) {
    xParListPush(group->deadHead, particle);
}

void xParGroupKillPar(xParGroup* group, xPar* particle) {
    xParListRemove(group->liveHead, particle);
    --group->liveCount;
    if (group->flags.has(ParGroupFlag::UsesPool)) {
        xParFree(particle);
    } else {
        xParGroupAddParToDeadList(group, particle);
    }
}

void xParGroupKillAllParticles(xParGroup* group) {
    while (group->liveHead) {
        xParGroupKillPar(group, group->liveHead);
    }
}

void xParGroupAnimate(xParGroup* group, float dt) {
    const float aging = group->flags.has(ParGroupFlag::NoAging) ? 0.0f : dt;
    if (!group->liveHead) {
        group->hasLive = false;
    }
    for (xPar *particle = group->liveHead, *next; particle; particle = next) {
        // Read first, because killing the particle moves it to another list.
        next = particle->next;
        if (particle->life < 0.0f) {
            xParGroupKillPar(group, particle);
            continue;
        }
        stepColor(*particle, dt);
        particle->size += particle->sizeRate * dt;
        particle->life -= aging;
    }
}
