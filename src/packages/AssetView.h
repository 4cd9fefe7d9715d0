#pragma once

#include <optional>
#include <span>

#include "packages/AssetType.h"
#include "platform/base/types.h"

/// An asset's loaded data together with its size. Records and arrays are taken through it, so that
/// nothing is laid over bytes that the asset does not have. The data belongs to the package, may be
/// written to, and lives until that closes.
class AssetView {
public:
    /// No asset.
    constexpr AssetView() = default;
    constexpr AssetView(u32 id, AssetType type, void* data, u32 size)
        : id_(id), type_(type), data_(data), size_(size) {}

    constexpr explicit operator bool() const { return data_ != nullptr; }
    constexpr u32 id() const { return id_; }
    constexpr AssetType type() const { return type_; }
    constexpr u32 size() const { return size_; }

    /// This asset if it is of that type, and no asset otherwise.
    constexpr AssetView ofType(AssetType type) const { return type == type_ ? *this : AssetView(); }

    /// Whether `count` items of `itemSize` bytes each lie inside the asset from `offset` on.
    constexpr bool holds(std::size_t offset, std::size_t count, std::size_t itemSize = 1) const {
        return data_ && offset <= size_ && count <= (size_ - offset) / itemSize;
    }

    /// The record at `offset`, or null when the asset is too short for it.
    template <class Record>
    Record* record(std::size_t offset = 0) const {
        const auto one = array<Record>(offset, 1);
        return one ? one->data() : nullptr;
    }

    /// `count` records from `offset` on, or nothing when the asset is too short for them.
    template <class Record>
    std::optional<std::span<Record>> array(std::size_t offset, std::size_t count) const {
        static_assert(alignof(Record) == 1, "asset records are made of be<> fields and bytes");
        if (!holds(offset, count, sizeof(Record))) {
            return std::nullopt;
        }
        return std::span(reinterpret_cast<Record*>(static_cast<u8*>(data_) + offset), count);
    }

    std::span<u8> bytes() const { return {static_cast<u8*>(data_), data_ ? size_ : 0}; }

    /// What a read callback made of the asset (a model's atomic, a texture, an animation table),
    /// or null when the asset is not of `type`.
    template <class Object>
    Object* object(AssetType type) const {
        return type == type_ ? static_cast<Object*>(data_) : nullptr;
    }

private:
    u32 id_ = 0;
    AssetType type_ = AssetType::None;
    void* data_ = nullptr;
    u32 size_ = 0;
};
