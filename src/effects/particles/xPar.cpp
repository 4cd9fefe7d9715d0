/*
 * Deals particles out of one fixed array through a linked free list, with links that live in the
 * particles themselves. xParMemInit must run before the first xParAlloc.
 */
#include "effects/particles/xPar.h"

std::array<xPar, parPoolSize> gParPool;
xPar* gParDead = nullptr;

void xParListPush(xPar*& head, xPar* particle) {
    particle->prev = nullptr;
    particle->next = head;
    if (head) {
        head->prev = particle;
    }
    head = particle;
}

void xParListRemove(xPar*& head, xPar* particle) {
    if (particle->prev) {
        particle->prev->next = particle->next;
    }
    if (particle->next) {
        particle->next->prev = particle->prev;
    }
    if (head == particle) {
        head = particle->next;
    }
    particle->prev = nullptr;
    particle->next = nullptr;
}

void xParMemInit() {
    gParDead = nullptr;
    for (xPar& particle : gParPool) {
        xParListPush(gParDead, &particle);
    }
}

xPar* xParAlloc() {
    xPar* const particle = gParDead;
    if (particle) {
        xParListRemove(gParDead, particle);
    }
    return particle;
}

// Mends the links of the neighbours on whatever list the particle is on, but moves no head except
// gParDead.
void xParFree(xPar* particle) {
    xParListRemove(gParDead, particle);
    xParListPush(gParDead, particle);
}
