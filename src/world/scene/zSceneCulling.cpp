/// Deciding which entities stop updating when they are far away, and which do so together.

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "render/visibility/xUpdateCull.h"
#include "render/visibility/zLOD.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xGroup.h"
#include "world/scene/zSceneInternal.h"

namespace {

constexpr float defaultUpdateDistance = 70.0f;

constexpr BaseType culledKinds[] = {
    BaseType::SimpleObject, BaseType::Platform, BaseType::Pendulum, BaseType::Hangable,
    BaseType::Destructible, BaseType::Boulder,  BaseType::Npc,      BaseType::Button,
};

struct CullGroup {
    xGroup* object = nullptr;  ///< Null for a driver and its riders.
    std::vector<xBase*> members;
};

bool updatesTogether(const xBase& group) {
    const std::span<xLinkAsset> links = group.links();
    return std::any_of(links.begin(), links.end(), [](const xLinkAsset& link) {
        return link.srcEvent == Event::ScenePrepare && link.dstEvent == Event::GroupUpdateTogether;
    });
}

/// The groups that the level's designer has asked for.
std::vector<CullGroup> findDesignedGroups(const zScene& scene) {
    std::vector<CullGroup> groups;
    for (xBase* object : scene.objectsOf(BaseType::Group)) {
        if (!updatesTogether(*object)) {
            continue;
        }
        CullGroup& group = groups.emplace_back();
        group.object = static_cast<xGroup*>(object);
        for (u32 i = 0; i < xGroupGetCount(group.object); ++i) {
            if (xBase* item = xGroupGetItemPtr(group.object, i)) {
                group.members.push_back(item);
            }
        }
    }
    return groups;
}

const xBase* endOfDriverChain(const xEnt* rider) {
    while (rider->driver) {
        rider = rider->driver;
    }
    return rider;
}

/// Adds a group for each driver with all that rides on it, short of those already in a group.
void addRidingGroups(const zScene& scene, std::vector<CullGroup>& groups) {
    std::unordered_set<const xBase*> taken;
    for (const CullGroup& group : groups) {
        taken.insert(group.members.begin(), group.members.end());
    }

    std::unordered_map<const xBase*, std::vector<xBase*>> ridersByRoot;
    for (xBase* object : scene.objects()) {
        const xEnt* ent = entityCast(object);
        if (ent && ent->driver && !taken.contains(ent)) {
            ridersByRoot[endOfDriverChain(ent)].push_back(object);
        }
    }

    for (xBase* root : scene.objects()) {
        auto riders = ridersByRoot.extract(root);
        if (riders && !taken.contains(root)) {
            CullGroup& group = groups.emplace_back();
            group.members = std::move(riders.mapped());
            group.members.insert(group.members.begin(), root);
        }
    }
}

std::span<xEnt*> culledEntities(const zScene& scene) {
    std::size_t count = 0;
    for (const BaseType type : culledKinds) {
        count += scene.countOf(type);
    }
    const std::span<xEnt*> candidates = zSceneEntitiesAfterPickups(&scene);
    // Every culled kind is an entity kind, so each one built was filed among the entities.
    assert(count <= candidates.size());
    return candidates.first(count);
}

/// An entity is updated for as long as it is not hidden.
float updateDistanceSquared(const xEnt* ent) {
    const zLODTable* table = zLOD_Get(ent);
    if (table && table->noRenderDistSq != 0.0f) {
        return zLODHideDistanceSquared(*table);
    }
    return SQ(defaultUpdateDistance);
}

void wake(xEnt* ent) {
    ent->baseFlags.clear(BaseFlag::UpdateCulled);
}

void putToSleep(xEnt* ent) {
    ent->baseFlags.set(BaseFlag::UpdateCulled);
}

}  // namespace

void zSceneSetupUpdateCulling(zScene* scene) {
    std::vector<CullGroup> groups = findDesignedGroups(*scene);
    addRidingGroups(*scene, groups);

    std::vector<xUpdateCullMembers> members;
    for (const CullGroup& group : groups) {
        members.push_back({group.object, group.members});
    }

    const std::span<xEnt*> entities = culledEntities(*scene);
    xUpdateCullMgr* manager = xUpdateCull_Init(entities, members);
    manager->activateCB = wake;
    manager->deactivateCB = putToSleep;
    for (const xEnt* ent : entities) {
        xUpdateCull_SetCB(manager, ent, xUpdateCull_DistanceSquaredCB,
                          xUpdateCullPackDistance(updateDistanceSquared(ent)));
    }
    globals.updateMgr = manager;
}
