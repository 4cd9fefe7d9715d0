#include "sample/sampleDisc.h"

namespace sample {

void writeDisc(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
}

}  // namespace sample
