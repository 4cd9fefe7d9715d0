/*
 * Walks depth first from one object ID, opening groups recursively and handing each object that is
 * not a group to the caller's visitor. The groups now being opened are kept as a path, which stops
 * a cycle from recursing forever.
 */
#include "bosses/base/bossChildren.h"

#include <algorithm>
#include <vector>

#include "packages/xST.h"
#include "platform/base/report.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

namespace {

struct OwnedSearch {
    const xBase& owner;
    const char* ownerKind;
    const std::function<void(xBase&)>& visit;
    std::vector<const xGroup*> walking;  ///< The groups that lead to the object at hand.

    void take(u32 id, const xBase* from) {
        xBase* object = zSceneFindObject(id);
        if (!object) {
            reportProblem("%s: the %s %08X owns %08X%s, which the scene lacks; it is skipped",
                          xSTPackageOf(owner.id), ownerKind, owner.id, id,
                          from ? " through a group" : "");
            return;
        }
        auto* group = objectCast<xGroup>(object);
        if (!group) {
            visit(*object);
            return;
        }
        // Compares with the current path only, not with every group met so far. If A holds B and
        // C, and both hold D, then D is opened twice and its members are visited twice; if D held
        // A, the walk would turn back there.
        if (std::ranges::find(walking, group) != walking.end()) {
            reportProblem("%s: the %s %08X owns the group %08X, which holds itself; it is not "
                          "opened again",
                          xSTPackageOf(owner.id), ownerKind, owner.id, group->id);
            return;
        }
        walking.push_back(group);
        for (u32 index = 0; index < xGroupGetCount(group); ++index) {
            take(xGroupGetItem(group, index), group);
        }
        walking.pop_back();
    }
};

}  // namespace

void forEachOwnedObject(const xBase& owner, const char* ownerKind, unsigned targetID,
                        const std::function<void(xBase& object)>& visit) {
    OwnedSearch search{owner, ownerKind, visit, {}};
    search.take(targetID, nullptr);
}
