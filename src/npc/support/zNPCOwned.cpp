#include "npc/support/zNPCOwned.h"

#include "world/events/xBase.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// The groups being walked, outermost first.
using GroupTrail = std::vector<const xGroup*>;

void walkObject(const xBase& owner, xBase& object, GroupTrail& trail,
                const std::function<void(xBase&)>& visit) {
    auto* group = objectCast<xGroup>(&object);
    if (!group) {
        visit(object);
        return;
    }
    if (std::ranges::find(trail, group) != trail.end()) {
        std::fprintf(stderr, "%08x: its group %08x holds itself, so it is walked once\n", owner.id,
                     group->id);
        return;
    }
    trail.push_back(group);
    for (u32 index = 0; index < xGroupGetCount(group); ++index) {
        if (xBase* member = xGroupGetItemPtr(group, index)) {
            walkObject(owner, *member, trail, visit);
        }
    }
    trail.pop_back();
}

}  // namespace

void zNPCOwned_Walk(const xBase& owner, const std::function<void(xBase&)>& visit) {
    GroupTrail trail;
    for (const xLinkAsset& link : owner.links()) {
        if (link.dstEvent != Event::ConnectIOwnYou) {
            continue;
        }
        if (xBase* object = zSceneFindObject(link.dstAssetID)) {
            walkObject(owner, *object, trail, visit);
        }
    }
}
