/*
 * Depth first, this follows the owner's `ConnectIOwnYou` links down through groups and hands every
 * object that is not a group to the callback. One `Walk` serves all the links of a call, so what
 * was met through one link is not visited again through the next. A link whose object the scene
 * does not have is passed over.
 */
#include "npc/support/zNPCOwned.h"

#include "world/events/xBase.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// The groups being walked, outermost first, and everything met so far.
struct Walk {
    std::vector<const xGroup*> trail;
    std::vector<const xBase*> met;
};

void walkObject(const xBase& owner, xBase& object, Walk& walk,
                const std::function<void(xBase&)>& visit) {
    auto* group = objectCast<xGroup>(&object);
    // This has to come before the search of `met`: a group on the trail is in both lists, and the
    // other test would drop it without the message.
    if (group && std::ranges::find(walk.trail, group) != walk.trail.end()) {
        std::fprintf(stderr, "%08x: its group %08x holds itself, so it is walked once\n", owner.id,
                     group->id);
        return;
    }
    // Named by two links or two groups, it is owned all the same once.
    if (std::ranges::find(walk.met, &object) != walk.met.end()) {
        return;
    }
    walk.met.push_back(&object);
    if (!group) {
        visit(object);
        return;
    }
    walk.trail.push_back(group);
    for (u32 index = 0; index < xGroupGetCount(group); ++index) {
        if (xBase* member = xGroupGetItemPtr(group, index)) {
            walkObject(owner, *member, walk, visit);
        }
    }
    // Off the trail but still in `met`, a group reached again by a second path is skipped
    // silently, as that is no cycle.
    walk.trail.pop_back();
}

}  // namespace

void zNPCOwnedWalk(const xBase& owner, const std::function<void(xBase&)>& visit) {
    Walk walk;
    for (const xLinkAsset& link : owner.links()) {
        if (link.dstEvent != Event::ConnectIOwnYou) {
            continue;
        }
        if (xBase* object = zSceneFindObject(link.dstAssetID)) {
            walkObject(owner, *object, walk, visit);
        }
    }
}
