/*
 * Lends blocks of particle sprites and decals to writers for one frame, then draws the blocks and
 * takes them back. A writer's next() moves to a fresh entry and, when its block is full, closes it
 * and borrows another from the TankGroup of its format; flush() hides stale entries and lets go of
 * the last block. xPTankPoolRender then sorts, draws and reclaims what was lent, so writers have
 * to flush before it. The groups are shared by all writers and lend only between
 * xPTankPoolSceneEnter and xPTankPoolSceneExit.
 */
#include "effects/tanks/xPTankPool.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>

#include "platform/kit/atomic.h"
#include "platform/kit/material.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"

namespace {

// Sizes the arrays of every group, so no group may be given a larger capacity.
constexpr u32 maxGroupCapacity = 24;

/// How many slots past the last one written a flush always hides.
constexpr u32 flushMargin = 10;

struct ptank_context {
    ptank_context* next = nullptr;  ///< In its bucket.
    RpAtomic* atomic = nullptr;
    Flags<TankFlag> flags;

    RpPTank& tank() const { return *atomic->tank; }
    RwTexture* texture() const { return tank().material->texture; }
};

/// What makes one tank as good as another.
struct TankLook {
    const RwTexture* texture;
    RwBlendFunction srcBlend;
    RwBlendFunction destBlend;
    bool noDepthTest;

    bool operator==(const TankLook&) const = default;
};

// Read back from the tank itself, so there is no second copy of the look to keep in step.
TankLook lookOf(const ptank_context& context) {
    return {context.texture(), context.tank().srcBlend, context.tank().destBlend,
            context.flags.has(TankFlag::NoDepthTest)};
}

/// The order of drawing. Textures go by when they were made, not by address, so that pictures
/// repeat.
bool compare_ptanks(const ptank_context& a, const ptank_context& b) {
    // The negation puts higher destBlend values first: 6 becomes -6 and is drawn before 2. A tank
    // without a texture counts as serial 0.
    const auto key = [](const ptank_context& context) {
        const RwTexture* const texture = context.texture();
        return std::tuple(-static_cast<int>(context.tank().destBlend), context.tank().srcBlend,
                          texture ? texture->serial : 0u);
    };
    return key(a) < key(b);
}

/// The tanks of one format. Those that are not lent lie in buckets: two for the untextured ones,
/// with and without the depth test, and then one for each look.
class TankGroup {
public:
    constexpr TankGroup(u32 capacity, Flags<RpPTankData> format)
        : capacity_(capacity), format_(format | RpPTankData::Interleaved) {}

    // Forgets the tanks without destroying them, which is the work of close().
    void init() {
        count_ = 0;
        used_ = 0;
        sort_buckets();
    }

    /// A quarter of the tanks are made at scene enter, and the rest when they are needed.
    void createFirstPtanks() { create_ptanks((capacity_ + 2) / 4); }

    void close() {
        for (ptank_context& context : created()) {
            destroy_ptank(context.atomic);
        }
        count_ = 0;
        used_ = 0;
        sort_buckets();
    }

    /// Null when all are lent.
    RpAtomic* lend(const ptank_pool& writer) {
        // When every tank made so far is lent, one more is made. Past this test at least one tank
        // lies in a bucket.
        if (used_ >= count_ && create_ptanks(1) == 0) {
            return nullptr;
        }
        // A tank that already has the writer's look can go out as it is. Failing that, any free
        // one is refitted, untextured ones first because their buckets lead the array.
        ptank_context** bucket = findBucket(
            {writer.texture, writer.srcBlend, writer.destBlend, wantsNoDepthTest(writer)});
        if (!bucket) {
            bucket = firstFilledBucket();
            if (!bucket || !refit(**bucket, writer)) {
                return nullptr;
            }
        }
        // Taken out of its bucket only after a refit has succeeded, so a failure leaves the tank
        // free. Lent is set here because refit overwrites the flags.
        ptank_context* const context = std::exchange(*bucket, (*bucket)->next);
        context->flags.set(TankFlag::Lent);
        ++used_;
        return context->atomic;
    }

