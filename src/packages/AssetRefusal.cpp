/*
 * Keeps the latest refusal in one fixed buffer, cut to 199 characters, until another overwrites
 * it; clearing drops only the flag, not the text.
 */
#include "packages/AssetRefusal.h"

#include <cstdarg>
#include <cstdio>

namespace {

char failedCheckText[200];
bool named = false;

}  // namespace

bool refuseAsset(const char* failedCheck, ...) {
    std::va_list arguments;
    va_start(arguments, failedCheck);
    std::vsnprintf(failedCheckText, sizeof failedCheckText, failedCheck, arguments);
    va_end(arguments);
    named = true;
    return false;
}

const char* assetRefusal() {
    return named ? failedCheckText : nullptr;
}

void clearAssetRefusal() {
    named = false;
}
