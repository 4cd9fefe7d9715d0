#pragma once

namespace xhud {

class widget;

/// Changes one float of a widget over time, by the rule in `update`, and then ends.
struct motive {
    /// False when the motive has ended.
    using UpdateFunction = bool (*)(widget&, motive&, float dt);
    using callback = void (*)(widget&, motive&);

    float* value = nullptr;
    float delta = 0.0f;       ///< The rate.
    float max_offset = 0.0f;  ///< The whole change to make.
    float offset = 0.0f;      ///< The change so far.
    float accel = 0.0f;
    UpdateFunction update = nullptr;
    callback context = nullptr;  ///< A delay's.
    int frames = 0;              ///< A shake's.
    motive* next = nullptr;

    /// Makes what is left of the change at once.
    void finish();
};

bool linear_motive_update(widget&, motive&, float dt);
bool accelerate_motive_update(widget&, motive&, float dt);

/// Swings by `delta` a frame, which every fourth frame multiplies by `accel`.
bool shake_motive_update(widget&, motive&, float dt);

/// Calls `context` once `max_offset` seconds have passed.
bool delay_motive_update(widget&, motive&, float dt);

constexpr motive delayMotive(float seconds, motive::callback then) {
    return {.max_offset = seconds, .update = delay_motive_update, .context = then};
}

/// Motives come from the scene's memory, some at a time, and are used again.
class block_allocator {
public:
    motive* alloc(const motive& initial);
    void free(motive* block);

    /// For when that memory goes.
    void flush() { freeList_ = nullptr; }

private:
    motive* freeList_ = nullptr;
};

inline block_allocator motiveAllocator;

}  // namespace xhud
