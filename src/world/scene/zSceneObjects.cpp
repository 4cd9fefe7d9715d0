/// Finding the current scene's objects.

#include "packages/xST.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneObjHashtable.h"

namespace {

// Empty when no scene is loaded, so the loops below need no check of their own.
std::span<xBase*> currentObjects() {
    return globals.sceneCur ? globals.sceneCur->objects() : std::span<xBase*>();
}

}  // namespace

xBase* zSceneFindObject(u32 id) {
    return zSceneObjHashtableGet(id);
}

xBase* zSceneGetObject(BaseType type, u32 n) {
    for (xBase* object : currentObjects()) {
        // `n` counts down on matches alone, as `&&` skips it for other types: with `n` 2, the
        // third object of the type is returned.
        if (object->baseType == type && n-- == 0) {
            return object;
        }
    }
    return nullptr;
}

const char* zSceneGetName(u32 id) {
    return zSceneGetName(zSceneFindObject(id));
}

// Never null: a missing object or an unnamed asset gives an empty string.
const char* zSceneGetName(const xBase* object) {
    const char* name = object ? xSTAssetName(object->id) : nullptr;
    return name ? name : "";
}

void zSceneForAllBase(zSceneBaseCB callback, void* data) {
    for (xBase* object : currentObjects()) {
        // A callback that returns false ends the walk.
        if (!callback(object, globals.sceneCur, data)) {
            return;
        }
    }
}

void zSceneForAllBase(zSceneBaseCB callback, BaseType type, void* data) {
    for (xBase* object : currentObjects()) {
        if (object->baseType == type && !callback(object, globals.sceneCur, data)) {
            return;
        }
    }
}

// Unlike the searches above, this needs a current scene.
u32 zSceneGetLevelIndex() {
    return zSceneGetLevelIndex(globals.sceneCur->sceneID);
}
