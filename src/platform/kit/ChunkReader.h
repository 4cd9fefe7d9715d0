#pragma once

#include <span>
#include <string>

#include "platform/kit/streamFormat.h"

namespace kit {

/// Takes the records of one chunk in turn, checked against its size. After the first failure all
/// reads give zeros and empty arrays, so a caller need only test `ok` before it trusts an index.
class ChunkReader {
public:
    /// For the chunk whose header was just read; moves the stream past it.
    ChunkReader(RwStream* stream, RwChunkType type);

    bool ok() const { return problem_ == nullptr; }

    /// Returns `ok`. The first problem is the one that is kept.
    bool require(bool condition, const char* problem);

    /// Checks that this much is left, before room is made for it.
    bool expect(u64 size) { return require(size <= bytes_.size(), "it is cut short"); }

    /// Returns `ok`, and otherwise refuses the stream, as it was opened to. `what` is the kind of
    /// thing being read.
    bool finish(const char* what);

    template <class Record>
    std::span<const Record> array(u32 count) {
        static_assert(alignof(Record) == 1);
        const std::span<const u8> taken = take(u64{count} * sizeof(Record));
        return {reinterpret_cast<const Record*>(taken.data()), taken.size() / sizeof(Record)};
    }

    template <class Record>
    Record record() {
        const std::span<const Record> one = array<Record>(1);
        return one.empty() ? Record{} : one[0];
    }

    u32 word() { return record<be<u32>>(); }
    std::string name();

    /// These pass on numbers that arithmetic is safe with, and fail for others with `problem`,
    /// which names what the number is ("a vertex is out of range").
    float sound(float value, const char* problem);
    RwV3d sound(const RwV3d& vector, const char* problem);
    RwMatrix sound(const format::Matrix& matrix, const char* problem);

private:
    std::span<const u8> take(u64 size);

    std::span<const u8> bytes_;
    const char* problem_ = nullptr;
    RwStreamReport report_;
};

}  // namespace kit
