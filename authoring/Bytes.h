#pragma once

#include <filesystem>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/endian.h"

namespace authoring {

/// The contents of an asset or a file, put together from the records that the game reads.
class Bytes {
public:
    Bytes() = default;

    template <class Record>
    static Bytes of(const Record& record) {
        return Bytes().add(record);
    }

    /// Appends a record made of stored fields and bytes, such as `be<u32>(count)`.
    template <class Record>
    Bytes& add(const Record& record) {
        static_assert(alignof(Record) == 1 && std::is_trivially_copyable_v<Record>);
        return append(&record, sizeof record);
    }

    template <std::ranges::range Records>
    Bytes& addAll(const Records& records) {
        for (const auto& record : records) {
            add(record);
        }
        return *this;
    }

    Bytes& add(const Bytes& more) { return append(more.data(), more.size()); }
    Bytes& addText(std::string_view text) { return append(text.data(), text.size()); }
    Bytes& addZeros(std::size_t count);

    /// Appends zeros up to a multiple of `alignment`.
    Bytes& padTo(std::size_t alignment) { return addZeros(roundUp(size(), alignment) - size()); }

    /// A record that was added earlier, to be filled in. Adding more moves it.
    template <class Record>
    Record& at(std::size_t offset) {
        static_assert(alignof(Record) == 1);
        return *reinterpret_cast<Record*>(&bytes_.at(offset));
    }

    void resize(std::size_t size) { bytes_.resize(size); }
    std::size_t size() const { return bytes_.size(); }
    u8* data() { return bytes_.data(); }
    const u8* data() const { return bytes_.data(); }
    std::span<const u8> view() const { return bytes_; }
    bool operator==(const Bytes&) const = default;

    /// Writes the file, and the folders that lead to it.
    void writeTo(const std::filesystem::path& file) const;

private:
    Bytes& append(const void* source, std::size_t size);

    std::vector<u8> bytes_;
};

}  // namespace authoring
