#pragma once

#include "authoring/art/shapes.h"
#include "authoring/objects/Prop.h"
#include "platform/kit/atomic.h"
#include "render/model/xModel.h"
#include "tests/effects/particleTools.h"
#include "world/entity/xEnt.h"

/// With a dark wall ahead of the hero, against which light effects stand out.
inline TestScene& withBackdrop(TestScene& scene) {
    scene.prop("BACKDROP", scene.block({30, 12, 1}, authoring::rgb(0x101828)))
        .at({0, 0, 8})
        .collidesExactly();
    return scene;
}

inline xEnt& entityOf(const Game& game, const authoring::Name& name) {
    return *entityCast(&game.object(name));
}

/// The meters at the top come and go by themselves.
inline int changedBelowHud(const host::Picture& before, host::Picture after) {
    constexpr int hudRows = 125;
    std::copy_n(before.pixels.begin(), hudRows * before.size.width, after.pixels.begin());
    return changedPixels(before, after);
}

/// A picture once the camera has come to rest.
inline host::Picture settledPicture(Game& game) {
    game.runSeconds(2.0f);
    return game.picture();
}

/// More than the idle hero changes from one picture to another.
inline constexpr int clearlyMore = 2500;

/// Has `draw` called in every frame, after that entity has been drawn.
inline void drawAfter(xEnt& ent, std::function<void()> draw) {
    static std::function<void()> installed;
    installed = std::move(draw);
    ent.model->data->renderCallBack = [](RpAtomic* atomic) {
        rpAtomicRenderDefault(atomic);
        installed();
        return atomic;
    };
}
