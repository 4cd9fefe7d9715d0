/*
 * Walks bytes in memory as a run of chunks and hands the body of each to a ChunkReader, which
 * checks it while it is read. Reading or finding a header leaves it in the stream's `chunk`; the
 * ChunkReader constructor then takes that header and its body off the stream, so the header must
 * be read first. A failed check is remembered rather than thrown, and finish() turns the first one
 * into the text behind rwStreamProblem, which all streams share.
 */
#include "platform/kit/stream.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/report.h"
#include "platform/kit/ChunkReader.h"
#include "platform/kit/engine.h"

struct RwStream {
    std::span<const u8> rest;
    std::optional<RwChunkHeaderInfo> chunk;  ///< The header that `rest` directly follows.
    RwStreamReport report = RwStreamReport::ByKit;
};

namespace {

std::string lastProblem;

void refuse(RwStreamReport report, std::string problem) {
    lastProblem = std::move(problem);
    if (report == RwStreamReport::ByKit) {
        reportProblem("%s", lastProblem.c_str());
    }
    rwErrorSet(RwError::BadStream);
}

}  // namespace

RwStream* RwStreamOpen(const void* data, std::size_t size, RwStreamReport report) {
    lastProblem.clear();
    return data != nullptr ? new RwStream{{static_cast<const u8*>(data), size}, {}, report}
                           : nullptr;
}

// The pointer leads into the shared text, so it holds only until another stream is opened or
// refused.
const char* rwStreamProblem() {
    return lastProblem.c_str();
}

void RwStreamClose(RwStream* stream) {
    delete stream;
}

bool RwStreamReadChunkHeaderInfo(RwStream* stream, RwChunkHeaderInfo* header) {
    using kit::format::ChunkHeader;

    stream->chunk.reset();
    // Emptied before any check, so a stream that fails stays at its end and later reads return
    // false.
    const std::span<const u8> bytes = std::exchange(stream->rest, {});
    if (bytes.empty()) {
        return false;
    }
    const auto* stored = reinterpret_cast<const ChunkHeader*>(bytes.data());
    // Testing the length first keeps the subtraction from wrapping and a partial header from being
    // read. With 20 bytes left, a stored size of 8 passes and 9 does not.
    if (bytes.size() < sizeof(ChunkHeader) || stored->size > bytes.size() - sizeof(ChunkHeader)) {
        refuse(stream->report, "cannot read a graphics stream: it is cut short");
        return false;
    }
    *header = {stored->type, stored->size, stored->version};
    stream->chunk = *header;
    stream->rest = bytes.subspan(sizeof(ChunkHeader));
    return true;
}

bool RwStreamFindChunk(RwStream* stream, RwChunkType type, RwChunkHeaderInfo* header) {
    RwChunkHeaderInfo found;
    while (stream != nullptr && RwStreamReadChunkHeaderInfo(stream, &found)) {
        if (found.type == type) {
            if (header != nullptr) {
                *header = found;
            }
            return true;
        }
        // In range, since reading the header compared this size with the bytes left.
        stream->rest = stream->rest.subspan(found.size);
    }
    return false;
}

void RwMemNative32(void* words, std::size_t size) {
    for (le<u32>& stored : std::span(static_cast<le<u32>*>(words), size / sizeof(u32))) {
        const u32 native = stored;
        // Copied as raw bytes, because assigning through `stored` would put the value back in
        // little-endian order. On a little-endian host nothing changes. Bytes after the last whole
        // word are left alone.
        std::memcpy(static_cast<void*>(&stored), &native, sizeof native);
    }
}

namespace kit {

ChunkReader::ChunkReader(RwStream* stream, RwChunkType type) : report_(stream->report) {
    // Taken out of the stream, so one header serves one reader; a second reader fails the check
    // below and has no bytes.
    const std::optional<RwChunkHeaderInfo> chunk = std::exchange(stream->chunk, std::nullopt);
    if (require(chunk && chunk->type == type, "the stream is not at such a chunk")) {
        bytes_ = stream->rest.first(chunk->size);
        stream->rest = stream->rest.subspan(chunk->size);
        require(chunk->version == format::version, "its format version is unknown");
    }
}

// Keeps only the first problem, as later ones may just follow from it. The result is the state of
// the whole read: false after an earlier failure even if this condition holds.
bool ChunkReader::require(bool condition, const char* problem) {
    if (!condition && ok()) {
        problem_ = problem;
    }
    return ok();
}

// Must end each read, since failures are reported only here. Unread bytes count as a failure too,
// as in "cannot read a world: it has bytes left over".
bool ChunkReader::finish(const char* what) {
    if (!require(bytes_.empty(), "it has bytes left over")) {
        refuse(report_, std::string("cannot read a ") + what + ": " + problem_);
    }
    return ok();
}

std::string ChunkReader::name() {
    // One byte gives the length, so a name has 0 to 255 letters and no terminator.
    const std::span<const char> letters = array<char>(record<u8>());
    return {letters.begin(), letters.end()};
}

float ChunkReader::sound(float value, const char* problem) {
    constexpr float largest = 1e8f;  // Its fourth power, a squared area, still fits a float.
    // A NaN fails this comparison as well. After any earlier failure the result is 0, whatever the
    // value.
    return require(std::fabs(value) <= largest, problem) ? value : 0.0f;
}

RwV3d ChunkReader::sound(const RwV3d& vector, const char* problem) {
    return {sound(vector.x, problem), sound(vector.y, problem), sound(vector.z, problem)};
}

RwMatrix ChunkReader::sound(const format::Matrix& matrix, const char* problem) {
    return {{.right = sound(matrix.right.get(), problem),
             .up = sound(matrix.up.get(), problem),
             .at = sound(matrix.at.get(), problem)},
            sound(matrix.pos.get(), problem)};
}

std::span<const u8> ChunkReader::take(u64 size) {
    // On failure nothing is consumed and the span is empty, so callers must not count on `size`
    // bytes.
    if (!expect(size)) {
        return {};
    }
    const std::span<const u8> taken = bytes_.first(size);
    bytes_ = bytes_.subspan(size);
    return taken;
}

}  // namespace kit
