/*
 * Parses text of `key=value` lines into one flat list of pairs, and looks values up by key.
 * Sections do not nest the pairs: each records where its run starts in the list and how many
 * follow. Malformed lines are dropped without a report. The caller owns the result of `xIniParse`
 * and hands it to `xIniDestroy`.
 */
#include "foundation/text/xIni.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/text/xString.h"

namespace {

constexpr auto notFound = std::string_view::npos;
constexpr std::string_view blanks = " \t";
constexpr std::string_view lineEnds = "\r\n";

std::string_view TrimWhitespace(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == notFound) {
        return {};
    }
    // The last non-blank must exist, since a first one was found. In " a b " they are at 1 and 3,
    // which gives "a b".
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string_view before(char end, std::string_view text) {
    // Without `end` in the text, `find` returns `npos` and the whole text is kept.
    return text.substr(0, text.find(end));
}

void parseSection(xIniFile& ini, std::string_view line) {
    const std::string_view name = TrimWhitespace(before(']', line.substr(1)));
    if (line.find(']') != notFound && !name.empty()) {
        // The section starts at the next pair to be added, so after two pairs its index is 2.
        // `parsePair` raises the count.
        ini.sections.push_back({std::string(name), static_cast<s32>(ini.values.size())});
    }
}

void parsePair(xIniFile& ini, std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view key = TrimWhitespace(line.substr(0, equals));
    if (equals == notFound || key.empty()) {
        return;
    }
    // A comment may follow the value: "speed = 5 # fast" stores "5". A value therefore cannot
    // contain "#".
    const std::string_view value = TrimWhitespace(before('#', line.substr(equals + 1)));
    ini.values.push_back({std::string(key), std::string(value)});
    // Pairs ahead of the first section belong to none, but lookups still find them.
    if (!ini.sections.empty()) {
        ini.sections.back().count++;
    }
}

void parseLine(xIniFile& ini, std::string_view line) {
    if (line.starts_with('[')) {
        parseSection(ini, line);
    } else if (!line.starts_with('#')) {
        parsePair(ini, line);
    }
}

}  // namespace

xIniFile* xIniParse(std::string_view text) {
    auto* ini = new xIniFile;
    // Parsing stops at the first zero byte, so whatever follows the terminator in a buffer is
    // ignored.
    text = before('\0', text);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of(lineEnds));
        parseLine(*ini, TrimWhitespace(line));
        // Removes the line and one end character. A return and line feed thus yield an extra empty
        // line, which `parsePair` drops. The minimum covers a last line without an end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return ini;
}

void xIniDestroy(xIniFile* ini) {
    delete ini;
}

s32 xIniGetIndex(const xIniFile* ini, std::string_view key) {
    // Searches all sections together, and the first match wins when a key is repeated.
    const auto found = std::ranges::find_if(
        ini->values, [key](const xIniValue& pair) { return xStricmp(pair.key, key) == 0; });
    return found == ini->values.end() ? -1 : static_cast<s32>(found - ini->values.begin());
}

s32 xIniGetInt(const xIniFile* ini, std::string_view key, s32 fallback) {
    const char* text = xIniGetString(ini, key, nullptr);
    if (!text) {
        return fallback;
    }
    // The fallback is for a missing key. A value that does not begin with a number, such as "abc",
    // gives 0.
    return static_cast<s32>(std::clamp<long>(std::strtol(text, nullptr, 10), INT32_MIN, INT32_MAX));
}

float xIniGetFloat(const xIniFile* ini, std::string_view key, float fallback) {
    const char* text = xIniGetString(ini, key, nullptr);
    return text ? xatof(text) : fallback;
}

const char* xIniGetString(const xIniFile* ini, std::string_view key, const char* fallback) {
    const s32 index = xIniGetIndex(ini, key);
    // The pointer leads into the stored string, so it must not be used after `xIniDestroy`.
    return index >= 0 ? ini->values[index].value.c_str() : fallback;
}
