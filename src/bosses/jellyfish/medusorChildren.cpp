/// The small jellyfish that the boss owns, and how it brings them into play.

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "packages/xST.h"
#include "platform/base/report.h"

using medusor::tweak;

namespace {

// add_child() relies on this test before it casts an NPC to zNPCJelly, so a type added here must
// be of that class.
bool isJellyfish(const zNPCCommon& npc) {
    const NpcType type = npc.SelfType();
    return type == NpcType::JellyPink || type == NpcType::JellyBlue;
}

}  // namespace

// Objects that aren't NPCs are ignored without a report. This test must come first, because the
// cast below depends on it.
void zNPCMedusor::add_child(xBase* object, u8 wave) {
    if (object->baseType != BaseType::Npc) {
        return;
    }
    const char* package = xSTPackageOf(id);
    auto& npc = static_cast<zNPCCommon&>(*object);
    if (!isJellyfish(npc)) {
        reportProblem(
            "%s: the jellyfish boss %08X owns the NPC %08X, which is no jellyfish; it is "
            "passed over",
            package, id, npc.id);
        return;
    }
    if (childrenSize >= maxChildren) {
        reportProblem(
            "%s: the jellyfish boss %08X owns more than %d jellyfish; %08X is passed over", package,
            id, maxChildren, npc.id);
        return;
    }
    init_child(children[childrenSize++], &static_cast<zNPCJelly&>(npc), wave);
}

// A child starts out active, and spawn_children() picks only inactive ones, so it must be disabled
// once before it can be spawned.
void zNPCMedusor::init_child(ChildData& child, zNPCJelly* npc, u8 wave) {
    child.npc = npc;
    child.wave = wave;
    child.active = true;
}

void zNPCMedusor::disable_child(ChildData& child) {
    // The flag keeps a child that is already out of play from being killed again.
    if (child.active) {
        child.npc->JellyKill();
        child.active = false;
    }
}

void zNPCMedusor::enable_child(ChildData& child) {
    child.active = true;
}

void zNPCMedusor::disableChildren() {
    for (u32 index = 0; index < childrenSize; ++index) {
        disable_child(children[index]);
    }
}

// Counts every child of the wave, whether or not it is in play.
s32 zNPCMedusor::count_children(s32 wave) const {
    s32 count = 0;
    for (u32 index = 0; index < childrenSize; ++index) {
        count += children[index].wave == wave ? 1 : 0;
    }
    return count;
}

void zNPCMedusor::spawn_children(s32 wave, s32 count) {
    std::vector<u32> waiting;
    for (u32 index = 0; index < childrenSize; ++index) {
        if (children[index].wave == wave && !children[index].active) {
            waiting.push_back(index);
        }
    }
    const s32 candidates = static_cast<s32>(waiting.size());
    // Never more than are waiting, so the loop always has an inactive child left to find. With
    // none waiting it doesn't run, which also avoids a remainder by zero.
    s32 left = std::min(count, candidates);
    while (left > 0) {
        // The C library's generator, which nothing else seeds, so that runs repeat.
        ChildData& child = children[waiting[static_cast<u32>(std::rand() % candidates)]];
        // Already picked in this call, so draw again without counting it.
        if (child.active) {
            continue;
        }
        enable_child(child);
        // The angle steps by a full turn divided by the number waiting, not the number spawned.
        // With 4 waiting and 2 wanted, they appear at pi and pi/2.
        move_to_spawn_position(*child.npc,
                               twoPi * static_cast<float>(left) / static_cast<float>(candidates));
        --left;
    }
}

void zNPCMedusor::move_to_spawn_position(zNPCJelly& npc, float angle) {
    xVec3 place = get_center();
    place.y += tweak.spawn.voffset + (medusor::randomUnit() - 0.5f);
    place.x += tweak.spawn.hoffset * std::cos(angle);
    place.z += tweak.spawn.hoffset * std::sin(angle);
    npc.Reset();
    // Comes after Reset(), so that the reset can't undo the place and fall given here.
    npc.JellySpawn(place, tweak.spawn.fall_zoru);
}
