#pragma once

/// The configuration file: `key = value` lines, `[section]` lines and `#` comments. Any other line
/// is skipped. Lookups ignore case and sections, and take the first match.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

struct xIniValue {
    std::string key;
    std::string value;
};

struct xIniSection {
    std::string name;
    s32 first = 0;  ///< Index of its first pair.
    s32 count = 0;
};

struct xIniFile {
    std::vector<xIniValue> values;
    std::vector<xIniSection> sections;
};

/// The result keeps nothing of `text`. Give it back with `xIniDestroy`.
xIniFile* xIniParse(std::string_view text);
void xIniDestroy(xIniFile* ini);

/// The index into `values`, or -1.
s32 xIniGetIndex(const xIniFile* ini, std::string_view key);

/// A value that does not begin with a number counts as 0, not as absent.
s32 xIniGetInt(const xIniFile* ini, std::string_view key, s32 fallback);
float xIniGetFloat(const xIniFile* ini, std::string_view key, float fallback);

/// The text belongs to `ini`.
const char* xIniGetString(const xIniFile* ini, std::string_view key, const char* fallback);
