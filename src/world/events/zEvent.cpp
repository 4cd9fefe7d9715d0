#include "world/events/zEvent.h"

#include <optional>

#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/scene/zScene.h"

namespace {

/// An event may well come back to an object, as counters and buttons rely on, so a cycle of links
/// shows only by its depth.
constexpr int deepestDispatch = 256;

int dispatchDepth = 0;

/// Set from the moment a cycle shows until the outermost send returns. Merely turning back at the
/// limit would take for ever in a cycle that branches.
bool abandoned = false;

struct DispatchLevel {
    DispatchLevel() { ++dispatchDepth; }
    DispatchLevel(const DispatchLevel&) = delete;
    ~DispatchLevel() {
        if (--dispatchDepth == 0) {
            abandoned = false;
        }
    }
};

/// Once for a scene: the cycle may be set off in every frame.
void reportCycle(const xBase& to, Event event) {
    static std::optional<u32> reportedScene;
    const u32 scene = globals.sceneCur ? globals.sceneCur->sceneID : 0;
    if (reportedScene != scene) {
        reportedScene = scene;
        reportProblem("event \"%s\" for object %08X runs in a cycle of links and is dropped",
                      zEventName(event), to.id);
    }
}

bool fires(const xLinkAsset& link, const xBase* from, Event event) {
    return link.srcEvent == event &&
           (link.chkAssetID == 0 || (from && from->id == link.chkAssetID));
}

EventWidget findWidget(u32 id) {
    if (id == 0) {
        return {};
    }
    xBase* object = zSceneFindObject(id);
    return object ? EventWidget(object) : EventWidget(xSTFindAsset(id));
}

void followLinks(const xBase* from, xBase* owner, Event event) {
    // By index: a handler further down may change the owner's links.
    for (std::size_t index = 0; index < owner->links().size() && !abandoned; ++index) {
        const xLinkAsset& link = owner->link[index];
        if (!fires(link, from, event)) {
            continue;
        }
        if (xBase* target = zSceneFindObject(link.dstAssetID)) {
            zEntEvent(owner, event, target, link.dstEvent, link.params(),
                      findWidget(link.paramWidgetAssetID), Delivery::IfEnabled);
        }
    }
}

std::span<xBase*> sceneObjects() {
    return globals.sceneCur ? globals.sceneCur->objects() : std::span<xBase*>();
}

}  // namespace

void zEntEvent(xBase* from, Event, xBase* to, Event event, EventParams params, EventWidget widget,
               Delivery delivery) {
    if (!to || abandoned) {
        return;
    }
    if (dispatchDepth == deepestDispatch) {
        abandoned = true;
        reportCycle(*to, event);
        return;
    }
    const DispatchLevel level;
    zObserverEvent(from, to, event);

    if (event == Event::Enable) {
        xBaseEnable(to);
    } else if (event == Event::Disable) {
        xBaseDisable(to);
    }
    if (to->eventFunc && (xBaseIsEnabled(to) || delivery == Delivery::Forced)) {
        to->eventFunc(from, to, event, params, widget);
    }
    if (xBaseIsEnabled(to)) {
        followLinks(from, to, event);
    }
}

void zEntEvent(xBase* from, xBase* to, Event event, EventParams params) {
    zEntEvent(from, Event::Unknown, to, event, params, {}, Delivery::IfEnabled);
}

void zEntEvent(xBase* to, Event event, EventParams params, EventWidget widget) {
    zEntEvent(nullptr, Event::Unknown, to, event, params, widget, Delivery::IfEnabled);
}

void zEntEvent(u32 toID, Event event, EventParams params) {
    zEntEvent(zSceneFindObject(toID), event, params);
}

void zEntEvent(std::string_view toName, Event event) {
    zEntEvent(xStrHash(toName), event);
}

void zEntEventAll(xBase* from, Event fromEvent, Event event, EventParams params) {
    for (xBase* object : sceneObjects()) {
        zEntEvent(from, fromEvent, object, event, params, {}, Delivery::IfEnabled);
    }
}

void zEntEventAllOfType(xBase* from, Event fromEvent, Event event, EventParams params,
                        BaseType type) {
    for (xBase* object : sceneObjects()) {
        if (object->baseType == type) {
            zEntEvent(from, fromEvent, object, event, params, {}, Delivery::IfEnabled);
        }
    }
}

void zEntEventAllOfType(Event event, BaseType type) {
    zEntEventAllOfType(nullptr, Event::Unknown, event, {}, type);
}