    /// Draws the lent tanks and takes them back.
    void render() {
        if (used_ == 0) {
            return;
        }
        // Sorting moves the contexts about in their array, which leaves the links and bucket heads
        // pointing at the wrong ones. Nothing may use the buckets until sort_buckets has rebuilt
        // them below.
        std::ranges::sort(created(), compare_ptanks);
        for (ptank_context& context : created()) {
            if (context.flags.has(TankFlag::Lent)) {
                RwRenderStateSet(rwState::depthTest, !context.flags.has(TankFlag::NoDepthTest));
                rpAtomicRender(context.atomic);
                context.flags.clear(TankFlag::Lent);
            } else if (!context.flags.has(TankFlag::TextureReleased)) {
                // A tank keeps its texture after it is drawn, so that the same look can be lent
                // again without a refit. If it is not lent by the next drawing of this group, it
                // gives the texture up here, once.
                RpMaterialSetTexture(context.tank().material, nullptr);
                context.flags.set(TankFlag::TextureReleased);
            }
        }
        used_ = 0;
        sort_buckets();
    }

private:
    static constexpr u32 untexturedBuckets = 2;

    static bool wantsNoDepthTest(const ptank_pool& writer) {
        return writer.flags.has(TankFlag::NoDepthTest);
    }

    static void push(ptank_context*& bucket, ptank_context& context) {
        context.next = std::exchange(bucket, &context);
    }

    std::span<ptank_context> created() { return std::span(contexts_).first(count_); }

    // Returns how many were made, which is fewer than wanted when the group is full or a creation
    // fails.
    u32 create_ptanks(u32 wanted) {
        u32 made = 0;
        for (; made < wanted && count_ < capacity_; ++made) {
            RpAtomic* const atomic = create_ptank(ptank_pool::blockSize, format_);
            if (!atomic) {
                break;
            }
            ptank_context& context = contexts_[count_++];
            // NoDepthTest marks a tank that has not yet been drawn with the test, so refit can
            // give it to either kind of writer without replacing it.
            context = {.atomic = atomic, .flags = TankFlag::NoDepthTest};
            push(buckets_[0], context);
        }
        return made;
    }

    // Tanks in one bucket share a look, so comparing the head is enough. The untextured buckets
    // are passed over, and a writer without a texture therefore finds no match.
    ptank_context** findBucket(const TankLook& look) {
        for (u32 index = untexturedBuckets; index < bucketCount_; ++index) {
            if (buckets_[index] && lookOf(*buckets_[index]) == look) {
                return &buckets_[index];
            }
        }
        return nullptr;
    }

    ptank_context** firstFilledBucket() {
        const auto found = std::ranges::find_if(buckets_, [](auto* head) { return head; });
        return found != buckets_.end() ? &*found : nullptr;
    }

    /// A tank that has been drawn with the depth test is replaced before it is used without.
    bool refit(ptank_context& context, const ptank_pool& writer) const {
        if (wantsNoDepthTest(writer) && !context.flags.has(TankFlag::NoDepthTest)) {
            // The new tank is made before the old one is destroyed, so that on failure the context
            // still holds a usable tank.
            RpAtomic* const replacement = create_ptank(ptank_pool::blockSize, format_);
            if (!replacement) {
                return false;
            }
            destroy_ptank(std::exchange(context.atomic, replacement));
        }
        RpMaterialSetTexture(context.tank().material, writer.texture);
        context.tank().srcBlend = writer.srcBlend;
        context.tank().destBlend = writer.destBlend;
        context.flags = writer.flags;
        return true;
    }

    // Files every tank as free, whatever its flags say, so it may run only when none is lent.
    void sort_buckets() {
        buckets_ = {};
        bucketCount_ = untexturedBuckets;
        for (ptank_context& context : created()) {
            if (!context.texture()) {
                push(buckets_[context.flags.has(TankFlag::NoDepthTest) ? 1 : 0], context);
            } else if (ptank_context** bucket = findBucket(lookOf(context))) {
                push(*bucket, context);
            } else {
                // At worst each tank has a look of its own: 24 of them and the 2 untextured
                // buckets fill the array exactly.
                push(buckets_[bucketCount_++], context);
            }
        }
    }

    u32 capacity_;
    Flags<RpPTankData> format_;
    std::array<ptank_context, maxGroupCapacity> contexts_ = {};
    std::array<ptank_context*, maxGroupCapacity + untexturedBuckets> buckets_ = {};
    u32 count_ = 0;
    u32 used_ = 0;  ///< Lent in this frame.
    u32 bucketCount_ = untexturedBuckets;
};

/// By `ptank_group_type`.
constinit TankGroup groups[] = {
    {4, {RpPTankData::Color, RpPTankData::Matrix, RpPTankData::TexCorners}},
    {maxGroupCapacity,
     {RpPTankData::Position, RpPTankData::Color, RpPTankData::Size, RpPTankData::TexCorners}},
};

bool inited = false;

void init_groups() {
    for (TankGroup& group : groups) {
        group.init();
    }
}

}  // namespace

