/*
 * Keeps each light and camera in one world at most, changing the world's list and the member's
 * back pointer together. Adding and removing go through the templates join and leave, which are
 * told by a pointer to member which list to work on. Destroying a world first cuts the back
 * pointers, then releases its geometry and materials.
 */
#include "platform/kit/world.h"

#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/light.h"

namespace {

template <class Member>
using MemberList = std::vector<Member*> RpWorld::*;

template <class Member>
void leave(RpWorld* world, MemberList<Member> list, Member* member) {
    // The member's own pointer decides, so a call with the wrong world changes neither side.
    if (world != nullptr && member->world == world) {
        std::erase(world->*list, member);
        member->world = nullptr;
    }
}

template <class Member>
void join(RpWorld* world, MemberList<Member> list, Member* member) {
    // A member added again to its own world is taken out first, so it is not listed twice and
    // moves to the end.
    leave(member->world, list, member);
    if (world != nullptr) {
        (world->*list).push_back(member);
        member->world = world;
    }
}

}  // namespace

RpWorld* RpWorldCreate(const RwBBox& boundingBox) {
    return new RpWorld{.boundingBox = boundingBox};
}

void RpWorldDestroy(RpWorld* world) {
    if (world == nullptr) {
        return;
    }
    for (RpLight* light : world->lights) {
        light->world = nullptr;
    }
    for (RwCamera* camera : world->cameras) {
        camera->world = nullptr;
    }
    for (const RpWorldSector& sector : world->sectors) {
        rpGeometryDestroy(sector.geometry);
    }
    for (RpMaterial* material : world->materials) {
        rpMaterialDestroy(material);
    }
    delete world;
}

void RpWorldAddLight(RpWorld* world, RpLight* light) {
    join(world, &RpWorld::lights, light);
}

void RpWorldRemoveLight(RpWorld* world, RpLight* light) {
    leave(world, &RpWorld::lights, light);
}

void RpWorldAddCamera(RpWorld* world, RwCamera* camera) {
    join(world, &RpWorld::cameras, camera);
}

void RpWorldRemoveCamera(RpWorld* world, RwCamera* camera) {
    leave(world, &RpWorld::cameras, camera);
}
