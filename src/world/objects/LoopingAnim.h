#pragma once

#include "platform/base/types.h"

struct iAnimSKBHeader;
struct xModelInstance;

/// One animation played round and round, without a table or a player.
struct LoopingAnim {
    const iAnimSKBHeader* keys = nullptr;  ///< Null for none.
    float time = 0.0f;

    /// Takes the animation asset, if there is one with as many bones as the model has.
    void bind(u32 animID, const xModelInstance& model);

    /// Moves on, and poses the model.
    void advance(xModelInstance& model, float dt);
};
