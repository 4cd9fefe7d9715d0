/*
 * Moves widget values step by step and manages the blocks that motives live in. The linear and
 * accelerating updates turn the time passed into a step and share one helper that applies it,
 * while the shake and the delay decide their own end. Freed blocks form a linked list that the
 * next allocation draws on.
 */
#include "ui/hud/xHudMotive.h"

#include <array>

#include "foundation/memory/xMemMgr.h"

namespace xhud {
namespace {

bool advance(motive& motion, float step) {
    const float left = motion.max_offset - motion.offset;
    // The comparison follows the step's sign, so a falling value ends too: with max_offset -10,
    // offset -9 and a step of -2, -2 <= -1 holds and finish() adds just the -1 left.
    if (step >= 0.0f ? step >= left : step <= left) {
        motion.finish();
        return false;
    }
    *motion.value += step;
    motion.offset += step;
    return true;
}

}  // namespace

void motive::finish() {
    if (value) {
        *value += max_offset - offset;
    }
    offset = max_offset;
}

bool linear_motive_update(widget&, motive& motion, float dt) {
    return advance(motion, motion.delta * dt);
}

bool accelerate_motive_update(widget&, motive& motion, float dt) {
    const float step = motion.delta * dt + 0.5f * motion.accel * dt * dt;
    // The rate changes after the step is worked out, since the step formula needs the rate at the
    // frame's start.
    motion.delta += motion.accel * dt;
    return advance(motion, step);
}

bool shake_motive_update(widget&, motive& shake, float) {
    constexpr int shakingFrames = 50;
    constexpr float directions[] = {-1.0f, -1.0f, 1.0f, 1.0f};

    const int frame = shake.frames++;
    // Four frames cancel out, but fifty end two frames into a group, so the remaining offset is
    // taken back here.
    if (frame == shakingFrames) {
        *shake.value -= shake.offset;
        shake.offset = 0.0f;
        return false;
    }
    if (frame % 4 == 0) {
        shake.delta *= shake.accel;
    }
    const float step = shake.delta * directions[frame % 4];
    *shake.value += step;
    shake.offset += step;
    return true;
}

bool delay_motive_update(widget& owner, motive& delay, float dt) {
    delay.offset += dt;
    if (delay.offset <= delay.max_offset) {
        return true;
    }
    delay.context(owner, delay);
    return false;
}

motive* block_allocator::alloc(const motive& initial) {
    constexpr int increment = 16;
    if (!freeList_) {
        for (motive& block : *xMemNew<std::array<motive, increment>>()) {
            free(&block);
        }
    }
    motive* block = freeList_;
    // The copy below overwrites next as well, so the list has to move on first.
    freeList_ = block->next;
    *block = initial;
    return block;
}

void block_allocator::free(motive* block) {
    block->next = freeList_;
    freeList_ = block;
}

}  // namespace xhud
