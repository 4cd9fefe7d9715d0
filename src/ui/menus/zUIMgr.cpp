/*
 * Keeps the scene's pictures in two arrays, so that listeners are pre-updated before the others
 * and visible objects updated before hidden ones. `Setup` must run first; after that, `Touch`
 * refiles a picture whose state has changed.
 */
#include "ui/menus/zUIMgr.h"

#include <algorithm>

#include "foundation/input/xPad.h"
#include "foundation/memory/xMemMgr.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

zUIMgr gUIMgr;

void zUIMgr::Filing::allocate(u32 count) {
    slots = xMemNewSpan<_zUI*>(count);
    frontCount = 0;
    backStart = count;
}

void zUIMgr::Filing::put(_zUI* ui, u32 place) {
    slots[place] = ui;
    ui->*index = place;
}

void zUIMgr::Filing::add(_zUI* ui, bool inFront) {
    put(ui, inFront ? frontCount++ : --backStart);
}

// Fills the hole with the neighbour of the gap, so both groups stay unbroken but lose their order.
// With three in front, removing place 0 moves the object from place 2 there.
void zUIMgr::Filing::remove(_zUI* ui) {
    const u32 place = ui->*index;
    put(slots[place < frontCount ? --frontCount : backStart++], place);
}

void zUIMgr::Setup(zScene* scene) {
    const std::span<_zUI> objects = scene->block<_zUI>();
    const auto count = static_cast<u32>(objects.size());
    preUpdate_.allocate(count);
    update_.allocate(count);
    walked_ = xMemNewSpan<_zUI*>(count);
    for (_zUI& ui : objects) {
        Add(&ui);
    }
}

void zUIMgr::PreUpdate(zScene* scene, float dt) {
    // The pre-updates clear every object's press, and one that hears a press now notes it again.
    pressHeld_ = false;
    for (_zUI* ui : preUpdate_.slots) {
        ui->buttons = {};
        zUI_PreUpdate(ui, scene, dt);
    }
}

bool zUIMgr::PreUpdateChangesAnything() const {
    return pressHeld_ || mPad[globals.padPort].pressed.any();
}

void zUIMgr::Update(zScene* scene, float dt) {
    // An update may refile objects through `Touch`; walking a copy keeps any from being skipped or
    // updated twice.
    std::ranges::copy(update_.slots, walked_.begin());
    for (_zUI* ui : walked_) {
        if (xBaseIsEnabled(ui)) {
            ui->update(ui, scene, dt);
        }
    }
}

void zUIMgr::Add(_zUI* ui) {
    preUpdate_.add(ui, ui->listens());
    update_.add(ui, xEntIsVisible(ui));
}

void zUIMgr::Remove(_zUI* ui) {
    preUpdate_.remove(ui);
    update_.remove(ui);
}

void zUIMgr::Touch(_zUI* ui) {
    const bool isSetUp = !walked_.empty();
    if (isSetUp && ui->baseType == BaseType::UI) {
        Remove(ui);
        Add(ui);
    }
}
