#pragma once

/// Which sounds the game has started.

#include <algorithm>
#include <vector>

#include "foundation/text/xStrHash.h"
#include "world/flow/zObserver.h"

/// Listens from its making on, as long as the game lasts; there can be one.
class Ear {
public:
    Ear() {
        zObserverAdd({.onSound = [this](u32 id, u32) { heard_.push_back(id); }});
    }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    /// Since the last `forget`.
    bool heard(const char* name) const {
        return std::ranges::find(heard_, xStrHash(name)) != heard_.end();
    }

    /// How often it has started since the last `forget`.
    long times(const char* name) const { return std::ranges::count(heard_, xStrHash(name)); }

    /// How many sounds have started since the last `forget`.
    std::size_t count() const { return heard_.size(); }

    void forget() { heard_.clear(); }

private:
    std::vector<u32> heard_;
};