// Gives the atomic a frame of its own, and leaves nothing behind if either cannot be made.
RpAtomic* create_ptank(u32 maxCount, Flags<RpPTankData> format) {
    RpAtomic* const atomic = RpPTankAtomicCreate(maxCount, format);
    if (!atomic) {
        return nullptr;
    }
    RwFrame* const frame = RwFrameCreate();
    if (!frame) {
        rpAtomicDestroy(atomic);
        return nullptr;
    }
    RpAtomicSetFrame(atomic, frame);
    atomic->tank->vertexAlpha = true;
    return atomic;
}

void destroy_ptank(RpAtomic* tank) {
    // The frame goes first, as it is reached through the atomic.
    RwFrameDestroy(tank->frame);
    rpAtomicDestroy(tank);
}

void ptank_pool::grab_block(ptank_group_type type) {
    tank_ = inited ? groups[static_cast<int>(type)].lend(*this) : nullptr;
}

void ptank_pool::unlock_block() {
    // Tells the tank how many entries to draw and starts the count again for the next block.
    tank_->tank->activeCount = std::exchange(count_, 0);
}

void ptank_pool::flush(const ClearRange& clear) {
    u32& activeCount = tank_->tank->activeCount;
    // The active count is still the one from the tank's last use, so entries left over from then
    // are covered too. With 30 written, an active count of 12 and room in the block, entries 30 to
    // 39 are cleared and 40 become active.
    const u32 end = std::min(std::max(activeCount, count_) + flushMargin, blockSize);
    auto* entry = static_cast<u8*>(clear.start);
    for (; count_ < end; ++count_, entry += clear.stride) {
        std::memset(entry, 0, clear.size);
    }
    unlock_block();
    tank_ = nullptr;
}

bool ptank_pool::nextBlock(ptank_group_type type) {
    if (valid()) {
        unlock_block();
    }
    // Overwrites the tank just closed, with null if none can be lent.
    grab_block(type);
    return valid();
}

void ptank_pool__pos_color_size_uv2::lock_block() {
    const RpPTankArrays arrays = rpPTankAtomicLock(tank_);
    pos = arrays.positions;
    color = arrays.colors;
    size = arrays.sizes;
    uv = arrays.texCorners;
}

void ptank_pool__pos_color_size_uv2::next() {
    if (!at_block_end()) {
        ++pos;
        ++color;
        ++size;
        ++uv;
    } else if (nextBlock(ptank_group_type::Sprites)) {
        lock_block();
    } else {
        // No entry was gained: the pointers still show the old block and the count is unchanged,
        // so a caller must test valid() before it writes.
        return;
    }
    ++count_;
}

void ptank_pool__pos_color_size_uv2::flush() {
    if (valid()) {
        // The pointers stand on the last entry written, so clearing starts one past it. A width of
        // zero is enough to hide a sprite.
        ptank_pool::flush({&size[1], size.stride, sizeof size->x});
    }
}

void ptank_pool__color_mat_uv2::lock_block() {
    const RpPTankArrays arrays = rpPTankAtomicLock(tank_);
    color = arrays.colors;
    mat = arrays.matrices;
    uv = arrays.texCorners;
}

void ptank_pool__color_mat_uv2::next() {
    if (!at_block_end()) {
        ++color;
        ++mat;
        ++uv;
    } else if (nextBlock(ptank_group_type::Decals)) {
        lock_block();
    } else {
        return;
    }
    ++count_;
}

void ptank_pool__color_mat_uv2::flush() {
    if (valid()) {
        // This format has no sizes, so unused decals are hidden by a colour and alpha of zero.
        ptank_pool::flush({&color[1], color.stride, sizeof(RwRGBA)});
    }
}

void xPTankPoolSceneEnter() {
    inited = true;
    init_groups();
    for (TankGroup& group : groups) {
        // Rounded to the nearest quarter, this makes 1 tank of 4 and 6 of 24.
        group.createFirstPtanks();
    }
}

void xPTankPoolSceneExit() {
    // Cleared first, so that grab_block lends nothing more. Tanks still lent are destroyed with
    // the rest.
    inited = false;
    for (TankGroup& group : groups) {
        group.close();
    }
}

void xPTankPoolRender() {
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);
    // Blended tanks must not hide one another through the depth buffer; their order comes from the
    // sort within each group, and the groups follow one another as they stand in the array.
    RwRenderStateSet(rwState::depthWrite, false);
    for (TankGroup& group : groups) {
        group.render();
    }
}
