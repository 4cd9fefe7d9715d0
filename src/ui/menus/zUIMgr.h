#pragma once

#include <span>

#include "ui/menus/zUI.h"

/// Keeps the scene's UI objects in the order in which they are updated. UI text objects are not
/// among them: the scene updates those itself.
class zUIMgr {
public:
    void Setup(zScene* scene);
    void PreUpdate(zScene* scene, float dt);
    void Update(zScene* scene, float dt);

    void Add(_zUI* ui);
    void Remove(_zUI* ui);

    /// Files the object again after a change of its flags or its visibility.
    void Touch(_zUI* ui);

private:
    /// An array that is filled from both ends. Each object knows its place, in the field `index`.
    struct Filing {
        u32 _zUI::*index;
        std::span<_zUI*> slots = {};
        u32 frontCount = 0;
        u32 backStart = 0;

        void allocate(u32 count);
        void add(_zUI* ui, bool inFront);
        void remove(_zUI* ui);
        void put(_zUI* ui, u32 place);
    };

    Filing preUpdate_ = {&_zUI::preUpdateIndex};  ///< Those that listen come first.
    Filing update_ = {&_zUI::updateIndex};        ///< Those that are visible come first.

    /// The order as an update began, since the events that it sends change the order.
    std::span<_zUI*> walked_;
};

extern zUIMgr gUIMgr;
