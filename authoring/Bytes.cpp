/*
 * Grows a byte buffer at its end and writes it out as one binary file.
 */
#include "authoring/Bytes.h"

#include <fstream>

#include "authoring/Error.h"

namespace authoring {

Bytes& Bytes::addZeros(std::size_t count) {
    bytes_.resize(bytes_.size() + count);
    return *this;
}

Bytes& Bytes::append(const void* source, std::size_t size) {
    const u8* first = static_cast<const u8*>(source);
    bytes_.insert(bytes_.end(), first, first + size);
    return *this;
}

void Bytes::writeTo(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data()), static_cast<std::streamsize>(size()));
    // A stream keeps its failed state, so a file that did not open or a write that fell short also
    // shows up here.
    if (!out.flush()) {
        throw Error(file.string() + ": cannot be written");
    }
}

}  // namespace authoring
