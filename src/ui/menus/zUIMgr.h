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

    /// Whether the pre-updates of the UI objects and of the UI text objects would change anything.
    /// They clear what each object heard before and hear what is pressed now: in most frames
    /// nothing is pressed and no object holds a press, and the walks would only write clear
    /// buttons over clear buttons in every object, which the cache then has to fetch.
    bool PreUpdateChangesAnything() const;

    /// Notes that an object was given a press, which only the next pre-update clears.
    void NoteHeard() { pressHeld_ = true; }

    /// Whether an update may find a press to send or a `UIFlag::HadInput` to clear. In most frames
    /// neither is set on any object, and the updates need not look at their own.
    bool MayHoldInput() const { return pressHeld_ || hadInputCount_ != 0; }

    /// Counts the objects whose `UIFlag::HadInput` is set, as an object's flag changes.
    void NoteHadInput(bool before, bool after) {
        hadInputCount_ += static_cast<int>(after) - static_cast<int>(before);
    }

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

    /// Some object may hold a press that no pre-update has cleared since.
    bool pressHeld_ = true;
    int hadInputCount_ = 0;
};

extern zUIMgr gUIMgr;
