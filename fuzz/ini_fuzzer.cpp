// The configuration parser, and the conversions of its values.

#include <cstdlib>

#include "foundation/text/xIni.h"
#include "foundation/text/xString.h"

// Parses the input as a configuration, then looks up each resulting pair by its key and converts
// its value to floats and an integer.
extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    xIniFile* ini = xIniParse({reinterpret_cast<const char*>(data), size});
    for (const xIniValue& pair : ini->values) {
        // Only a negative index aborts, so a repeated key may resolve to another pair's index.
        if (xIniGetIndex(ini, pair.key) < 0) {
            std::abort();
        }
        float numbers[3];
        xStrParseFloatList(numbers, pair.value.c_str(), std::size(numbers));
        xIniGetInt(ini, pair.key, 0);
        xIniGetFloat(ini, pair.key, 0.0f);
    }
    xIniDestroy(ini);
    return 0;
}
