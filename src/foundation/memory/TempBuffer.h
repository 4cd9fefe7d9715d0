#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "foundation/memory/xMemMgr.h"

/// Zeroed temporary memory that is given back when this goes. Empty when there was no room.
class TempBuffer {
public:
    TempBuffer() = default;
    explicit TempBuffer(std::size_t size)
        : data_(static_cast<u8*>(xMemPushTemp(size))), size_(size) {
        std::ranges::fill(bytes(), 0);
    }

    explicit operator bool() const { return data_ != nullptr; }
    std::span<u8> bytes() const { return {data_.get(), data_ ? size_ : 0}; }

private:
    struct Pop {
        void operator()(u8* data) const { xMemPopTemp(data); }
    };

    std::unique_ptr<u8, Pop> data_;
    std::size_t size_ = 0;
};
